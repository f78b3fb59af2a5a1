/*
 * Draws the boxed help menu, reads the choice and shows the screens around a topic.
 * choose_help_entry() computes the number of rows, has the box drawn with it and repeats the
 * question until an answer matches an entry. The question stands on row `rows` + 5 both in the
 * drawing and where the answer is read, so the two must change together.
 */
#include "common/help_menu.h"

#include <algorithm>
#include <string>

#include "console/text.h"

namespace vantorel {
namespace {

constexpr int alphabet_size = 26;
constexpr int title_width = 22;
constexpr int answer_column = 47;

/// " A" to " Z", then "AA" to "ZZ".
std::string menu_letter(int entry) {
    // Both letters are alike: entry 27 gives 27 % 26 = 1 and so "BB", not "AB".
    const char letter = static_cast<char>('A' + entry % alphabet_size);
    return {entry < alphabet_size ? ' ' : letter, letter};
}

// Matches capitals only, so the answer must come in upper case. An empty answer matches no entry.
std::optional<int> entry_for(std::string_view answer, int count) {
    for (int entry = 0; entry < count; ++entry) {
        if (answer == trimmed(menu_letter(entry))) return entry;
    }
    return std::nullopt;
}

// Each of the three characters must be one byte, as in code page 437, for the indexing to work.
// The rule is 80 wide, with its tees in columns 27 and 53.
void draw_rule(Screen& screen, int row, std::string_view left_tee_right) {
    const auto bar = [](int length) { return repeated("═"_cp437, length); };
    const char tee = left_tee_right[1];
    screen.at(row, 1) << left_tee_right[0] << bar(25) << tee << bar(25) << tee << bar(26)
                      << left_tee_right[2];
}

void draw_help_menu(Screen& screen, std::span<const HelpEntry> index, int rows) {
    constexpr std::string_view side = "║"_cp437;
    screen.clear();
    draw_rule(screen, 1, "╔═╗"_cp437);
    (screen.at(2, 1) << side).tab(36) << "HELP MENU";
    screen.tab(80) << side;
    draw_rule(screen, 3, "╠╦╣"_cp437);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The bars stand in columns 1, 27 and 53. A padded title reaches the column of the
            // next bar, so drawing from left to right keeps the bar on top.
            screen.at(row + 4, 26 * column + 1) << side;
            // Entries run down the columns: 20 entries make 7 rows, and entry 7 heads the second
            // column.
            if (const int entry = column * rows + row; entry < std::ssize(index)) {
                screen << menu_letter(entry) << ". " << padded(index[entry].title, title_width);
            }
        }
        screen.at(row + 4, 80) << side;
    }
    draw_rule(screen, rows + 4, "╠╩╣"_cp437);
    (screen.at(rows + 5, 1) << side).tab(28) << "Choose option --> ";
    screen.tab(80) << side;
    draw_rule(screen, rows + 6, "╚═╝"_cp437);
}

}  // namespace

std::optional<HelpEntry> choose_help_entry(Console& console, std::span<const HelpEntry> index,
                                           EmptyHelpAnswer empty_answer) {
    if (index.empty()) return std::nullopt;
    // Only so many entries have a letter, and they fill the screen.
    index = index.first(std::min<std::size_t>(index.size(), 2 * alphabet_size));
    const int count = static_cast<int>(index.size());
    const int leaving_entry = count - 1;
    // Rounds up, so 52 entries need 18 rows.
    const int rows = (count + 2) / 3;
    Screen& screen = console.screen();
    draw_help_menu(screen, index, rows);

    const std::optional<int> entry = ask_until(
        [&] {
            // Clears columns 47 to 79 for a new answer and spares the bar in column 80.
            screen.blank(rows + 5, answer_column, 33);
            const std::string answer = console.ask_upper();
            const bool leaves = answer.empty() && empty_answer == EmptyHelpAnswer::leaves;
            // An empty answer counts as the last entry only where the caller allows it; otherwise
            // it is refused like a wrong letter.
            return leaves ? leaving_entry : entry_for(answer, count);
        },
        [](std::optional<int> answer) { return answer.has_value(); },
        [&] {
            screen.at(24, 10) << "Entry not a menu option ";
            screen.at(24, 40);
            console.pause("Press ENTER to continue ");
            screen.blank_row(24);
        });
    if (entry == leaving_entry) return std::nullopt;
    return index[*entry];
}

void show_help_search(Screen& screen) {
    screen.clear();
    screen.at(10, 30) << "LOOKING .......... ";
}

void show_help_topic(Screen& screen, const HelpTopic& topic) {
    screen.clear();
    screen << '\n';
    // The lines still belong to the HelpFile, which must exist while they are written.
    for (const std::string& line : topic.text) screen << line << '\n';
}

}  // namespace vantorel
