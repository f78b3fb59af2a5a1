/*
 * Gives uniform, numbered access to settings that each have their own enum type, and supplies the
 * drive prefix and the colours that follow from them. Reading and writing both go through
 * with_member, so the link from a Setting to its member is kept in one place.
 */
#include "evaluation/settings.h"

namespace vantorel::evaluation {
namespace {

/// Calls `use` with the member that holds a setting.
int with_member(auto& settings, Setting which, auto use) {
    // `settings` is deduced as const for option and as mutable for set_option. A new setting needs
    // its own case, or it would end up at save.
    switch (which) {
        case Setting::monitor: return use(settings.monitor);
        case Setting::drive: return use(settings.drive);
        case Setting::units: return use(settings.units);
        case Setting::graphics: return use(settings.graphics);
        case Setting::plot_type: return use(settings.plot_type);
        case Setting::plot_from: return use(settings.plot_from);
        case Setting::data: return use(settings.data);
        default: return use(settings.save);
    }
}

constexpr ColorScheme color_scheme{
    .foreground_color = Color::yellow,
    .highlight_color = Color::light_cyan,
    .frame_color = Color::magenta,
    .alternate_background_color = Color::blue,
    .heading_foreground_color = Color::red,
    .heading_background_color = Color::cyan,
    .alarm_color = Color::black,
};

constexpr ColorScheme monochrome_scheme{.highlight_color = Color::bright_white,
                                        .alarm_color = Color::bright_white};

constexpr ColorScheme no_graphics_scheme{.reverses_alarms = true};

// Looked up by Monitor, so the schemes must stand in the order of its values.
constexpr NumberedArray<Monitor, 3, ColorScheme> schemes{
    {color_scheme, monochrome_scheme, no_graphics_scheme}};

}  // namespace

int ConfigurationSettings::option(Setting which) const {
    return with_member(*this, which, [](auto value) { return static_cast<int>(value); });
}

void ConfigurationSettings::set_option(Setting which, int number) {
    with_member(*this, which, [number]<typename Option>(Option& value) {
        // The number is not checked against the enumerators; callers must pass one that the menu
        // offers. The return only satisfies with_member.
        value = Option{number};
        return number;
    });
}

std::string ConfigurationSettings::drive_prefix() const {
    // Drive::c is 3, and 'A' + 3 - 1 is 'C', which gives "C:".
    return {static_cast<char>('A' + option(Setting::drive) - 1), ':'};
}

const ColorScheme& color_scheme_for(Monitor monitor) {
    return schemes[monitor];
}

}  // namespace vantorel::evaluation
