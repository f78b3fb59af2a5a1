/*
 * Edits, adds and deletes the values on one property screen. A table of layouts describes the
 * screens, and one editor serves them all: it draws the values with fresh estimates, lists the
 * options, and carries out the chosen one until the user returns. Changes go straight into the
 * property set and the current chemical in the store. Items are numbered through the whole screen,
 * leading items first and then the values of each property in turn, so an index into a list is
 * worked out from the counts of the moment.
 */
#include "partitioning/screens/property_editing.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "partitioning/calculations/value_range.h"
#include "partitioning/reports/property_displays.h"
#include "partitioning/screens/formula_entry.h"
#include "partitioning/screens/prompts.h"
#include "partitioning/screens/property_entry.h"
#include "partitioning/screens/status_header.h"

namespace vantorel::partitioning {
namespace {

// Where a deletion leads: back to the options, or straight to the question which item to change.
enum class AfterDeleting { options, edit_question };

// One group of values on a screen. The order of the groups in their array sets both the option
// numbers and the item numbers, so it must match the order in which the display lists them.
struct EditedProperty {
    Property property;
    std::string_view noun;
    std::string_view delete_prompt;  // empty where the numbers follow those of another property
    AfterDeleting after_deleting;
};

constexpr EditedProperty vapour_pressure[] = {
    {Property::vapour_pressure, "vapor pressure",
     "Enter vapor pressure number to be deleted (5+) --> ", AfterDeleting::edit_question},
};
constexpr EditedProperty solubility_and_kow[] = {
    {Property::solubility, "solubility", "Enter solubility number to be deleted (1-5) --> ",
     AfterDeleting::options},
    {Property::kow, "Kow", {}, AfterDeleting::edit_question},
};
constexpr EditedProperty koc[] = {
    {Property::koc, "Koc", "Enter Koc number to be deleted (1-5) --> ",
     AfterDeleting::edit_question},
};
constexpr EditedProperty bcf[] = {
    {Property::bcf, "BCF", "Enter BCF number to be deleted (1-5) --> ", AfterDeleting::options},
};
constexpr EditedProperty henry_constant[] = {
    {Property::henry_constant, "KH", "Enter KH  number to be deleted (1-5) --> ",
     AfterDeleting::options},
};

// What sets one screen apart from the others. `options_row` has no default of its own, so a layout
// that left it out would get row 0.
struct ScreenLayout {
    void (*display)(Screen&, const PropertyResults&);
    std::span<const EditedProperty> properties;
    int leading_items = 0;  // numbered items before the first value
    int options_row;
    int prompt_row = 23;
    int edit_row = 17;
    bool covers_options = false;  // the display reaches into the rows of the options
};

/// In the order of `EditScreen`.
constexpr ScreenLayout layouts[] = {
    {.display = display_vapour_pressure,
     .properties = vapour_pressure,
     .leading_items = items_before_vapour_pressures,
     .options_row = 17},
    {.display = display_solubility_and_kow, .properties = solubility_and_kow, .options_row = 16},
    {.display = display_koc,
     .properties = koc,
     .options_row = 18,
     .edit_row = 22,
     .covers_options = true},
    {.display = display_bcf, .properties = bcf, .options_row = 17},
    {.display = display_henry_constant,
     .properties = henry_constant,
     .options_row = 19,
     .prompt_row = 24,
     .covers_options = true},
};

class PropertyEditor {
public:
    PropertyEditor(Console& console, GlobalStore& store, const ScreenLayout& layout)
        : console_{console}, store_{store}, layout_{layout} {}

    /// Option 1 edits, each property has one to add and one to delete, and the last returns.
    void run() {
        // One property gives 4 options and two give 6: 1 edits, 2 and 3 add to and delete from the
        // first, 4 and 5 do so for the second, and 6 returns.
        const int leave = 2 + 2 * static_cast<int>(layout_.properties.size());
        for (;;) {
            show_display();
            show_options();
            const int choice = ask_choice(
                console_, {layout_.prompt_row, 23, choose_option, leave, show_value_out_of_range});
            if (choice == leave) return;
            // Option 1 must be taken out first, because it would give the index -1 below. Options
            // 4 and 5 both give index 1 by whole-number division, and the even one of each pair
            // adds.
            if (choice == 1) {
                edit_item();
            } else if (const auto& edited = layout_.properties[choice / 2 - 1]; choice % 2 == 0) {
                add_value(edited.property);
            } else {
                delete_value(edited);
            }
        }
    }

private:
    Screen& screen() { return console_.screen(); }
    PropertySet& values() { return store_.property_set; }
    void blank_options_area() { screen().blank_rows(16, 24); }

    /// If a value is out of range, the entries stand alone, so that it can be put right.
    void show_display() {
        const auto show = [this](const Estimates& estimates) {
            show_status_header(screen(), store_.current_chemical);
            layout_.display(screen(), {store_.current_chemical, values(), estimates});
        };
        try {
            // The estimates are worked out before `show` starts to draw. If that fails, the screen
            // is drawn with empty estimates and the message follows on top of it.
            show(evaluate_properties(values(), store_.mean_weights, store_.current_chemical));
        } catch (const ValueOutOfRange&) {
            show({});
            show_value_out_of_range(console_);
        }
    }

