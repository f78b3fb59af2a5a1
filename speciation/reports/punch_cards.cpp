// A sample's block in the punch file: its titles and 255 numbers for other programs to read.
#include <cmath>
#include <optional>

#include "speciation/chemistry/phases.h"
#include "speciation/reports/fields.h"
#include "speciation/reports/pages.h"

namespace vantorel::speciation {
namespace {

// clang-format off
constexpr Species punched_activities[] = {
    Ca, Mg, Na, K, Cl, SO4, HCO3, Ferrous, Ferric, FerricOH, FerrousOH, CO3, H4SiO4, OH, H3BO3, NH4,
    PO4, HPO4, Cs, Al, AlOH, F, S, Li, NO3, Sr, Ba, Rb, I, Br, BFOH_3, FerricF2, FerricSO4_2, Mn,
    MnOH, Cu, CuOH, Zn, ZnOH, Cd, CdOH, Pb, PbOH, Ni, NiOH, Ag, AgOH, H3AsO3, H3AsO4, AsO4,
};

// The numbers are punched without labels, so a reader knows them by position alone. Reordering,
// adding or removing an entry here or in the other lists shifts what follows.
constexpr Reaction punched_phases[] = {
    0, 10, 11, 12, 17, 18, 36, 40, 43, 45, 46, 48, 49, 51, 54, 62, 63, 95, 96, 97, 99, 100, 106,
    110, 111, 112, 114, 119, 128, 140, 155, 157, 158, 159, 47, 50, 52, 65, 66, 107, 108, 109, 113,
    115, 184, 185, 190, 193, 194, 195, 198, 199, 204, 205, 239, 240, 242, 248, 288, 289, 292, 293,
    330, 331, 337, 338, 339, 340, 365, 376, 389, 396, 401, 411, 419, 437, 445, 472, 500,
};

constexpr Species punched_inputs[] = {
    Ca, Mg, Na, K, Cl, SO4, HCO3, Ferrous, Ferric, H2S, FeTotal, CO3, SiO2Total, NH4, PO4, Cs, Al,
    F, Li, NO3, BTotal, Sr, Ba, Rb, I, Br, NO2,
};

/// The gaps keep the places of elements that are not computed.
constexpr std::optional<Species> punched_traces[] = {
    Ag, AsTotal, As3Total, As5Total, Cd, std::nullopt, std::nullopt, Cu, std::nullopt, Mn,
    std::nullopt, Ni, Pb, Zn,
};
// clang-format on

using Value = std::optional<double>;

/// Ten numbers to a card, and 999 for one that is missing.
class Cards {
public:
    // Keeps a reference, so the writer must outlive the cards. The count runs on through all the
    // lists, and a card can hold the end of one and the start of the next.
    explicit Cards(TextWriter& out) : out_{out} {}

    void punch(Value value) {
        // Eight columns with three decimals hold up to four characters before the point, sign
        // included.
        out_ << fixed(value.value_or(999), 8, 3);
        if (++count_ % 10 == 0) out_ << '\n';
    }

private:
    TextWriter& out_;
    int count_ = 0;
};

// Both limits are themselves outside, and NaN fails the comparisons, so each of these is punched
// as missing. The upper limit keeps numbers within the eight columns.
Value in_window(Value value, double lowest = -100) {
    return value && *value > lowest && *value < 1000 ? value : std::nullopt;
}

// A missing value stays missing, so the 999 that stands for it is never shifted by the addend.
Value plus(Value value, double addend) {
    return value ? Value{*value + addend} : std::nullopt;
}

// A pE of exactly 19 is still punched; anything above counts as missing.
Value punched_pe(const Couple& couple) {
    return couple.pe && *couple.pe <= 19 ? Value{*couple.pe} : std::nullopt;
}

// Concentrations of zero or less are turned away before the logarithm is taken.
Value log_ppm(const Sample& sample, std::optional<Species> input) {
    if (!input || sample.input_concentration[*input] <= 0) return std::nullopt;
    return in_window(std::log10(sample.input_concentration[*input]));
}

}  // namespace

void write_punch_cards(TextWriter& out, const SampleReport& report) {
    const SampleResult& result = report.result;
    const Sample& sample = result.sample;
    out << report.sample_title[0] << '\n' << report.sample_title[1] << '\n';

    Cards cards{out};
    cards.punch(sample.conditions.temp);
    cards.punch(sample.conditions.ph);
    cards.punch(punched_pe(result.couples.input));
    // Without both iron states the couple is not consulted, but its place is still filled.
    cards.punch(sample.has_both_iron_states() ? punched_pe(result.couples.fe) : std::nullopt);
    cards.punch(punched_pe(result.couples.no3_no2));
    cards.punch(result.solution().water_activity);
    for (const Species species : punched_activities) {
        cards.punch(in_window(result.solution().log_activity(species)));
    }
    for (const Reaction phase : punched_phases) {
        // The check comes first, so the product is looked up only for a phase that has one. Other
        // phases punch 999 twice and keep their two places.
        const Value log_ap = has_ion_activity_product(phase) ? result.log_ap[phase] : std::nullopt;
        cards.punch(in_window(log_ap, -1000));
        // The logarithm of the product less that of the constant is the saturation index: -8.50
        // against -8.48 gives -0.020. It has the narrower window, from -100, while the product
        // itself may go down to -1000.
        cards.punch(in_window(plus(log_ap, -result.constants.log_k_t[phase])));
    }
    for (const Species input : punched_inputs) cards.punch(log_ppm(sample, input));
    constexpr double ppm_to_ppb = 3;
    // Adding 3 to the logarithm multiplies by 1000: 0.05 ppm is -1.301, punched as 1.699.
    for (const auto input : punched_traces) cards.punch(plus(log_ppm(sample, input), ppm_to_ppb));
    // The 255 numbers fill 25 cards and leave five on the next, so the first line break ends that
    // card. A line of two blanks closes the block.
    out << "\n  \n";
}

}  // namespace vantorel::speciation
