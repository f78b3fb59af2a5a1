/*
 * Lets the user pick a chemical from CHEM.BRX as the current one, or append the current one to
 * that file. Picking reads the whole list first, reports what was left out, and then alternates
 * between a paged listing and a confirmation screen. The store's current chemical changes only
 * after a "Y" to a chemical that was really picked. File access runs through attempt with the
 * error handler, and a failure ends the operation.
 */
#include "partitioning/screens/chemical_library.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>

#include "partitioning/files/chemical_file.h"
#include "partitioning/screens/error_handler.h"
#include "partitioning/screens/prompts.h"
#include "partitioning/screens/status_header.h"

namespace vantorel::partitioning {
namespace {

constexpr int entries_per_page = 20;

// Rounds up, so a part-filled page counts: 40 entries make 2 pages, 41 make 3, and none make 0.
int page_count(int entries) {
    return (entries + entries_per_page - 1) / entries_per_page;
}

// Serves the listing and the confirmation screen, so both show the same four values in the same
// pictures.
void write_values(TextWriter& out, const Chemical& chemical) {
    out << picture("     ##.###", chemical.log_koc) << picture("     ##.###", chemical.log_bcf)
        << picture("  ##.###^^^^", chemical.henry_constant)
        << picture("   #####", chemical.half_life_days) << '\n';
}

// Pages and entries are counted from 1. With 45 chemicals, page 3 starts at 41 and ends at 45, as
// the smaller of 60 and 45.
void show_page(Screen& screen, std::span<const Chemical> chemicals, int page) {
    constexpr int values_column = 35;
    const int count = static_cast<int>(chemicals.size());
    cleared(screen.color(Color::white, Color::black)).tab(20)
        << "Page " << page << "of " << page_count(count) << " listing " << count << "compounds\n";
    screen.tab(42) << "LKOC";
    screen.tab(53) << "LBCF";
    screen.tab(64) << "H";
    screen.tab(70) << "HL-days\n";
    screen.color(Color::yellow);
    const int last = std::min(page * entries_per_page, count);
    for (int number = (page - 1) * entries_per_page + 1; number <= last; ++number) {
        const Chemical& chemical = chemicals[number - 1];
        (screen << picture(" ###", number) << "  ").fitted(chemical.chemical_name, values_column);
        write_values(screen.tab(values_column), chemical);
    }
    // Puts the colour back, so that the prompts after the rows are not yellow.
    screen.color(Color::white);
}

/// Null if the user leaves the listing without a choice.
const Chemical* pick_from_listing(Console& console, std::span<const Chemical> chemicals) {
    Screen& screen = console.screen();
    const int count = static_cast<int>(chemicals.size());
    // Each round draws the page again, which also removes the last message. The list must not be
    // empty: the clamp below needs at least one page.
    for (int page = 1;;) {
        show_page(screen, chemicals, page);
        screen.at(23, 20) << "Press N for next page, P for previous page";
        screen.at(24, 20);
        const std::string answer = console.ask_upper("or enter number of sample to be retrieved ? ",
                                                     AfterAnswer::same_line);
        if (answer.empty()) return nullptr;
        // The number counts through the whole list, so a chemical on another page can be chosen
        // without turning to it.
        if (const auto number = whole_number_in(leading_number(answer), 1, count)) {
            // Points into the caller's list, so it is valid only as long as that list is neither
            // changed nor destroyed.
            return &chemicals[*number - 1];
        }
        if (answer == "N" || answer == "P") {
            // Turning past either end stays on the first or last page.
            page = std::clamp(page + (answer == "N" ? 1 : -1), 1, page_count(count));
        } else {
            screen.at(25, 20) << "Input out of range ";
            console.pause(press_enter, AfterAnswer::same_line);
        }
    }
}

/// "Y", "N" or "E".
std::string ask_whether_to_use(Console& console, const Chemical& chemical) {
    // Any other answer brings up the same screen again without a message, since the refusal
    // callback is empty.
    return ask_until(
        [&] {
            Screen& screen = cleared(console.screen());
            write_values(screen.fitted(chemical.chemical_name, 30).tab(30), chemical);
            screen << "If you wish to use this analysis ENTER \n"
                      "          (Y)es,\n"
                      "       or (N)o for next chemical, \n";
            return console.ask_upper("       or (E)sc to return without new data --> ");
        },
        [](const std::string& answer) { return answer == "Y" || answer == "N" || answer == "E"; },
        [] {});
}

void report_omissions(Console& console, const ChemicalList& list) {
    const std::optional<std::string> damage = list.damaged_lines.report(chemical_file_name);
    // Stays silent when every line was read and at least one chemical was found. Otherwise the
    // notes below are independent of each other, and several may appear together.
    if (!damage && !list.cut_short && !list.chemicals.empty()) return;
    Screen& screen = cleared(console.screen());
    if (damage) screen << *damage << '\n';
    if (list.chemicals.empty()) screen << chemical_file_name << " holds no chemicals\n";
    if (list.cut_short) {
        screen << chemical_file_name << " holds more than" << max_listed_chemicals
               << "chemicals; the rest are not listed\n";
    }
    console.pause(press_enter);
}

}  // namespace

void choose_chemical_from_file(Console& console, GlobalStore& store) {
    // Lives until the function returns, which keeps the picked pointer valid throughout the loop.
    ChemicalList chemical_list;
    const auto read = [&] { chemical_list = read_chemical_list(InputFile{chemical_file_name}); };
    if (!attempt(error_handler(console, store), read)) return;
    report_omissions(console, chemical_list);
    if (chemical_list.chemicals.empty()) return;

    // Starts as "N" to enter the loop. A later "N" goes back to the first page of the listing; "Y"
    // and "E" both leave.
    for (std::string answer = "N"; answer == "N";) {
        const Chemical* picked = pick_from_listing(console, chemical_list.chemicals);
        // Leaving the listing without a choice still leads to this screen, with an empty chemical.
        // A "Y" to that one ends the loop and leaves the store as it was.
        answer = ask_whether_to_use(console, picked ? *picked : Chemical{});
        if (answer == "Y" && picked) store.current_chemical = *picked;
    }
}

void add_to_chemical_file(Console& console, GlobalStore& store) {
    Screen& screen = console.screen();
    show_status_header(screen, store.current_chemical);
    screen.at(10, 10);
    if (console.ask_upper("Do you wish to save data to CHEM.BRX file? [Y, N] ") != "Y") return;

    // The record is put together in memory first, so the file is touched only once its text is
    // complete.
    StringWriter record;
    write_chemical_record(record, store.current_chemical);
    const auto append = [&record] { append_records(chemical_file_name, record); };
    // After a failure the function returns here, so the message that the chemical was added cannot
    // appear.
    if (!attempt(error_handler(console, store), append)) return;
    screen.blank_rows(11, Screen::rows);
    constexpr std::string_view added = " added to CHEM.BRX file ";
    // Leaves room for the closing text: it has 24 characters, so on a screen of 80 columns the
    // name is limited by column 57 and the text fills 57 to 80.
    screen.at(12, 10).fitted(store.current_chemical.chemical_name,
                             screen.columns() + 1 - static_cast<int>(added.size()))
        << added;
    screen.at(13, 10);
    console.pause(press_enter);
}

}  // namespace vantorel::partitioning
