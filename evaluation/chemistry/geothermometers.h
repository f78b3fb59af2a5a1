// The temperature of the reservoir from which a water came, by ten chemical geothermometers.
#pragma once

#include "evaluation/chemistry/analysis.h"

namespace vantorel::evaluation {

/// In degrees C; 0 where the analysis lacks what a geothermometer needs.
struct Temperatures {
    float mg_li_temperature = 0;
    float na_li_temperature = 0;
    float na_k_ca_mg_corrected_temperature = 0;
    float chalcedony_temperature = 0;
    float quartz_temperature = 0;
    float quartz_steam_loss_temperature = 0;
    float na_k_fournier_temperature = 0;
    float na_k_truesdell_temperature = 0;
    float na_k_ca_low_temperature = 0;
    float na_k_ca_high_temperature = 0;
};

Temperatures estimate_temperatures(const Analysis& analysis);

}  // namespace vantorel::evaluation
