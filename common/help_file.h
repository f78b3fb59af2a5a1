// The help file: an index of "@title,code" lines, then topics from "#NOTE_" + code to "#END".
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/files.h"

namespace vantorel {

struct HelpEntry {
    std::string title;
    std::string key;  ///< "#NOTE_" and the entry's code
};

struct HelpTopic {
    std::span<const std::string> text;
    bool empty;             ///< "#END" stands in the place of the skipped heading
    bool terminated;        ///< it ends with "#END" rather than with the file
    std::size_t next_line;  ///< where the search for the following topic starts
};

/// Whether a key field found in the file names the topic of an entry's key.
using HelpKeyMatch = std::function<bool(std::string_view field, std::string_view key)>;

/// Many times the 80 columns of a screen line, and twenty times the lines of the help that comes
/// with the suite: what is longer is damaged, and no more is held.
inline constexpr std::size_t longest_help_line = 1024;
inline constexpr std::size_t most_help_lines = 10'000;

class HelpFile {
public:
    /// Reads the whole file.
    explicit HelpFile(InputFile file);

    /// What keeps the file from serving its index, such as "QUORINE.HLP, line 7: ...": the first
    /// fault found. Nothing if it has none.
    std::optional<std::string> damage(const HelpKeyMatch& matches) const;

    /// The last entry leaves help, whatever its code.
    std::span<const HelpEntry> index() const { return index_; }

    /// The first topic from `first_line` on whose key field, which begins "#NOTE", is `wanted`.
    std::optional<HelpTopic> find_topic(const std::function<bool(std::string_view)>& wanted,
                                        std::size_t first_line = 0) const;

    /// The topic that follows in the file, whatever its key.
    std::optional<HelpTopic> topic_after(const HelpTopic& topic) const;

private:
    std::optional<std::string> damage_in_topics() const;

    std::string name_;
    std::vector<std::string> lines_;
    std::vector<HelpEntry> index_;
    std::optional<std::size_t> first_long_line_;  ///< counted from 0
    bool cut_short_ = false;                      ///< it has more than `most_help_lines`
};

}  // namespace vantorel
