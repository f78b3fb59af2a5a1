/*
 * Draws the double-line boxes shared by the menus, and the fixed texts around them. draw_box and
 * draw_frame both go through draw_box_of_width, which writes each line between two sides and turns
 * a line equal to a rule constant into a joined rule.
 */
#include "evaluation/screens/frames.h"

#include <vector>

namespace vantorel::evaluation {
namespace {

// Both widths leave out the two sides, so a box takes 40 columns and a frame 42.
constexpr int box_width = 38;
constexpr int frame_width = 40;

void write_box_line(Screen& screen, std::string_view line, int width) {
    if (line == single_rule || line == double_rule) {
        screen << "╟"_cp437 << repeated(line, width) << "╢"_cp437;
    } else {
        screen << "║"_cp437 << padded(line, width) << "║"_cp437;
    }
}

void draw_box_of_width(Screen& screen, int row, int column, int width,
                       std::span<const std::string_view> lines) {
    screen.at(row, column) << "╔"_cp437 << repeated(double_rule, width) << "╗"_cp437;
    // `row` moves with each line and ends on the last: seven lines from row 12 fill rows 13 to 19,
    // with the bottom on row 20.
    for (const std::string_view line : lines) write_box_line(screen.at(++row, column), line, width);
    screen.at(row + 1, column) << "╚"_cp437 << repeated(double_rule, width) << "╝"_cp437;
}

}  // namespace

void draw_box(Screen& screen, int row, int column, std::span<const std::string_view> lines) {
    draw_box_of_width(screen, row, column, box_width, lines);
}

std::string ask_in_box(Desk& desk, std::string_view prompt, int answer_column) {
    // Blanking the whole row also removes an earlier answer that ran past the box.
    write_box_line(desk.screen.blank_row(19).at(19, 22), prompt, box_width);
    return desk.at(19, answer_column).ask();
}

void draw_frame(Desk& desk, int frame_line_count) {
    // The four extra lines are title, rule, rule and question. A count of 4 puts the rules on rows
    // 5 and 10 and the question on row 11.
    std::vector<std::string_view> lines(frame_line_count + 4);
    lines[1] = lines[frame_line_count + 2] = single_rule;
    desk.clear().screen.color(desk.colors().frame_color);
    draw_box_of_width(desk.screen, 3, 21, frame_width, lines);
    desk.screen.color(desk.colors().foreground_color);
}

void show_status_line(Desk& desk) {
    desk.at(1, 1) << "Input is " << desk.store.data_source;
    desk.at(1, 25) << "Output is " << desk.store.save_target;
    desk.at(1, 50) << "Plot from " << desk.store.plot_source;
}

void show_keep_settings_prompt(Desk& desk) {
    desk.at(23, 19) << "Press enter if you do not wish to change settings";
}

}  // namespace vantorel::evaluation
