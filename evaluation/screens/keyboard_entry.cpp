/*
 * Builds one sample record from typed answers and makes it the current analysis. The record is a
 * local that is filled in stages: designation, unit, properties, concentrations, and then a review
 * in which values can be changed by number. It reaches the store through take_entry at the end, so
 * the steps before that work in the unit the user types in.
 */
#include "evaluation/screens/keyboard_entry.h"

#include "evaluation/reports/parameters.h"
#include "evaluation/screens/sample_pass.h"
#include "evaluation/screens/setting_menus.h"

namespace vantorel::evaluation {
namespace {

float ask_value(Desk& desk, int number, std::string_view name) {
    (desk << number).tab(5) << name;
    return desk.tab(15).ask_number("--> ");
}

// The upper limits are inclusive: pH 14 passes and pH 14.5 does not. Properties other than pH and
// density have just the lower limit of 0.
bool is_in_range(Property property, float value) {
    if (property == Property::ph && value > 14) return false;
    if (property == Property::density && value > 1.3f) return false;
    return value >= 0;
}

void ask_properties(Desk& desk, Properties& properties) {
    for (const Property property : property_order) {
        // The unit comes from the settings and is already in the record, so it is not asked for.
        if (property == Property::units) continue;
        properties[property] = ask_until(
            [&] { return ask_value(desk, parameter_number(property), name_of(property)); },
            [&](float value) { return is_in_range(property, value); },
            [&] { desk << desk.store.out_of_range_message << '\n'; });
    }
}

void show_units(Desk& desk, const SampleRecord& entry) {
    desk << Highlighted{"Units are "} << Highlighted{unit_word(unit_code(entry.properties))};
}

void ask_concentrations(Desk& desk, SampleRecord& entry) {
    show_units(desk.clear(), entry);
    desk.at(1, 50) << "negative value will skip to end\n\n";
    for (const Constituent constituent : named_constituents) {
        const float value = ask_value(desk, static_cast<int>(constituent), name_of(constituent));
        // The negative answer itself is not stored, and constituents entered before it keep their
        // values.
        if (value < 0) return;
        entry.concentrations[constituent] = value;
    }
}

void show_review(Desk& desk, SampleRecord& entry) {
    desk.clear() << Highlighted{entry.designation};
    show_units(desk.at(1, 61), entry);
    // The first two columns hold ten parameters each, from row 3 down: number 10 goes to row 12,
    // and number 11 to row 3 of the second column.
    for (int number = 1; number <= parameter_count; ++number) {
        if (number <= 10) {
            desk.at(number + 2, 1);
        } else if (number <= 20) {
            desk.at(number - 8, 30);
        } else {
            desk.at(number - 17, 60);
        }
        desk << number << ' ' << parameter_name(number) << ' ' << parameter_value(entry, number);
    }
}

void review(Desk& desk, SampleRecord& entry) {
    for (;;) {
        show_review(desk, entry);
        const std::optional<int> number = desk.choose(parameter_count, [&] {
            desk.field(15, 1, 79) << "Enter number of parameter to be changed ";
            return desk.ask("or press ENTER to continue ");
        });
        if (!number) return;
        // parameter_value gives access to the record itself, so the assignment changes `entry` and
        // the next round shows the new value.
        parameter_value(entry, *number) = desk.ask_number("New value = ");
    }
}

}  // namespace

void enter_analysis(Desk& desk) {
    const ConfigurationSettings& settings = desk.store.settings;
    desk.store.clear_analysis();
    desk.clear().at(1, 30) << Highlighted{option_label(settings, Setting::units).substr(2)};
    desk.at(3, 1) << "Enter sample designation";
    SampleRecord entry{ask_designation(desk.tab(30), "--> ")};
    if (entry.designation.empty()) return;

    desk << '\n';
    // Must come before the concentrations and the review, whose screens read the unit from the
    // record.
    entry.properties[Property::units] = static_cast<float>(settings.units);
    ask_properties(desk, entry.properties);
    ask_concentrations(desk, entry);
    review(desk, entry);
    take_entry(desk, entry);
    desk.store.has_unsaved_values = true;
}

std::string ask_designation(Desk& desk, std::string_view prompt) {
    // Quotes are removed before the cut, so they do not use up part of the permitted length.
    return without_double_quotes(desk.console.ask_line(prompt)).substr(0, longest_designation);
}

}  // namespace vantorel::evaluation
