#include "common/help_file.h"

#include <algorithm>

#include "console/text.h"

namespace vantorel {
namespace {

constexpr std::size_t most_entries = 100;

bool is_end_mark(std::string_view text) {
    return trimmed_right(text) == "#END";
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
    return {.text = text, .terminated = end != rest.end(), .next_line = first + text.size()};
}

}  // namespace

HelpFile::HelpFile(InputFile file) {
    while (const auto line = file.read_line()) lines_.emplace_back(*line);
    for (const std::string_view line : lines_) {
        if (!line.starts_with('@') || index_.size() == most_entries) break;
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
            rest = comma == std::string_view::npos ? std::nullopt
                                                   : std::optional{rest->substr(comma + 1)};
            if (field.starts_with("#NOTE") && wanted(field)) return topic_at(lines_, number, rest);
        }
    }
    return std::nullopt;
}

std::optional<HelpTopic> HelpFile::topic_after(const HelpTopic& topic) const {
    return find_topic([](std::string_view) { return true; }, topic.next_line);
}

}  // namespace vantorel
