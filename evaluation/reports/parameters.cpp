/*
 * Translates between properties, constituents and the running parameter numbers, and supplies
 * their printed names.
 */
#include "evaluation/reports/parameters.h"

#include "console/number_form.h"

namespace vantorel::evaluation {
namespace {

// The entries are matched to the enumerators by position, so a change of order would put names on
// the wrong values.
constexpr NumberedArray<Property, property_count, std::string_view> property_names{
    {"TempC", "pH   ", "TDS  ", "COND ", "HARD ", "DENS ", "x-cor", "y-cor", "Units", "rock "}};

constexpr NumberedArray<UnitCode, 4, std::string_view> unit_words{
    {" mg/L", " ppm", " meq/L", " mmole/L"}};

constexpr int last_property = parameter_number(property_order.back());

}  // namespace

std::string_view name_of(Property property) {
    return property_names[property];
}

std::string_view name_of(Constituent constituent) {
    return constituent_table[constituent].name;
}

std::string_view unit_word(UnitCode unit) {
    return unit_words[unit];
}

std::string property_line(const Analysis& analysis, Property property) {
    std::string line{name_of(property)};
    line += " = ";
    // This property holds a code, which is shown as its word.
    if (property == Property::units) return line.append(unit_word(analysis.unit()));
    return line.append(picture("######.#", analysis.property(property)));
}

std::string_view parameter_name(int number) {
    return number <= last_property ? name_of(Property{number})
                                   : name_of(Constituent{number - last_property});
}

// Undoes parameter_number: with ten properties, 13 is constituent 3. The number is not checked and
// must lie within 1 to parameter_count. The reference points into `entry`, so writing through it
// changes the record.
float& parameter_value(SampleRecord& entry, int number) {
    return number <= last_property ? entry.properties[Property{number}]
                                   : entry.concentrations[Constituent{number - last_property}];
}

}  // namespace vantorel::evaluation
