// Half-lives from measurements, and the concentration that a half-life leaves.
#pragma once

#include <optional>

#include "console/console.h"
#include "partitioning/global_store.h"

namespace vantorel::partitioning {

/// Gives the chemical its new half-life, or says at the cursor that there is none.
bool adopt_half_life(TextWriter& out, Chemical& chemical, std::optional<float> half_life_days);

void estimate_half_life_from_bod(Console& console, GlobalStore& store);
void estimate_half_life_from_field_data(Console& console, GlobalStore& store);
void estimate_half_life_from_plume(Console& console, GlobalStore& store);
void predict_concentration(Console& console, GlobalStore& store);

}  // namespace vantorel::partitioning
