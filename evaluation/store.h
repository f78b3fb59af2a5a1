// All that QUORINE keeps from one menu item to the next.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "evaluation/chemistry/analysis.h"
#include "evaluation/settings.h"

namespace vantorel::evaluation {

inline constexpr std::size_t memory_slots = 5;

inline constexpr std::string_view memory_word = "Memory";
inline constexpr std::string_view keyboard_word = "Keyboard";
inline constexpr std::string_view last_entry_word = "Last Entry";

/// /E, /H and /M. A switch wins over the menus for the whole run.
enum class CommandSwitch { none, ega, no_graphics, monochrome };

struct GlobalStore {
    Analysis current_analysis;
    std::vector<Analysis> analyses_in_memory;  ///< in mg/L, in the order of saving
    std::string last_saved_name;
    bool has_unsaved_values = false;  ///< the current analysis holds some that were typed in

    ConfigurationSettings settings;

    // Each is a word, or the drive and name of a sample file.
    std::string data_source{keyboard_word};
    std::string save_target{memory_word};
    std::string plot_source{last_entry_word};

    /// Where the next plot goes on in `plot_source`; none if it starts at the first record.
    std::optional<SampleReader> plot_file;

    CommandSwitch command_switch = CommandSwitch::none;
    bool hidden_mode = false;
    bool fast_entry_mode = false;
    std::string_view out_of_range_message = "         Value out of range";

    void clear_analysis();

    /// Puts PLOT FROM, DATA or SAVE back to its first option, giving up its file.
    void cancel_file_choice(Setting which);
};

}  // namespace vantorel::evaluation
