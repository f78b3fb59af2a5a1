/*
 * Estimates reservoir temperatures from silica and from ratios of dissolved cations.
 * `estimate_temperatures` forms the shared logarithms first, then hands each numerator and
 * denominator to `celsius`. The magnesium-corrected value comes last, since it starts from one of
 * the two Na-K-Ca temperatures already in the result.
 */
#include "evaluation/chemistry/geothermometers.h"

#include <algorithm>

#include "evaluation/chemistry/arithmetic.h"

namespace vantorel::evaluation {
namespace {

using enum Constituent;

constexpr float zero_celsius = 273;

/// Every geothermometer gives the absolute temperature as a quotient.
float celsius(float numerator, float denominator) {
    return formed(numerator / denominator - zero_celsius);
}

/// What magnesium adds to a Na-K-Ca temperature, after Fournier and Potter (1979).
float magnesium_correction(const Analysis& analysis, float uncorrected) {
    const float mg = analysis.mg_l(Mg);
    // Magnesium's share of Mg + Ca + K in equivalents, as a percentage; the factors rescale Ca and
    // K to the equivalent weight of Mg. With 10 mg/L of Mg, 50 of Ca and 20 of K it is 10 / 46.7,
    // or 21.4.
    const float r = formed(mg / (0.61f * analysis.mg_l(Ca) + mg + 0.31f * analysis.mg_l(K)) * 100);
    if (r > 50 || r < 0.5f) return 0;

    const float l = log_of(r);
    const float l2 = square(l);
    const float t = uncorrected + zero_celsius;
    const float correction =
        r < 5 ? 1.03f + 59.971f * l + 145.05f * l2 - 36711 * l2 / t - 1.67e7f * l / square(t)
              : 10.66f - 4.7415f * r + 325.87f * l2 - 103200 * l2 / t - 1.968e7f * l2 / square(t) +
                    1.605e7f * l2 * l / square(t);
    // A negative correction would raise the temperature, so it counts as none.
    return std::max(formed(correction), 0.0f);
}

}  // namespace

Temperatures estimate_temperatures(const Analysis& analysis) {
    const Concentrations& mg_l = analysis.concentration_mg_l;
    const float log_silica = log_of(mg_l[SiO2] / analysis.conversion_density);
    const float log_na_k = log_of(mg_l[Na] / mg_l[K]);
    const float calcium_term = log_of(std::sqrt(mg_l[Ca]) / mg_l[Na]) + 2.06f;

    Temperatures result{
        .chalcedony_temperature = celsius(1032, 4.69f - log_silica),
        .quartz_temperature = celsius(1309, 5.19f - log_silica),
        .quartz_steam_loss_temperature = celsius(1522, 5.75f - log_silica),
        .na_k_fournier_temperature = celsius(1217, log_na_k + 1.483f),
        .na_k_truesdell_temperature = celsius(855.6f, log_na_k + 0.8573f),
        .na_k_ca_low_temperature = celsius(1647, calcium_term * 4 / 3 + log_na_k + 2.47f),
        .na_k_ca_high_temperature = celsius(1647, calcium_term / 3 + log_na_k + 2.47f),
    };
    if (mg_l[Mg] == 0) return result;

    result.mg_li_temperature = celsius(2200, log_of(std::sqrt(mg_l[Mg]) / mg_l[Li]) + 5.47f);
    result.na_li_temperature = celsius(1590, log_of(mg_l[Na] / mg_l[Li]) + 0.779f);
    // The low form serves below 100 degrees: 80 is kept, but 150 gives way to the high form. A low
    // value of 0 is kept too, and the test below then skips the correction.
    const float uncorrected = result.na_k_ca_low_temperature < 100
                                  ? result.na_k_ca_low_temperature
                                  : result.na_k_ca_high_temperature;
    if (uncorrected != 0) {
        result.na_k_ca_mg_corrected_temperature =
            uncorrected - magnesium_correction(analysis, uncorrected);
    }
    return result;
}

}  // namespace vantorel::evaluation
