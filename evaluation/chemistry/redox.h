// Redox equilibria from concentrations, not activities, at 25 degrees C and 1 atmosphere.
#pragma once

#include <optional>

#include "evaluation/chemistry/analysis.h"

namespace vantorel::evaluation {

/// The concentrations that the user may change, by their numbers on the screen.
enum class RedoxInput { oxygen = 1, ferrous_iron, ferric_iron, manganese, nitrate, ammonium };
inline constexpr int redox_input_count = 6;

/// Concentrations in mg/L; 0 is not known.
struct RedoxWater {
    float ph = 0;
    float sulfate = 0;
    NumberedArray<RedoxInput, redox_input_count> inputs;
};

RedoxWater redox_water_of(const Analysis& analysis);

enum class RedoxLack { nothing, ph, sulfate, concentration };

struct PeEstimate {
    RedoxLack lack = RedoxLack::nothing;
    float pe = 0;  ///< to the nearest tenth
};

// The pe that a pair would impose on the water.
PeEstimate pe_of_oxygen(const RedoxWater& water);
PeEstimate pe_of_ferric_iron(const RedoxWater& water, float ferric_mg_l);
PeEstimate pe_of_ferric_hydroxide(const RedoxWater& water);
PeEstimate pe_of_limonite(const RedoxWater& water);
PeEstimate pe_of_manganese_dioxide(const RedoxWater& water);
PeEstimate pe_of_ammonium(const RedoxWater& water, float ammonium_mg_l);
PeEstimate pe_of_sulfide(const RedoxWater& water, float h2s_atmospheres);
PeEstimate pe_of_methane(const RedoxWater& water, float methane_percent);

/// What dissolves under a partial pressure of hydrogen sulfide.
constexpr float h2s_mg_l(float h2s_atmospheres) {
    return h2s_atmospheres / 0.00031483f;
}

float pe_from_eh(float volts);

/// Nine systems at one pe. Pressures are in atmospheres.
struct RedoxState {
    float oxygen_pressure;
    float oxygen_mg_l;
    float ferrous_percent;  ///< of the dissolved iron
    float ferrous_mg_l_with_hydroxide;
    float ferrous_mg_l_with_limonite;
    float manganese_mg_l;
    std::optional<float> nitrogen_pressure;  ///< needs nitrate
    float ammonium_percent;                  ///< of nitrate and ammonium
    std::optional<float> h2s_pressure;       ///< needs sulfate
    float methane_percent;                   ///< of carbon dioxide and methane
};

RedoxState redox_state_at(float pe, const RedoxWater& water);

}  // namespace vantorel::evaluation
