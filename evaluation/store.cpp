/*
 * Resets parts of the store together, so that a setting and the word for its source or target stay
 * in step.
 */
#include "evaluation/store.h"

namespace vantorel::evaluation {

void GlobalStore::clear_analysis() {
    current_analysis = {};
    has_unsaved_values = false;
}

void GlobalStore::cancel_file_choice(Setting which) {
    settings.set_option(which, 1);
    if (which == Setting::data) data_source = keyboard_word;
    if (which == Setting::save) save_target = memory_word;
    if (which == Setting::plot_from) {
        plot_source = last_entry_word;
        // A reader kept here would hold a place in the file just given up.
        plot_file.reset();
    }
}

}  // namespace vantorel::evaluation
