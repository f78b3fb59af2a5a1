// The menu from which entered properties are edited, weighted, viewed and printed.
#pragma once

#include "console/console.h"
#include "partitioning/global_store.h"

namespace vantorel::partitioning {

enum class Evaluation { at_once, after_first_choice };

void run_edit_and_evaluation_menu(Console& console, GlobalStore& store, Evaluation first);

}  // namespace vantorel::partitioning
