// Everything that BRANTIX remembers from one menu item to the next.
#pragma once

#include "console/graphics/canvas.h"
#include "partitioning/calculations/chemical.h"
#include "partitioning/calculations/ecosystem.h"
#include "partitioning/calculations/estimates.h"
#include "partitioning/calculations/plume.h"
#include "partitioning/calculations/property_set.h"
#include "partitioning/calculations/retardation.h"

namespace vantorel::partitioning {

/// What the user said of the display at the start.
enum class GraphicsAnswer { none, cga, ega };

/// What a caller hands to the ground-water model, and gets back from it.
struct TransportRun {
    float retardation = 0;
    float half_life_years = 0;
    float time_days = 0;
    float concentration = 0;  ///< mg/L
};

struct OxygenDemand {
    float molecular_weight = 0;
    float theoretical = 0;   ///< ThOD
    float percent_used = 0;  ///< BOD as a percentage of ThOD
};

struct LastError {
    int error_code = 0;
    int step = 0;
};

struct GlobalStore {
    GraphicsAnswer graphics_answer = GraphicsAnswer::cga;
    LastError last_error;

    Chemical current_chemical;

    PropertySet property_set;
    MeanWeights mean_weights;
    AquiferSolids aquifer_solids;
    float retardation_coefficient = 0;
    float connectivity_log_koc = 0;

    OxygenDemand oxygen_demand;
    TransportRun half_life_run;

    TransportModel transport_model;
    TransportRun transport_run;

    EcosystemParameters ecosystem_parameters;

    bool has_graphics() const { return graphics_answer != GraphicsAnswer::none; }

    GraphicsMode plot_screen_mode() const {
        return graphics_answer == GraphicsAnswer::ega ? GraphicsMode::ega_low
                                                      : GraphicsMode::cga_high;
    }
};

}  // namespace vantorel::partitioning
