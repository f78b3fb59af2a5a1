/*
 * Fills in what is missing of an aquifer's solids, then turns log Koc into a retardation
 * coefficient and the shares in water and on solids. retardation_of divides by the porosity, so
 * solids with a porosity of 0 go through completed first.
 */
#include "partitioning/calculations/retardation.h"

#include "partitioning/calculations/value_range.h"

namespace vantorel::partitioning {

AquiferSolids completed(AquiferSolids solids) {
    // A density of 1.59 gives a porosity of 0.4. With neither value given, the porosity becomes 1
    // and the density stays 0.
    if (solids.porosity == 0) solids.porosity = 1 - solids.bulk_density / particle_density;
    if (solids.porosity <= 0 || solids.porosity > 1) throw ValueOutOfRange{};
    if (solids.bulk_density == 0) solids.bulk_density = (1 - solids.porosity) * particle_density;
    return solids;
}

Retardation retardation_of(float log_koc, const AquiferSolids& solids) {
    const double koc = checked_power_of_ten(log_koc);
    const double kd = koc * solids.organic_carbon_percent / 100;
    const float coefficient = checked(1 + kd * solids.bulk_density / solids.porosity);
    const float percent_in_water = checked(100.0 / coefficient);
    return {coefficient, percent_in_water, 100 - percent_in_water};
}

}  // namespace vantorel::partitioning
