/*
 * Asks for the contaminant sources of a transport run and lets the user step through them to
 * correct them. Entry fills a copy of the table and stores it once complete; editing works
 * directly on the table. Each source has a start day, a stop day and a mass rate, the last typed
 * in or derived from recharge and concentration according to the input type kept with the table.
 * The editor moves on one source at a time and returns to the first whenever a re-entry or the
 * slot list interrupts it.
 */
#include "partitioning/screens/source_entry.h"

#include <algorithm>
#include <string_view>

#include "console/text.h"
#include "partitioning/reports/transport_report.h"
#include "partitioning/screens/prompts.h"

namespace vantorel::partitioning {
namespace {

/// Ends the line of `question`, which starts at `column`, with the arrow for the answer.
float ask_value(Console& console, std::string_view question, int column = 10) {
    (console.screen().tab(column) << question).tab(50);
    return console.ask_number(" --> ");
}

/// A rate or a concentration, which cannot be negative.
float ask_amount(Console& console, std::string_view question) {
    // Repeats the question until the answer is zero or more.
    return ask_until([&] { return ask_value(console, question); },
                     [](float answer) { return answer >= 0; },
                     [&] { console.screen().tab(20) << out_of_range << '\n'; });
}

float ask_mass_rate(Console& console, SourceInputType input_type) {
    if (input_type == SourceInputType::mass_rate) {
        return ask_amount(console, "ENTER MASS INJECTION RATE (LB/DAY)");
    }
    console.screen() << '\n';
    // Held in a variable so that recharge is asked before concentration. As two arguments of one
    // call, the questions could appear in either order, since C++ leaves that order open.
    const float recharge = ask_amount(console, "ENTER RECHARGE RATE (GPD)");
    return mass_rate_of_recharge(recharge,
                                 ask_amount(console, "ENTER CONCENTRATION OF WASTE (mg/L)"));
}

/// Asks until `day` of the source is not negative, and in order with its other day.
void ask_day(Console& console, Source& source, float Source::*day, std::string_view if_negative,
             const std::function<float()>& ask) {
    // The answer is stored in the source before it is tested, because `stops_before_start`
    // compares the two days held there. A rejected day stays in place until the next answer
    // overwrites it.
    ask_until([&] { return source.*day = ask(); },
              [&](float answer) { return answer >= 0 && !source.stops_before_start(); },
              [&] {
                  // The stored day tells which test failed: below zero gets the message for that
                  // day, otherwise the two days are out of order.
                  console.screen().tab(20)
                      << (source.*day < 0 ? if_negative : out_of_range) << '\n';
              });
}

void ask_start_day(Console& console, Source& source) {
    ask_day(console, source, &Source::start_day, "THE TIME THE SOURCE STARTS MUST BE POSITIVE",
            [&] {
                console.screen().tab(10) << "ENTER TIME SOURCE STARTS INJECTING (DAY)\n";
                return ask_value(console, " USUALLY ZERO", 30);
            });
}

void ask_stop_day(Console& console, Source& source) {
    ask_day(console, source, &Source::stop_day, "THE TIME THE SOURCE STOPS MUST BE POSITIVE", [&] {
        console.screen().tab(10) << "ENTER TIME SOURCE STOPS INJECTING (DAY)\n";
        console.screen().tab(30) << "MUST BE  >  ZERO \n";
        return ask_value(console, "ENTER ZERO IF IT DOES NOT STOP");
    });
}

SourceInputType ask_input_type(Console& console) {
    Screen& screen = cleared(console.screen());
    write_lines(screen << '\n', 20,
                {"All sources are at point 0,0\n", "Determine input type\n\n",
                 "LB/DAY=(.134 * Q * C) / 16019\n", "WHERE Q = RECHARGE RATE (GPD)",
                 "      C = CONCENTRATION OF WASTE (mg/L)\n", "1. MASS INJECTION RATE (LB/DAY)",
                 "2. RECHARGE RATE AND CONCENTRATION OF WASTE\n"});
    screen.tab(20);
    // Accepts exactly 1 or 2 and asks again without a message. The numbers are cast to the input
    // type, so the menu must keep the order of that enumeration.
    const float type = ask_until([&] { return console.ask_number("   Select one (1 OR 2) --> "); },
                                 [](float answer) { return answer == 1 || answer == 2; }, [] {});
    return static_cast<SourceInputType>(nearest_whole(type));
}

int ask_source_count(Console& console) {
    Screen& screen = console.screen();
    // Only the upper limit is enforced here. A negative count is accepted and becomes 0 below, so
    // -3 means no sources.
    const float count = ask_until(
        [&] {
            (screen << '\n').tab(20);
            return console.ask_number("Enter number of sources --> ");
        },
        [](float answer) { return answer <= max_sources; },
        [&] { screen.tab(20) << "MAXIMUM NUMBER OF SOURCES ALLOWED = " << max_sources << '\n'; });
    return std::max(nearest_whole(count), 0);
}

// The stop day is asked after the start day, so it is checked against the start just entered. The
// mass rate is shown only if it was calculated, as otherwise the user has just typed it.
Source enter_source(Console& console, int number, SourceInputType input_type) {
    Screen& screen = cleared(console.screen());
    Source source;
    screen.tab(20) << "SOURCE NUMBER " << number << "\n\n";
    ask_start_day(console, source);
    screen << '\n';
    source.mass_rate = ask_mass_rate(console, input_type);
    screen << '\n';
    if (input_type == SourceInputType::recharge_and_concentration) {
        (screen.tab(10) << "Mass injection rate in lb/day").tab(50) << "  =  ";
        screen.zone() << source.mass_rate << "\n\n";
    }
    ask_stop_day(console, source);
    return source;
}

// The first five values are the menu's item numbers. `slot_list` is accepted as an answer although
// the menu does not show it.
enum class SourceItem { rate = 1, start, stop, enter_again, no_changes, slot_list = 10 };

SourceItem ask_source_item(Console& console, int number, const Source& source) {
    Screen& screen = console.screen();
    screen << "SOURCE NUMBER " << number << '\n' << repeated("-", 40) << '\n';
    screen << "1. MASS INJECTION RATE " << source.mass_rate << " LB/DAY\n";
    screen << "2. TIME SOURCE STARTS  " << source.start_day << " DAY\n";
    screen << "3. TIME SOURCE ENDS    " << source.stop_day << "DAY\n";
    screen << "4. RE-ENTER SOURCES\n5. NO CHANGES";
    const float item = ask_until(
        [&] {
            screen.at(15, 3);
            return console.ask_number("Item to be changed --> ");
        },
        [&](float answer) {
            // The slot list is tested first because its 10 lies beyond the highest choice, 5,
            // passed to the validation.
            return answer == static_cast<float>(SourceItem::slot_list) ||
                   validate_ecosystem_choice(console, answer,
                                             static_cast<int>(SourceItem::no_changes));
        },
        [&] { screen.blank_row(15); });
    return static_cast<SourceItem>(nearest_whole(item));
}

/// False if the editing is to start over, from the first source.
bool edit_source(Console& console, SourceTable& table, int number) {
    // Each accepted change clears the screen and shows the same source again, until the user
    // chooses no changes or the editing starts over. `number` counts from 1, hence the index one
    // lower.
    for (Source& source = table.sources[number - 1];; console.screen().clear()) {
        switch (ask_source_item(console, number, source)) {
            case SourceItem::rate:
                // Asks in the way the table was first filled: a table entered by recharge and
                // concentration gets those two questions again, not the mass rate.
                source.mass_rate = ask_mass_rate(console, table.source_input_type);
                break;
            case SourceItem::start: ask_start_day(console, source); break;
            case SourceItem::stop: ask_stop_day(console, source); break;
            case SourceItem::enter_again:
                // Entering the sources again can change their number, so the caller has to begin
                // at the first. Any answer but Y leaves the table alone, yet also returns to the
                // first source.
                if (console.ask_upper("Are you sure [Y] or [N] ") == "Y")
                    enter_sources(console, table);
                return false;
            case SourceItem::no_changes: return true;
            case SourceItem::slot_list:
                list_source_slots(cleared(console.screen()), table);
                console.pause("Press ENTER to continue");
                return false;
        }
    }
}

}  // namespace

void enter_sources(Console& console, SourceTable& table) {
    // The copy is assigned back only after the last source, so the table never holds a
    // half-entered set. It also carries over the slots beyond the new count: going from five
    // sources to two leaves slots 3 to 5 as they were.
    SourceTable entered = table;
    entered.source_input_type = ask_input_type(console);
    entered.source_count = ask_source_count(console);
    for (int number = 1; number <= entered.source_count; ++number) {
        entered.sources[number - 1] = enter_source(console, number, entered.source_input_type);
    }
    table = entered;
}

void edit_sources(Console& console, SourceTable& table) {
    // If the user enters no sources here either, the count stays 0 and the loop below does not
    // run.
    if (!table.sources_present() || table.source_count == 0) enter_sources(console, table);
    // The count is read again on each pass, since a re-entry may have changed it. With three
    // sources, finishing source 2 leads to 3, while starting over from 2 leads to 1.
    for (int number = 1; number <= table.source_count;) {
        Screen& screen = cleared(console.screen());
        if (number == 1) screen << "\nTOTAL NUMBER OF SOURCES " << table.source_count << '\n';
        number = edit_source(console, table, number) ? number + 1 : 1;
    }
}

}  // namespace vantorel::partitioning
