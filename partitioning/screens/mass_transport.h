// The menu and the calculation of the ground-water model.
#pragma once

#include "console/console.h"
#include "partitioning/global_store.h"

namespace vantorel::partitioning {

/// In years: so long that no plume shows it.
inline constexpr float half_life_without_decay = 2000;

/// A walkthrough leads through one calculation, without the menu, and shows no result.
enum class TransportMode { menu, walkthrough };

/// A retardation or a half-life of 0 in `run` is one that is not given. A value out of range ends
/// a walkthrough with `ValueOutOfRange`.
void run_mass_transport(Console& console, GlobalStore& store, TransportRun& run,
                        TransportMode mode);

}  // namespace vantorel::partitioning
