/*
 * Reads BRANTIX.HLP anew for each visit, lets the user choose index entries until no entry comes
 * back, and shows the topics of each. A file that cannot be read ends the visit, and so does a
 * damaged one, after a beep and a message. Only the first topic is matched by its key; those after
 * it follow in file order.
 */
#include "partitioning/screens/help.h"

#include <optional>

#include "common/help_file.h"
#include "common/help_menu.h"
#include "partitioning/screens/error_handler.h"
#include "partitioning/screens/prompts.h"

namespace vantorel::partitioning {
namespace {

using KeyTest = std::function<bool(std::string_view)>;

std::optional<HelpTopic> find_text(const HelpFile& file, const KeyTest& wanted,
                                   std::size_t first_line) {
    // Empty topics are passed over by searching on from the line after each, so the result either
    // has text or is nothing.
    auto topic = file.find_topic(wanted, first_line);
    while (topic && topic->empty) topic = file.find_topic(wanted, topic->next_line);
    return topic;
}

void show_topics_from(Console& console, const HelpFile& file, const HelpEntry& entry) {
    const KeyTest chosen = [&entry](std::string_view key) { return key == entry.key; };
    const KeyTest any = [](std::string_view) { return true; };
    for (auto topic = find_text(file, chosen, 0);;) {
        show_help_search(console.screen());
        if (topic) show_help_topic(console.screen(), *topic);
        console.screen().tab(1) << "Press [ENTER] to continue\n";
        if (console.ask_upper("or [N] for next help screen? ") != "N") return;
        // Any key will do here, so [N] runs on into the topics of other entries. After the last
        // one `topic` stays empty.
        if (topic) topic = find_text(file, any, topic->next_line);
    }
}

}  // namespace

void show_ecosystem_help(Console& console, GlobalStore& store) {
    std::optional<HelpFile> file;
    const auto read = [&file] { file.emplace(InputFile::data_file("BRANTIX.HLP")); };
    if (!attempt(error_handler(console, store), read)) return;
    const auto names = [](std::string_view field, std::string_view key) { return field == key; };
    if (const auto damage = file->damage(names)) {
        console.beep();
        console.screen() << *damage << '\n';
        console.pause(press_enter);
        return;
    }
    console.screen().color(Color::white, Color::blue);
    while (const auto entry =
               choose_help_entry(console, file->index(), EmptyHelpAnswer::is_refused)) {
        show_topics_from(console, *file, *entry);
    }
}

}  // namespace vantorel::partitioning
