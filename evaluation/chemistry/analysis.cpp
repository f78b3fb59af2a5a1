/*
 * Converts an entered analysis to mg/L and back. The entered figures are kept beside the converted
 * ones, and each conversion starts from them, so it can be repeated with another density without
 * piling up errors. For an entry in ppm that lacks a plausible density, conversion and density
 * calculation alternate until they agree. The two record functions give the analysis back as
 * sample records, one in the entered unit and one in mg/L.
 */
#include "evaluation/chemistry/analysis.h"

#include <algorithm>
#include <cstdlib>

#include "evaluation/chemistry/arithmetic.h"
#include "evaluation/chemistry/derived_values.h"

namespace vantorel::evaluation {
namespace {

/// The milligrams per litre in `count` entered units.
struct UnitScale {
    float mg_l = 1;
    float count = 1;
};

UnitScale unit_scale(Constituent constituent, const Analysis& analysis) {
    const ConstituentFacts& facts = constituent_table[constituent];
    // An uncharged constituent has no equivalents: among meq/L it is given in mmol/L.
    const auto equivalents = static_cast<float>(std::max(std::abs(facts.ion_charge), 1));
    // For meq/L, an ion of formula weight 40.08 and charge 2 has 40.08 mg/L in 2 units, so an
    // entry of 5 becomes 5 * 40.08 / 2 = 100.2 mg/L.
    switch (analysis.unit()) {
        case UnitCode::ppm: return {analysis.conversion_density};
        case UnitCode::meq_l: return {facts.formula_weight, equivalents};
        case UnitCode::mmol_l: return {facts.formula_weight};
        default: return {};
    }
}

void convert_with_density(Analysis& analysis, float density) {
    analysis.conversion_density = density;
    for (const Constituent constituent : constituent_order) {
        const UnitScale scale = unit_scale(constituent, analysis);
        analysis.concentration_mg_l[constituent] =
            formed(analysis.entered_concentration[constituent] * scale.mg_l / scale.count);
    }
    // TDS and hardness are masses whatever the unit of the constituents, so ppm is the one unit in
    // which they need a factor.
    const float factor = analysis.unit() == UnitCode::ppm ? density : 1;
    analysis.analysis_properties[Property::tds] = formed(analysis.entered_tds * factor);
    analysis.analysis_properties[Property::hardness] = formed(analysis.entered_hardness * factor);
}

/// The mg/L depend on the density and the density on the mg/L; each pass brings them closer.
/// They end up converted with the very density that is kept, so that a reload gives them again.
bool settle_density(Analysis& analysis) {
    constexpr int most_passes = 200;
    constexpr float tolerance = 0.0001f;
    for (int pass = 0; pass < most_passes; ++pass) {
        // A sample file holds no more decimals of a density than these.
        const float density = std::round(density_of(analysis.concentration_mg_l) * 1e6f) / 1e6f;
        // Compares with the density of the pass before, so this must come ahead of the conversion,
        // which overwrites it. A density that is not a number fails the first test and does not
        // settle.
        const bool settled =
            density > 0 && std::abs(analysis.conversion_density - density) < tolerance;
        convert_with_density(analysis, density);
        if (settled) {
            analysis.analysis_properties[Property::density] = density;
            return true;
        }
    }
    return false;
}

}  // namespace

Analysis convert_entry_units(const SampleRecord& entry) {
    Analysis analysis{.sample_designation = entry.designation.substr(0, longest_designation),
                      .analysis_properties = entry.properties,
                      .entered_concentration = entry.concentrations,
                      .entered_tds = entry.properties[Property::tds],
                      .entered_hardness = entry.properties[Property::hardness]};
    const float density = entry.properties[Property::density];
    // A density of 0 means not measured; 1 then serves as the starting point for the first pass of
    // `settle_density`.
    convert_with_density(analysis, density == 0 ? 1 : density);

    const bool needs_density = analysis.unit() == UnitCode::ppm && !is_between(density, 0.9f, 1.4f);
    if (needs_density && !settle_density(analysis)) {
        analysis.density_unsettled = true;
        // The failed passes leave their last density and concentrations behind, so everything is
        // converted afresh.
        convert_with_density(analysis, 1);
    }
    return analysis;
}

float in_entry_units(float mg_l, Constituent constituent, const Analysis& analysis) {
    const UnitScale scale = unit_scale(constituent, analysis);
    return formed(mg_l / (scale.mg_l / scale.count));
}

SampleRecord record_as_entered(const Analysis& analysis) {
    SampleRecord record{analysis.sample_designation, analysis.analysis_properties,
                        analysis.entered_concentration};
    // The properties hold TDS and hardness in mg/L, but the record still names the entered unit.
    // Left as they are, they would be converted a second time on reading an entry in ppm.
    record.properties[Property::tds] = analysis.entered_tds;
    record.properties[Property::hardness] = analysis.entered_hardness;
    return record;
}

SampleRecord record_in_mg_l(const Analysis& analysis) {
    SampleRecord record{analysis.sample_designation, analysis.analysis_properties,
                        analysis.concentration_mg_l};
    // The concentrations are in mg/L by now, so the unit must say so, or a reader would scale them
    // again.
    record.properties[Property::units] = static_cast<float>(UnitCode::mg_l);
    return record;
}

}  // namespace vantorel::evaluation
