// The landfill sources of the ground-water model, which all lie at the origin.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

#include "partitioning/calculations/value_range.h"

namespace vantorel::partitioning {

inline constexpr int max_sources = 5;

/// A point source that never stops.
struct SourceSlot {
    float x_ft = 0;
    float y_ft = 0;
    float start_day = 0;
    float mass_rate = 0;  ///< lb/day
};

struct Source {
    float mass_rate = 0;  ///< lb/day
    float start_day = 0;
    float stop_day = 0;  ///< 0 if it never stops

    bool stops() const { return stop_day > 0; }
    bool stops_before_start() const { return stops() && stop_day < start_day; }

    /// A source is ended by a negative one of the same rate.
    std::array<SourceSlot, 2> slots() const {
        return {{{.start_day = start_day, .mass_rate = mass_rate},
                 {.start_day = stop_day, .mass_rate = stops() ? -mass_rate : 0}}};
    }
};

enum class SourceInputType { mass_rate = 1, recharge_and_concentration = 2 };

struct SourceTable {
    std::array<Source, max_sources> sources{};
    int source_count = 0;
    SourceInputType source_input_type = SourceInputType::mass_rate;

    std::span<const Source> in_use() const { return std::span{sources}.first(source_count); }

    /// Whether any rate was ever entered, also beyond the present count.
    bool sources_present() const {
        return std::ranges::any_of(sources, [](Source source) { return source.mass_rate != 0; });
    }
};

/// In lb/day.
inline float mass_rate_of_recharge(float gallons_per_day, float mg_per_litre) {
    return checked(0.134 * gallons_per_day * mg_per_litre / 16019);
}

}  // namespace vantorel::partitioning
