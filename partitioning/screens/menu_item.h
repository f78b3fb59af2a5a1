// A line of a menu and the dialogue behind it.
#pragma once

#include <string_view>

#include "console/console.h"
#include "partitioning/global_store.h"

namespace vantorel::partitioning {

struct MenuItem {
    std::string_view text;
    void (*run)(Console&, GlobalStore&);  ///< null for an item that only leaves its menu
};

}  // namespace vantorel::partitioning
