// Choosing the sample file to read from, to save to or to plot from.
#pragma once

#include "evaluation/screens/desk.h"

namespace vantorel::evaluation {

/// Unless a choice is `made`, its setting is back at the first option.
enum class Choice {
    made,
    failed,     ///< there was no such file, or no drive
    abandoned,  ///< the user wants to be back at the main menu
};

Choice open_sample_input_file(Desk& desk);
Choice open_sample_output_file(Desk& desk);
Choice open_plot_file(Desk& desk);

/// Goes back to the first option of PLOT FROM as its menu words it.
void plot_from_last_entry(GlobalStore& store);

}  // namespace vantorel::evaluation
