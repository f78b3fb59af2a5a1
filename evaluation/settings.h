// The eight settings of a run, and the colour schemes that follow from them.
#pragma once

#include <string>

#include "common/constituents.h"
#include "console/color.h"
#include "evaluation/plots/plots.h"

namespace vantorel::evaluation {

/// Here and below, the values are the numbers in the menus.
enum class Setting { monitor = 1, drive, units, graphics, plot_type, plot_from, data, save };
inline constexpr std::size_t setting_count = 8;

using plots::Graphics;
using plots::Monitor;
using plots::PlotType;
enum class Drive { a = 1, b, c, d, e };
enum class PlotFrom { last_entry = 1, file, memory };
enum class DataFrom { keyboard = 1, file, memory };
enum class SaveOption { analysis_to_memory = 1, analysis_to_file, memory_to_file, reset_memory };

struct ConfigurationSettings {
    Monitor monitor = Monitor::color;
    Drive drive = Drive::a;
    UnitCode units = UnitCode::mg_l;  ///< of the next keyboard entry
    Graphics graphics = Graphics::cga_medium;
    PlotType plot_type = PlotType::piper;
    PlotFrom plot_from = PlotFrom::last_entry;
    DataFrom data = DataFrom::keyboard;
    SaveOption save = SaveOption::analysis_to_memory;

    int option(Setting which) const;
    void set_option(Setting which, int number);

    /// "A:" to "E:".
    std::string drive_prefix() const;

    plots::PlotSettings for_plots() const { return {monitor, graphics}; }
};

struct ColorScheme {
    Color foreground_color = Color::white;
    Color background_color = Color::black;
    Color highlight_color = Color::white;
    Color frame_color = Color::white;
    Color alternate_background_color = Color::black;
    Color heading_foreground_color = Color::white;
    Color heading_background_color = Color::black;
    Color alarm_color = Color::white;  ///< on the heading background
    /// Where the highlight is the text colour itself, a value out of range is black on white.
    bool reverses_alarms = false;
};

const ColorScheme& color_scheme_for(Monitor monitor);

}  // namespace vantorel::evaluation
