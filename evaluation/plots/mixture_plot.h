// The one-variable mixture: three values in, the shares of the two end members out.
#pragma once

#include "console/console.h"

namespace vantorel::evaluation::plots {

/// One mixture after another, until the user stops or gives a value of 0.
void draw_mixture_plot(Console& console);

}  // namespace vantorel::evaluation::plots
