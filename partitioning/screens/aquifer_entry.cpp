/*
 * Asks for the coefficients of the ground-water model and stores the accepted answers in the
 * caller's AquiferCoefficients. One table holds the prompt, range and refusals for each
 * coefficient, and ask_coefficient serves both first entry and later editing from it. The editing
 * loop shows the numbered table again after each change, until the user declines to go on.
 */
#include "partitioning/screens/aquifer_entry.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "console/text.h"
#include "partitioning/reports/transport_report.h"
#include "partitioning/screens/prompts.h"

namespace vantorel::partitioning {
namespace {

// The smallest positive float. The range test includes its lower bound, so this value refuses 0
// and still accepts every positive number.
constexpr float above_zero = std::numeric_limits<float>::denorm_min();

// Both bounds are themselves accepted. A question that names no highest value is bounded only by
// the largest float.
struct CoefficientQuestion {
    float AquiferCoefficients::*value;
    std::string_view prompt;
    std::string_view too_low;
    float lowest = above_zero;
    float highest = std::numeric_limits<float>::max();
    std::string_view too_high;
};

/// In the order of `Coefficient`.
constexpr CoefficientQuestion questions[] = {
    {&AquiferCoefficients::velocity, "ENTER THE VELOCITY (FT/DAY)?\n> ",
     "VELOCITY MUST BE GREATER THAN ZERO"},
    {&AquiferCoefficients::longitudinal_dispersivity,
     "ENTER THE LONGITUDINAL DISPERSIVITY (FT)?\n> ", "DISPERSIVITY MUST BE GREATER THAN ZERO"},
    {&AquiferCoefficients::transverse_dispersivity, "ENTER THE TRANSVERSE DISPERSIVITY (FT)?\n> ",
     "DISPERSIVITY MUST BE GREATER THAN ZERO"},
    {&AquiferCoefficients::effective_porosity, "ENTER THE EFFECTIVE POROSITY?\n> ",
     "EFFECTIVE POROSITY MUST BE GREATER THAN ZERO", above_zero, 1,
     "EFFECTIVE POROSITY MUST BE LESS THAN ONE"},
    {&AquiferCoefficients::aquifer_thickness, "ENTER THE AQUIFER THICKNESS (FT)?\n> ",
     "AQUIFER THICKNESS MUST BE GREATER THAN ZERO"},
    {&AquiferCoefficients::retardation, "Redardation coefficient >1 ? ", "Must be > 1 ", 1},
    {&AquiferCoefficients::half_life_years, "Half life in years ? ", "Must be a positive number ",
     0},
};

}  // namespace

void ask_coefficient(Console& console, AquiferCoefficients& aquifer, Coefficient which) {
    // Coefficient starts at 1 and the table at 0, hence the subtraction. A coefficient added to
    // one must be added at the same place in the other.
    const CoefficientQuestion& question = questions[static_cast<int>(which) - 1];
    // Kept outside the callbacks because the refusal needs the last answer to choose its message:
    // a porosity of 0 gives the first text, 1.5 the second.
    float answer = 0;
    aquifer.*question.value = ask_until(
        [&] { return answer = console.ask_number(question.prompt); },
        [&](float value) { return value >= question.lowest && value <= question.highest; },
        [&] {
            console.screen() << (answer < question.lowest ? question.too_low : question.too_high)
                             << '\n';
        });
}

void enter_aquifer_coefficients(Console& console, AquiferCoefficients& aquifer) {
    using enum Coefficient;
    cleared(console.screen()).at(2, 21) << "ENTER THE BASIC COEFFICIENTS\n"
                                        << repeated("-", 55) << '\n';
    // Thickness is asked before porosity here, unlike in the table. This is harmless because the
    // question is found by the name of the coefficient, not by its turn.
    for (const Coefficient which : {velocity, longitudinal_dispersivity, transverse_dispersivity,
                                    aquifer_thickness, effective_porosity}) {
        ask_coefficient(console, aquifer, which);
    }
}

void edit_aquifer_coefficients(Console& console, AquiferCoefficients& aquifer,
                               float& retardation_coefficient) {
    constexpr int use_calculated = 8;
    // Written back through the reference, so the caller sees the raised value too: 0.4 becomes 1.
    // This agrees with the lowest retardation that can be typed in.
    retardation_coefficient = std::max(retardation_coefficient, 1.0F);
    for (;;) {
        show_aquifer_coefficients(cleared(console.screen()), aquifer, retardation_coefficient);
        // Any answer but "Y" ends the editing, including an empty one.
        if (console.ask_upper("WOULD YOU LIKE TO MAKE ANY CHANGES (Y/N)? ") != "Y") return;
        console.screen() << "\n\n";
        const auto item =
            whole_number_in(console.ask_number("WHICH ONE (1,2,3,4,5,6,7,8) ?"), 1, use_calculated);
        // Item 8 copies the offered value without a question. An answer outside 1 to 8 gives no
        // item, so the table is simply shown again.
        if (item == use_calculated) {
            aquifer.retardation = retardation_coefficient;
        } else if (item) {
            // Only 1 to 7 get here, which are exactly the values of Coefficient.
            ask_coefficient(console, aquifer, static_cast<Coefficient>(*item));
        }
    }
}

}  // namespace vantorel::partitioning
