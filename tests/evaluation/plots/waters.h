// Analyses to draw, made from a few concentrations.
#pragma once

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "evaluation/plots/plots.h"

namespace vantorel::test {

// A constituent listed twice keeps the last value; they are not added up.
inline Concentrations ions(std::initializer_list<std::pair<Constituent, float>> values) {
    Concentrations concentrations;
    for (const auto& [ion, value] : values) concentrations[ion] = value;
    return concentrations;
}

// Goes from mg/L by formula weight to mmol/L, and by charge to meq/L. The percentages need a
// second pass, because they divide by sums that the first has to complete.
inline evaluation::plots::SummaryGraphic summary_of(std::string name, const Concentrations& mg_l) {
    evaluation::plots::SummaryGraphic summary{.current_analysis = {.designation = std::move(name)}};
    evaluation::plots::PlottedAnalysis& water = summary.current_analysis;
    const auto sum_for = [&](Constituent ion) -> float& {
        // An uncharged constituent falls to the anions but adds 0 meq/L there, so it does not
        // change their sum.
        return constituent_table[ion].ion_charge > 0 ? summary.sum_of_cations
                                                     : summary.sum_of_anions;
    };
    for (const Constituent ion : constituent_order) {
        const ConstituentFacts& facts = constituent_table[ion];
        const float mmol_l = mg_l[ion] / facts.formula_weight;
        if (ion == Constituent::SiO2) summary.silica_mmol_l = mmol_l;
        water.calculated_tds += mg_l[ion];
        // The absolute value makes up for the negative charge of anions. It also turns a negative
        // concentration positive, while calculated_tds keeps the sign.
        water.concentration_meq_l[ion] = std::abs(mmol_l * static_cast<float>(facts.ion_charge));
        sum_for(ion) += water.concentration_meq_l[ion];
    }
    summary.total_meq = summary.sum_of_cations + summary.sum_of_anions;
    // Avoids a division by zero. The sums and silica are already set; the percentages stay unset,
    // for the side that has ions as well.
    if (summary.sum_of_cations == 0 || summary.sum_of_anions == 0) return summary;
    for (const Constituent ion : constituent_order) {
        water.percent_meq[ion] = water.concentration_meq_l[ion] / sum_for(ion) * 100;
    }
    return summary;
}

// Shares the percentages of summary_of, so a water without cations or without anions has none here
// either.
inline evaluation::plots::ComparedAnalysis compared(const std::string& name,
                                                    const Concentrations& mg_l) {
    const evaluation::plots::PlottedAnalysis water = summary_of(name, mg_l).current_analysis;
    return {name, water.calculated_tds, mg_l, water.percent_meq};
}

}  // namespace vantorel::test
