/*
 * Opens the help file, stops if it reports damage, and otherwise alternates between the list of
 * entries and the topics of the chosen one, with one matching rule for both the damage check and
 * the search.
 */
#include "evaluation/screens/help.h"

#include "common/help_menu.h"
#include "evaluation/screens/error_handler.h"

namespace vantorel::evaluation {
namespace {

/// "#NOTE_" and one character.
constexpr std::size_t key_length = 7;

// Text after the seventh character is ignored, and a shorter field is compared as it is.
bool names(std::string_view field, std::string_view key) {
    return field.substr(0, key_length) == key;
}

// A topic that is not terminated ends the reading without a question. After the others, N moves on
// and another answer leads back to the list of entries.
void read_topics_from(Desk& desk, const HelpFile& help, std::string_view key) {
    show_help_search(desk.screen);
    auto topic = help.find_topic([key](std::string_view field) { return names(field, key); });
    for (; topic; topic = help.topic_after(*topic)) {
        show_help_topic(desk.screen, *topic);
        if (!topic->terminated) return;
        desk.at(25, 1) << "Press [ENTER] to continue";
        if (desk.ask(" or [N] for next help screen? ") != "N") return;
    }
}

}  // namespace

void show_evaluation_help(Desk& desk) {
    desk.clear_alternate();
    std::optional<HelpFile> help;
    attempt(error_handler(desk, FileKind::help),
            [&] { help.emplace(InputFile::data_file("QUORINE.HLP")); });
    // Still empty if opening the file failed inside `attempt`.
    if (!help) return;
    if (const auto damage = help->damage(names)) {
        desk.at(23, 1) << *damage;
        desk.at(24, 1).pause();
        desk.screen.blank_rows(23, 24);
        return;
    }

    while (const auto entry =
               choose_help_entry(desk.console, help->index(), EmptyHelpAnswer::leaves)) {
        read_topics_from(desk, *help, entry->key);
    }
}

}  // namespace vantorel::evaluation
