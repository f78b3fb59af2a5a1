// How a benchmark prints a figure beside its reference.
#pragma once

#include <iostream>
#include <string_view>

#include "console/number_form.h"
#include "console/text.h"

namespace vantorel::test {

inline void report(std::string_view what, double figure, double limit, std::string_view unit) {
    std::cout << padded(what, 52) << picture("####.## ", figure) << padded(unit, 10)
              << picture("(at most ### ", limit) << unit << (figure <= limit ? ")\n" : ")  OVER\n");
}

}  // namespace vantorel::test
