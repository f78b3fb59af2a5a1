/*
 * Collects a chemical's name, molecular weight, melting and boiling points, then the measured
 * values of each property, by prompting on a cleared screen. The identity comes first because the
 * molecular weight stored there is passed to every later unit conversion. Each property then goes
 * through a count, that many entries and a review list where single values can be typed again. A
 * conversion that yields no value sends the user back to the question, so the lists hold converted
 * measurements only.
 */
#include "partitioning/screens/property_entry.h"

#include <optional>
#include <vector>

#include "partitioning/calculations/property_table.h"
#include "partitioning/screens/formula_entry.h"
#include "partitioning/screens/prompts.h"

namespace vantorel::partitioning {
namespace {

// `ask` returns an empty optional for an answer it rejects, which shows the message and repeats
// the question. The dereference relies on `ask_until` handing back only an answer that passed the
// `has_value` test.
template <typename Ask>
Measurement ask_until_in_range(Console& console, Ask ask) {
    return *ask_until(
        ask, [](const std::optional<Measurement>& value) { return value.has_value(); },
        [&] { show_value_out_of_range(console); });
}

void review_identity(Console& console, Chemical& chemical, PropertySet& properties) {
    for (;;) {
        Screen& screen = cleared(console.screen());
        (screen.at(3, 20) << "1. NAME").tab(40).fitted(chemical.chemical_name);
        (screen.at(4, 20) << "2. MOLECULAR WT").tab(40) << properties.molecular_weight;
        (screen.at(5, 20) << "3. MELTING PT").tab(40) << properties.melting_point_c;
        (screen.at(6, 20) << "4. BOILING PT").tab(40) << properties.boiling_point_c;
        screen.at(7, 20) << "5. NO MORE CHANGES";
        screen.at(9, 25);
        const float choice = console.ask_number("Choice --> ");
        screen.at(15, 25);
        // An answer that is no choice from 1 to 5 becomes 0, which matches no numbered case, so
        // the screen is simply drawn again.
        switch (whole_number_in(choice, 1, 5).value_or(0)) {
            case 1: chemical.chemical_name = console.ask_line("NEW NAME "); break;
            case 2: properties.molecular_weight = compute_molecular_weight(console); break;
            case 3: properties.melting_point_c = console.ask_number("NEW MELT. PT "); break;
            case 4: properties.boiling_point_c = console.ask_number("NEW BOIL. PT "); break;
            case 5: return;
            default: break;
        }
    }
}

void enter_identity(Console& console, Chemical& chemical, PropertySet& properties) {
    Screen& screen = console.screen();
    cleared(use_standard_colors(screen)).at(1, 10);
    // Assigns a whole new Chemical, so fields other than the name return to their defaults and
    // nothing of the previous chemical lingers.
    chemical = {.chemical_name = console.ask_line("SAMPLE NAME        --> ")};
    properties.molecular_weight = compute_molecular_weight(console);
    (cleared(screen).at(1, 10) << "Sample name          = ").fitted(chemical.chemical_name);
    screen.at(3, 10) << "Molecular Weight     = " << properties.molecular_weight;
    screen.at(5, 10);
    properties.melting_point_c = console.ask_number("Melt. Pt C         --> ");
    screen.at(7, 10);
    properties.boiling_point_c = console.ask_number("Boil. Pt C         --> ");
    review_identity(console, chemical, properties);
}

// Lists the values from row 5 down and gives the closing line the next free number. With three
// values they take rows 5 to 7, "NO MORE CHANGES" is item 4 on row 8, and the cursor waits on row
// 10.
void show_review(Screen& screen, const PropertyDescription& description,
                 const std::vector<Measurement>& values) {
    (cleared(screen).at(3, 25) << description.review_heading).tab(60) << description.unit_heading;
    int number = 1;
    for (const Measurement& value : values) {
        (screen.at(4 + number, 20) << number).tab(25) << value.entered;
        screen.at(4 + number, description.label_column) << description.unit(value.unit_code).label;
        screen.tab(60) << value.converted;
        ++number;
    }
    (screen.at(4 + number, 20) << number).tab(25) << "NO MORE CHANGES";
    screen.at(6 + number, 25);
}

void review_values(Console& console, Property property, PropertySet& properties) {
    const PropertyDescription& description = description_of(property);
    // The number of the closing line, one past the last value. It can be computed once because the
    // review replaces values but never adds or removes them.
    const int done = properties.count(property) + 1;
    for (;;) {
        show_review(console.screen(), description, properties[property]);
        const auto choice = whole_number_in(console.ask_number("Choice --> "), 1, done);
        // An empty optional never equals `done`, so this comparison may come before the test for
        // an unusable choice.
        if (choice == done) return;
        if (!choice) continue;
        Measurement& value = properties[property][*choice - 1];
        // The old measurement stays in place until a new one is accepted, and its unit code is
        // reused: an edit changes the number, not the unit.
        value = ask_until_in_range(console, [&] {
            console.screen().blank_row(15).at(15, 25);
            return convert_property_value(property, console.ask_number(description.edit_prompt),
                                          value.unit_code, properties.molecular_weight);
        });
    }
}

void enter_values(Console& console, Property property, PropertySet& properties) {
    // Cleared before the count is asked, so giving no count leaves the property without values
    // rather than with those of the previous chemical.
    properties[property].clear();
    console.screen().clear();
    const auto count =
        ask_choice_or_none(console, {3, 10, description_of(property).count_question,
                                     max_values_per_property, show_value_out_of_range});
    if (!count) return;
    for (int number = 1; number <= *count; ++number) {
        properties[property].push_back(
            enter_property_value(console, property, number, properties.molecular_weight));
    }
    review_values(console, property, properties);
}

}  // namespace

Measurement enter_property_value(Console& console, Property property, int number,
                                 float molecular_weight) {
    const PropertyDescription& description = description_of(property);
    return ask_until_in_range(console, [&]() -> std::optional<Measurement> {
        Screen& screen = cleared(console.screen());
        screen.at(1, 10) << description.entry_heading;
        screen.at(3, 10) << description.options_title << '\n';
        for (const PropertyUnit& unit : description.property_units) {
            screen.tab(15) << unit.option_text << '\n';
        }
        (screen.at(description.value_row, 1) << '#' << number).tab(10);
        const float entered = console.ask_number(description.value_prompt);
        // Zero and negative numbers are turned down before the unit is asked, unless the property
        // offers a logarithmic unit, where such values are legitimate. An empty result restarts
        // the whole entry, heading and options included.
        if (entered <= 0 && !description.has_logarithmic_unit()) return std::nullopt;
        const int unit_code =
            ask_choice(console, {description.value_row + 1, 10, description.unit_prompt,
                                 static_cast<int>(description.property_units.size()),
                                 show_value_out_of_range});
        // The conversion can also come back empty, in which case both the value and its unit are
        // asked again.
        return convert_property_value(property, entered, unit_code, molecular_weight);
    });
}

void enter_new_data(Console& console, Chemical& chemical, PropertySet& properties) {
    enter_identity(console, chemical, properties);
    for (const Property property : all_properties) enter_values(console, property, properties);
}

}  // namespace vantorel::partitioning
