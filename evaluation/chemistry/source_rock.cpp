/*
 * Reads hints about the source rock from an analysis by comparing ion ratios and sums with fixed
 * thresholds. `judge_source_rock` calls one judge for each finding, and the judges do not depend
 * on one another. Each handles its missing inputs first, then passes a value and an ordered list
 * of rules to `judged`. A finding may end up empty, with a verdict alone, with a value alone, or
 * with both.
 */
#include "evaluation/chemistry/source_rock.h"

#include <initializer_list>

#include "evaluation/chemistry/arithmetic.h"

namespace vantorel::evaluation {
namespace {

using enum Constituent;

constexpr std::string_view no_silica = "SiO2 not analysed";

// The conditions are worked out when the list is built, before `judged` runs, so a later rule
// cannot count on an earlier one to shield its computation. Order decides only which verdict wins.
struct Rule {
    bool holds;
    std::string_view verdict;
};

/// The value with the verdict of the first rule that holds; nothing if the value is not formed.
Finding judged(float value, std::initializer_list<Rule> rules) {
    // A division by zero in a judge ends here as an empty finding, so judges such as the one for
    // Ca + Mg over SO4 need no test of their own.
    if (!std::isfinite(value)) return {};
    for (const Rule& rule : rules) {
        if (rule.holds) return {value, rule.verdict};
    }
    // No rule matched, as with a value exactly on a threshold that both neighbours exclude: the
    // number is still given, without a verdict.
    return {value};
}

Finding judge_silica(const DerivedValues& values) {
    const float silica = values.mmol_l(SiO2);
    if (silica == 0) return {.verdict = no_silica};
    // 0.5 mmol/L is about 30 mg/L of SiO2. Lower values are reported without a verdict.
    return judged(silica, {{silica > 0.5f, "Volcanic glass or hydrothermal water possible"}});
}

Finding judge_hco3_silica_ratio(const DerivedValues& values) {
    const bool lacks_silica = values.mmol_l(SiO2) == 0;
    if (values.mmol_l(HCO3) == 0) {
        return {.verdict =
                    lacks_silica ? "SiO2 not analysed\nHCO3 not analysed" : "HCO3 not analysed"};
    }
    if (lacks_silica) return {.verdict = no_silica};
    // The stored ratio is silica over HCO3, so it is inverted: 0.125 becomes 8, which is
    // ambiguous. Silica is known to be present at this point.
    const float ratio = 1 / values.silica_hco3_ratio;
    return judged(ratio, {{ratio > 10, "Carbonate weathering"},
                          {is_between(ratio, 5, 10), "Ambiguous"},
                          {ratio < 5, "Silicate weathering"}});
}

Finding judge_silica_na_k_cl_ratio(const DerivedValues& values) {
    if (values.mmol_l(SiO2) == 0) return {.verdict = no_silica};
    // Chloride beyond Na + K leaves no sodium or potassium to attribute to silicates, so the ratio
    // would mean nothing. A remainder of exactly 0 gives no finding.
    if (values.na_k_minus_cl < 0) return {.verdict = "Cl > (Na+K)"};
    if (values.na_k_minus_cl == 0) return {};
    const float ratio = values.silica_na_k_cl_ratio;
    return judged(ratio, {{ratio < 1, "Cation exchange"},
                          {is_between(ratio, 1, 2), "albite"},
                          {ratio > 2, "Ferromagnesian minerals"}});
}

Finding judge_plagioclase_ratio(const DerivedValues& values) {
    if (values.na_k_minus_cl < 0) return {.verdict = "Cl > (Na+K)\n"};
    if (values.na_k_minus_cl == 0 || values.mmol_l(Ca) <= 0) return {};
    // Na + K - Cl stands for the sodium side of the feldspar and Ca for the calcium side. With 3
    // meq/L of the first and 1 mmol/L of Ca the ratio is 0.75, so plagioclase is possible.
    const float ratio = values.na_k_minus_cl / (values.mmol_l(Ca) + values.na_k_minus_cl);
    return judged(ratio, {{ratio > 0.8f || ratio < 0.2f, "Plagioclase weathering unlikely"},
                          {is_between(ratio, 0.2f, 0.8f), "Plagioclase weathering possible"}});
}

Finding judge_na_na_cl_ratio(const DerivedValues& values) {
    if (values.na_cl_mmol == 0) return {};
    const float ratio = values.na_na_cl_ratio;
    // The last two rules are reached only with a ratio below 0.5, where chloride exceeds sodium;
    // the dissolved solids then choose between them. A ratio of 0.4 with 300 mg/L matches none and
    // keeps its value alone.
    return judged(ratio, {{ratio > 0.5f, "Albite or ion exchange"},
                          {ratio == 0.5f, "Halite dissolution"},
                          {values.calculated_tds > 500, "Reverse softening, sea water"},
                          {values.calculated_tds < 50, "Rain water possible"}});
}

Finding judge_mg_fraction(const DerivedValues& values) {
    if (values.ca_mg_mmol == 0) return {};
    const float fraction = values.mg_percent / 100;
    const float hco3_silica_ratio = formed(1 / values.silica_hco3_ratio);
    const bool carbonates = hco3_silica_ratio > 10;
    const bool silicates = hco3_silica_ratio < 5;
    // The HCO3 to silica ratio picks the family of rocks and the Mg share the member. The bare
    // `carbonates` and `silicates` rules catch what the ones above them leave, so they must stay
    // behind them: a ratio of 12 with a share of 0.6 reaches the third rule.
    return judged(fraction, {{carbonates && fraction < 0.5f, "Limestone-dolomite weathering"},
                             {carbonates && fraction == 0.5f, "Dolomite weathering"},
                             {carbonates, "Dolomite dissoln and calcite pptn or sea water"},
                             {silicates && fraction >= 0.5f, "Ferromagnesian minerals"},
                             {silicates, "Granitic weathering"},
                             {is_between(hco3_silica_ratio, 5, 10), "Ambiguous "}});
}

Finding judge_ca_ca_so4_ratio(const DerivedValues& values, float ph) {
    if (values.ca_so4_mmol == 0) return {};
    const float ratio = values.ca_ca_so4_ratio;
    return judged(
        ratio,
        {{is_between(ratio, 0.45f, 0.55f), "Gypsum dissolution"},
         {ratio > 0.55f, "Ca source other than gypsum\n   carbonates or silicates"},
         {ratio < 0.45f && ph < 5.5f, "Pyrite oxidation"},
         {ratio < 0.45f && ph > 5.5f, "Ca removal\n   ion exchange or calcite precipitation"}});
}

Finding judge_ca_mg_so4_ratio(const DerivedValues& values) {
    // Without sulfate the quotient is not finite, so the finding stays empty. Ca + Mg of 3 mmol/L
    // against 3 of SO4 gives 1, inside the band.
    const float ratio = values.ca_mg_mmol / values.mmol_l(SO4);
    return judged(ratio, {{is_between(ratio, 0.8f, 1.2f), "Dedolomitization likely"},
                          {true, "Dedolomitization unlikely"}});
}

Finding judge_tds(float tds) {
    // A sum of 0 marks one that could not be formed, not a very dilute water.
    if (tds == 0) return {};
    return judged(tds, {{tds > 500, "Carbonate weathering, brine,\n   evaporites or sea water"},
                        {tds < 500, "Silicate weathering possible"}});
}

Finding judge_cl_anion_fraction(const DerivedValues& values) {
    // Chloride carries a single charge, so its mmol/L equal its meq/L and can be set against the
    // sum of the anions.
    const float fraction = values.mmol_l(Cl) / values.sum_of_anions;
    return judged(fraction, {{fraction > 0.2f, "Sea water, brine or evaporites possible"},
                             {fraction < 0.2f, "Silicate or carbonate weathering"}});
}

Finding judge_hco3_anion_fraction(const DerivedValues& values) {
    const float fraction = values.mmol_l(HCO3) / values.sum_of_anions;
    // Sulfate's share of the anions' charge: as a share of its moles it could never pass 0.8.
    const float so4_anion_fraction = values.meq_l(SO4) / values.sum_of_anions;
    const bool chloride_water = fraction < 0.2f && so4_anion_fraction < 0.8f;
    // With 10 meq/L of anions, 1 of HCO3 and 9 of SO4 point to gypsum. With 5 of SO4 instead, the
    // dissolved solids choose between sea water and rain. An HCO3 share from 0.2 to 0.8 gets no
    // verdict.
    return judged(fraction, {{fraction > 0.8f, "Silicate or carbonate weathering"},
                             {fraction < 0.2f && so4_anion_fraction > 0.8f, "Gypsum dissolution"},
                             {chloride_water && values.calculated_tds > 50,
                              "Sea water, brine, or evaporites"},
                             {chloride_water && values.calculated_tds < 50, "Rain water"}});
}

Finding judge_langelier_index(const DerivedValues& values) {
    // An index of 0 is a real result, saturation, so absence is told by the empty optional and not
    // by 0.
    if (!values.langelier_index) return {};
    const float index = *values.langelier_index;
    return judged(index,
                  {{is_between(index, -0.05f, 0.05f), "Near saturation with respect to calcite"},
                   {index < -0.05f, "Undersaturated with respect to calcite"},
                   {index > 0.05f, "Oversaturated with respect to calcite"}});
}

}  // namespace

// The pH comes separately because `DerivedValues` does not hold it; the Ca to Ca + SO4 judge alone
// uses it.
SourceRockFindings judge_source_rock(const DerivedValues& values, float ph) {
    return {
        .silica_mmol = judge_silica(values),
        .hco3_silica_ratio = judge_hco3_silica_ratio(values),
        .silica_na_k_cl_ratio = judge_silica_na_k_cl_ratio(values),
        .plagioclase_ratio = judge_plagioclase_ratio(values),
        .na_na_cl_ratio = judge_na_na_cl_ratio(values),
        .mg_fraction = judge_mg_fraction(values),
        .ca_ca_so4_ratio = judge_ca_ca_so4_ratio(values, ph),
        .ca_mg_so4_ratio = judge_ca_mg_so4_ratio(values),
        .calculated_tds = judge_tds(values.calculated_tds),
        .cl_anion_fraction = judge_cl_anion_fraction(values),
        .hco3_anion_fraction = judge_hco3_anion_fraction(values),
        .langelier_index = judge_langelier_index(values),
    };
}

}  // namespace vantorel::evaluation