    void show_options() {
        // The options would be written over part of the display, so the user gets time to read it
        // before rows 16 to 24 are blanked.
        if (layout_.covers_options) {
            screen().at(24, 20);
            console_.pause(press_enter, AfterAnswer::same_line);
            blank_options_area();
        }
        screen().at(layout_.options_row, 30) << "OPTIONS\n";
        int number = 0;
        // Numbers the options in the order of the calls. `run` relies on that order: editing
        // first, then adding before deleting for each property, and returning last.
        const auto option = [&](std::string_view text, std::string_view noun = {}) {
            screen().tab(20) << std::to_string(++number) << ". " << text << noun << '\n';
        };
        option("Edit data");
        for (const EditedProperty& edited : layout_.properties) {
            option("Add another ", edited.noun);
            option("Delete a ", edited.noun);
        }
        option("Return to previous menu");
    }

    // Counts the items ahead of the property's first value. With 3 solubilities and 2 Kow values
    // it gives 3 for Kow, whose items are then 4 and 5.
    int items_before(Property property) {
        int items = layout_.leading_items;
        for (const EditedProperty& edited : layout_.properties) {
            if (edited.property == property) break;
            items += values().count(edited.property);
        }
        return items;
    }

    // For a property without values this equals `items_before`, so no item number belongs to it.
    int last_item_of(Property property) {
        return items_before(property) + values().count(property);
    }

    // `number` counts from 1 within the property, not through the screen.
    Measurement enter_value(Property property, int number) {
        return enter_property_value(console_, property, number, values().molecular_weight);
    }

    void edit_item() {
        blank_options_area();
        // The last property's last item is the highest number on the screen. If there are no items
        // at all, the limit is 0 and only the answer that returns is accepted.
        const auto item = ask_choice_or_none(
            console_,
            {layout_.edit_row, 10, "Select item to be changed or press ENTER to return --> ",
             last_item_of(layout_.properties.back().property), show_value_out_of_range});
        if (!item) return;
        if (*item <= layout_.leading_items) return edit_leading_item(*item);
        // Finds the first group that reaches as far as the item. With 3 solubilities, item 5
        // passes over that group and becomes Kow number 5 - 3 = 2, at index 1.
        for (const EditedProperty& edited : layout_.properties) {
            if (*item > last_item_of(edited.property)) continue;
            const int number = *item - items_before(edited.property);
            values()[edited.property][number - 1] = enter_value(edited.property, number);
            return;
        }
    }

    // Only the vapour pressure layout has leading items. `default` takes each number after 3, so a
    // further leading item would need a case of its own.
    void edit_leading_item(int item) {
        screen().at(19, 20);
        switch (item) {
            case 1:
                store_.current_chemical.chemical_name = console_.ask_line("New name     ");
                break;
            case 2: values().molecular_weight = compute_molecular_weight(console_); break;
            case 3: values().melting_point_c = console_.ask_number("New Melt. Pt ? "); break;
            default: values().boiling_point_c = console_.ask_number("New Boil. Pt ? ");
        }
    }

    void add_value(Property property) {
        if (values().count(property) < max_values_per_property) {
            // The new value goes to the end of its list, so its number is one more than the
            // present count.
            values()[property].push_back(enter_value(property, values().count(property) + 1));
            return;
        }
        if (property == Property::koc) blank_options_area();
        show_only_five_values(console_);
    }

    float ask_item_to_delete(const EditedProperty& edited) {
        screen().blank_row(24);
        if (!edited.delete_prompt.empty()) {
            screen().at(24, 20);
            return console_.ask_number(edited.delete_prompt, AfterAnswer::same_line);
        }
        // Kow numbers shift with the count of solubilities, so the range is built from the counts:
        // 3 solubilities and 2 Kow values give (4-5).
        screen().at(24, 10) << "Enter Kow number to be deleted ("
                            << items_before(edited.property) + 1 << '-'
                            << last_item_of(edited.property) << ") --> ";
        screen().at(24, 60);
        return console_.ask_number({}, AfterAnswer::same_line);
    }

    void delete_value(const EditedProperty& edited) {
        show_display();
        const int before = items_before(edited.property);
        const float item = ask_until([&] { return ask_item_to_delete(edited); },
                                     [&](float number) {
                                         // 0 leaves without deleting and must be let through
                                         // before the range check, which would refuse it.
                                         if (number == 0) return true;
                                         // These numbers belong to the items ahead of this
                                         // property. The check below starts at 1 and would accept
                                         // them, so they are turned away here, without a message.
                                         if (before > 0 && number <= static_cast<float>(before))
                                             return false;
                                         return validate_property_choice(
                                                    console_, number, last_item_of(edited.property))
                                             .has_value();
                                     },
                                     [] {});
        if (item == 0) return;
        auto& list = values()[edited.property];
        // Turns the screen's number into an index: item 5 with 3 items before it erases index 1,
        // the second value. `before` still holds, as nothing has changed since it was taken.
        list.erase(list.begin() + (static_cast<int>(item) - before - 1));
        if (edited.after_deleting == AfterDeleting::options) return;
        // The values after the erased one have moved up by one number, so they are drawn again
        // before the user picks an item by number.
        show_display();
        edit_item();
    }

    Console& console_;
    GlobalStore& store_;
    const ScreenLayout& layout_;
};

}  // namespace

void edit_property_values(Console& console, GlobalStore& store, EditScreen which) {
    // The values of `EditScreen` are taken to start at 1, which picks the first layout. A new
    // screen needs its layout at the matching place in the table.
    PropertyEditor{console, store, layouts[static_cast<int>(which) - 1]}.run();
}

}  // namespace vantorel::partitioning
