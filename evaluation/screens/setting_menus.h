// The labels of the settings, and the menu that offers the options of one.
#pragma once

#include <string_view>

#include "evaluation/screens/desk.h"

namespace vantorel::evaluation {

/// Nine characters.
std::string_view setting_label(Setting which);

/// Of the option in force: "- Color".
std::string_view option_label(const ConfigurationSettings& settings, Setting which);

/// Stores the option that the user chooses. False if the answer was to keep the setting.
bool choose_option(Desk& desk, Setting which);

}  // namespace vantorel::evaluation
