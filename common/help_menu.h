// The boxed menu of lettered topics with which a help viewer begins.
#pragma once

#include <optional>
#include <span>

#include "common/help_file.h"
#include "console/console.h"

namespace vantorel {

enum class EmptyHelpAnswer { leaves, is_refused };

/// Clears the screen, draws the menu in the present colours and asks until the answer names an
/// entry. Nothing if the user leaves help.
std::optional<HelpEntry> choose_help_entry(Console& console, std::span<const HelpEntry> index,
                                           EmptyHelpAnswer empty_answer);

/// The screen that stands while a topic is searched for.
void show_help_search(Screen& screen);

/// Clears the screen and writes the topic below an empty line.
void show_help_topic(Screen& screen, const HelpTopic& topic);

}  // namespace vantorel
