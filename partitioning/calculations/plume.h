// The plume of continuous point sources in uniform flow, with dispersion, retardation and decay.
#pragma once

#include <vector>

#include "partitioning/calculations/sources.h"

namespace vantorel::partitioning {

struct AquiferCoefficients {
    float velocity = 0;                   ///< ft/day
    float longitudinal_dispersivity = 0;  ///< ft
    float transverse_dispersivity = 0;    ///< ft
    float effective_porosity = 0;
    float aquifer_thickness = 0;  ///< ft
    float retardation = 0;
    float half_life_years = 0;
};

struct TransportPoint {
    float x_ft = 0;  ///< down gradient
    float y_ft = 0;  ///< across gradient
};

struct TransportModel {
    AquiferCoefficients aquifer_coefficients;
    SourceTable source_table;
    TransportPoint transport_point;
};

/// In mg/L, averaged over the thickness of the aquifer. Up gradient it is 0. At the origin, where
/// the solution has no value, a source counts with its bare rate, and with none if it stops.
float compute_concentration_at_point(const TransportModel& model, float time_days);

/// The days that the retarded solute takes to the point.
float travel_time(const TransportModel& model);

/// Three travel times, cut to whole hundreds of days.
float default_ending_time(const TransportModel& model);

struct CurvePoint {
    float time_days;
    float concentration;
};

inline constexpr int curve_steps = 100;

/// From `start` to `end`, both included, in `curve_steps` even steps.
std::vector<CurvePoint> concentration_curve(const TransportModel& model, float start, float end);

}  // namespace vantorel::partitioning
