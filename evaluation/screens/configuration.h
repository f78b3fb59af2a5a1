// The configuration menu, and what follows when a setting is changed.
#pragma once

#include "evaluation/screens/desk.h"
#include "evaluation/screens/file_dialogs.h"

namespace vantorel::evaluation {

/// Brings the screen in line with the MONITOR setting, and that with the command-line switch.
void set_up_display(Desk& desk);

/// Keeping the setting as it is counts as a choice made.
Choice run_setting_submenu(Desk& desk, Setting which);

void run_configuration_menu(Desk& desk);

}  // namespace vantorel::evaluation
