// The boxes, the status line and the hints that the menus have in common.
#pragma once

#include <span>
#include <string_view>

#include "evaluation/screens/desk.h"

namespace vantorel::evaluation {

/// As a line of a box, a rule joins its sides.
inline constexpr std::string_view single_rule = "─"_cp437;
inline constexpr std::string_view double_rule = "═"_cp437;

/// A double-line box whose top left corner is at this place, with 38 columns for each line.
void draw_box(Screen& screen, int row, int column, std::span<const std::string_view> lines);

/// Asks on row 19 of a box at column 22, which is first drawn anew with `prompt`.
std::string ask_in_box(Desk& desk, std::string_view prompt, int answer_column);

/// Clears the screen and draws the frame of a settings menu. Its title goes on row 4, its lines
/// from row 6 on and its question two rows below the last.
void draw_frame(Desk& desk, int frame_line_count);

void show_status_line(Desk& desk);
void show_keep_settings_prompt(Desk& desk);

}  // namespace vantorel::evaluation
