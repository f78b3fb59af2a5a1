/*
 * Offers the conversions of the edit menu, which work out a missing or differently reported value
 * and put it into the draft. For each choice run_conversion builds a fresh Converter, which takes
 * a snapshot of the draft as an analysis with derived values, checks that there are enough ions
 * and calls the chosen method. The methods read from the snapshot and write to the draft, so a
 * result counts as input only from the next choice on. The menu text, the table of conversions and
 * the return item must agree in their numbering.
 */
#include "evaluation/chemistry/conversions.h"
#include "evaluation/reports/parameters.h"
#include "evaluation/screens/editor.h"
#include "evaluation/screens/frames.h"

namespace vantorel::evaluation {
namespace {

using enum Constituent;

// The numbers are plain text: choice n runs conversions[n - 1], so a new conversion needs its line
// here at the same place, and the return line moves down.
constexpr std::string_view conversion_options[] = {
    "       CONVERSION OPTIONS             ",
    single_rule,
    " 1. Calculate HCO3- from alkalinity in",
    "    mg/L CaCO3                        ",
    " 2. Calculate HCO3- from temporary    ",
    "    hardness in mg/L CaCO3            ",
    " 3. Convert CO3= to HCO3-             ",
    " 4. Estimate pH from HCO3-/CO3= ratio ",
    " 5. Calculate Ca from Mg and hardness ",
    " 6. Calculate Mg from Ca and hardness ",
    " 7. Calculate SiO2 from Si            ",
    " 8. Calculate degrees C from degrees F",
    " 9. Calculate sodium by difference    ",
    "10. Return to EDIT menu               ",
    single_rule,
    "",
};

/// One conversion, with the analysis as it stands before it.
struct Converter {
    // Desk and draft are references, which is why const methods can still write through them.
    Desk& desk;
    Draft& draft;
    // Initialised in the order of declaration: the analysis needs the draft, and the values need
    // the analysis, so these members must not change places.
    Analysis analysis = convert_entry_units(draft.entry);
    DerivedValues values = derive_values(analysis);

    void conclude(int row, std::string_view message) const {
        desk.at(row, 10) << message;
        desk.at(24, 10).pause();
    }

    /// Puts a result in mg/L into the draft, and shows it.
    void store(Constituent constituent, float result, int row, std::string_view label) const {
        const float mg_l = formed(result, analysis.mg_l(constituent));
        draft.entry.concentrations[constituent] = in_entry_units(mg_l, constituent, analysis);
        conclude(row, std::string{label} + " = " + standard_form(mg_l) + " mg/L");
    }

    void hco3_from_alkalinity() const {
        const float alkalinity = desk.ask_number(" Alkalinity in mg/L CaCO3 --> ");
        store(HCO3, hco3_from_caco3(alkalinity), 23, "HCO3-");
    }

    void hco3_from_temporary_hardness() const {
        const float temporary = desk.ask_number("Temporary hardness in mg/L CaCO3 --> ");
        // Equal hardnesses are refused as well: with a total of 200, an answer of 200 stores
        // nothing and 199 is accepted. A total of 0 refuses 0 and everything above it.
        if (temporary >= analysis.property(Property::hardness)) {
            return conclude(23, "Temp hardness >= total hardness");
        }
        store(HCO3, hco3_from_caco3(temporary), 23, "HCO3-");
    }

    void fold_in_carbonate() const {
        // Clearing CO3 in the draft first loses nothing, as the sum below reads the snapshot. Left
        // in place, the carbonate would be counted again beside the HCO3 that now contains it.
        draft.entry.concentrations[CO3] = 0;
        store(HCO3, total_hco3(analysis.mg_l(HCO3), analysis.mg_l(CO3)), 22, "Total HCO3-");
    }

    // The pH goes into the draft only on consent. A refusal is followed by a pause, an acceptance
    // is not.
    void estimate_ph() const {
        const auto ph = ph_from_carbonate_ratio(values.mmol_l(HCO3), values.mmol_l(CO3));
        if (!ph) return conclude(22, "HCO3 OR CO3 = 0");
        desk << "Estimated pH = " << *ph;
        if (desk.at(23, 10).confirms("Do you wish to use this value? Y or N ")) {
            draft.entry.properties[Property::ph] = *ph;
        } else {
            desk.at(24, 10).pause();
        }
    }

    // Takes the part of the hardness that the known ion leaves over and stores it as the wanted
    // one. A hardness of 0 means not reported. A rest of 0 or less is refused, so the draft never
    // receives a negative amount from here.
    void fill_up_hardness(Constituent wanted, std::string_view label, Constituent known) const {
        const float hardness = analysis.property(Property::hardness);
        if (hardness == 0) return conclude(22, "Hardness is not reported");
        const float mg_l = rest_of_hardness(wanted, hardness, values.mmol_l(known));
        if (mg_l <= 0) return conclude(22, "Negative value");
        store(wanted, mg_l, 22, label);
    }

