/*
 * The user is led through one sample after another, and each is written to the output file as soon
 * as it is complete. ask_sample() fixes the order of the screens, and enter_new_samples() wraps it
 * in a loop around one open file. The values come in two groups, each typed first and then looked
 * over on a review page, whose answer after the major group decides whether the trace group is
 * asked for at all.
 */
#include "speciation_input/screens/keyboard_entry.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "console/files.h"
#include "speciation_input/input_file.h"
#include "speciation_input/sample.h"
#include "speciation_input/screens/error_handler.h"
#include "speciation_input/screens/review_page.h"

namespace vantorel::speciation_input {
namespace {

constexpr float highest_density = 1.3f;

/// A number from 1 to `count`; 0, and so an empty answer, chooses the first.
int ask_option(Console& console, std::string_view prompt, int count, std::string_view refusal) {
    // The loop ends once the optional holds a number, which is what lets the return line
    // dereference it.
    const auto option =
        ask_until([&] { return whole_number_in(console.ask_number(prompt), 0, count); },
                  [](auto answer) { return answer.has_value(); },
                  [&] { console.screen() << refusal << '\n'; });
    return std::max(*option, 1);
}

std::string ask_title(Console& console) {
    console.screen().clear();
    console.screen() << "Enter sample desription\n";
    // A longer title is cut to max_title_length without a message.
    return console.ask_line(" --> ").substr(0, max_title_length);
}

Unit ask_unit(Console& console) {
    console.screen().clear();
    console.screen() << "\n"
                        "1. mg/L (default)\n"
                        "2. ppm\n"
                        "3. meq/L\n"
                        "4. molality\n\n";
    // The menu number is the enumerator's value, so 3 becomes the Unit of value 3. A change to the
    // menu's order or to the enum must be made in both.
    return static_cast<Unit>(ask_option(console, "Choose option --> ", 4, "Input out of range "));
}

float ask_value(Console& console, SampleValue which) {
    console.screen() << speciation_constituent_table[which];
    return console.ask_number(" --> ");
}

SampleValues ask_values(Console& console) {
    SampleValues values;
    for (const SampleValue which : major_values) {
        // Clearing when Cl comes up starts a new screen in the middle of the major values, so
        // where the break falls depends on their order in major_values.
        if (which == SampleValue::Cl) console.screen().clear();
        // Defaults for unanswered entries apply to the major values; trace values are stored as
        // typed.
        values[which] = with_entry_default(which, ask_value(console, which));
    }
    // After S the trace values keep what SampleValues was created with. The second review's result
    // is dropped, as no further group is left to skip.
    if (review_constituent_page(console, {major_values}, values) == AfterReview::go_on) {
        console.screen().clear();
        for (const SampleValue which : trace_values) values[which] = ask_value(console, which);
        review_constituent_page(console, {trace_values}, values);
    }
    return values;
}

Alkalinity ask_alkalinity(Console& console) {
    console.screen().clear();
    console.screen() << "Alkalinity options\n\n"
                        "1. Alkalinity not corrected for non-carbonates (default)\n"
                        "2. Alkalinity corrected for non-carbonate species\n"
                        "3. Alkalinity input is total carbon\n\n";
    const int option = ask_option(console, "Choice --> ", 3, "Enter 1, 2 or 3 only ");
    // Unlike the units, these enumerators are reached by counting from 0: choice 1, the default,
    // becomes value 0 and choice 3 becomes value 2.
    return static_cast<Alkalinity>(option - 1);
}

float ask_density(Console& console) {
    console.screen() << '\n';
    const float density = console.ask_number("Enter density (default =1)");
    // An empty answer arrives as 0 and so takes the default. A density out of range does the same
    // without being asked again: 1.2 is kept, 1.5 and -1 are replaced.
    return density > 0 && density <= highest_density ? density : default_density;
}

Sample ask_sample(Console& console) {
    Sample sample;
    sample.sample_title = ask_title(console);
    sample.unit = ask_unit(console);
    sample.sample_values = ask_values(console);
    sample.alkalinity = ask_alkalinity(console);
    sample.density = ask_density(console);
    return sample;
}

void echo_record(Console& console, const Sample& sample) {
    echo_major_lines(console.screen(), sample);
    console.pause("Press ENTER to continue ", AfterAnswer::same_line);
    echo_trace_lines(console.screen(), sample);
}

}  // namespace

void enter_new_samples(Console& console) {
    // Opening comes before the first question, so a file that cannot be opened is reported before
    // anything has been typed.
    const auto file = open_output_file(console, speciation_input_file);
    do {
        const Sample sample = ask_sample(console);
        write_speciation_input_record(*file, sample);
        echo_record(console, sample);
    } while (console.ask_upper("Do you wish to enter another sample Y or N ") == "Y");
    // Reached once the user gives an answer other than Y. An exception from the loop passes this
    // line by, and the records written so far are then not committed.
    file->commit();
}

}  // namespace vantorel::speciation_input
