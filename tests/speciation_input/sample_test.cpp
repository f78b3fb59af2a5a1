/*
 * Checks how sample_from_record turns a SampleRecord into a Sample: it reorders the fields, cuts
 * the title, fills in defaults and converts the unit. The tests share no state, since each builds
 * its own record and compares the result with fixed numbers.
 */
#include "speciation_input/sample.h"

#include <gmock/gmock.h>

namespace vantorel::speciation_input {
namespace {

TEST(SampleFromRecord, EachFieldFindsItsValue) {
    SampleRecord record{.designation = std::string(90, 'x')};
    // Counting on from the properties into the concentrations gives each field a number of its
    // own, so a swapped pair shows; starting at 1 leaves 0 to the slots that no field fills.
    float field = 1;
    for (float& property : record.properties) property = field++;
    for (float& concentration : record.concentrations) concentration = field++;

    const Sample sample = sample_from_record(record);
    EXPECT_EQ(sample.sample_title, std::string(80, 'x'));
    // The density stands outside the list of values and takes the sixth property. The fifth slot
    // of the list, 9.999, comes from no field of the record.
    EXPECT_EQ(sample.density, 6);
    // clang-format off
    EXPECT_THAT(sample.sample_values.values, testing::ElementsAreArray<float>({
        4, 3, 1, 2, 9.999f, 0, 0,
        13, 14, 11, 12, 15, 16,
        17, 0, 0, 18, 19, 0,
        27, 0, 0, 25, 24,
        23, 0, 0, 20, 21, 22, 0, 0, 26, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // clang-format on
}

TEST(SampleFromRecord, MissingPropertiesGetDefaults) {
    const Sample sample = sample_from_record({});
    EXPECT_EQ(sample.sample_values[SampleValue::temperature], 25);
    EXPECT_EQ(sample.sample_values[SampleValue::ph], 7);
    EXPECT_EQ(sample.density, 1);
    SampleRecord warm_fresh_water;
    warm_fresh_water.properties[Property::density] = 0.9996f;
    EXPECT_EQ(sample_from_record(warm_fresh_water).density, 0.9996f) << "only a missing one is 1";
}

TEST(SampleFromRecord, MillimolesBecomeMilligramsAndAnUnknownUnitIsMilligrams) {
    const struct {
        float code;
        Unit unit;
        float calcium;
    } cases[] = {{0, Unit::mg_l, 2},  {1, Unit::mg_l, 2},      {2, Unit::ppm, 2},
                 {3, Unit::meq_l, 2}, {4, Unit::mg_l, 80.16f}, {7, Unit::mg_l, 2}};
    // Only code 4 changes the number: 2 mmol of Ca at 40.08 mg each make 80.16 mg, and the unit
    // then reads mg/L.
    for (const auto& row : cases) {
        SampleRecord record;
        record.properties[Property::units] = row.code;
        record.concentrations[Constituent::Ca] = 2;
        const Sample sample = sample_from_record(record);
        EXPECT_EQ(sample.unit, row.unit) << row.code;
        EXPECT_FLOAT_EQ(sample.sample_values[SampleValue::Ca], row.calcium) << row.code;
    }
}

}  // namespace
}  // namespace vantorel::speciation_input
