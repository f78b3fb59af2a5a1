/*
 * Holds a help file in memory and finds topics in it. The constructor stores the lines and builds
 * the index from the leading ones that begin with "@"; lines that are too long or too many are
 * only noted, and damage() turns those notes into a message. find_topic() looks for a key field
 * and passes its place to topic_at(), which marks off the text, and topic_after() goes on from the
 * `next_line` found there. A topic's text is a view of `lines_`, so it must not outlive them.
 */
#include "common/help_file.h"

#include <algorithm>

#include "console/text.h"

namespace vantorel {
namespace {

constexpr std::size_t most_entries = 100;

// Blanks may follow the mark but not precede it: an indented "#END" is ordinary text.
bool is_end_mark(std::string_view text) {
    return trimmed_right(text) == "#END";
}

// Looks only at the start of the line, while find_topic() also accepts a key in a later field.
bool is_key_line(std::string_view line) {
    return trimmed(line).starts_with("#NOTE");
}

/// Code page 437 draws every other byte, but no text holds a NUL.
bool is_text(std::string_view line) {
    return line.find('\0') == std::string_view::npos;
}

/// The topic whose key field stands on line `key_line`. Its heading, which is not shown, is the
/// rest of that line, or the next line if the key ends this one.
HelpTopic topic_at(std::span<const std::string> lines, std::size_t key_line,
                   std::optional<std::string_view> rest_of_line) {
    std::size_t first = key_line + 1;
    std::string_view heading = rest_of_line.value_or("");
    if (!rest_of_line && first < lines.size()) heading = lines[first++];
    if (is_end_mark(heading)) return {.empty = true, .terminated = true, .next_line = first};

    const auto rest = lines.subspan(first);
    const auto end = std::find_if(rest.begin(), rest.end(), is_end_mark);
    const std::span text{rest.begin(), end};
    // This is the line of "#END" itself, or the count of lines if the mark is absent; a search
    // from there finds no key of this topic again.
    return {.text = text, .terminated = end != rest.end(), .next_line = first + text.size()};
}

}  // namespace

HelpFile::HelpFile(InputFile file) : name_{file.name()} {
    while (const auto line = file.read_line(longest_help_line)) {
        // Checked after a line was read, so a file of exactly `most_help_lines` is not cut short.
        if (lines_.size() == most_help_lines) {
            cut_short_ = true;
            break;
        }
        // The size before the line is added is its number counted from 0.
        if (line->is_cut && !first_long_line_) first_long_line_ = lines_.size();
        lines_.emplace_back(line->text);
    }
    for (const std::string_view line : lines_) {
        if (!line.starts_with('@') || index_.size() == most_entries) break;
        // "@Units,U1" has its comma at 6, which gives the title "Units" and the key "#NOTE_U1".
        // Without a comma the whole line is the title and the code is empty.
        const std::size_t comma = std::min(line.find(','), line.size());
        const std::string_view code = trimmed(line.substr(std::min(comma + 1, line.size())));
        index_.push_back({std::string{line.substr(1, comma - 1)}, "#NOTE_" + std::string{code}});
    }
}

std::optional<HelpTopic> HelpFile::find_topic(const std::function<bool(std::string_view)>& wanted,
                                              std::size_t first_line) const {
    for (std::size_t number = first_line; number < lines_.size(); ++number) {
        for (std::optional<std::string_view> rest = lines_[number]; rest;) {
            const std::size_t comma = rest->find(',');
            const std::string_view field = trimmed(rest->substr(0, comma));
            // What follows the comma is kept as the next field to try, or as the heading if this
            // field is the key. Nothing left ends the inner loop.
            rest = comma == std::string_view::npos ? std::nullopt
                                                   : std::optional{rest->substr(comma + 1)};
            if (field.starts_with("#NOTE") && wanted(field)) return topic_at(lines_, number, rest);
        }
    }
    return std::nullopt;
}

// The order decides which message appears: a binary or shortened file would often fail the later
// checks too, with a less fitting complaint.
std::optional<std::string> HelpFile::damage(const HelpKeyMatch& matches) const {
    const auto at_line = [this](std::size_t number, std::string_view what) {
        return name_ + ", line " + std::to_string(number) + ": " + std::string{what};
    };
    if (lines_.empty()) return name_ + " is empty";
    if (const auto binary = std::ranges::find_if_not(lines_, is_text); binary != lines_.end())
        return at_line(binary - lines_.begin() + 1, "this is not a text file");
    if (cut_short_) {
        return name_ + ": expected at most " + std::to_string(most_help_lines) +
               " lines, found more";
    }
    if (first_long_line_) {
        return at_line(*first_long_line_ + 1,
                       "longer than " + std::to_string(longest_help_line) + " characters");
    }
    if (index_.empty()) return at_line(1, "the index of topics, lines \"@title,code\", is missing");
    if (auto damage = damage_in_topics()) return damage;
    for (std::size_t entry = 0; entry + 1 < index_.size(); ++entry) {
        const std::string_view key = index_[entry].key;
        if (find_topic([&](std::string_view field) { return matches(field, key); })) continue;
        return at_line(entry + 1, "the topic " + quoted_visibly(key) + " is not in the file");
    }
    return std::nullopt;
}

/// Each topic after the index ends with "#END" before the next begins.
std::optional<std::string> HelpFile::damage_in_topics() const {
    const auto key_line_from = [this](std::size_t number) {
        while (number < lines_.size() && !is_key_line(lines_[number])) ++number;
        return number;
    };
    std::size_t key = key_line_from(index_.size());
    if (key == lines_.size()) {
        return name_ + ": no topics follow the index, which ends at line " +
               std::to_string(index_.size());
    }
    for (; key < lines_.size(); key = key_line_from(key + 1)) {
        std::size_t end = key + 1;
        while (end < lines_.size() && !is_end_mark(lines_[end]) && !is_key_line(lines_[end])) ++end;
        if (end < lines_.size() && is_end_mark(lines_[end])) {
            // The search for the next key resumes behind "#END", so lines between topics are
            // ignored.
            key = end;
            continue;
        }
        const std::string where =
            end < lines_.size() ? "line " + std::to_string(end + 1) : "the end of the file";
        return name_ + ", line " + std::to_string(key + 1) + ": the topic runs on to " + where +
               " without \"#END\"";
    }
    return std::nullopt;
}

std::optional<HelpTopic> HelpFile::topic_after(const HelpTopic& topic) const {
    return find_topic([](std::string_view) { return true; }, topic.next_line);
}

}  // namespace vantorel
