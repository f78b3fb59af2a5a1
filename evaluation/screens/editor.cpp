/*
 * Lets the user change a copy of the current analysis and then stores the result. edit_analysis
 * fills a Draft in the unit of entry, and each round of its loop redraws the values, asks for an
 * option and passes the draft to the function for it. Nothing reaches the store's analysis from
 * the edits here until the menu is left, when take_entry receives the whole entry.
 */
#include "evaluation/screens/editor.h"

#include "evaluation/reports/parameters.h"
#include "evaluation/screens/frames.h"
#include "evaluation/screens/keyboard_entry.h"
#include "evaluation/screens/sample_pass.h"

namespace vantorel::evaluation {
namespace {

// The values are the numbers shown in edit_options, and `leave` is also the highest choice
// accepted, so the two must change together.
enum class EditOption { rename = 1, edit_value, convert, leave };

// Drawn from row 12, the seventh line falls on row 19, where ask_in_box writes its question.
// Adding or removing a line would part the two.
constexpr std::string_view edit_options[] = {
    "             EDIT OPTIONS             ",
    " 1. Change sample name.               ",
    " 2. Edit values.                      ",
    " 3. Calculate conversions.            ",
    " 4. Return to main menu.              ",
    single_rule,
    "",
};

constexpr int sodium = parameter_number(Constituent::Na);

std::string value_text(Draft& draft, int number) {
    // Sodium found by difference is worked out afresh from the other values at each redraw, and
    // shown in mg/L whatever the unit of entry.
    if (number == sodium && draft.na_by_difference_flag) {
        return picture(" ###### mg/L *", convert_entry_units(draft.entry).mg_l(Constituent::Na));
    }
    const float value = parameter_value(draft.entry, number);
    if (number < sodium) return picture("#####.#", value);
    // The comparison relies on the order of UnitCode: meq_l and the codes after it get five
    // decimals, those before it one.
    const bool molar = unit_code(draft.entry.properties) >= UnitCode::meq_l;
    return picture(molar ? "###.#####" : "#######.#", value);
}

void show_edit_screen(Desk& desk, Draft& draft) {
    desk.clear() << Highlighted{"Sample "} << Highlighted{draft.entry.designation};
    desk.at(1, 61) << Highlighted{"Units are "}
                   << Highlighted{unit_word(unit_code(draft.entry.properties))};
    constexpr int columns[] = {1, 30, 60};
    for (int number = 1; number <= parameter_count; ++number) {
        // Ten parameters go in each column: 1 stands on row 2, 10 on row 11, and 11 on row 2 again
        // at column 30. Numbers below 10 start one column further right to line up with 10. Three
        // columns hold at most 30 parameters.
        desk.at(2 + (number - 1) % 10, number < 10 ? 2 : columns[(number - 1) / 10]);
        desk << number << ' ' << parameter_name(number) << ' ' << value_text(draft, number);
    }
    if (draft.na_by_difference_flag) desk.at(13, 64) << "* by difference";
    draw_box(desk.screen, 12, 22, edit_options);
    show_keep_settings_prompt(desk);
}

void rename_sample(Desk& desk, std::string& designation) {
    desk.at(14, 18) << "Enter new sample designation followed by ENTER";
    desk.at(16, 1) << "Existing name is " << designation;
    std::string answer = ask_designation(desk.at(17, 18));
    if (!answer.empty()) designation = std::move(answer);
}

float ask_new_value(Desk& desk, int number) {
    for (;;) {
        const float value = desk.ask_number("New value = ");
        const bool too_high = number == parameter_number(Property::ph) && value > 14;
        // Zero is allowed for every parameter, and 14 is still a valid pH.
        if (value >= 0 && !too_high) return value;
        desk << (too_high ? "pH too high\n" : "cannot be negative\n");
    }
}

void edit_value(Desk& desk, Draft& draft) {
    show_keep_settings_prompt(desk);
    const std::optional<int> number = desk.choose(parameter_count, [&] {
        return desk.field(15, 19, 50).ask("Enter number of parameter to be changed ");
    });
    if (!number) return;
    if (number == parameter_number(Property::units)) {
        (desk << "You cannot edit units \n").pause();
        return;
    }
    // A reference into the draft, so the assignment below changes the entry itself.
    float& value = parameter_value(draft.entry, *number);
    desk << "Old " << parameter_name(*number) << " is " << value << '\n';
    value = ask_new_value(desk, *number);
    // A typed sodium value replaces the calculated one. With the flag still set, value_text would
    // go on showing the difference.
    if (number == sodium) draft.na_by_difference_flag = false;
}

std::optional<EditOption> choose_edit_option(Desk& desk, Draft& draft) {
    show_edit_screen(desk, draft);
    const std::optional<int> option = desk.choose(static_cast<int>(EditOption::leave), [&] {
        return ask_in_box(desk, "    Choose option --->                ", 46);
    });
    if (!option || EditOption{*option} == EditOption::leave) return std::nullopt;
    // Clears the box for the dialogue that follows, while the values on rows 2 to 11 stay in view.
    desk.screen.blank_rows(12, 23);
    return EditOption{*option};
}

}  // namespace

void edit_analysis(Desk& desk) {
    Analysis& analysis = desk.store.current_analysis;
    Draft draft{record_as_entered(analysis), analysis.na_by_difference_flag};
    while (const auto option = choose_edit_option(desk, draft)) {
        if (option == EditOption::rename) rename_sample(desk, draft.entry.designation);
        if (option == EditOption::edit_value) edit_value(desk, draft);
        if (option == EditOption::convert) run_conversion_menu(desk, draft);
    }
    take_entry(desk, draft.entry);
    // The flag is not part of the SampleRecord, so it is carried over by itself, after take_entry,
    // and stands whatever that call stores.
    analysis.na_by_difference_flag = draft.na_by_difference_flag;
}

}  // namespace vantorel::evaluation