    void calcium_from_hardness() const { fill_up_hardness(Ca, "Ca", Mg); }
    void magnesium_from_hardness() const { fill_up_hardness(Mg, "Mg", Ca); }

    void convert_silicon() const {
        store(SiO2, silica_from_silicon(desk.ask_number("Si in mg/L --> ")), 23, "SiO2");
    }

    void convert_fahrenheit() const {
        // Read as text so that an empty answer, which leaves the temperature alone, can be told
        // from a typed 0, which is refused as below freezing.
        const std::string answer = desk.ask("Degrees F --> ");
        if (answer.empty()) return;
        const float fahrenheit = leading_number(answer);
        // Exactly 32 passes and gives 0 degrees C; 212 gives 100.
        if (fahrenheit < 32) return conclude(23, "Water frozen! ");
        // A reference into the draft: the assignment below stores the result, and the old
        // temperature is passed to formed before it is replaced.
        float& celsius = draft.entry.properties[Property::temperature];
        celsius = formed(celsius_from_fahrenheit(fahrenheit), celsius);
        desk.at(23, 10) << "Temperature = ";
        desk.screen.zone() << celsius << " degrees C";
        desk.at(24, 10).pause();
    }

    void balance_with_sodium() const {
        if (draft.entry.concentrations[Na] != 0) return conclude(21, "Sodium not zero");
        // Sodium can only fill a shortage of cations, so with equal sums there is nothing to add.
        // The flag is set after both checks have passed.
        if (values.sum_of_cations >= values.sum_of_anions) {
            return conclude(21, "Sum of cations greater than or equal to sum of anions");
        }
        draft.na_by_difference_flag = true;
        store(Na, sodium_by_difference(values), 21, name_of(Na));
    }
};

// The two needs are tested before the method runs; an empty title simply prints nothing.
struct Conversion {
    std::string_view title;
    void (Converter::*run)() const;
    bool needs_cations = false;
    bool needs_anions = false;
};

constexpr Conversion conversions[] = {
    {.title = "Calculate HCO3- from alkalinity",
     .run = &Converter::hco3_from_alkalinity,
     .needs_cations = true},
    {.title = "Calculate HCO3- from temporary hardness",
     .run = &Converter::hco3_from_temporary_hardness,
     .needs_cations = true},
    {.title = "Convert CO3-- to HCO3-",
     .run = &Converter::fold_in_carbonate,
     .needs_cations = true},
    {.title = "Estimate pH from HCO3-/CO3-- ratio",
     .run = &Converter::estimate_ph,
     .needs_anions = true},
    {.title = "Calculate Ca from Mg and hardness",
     .run = &Converter::calcium_from_hardness,
     .needs_anions = true},
    {.title = "Calculate Mg from Ca and hardness",
     .run = &Converter::magnesium_from_hardness,
     .needs_anions = true},
    {.title = "Calculate SiO2 from Si in mg/L",
     .run = &Converter::convert_silicon,
     .needs_cations = true},
    {.title = "Convert degrees F to degees C",
     .run = &Converter::convert_fahrenheit,
     .needs_cations = true,
     .needs_anions = true},
    {.run = &Converter::balance_with_sodium, .needs_anions = true},
};

// Nine conversions make this 10, the number printed in the box.
constexpr int return_item = std::size(conversions) + 1;

void run_conversion(Desk& desk, Draft& draft, const Conversion& conversion) {
    // Removes the output of the previous conversion and leaves the box above standing, as the menu
    // is drawn only once.
    desk.screen.blank_rows(21, 25);
    if (conversion.run == &Converter::balance_with_sodium) draft.na_by_difference_flag = false;
    const Converter converter{desk, draft};
    // A conversion that lacks its ions ends without a message and returns to the menu. Otherwise
    // the cursor is left at row 22, column 10, where methods that ask or write without a position
    // of their own begin.
    if (conversion.needs_cations && converter.values.sum_of_cations == 0) return;
    if (conversion.needs_anions && converter.values.sum_of_anions == 0) return;
    (desk.at(21, 10) << conversion.title).at(22, 10);
    (converter.*conversion.run)();
}

}  // namespace

void run_conversion_menu(Desk& desk, Draft& draft) {
    desk.clear() << "Sample " << draft.entry.designation;
    draw_box(desk.screen, 3, 22, conversion_options);
    show_keep_settings_prompt(desk);
    for (;;) {
        const std::optional<int> item = desk.choose(return_item, [&] {
            return ask_in_box(desk, "    Choose option -->                 ", 45);
        });
        // Both no choice and the return item lead back, so the index below stays within the table.
        if (!item || item == return_item) return;
        run_conversion(desk, draft, conversions[*item - 1]);
    }
}

}  // namespace vantorel::evaluation
