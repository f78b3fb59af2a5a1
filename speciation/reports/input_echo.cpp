// The page that repeats a sample as it was read.
#include <string_view>

#include "speciation/reports/fields.h"
#include "speciation/reports/pages.h"

namespace vantorel::speciation {
namespace {

constexpr std::string_view margin = "                      ";

// Six decimals and the point leave nine of the sixteen columns for the whole part and its sign; a
// longer number prints as asterisks.
void echo_number(TextWriter& out, std::string_view label, double value) {
    out << margin << label << fixed(value, 16, 6) << '\n';
}

// Prints the number behind an option, not its name. Nine columns put its last digit under the
// units digit of the values from `echo_number`, which have seven more columns for the point and
// decimals.
template <typename Option>
void echo_option(TextWriter& out, std::string_view label, Option option) {
    out << margin << label << whole(static_cast<int>(option), 9) << '\n';
}

}  // namespace

// Works from the input record alone, so it needs no computed result.
void print_input_echo(TextWriter& out, const SpeciationInputRecord& record,
                      const ThermodynamicData& data) {
    const SampleConditions& given = record.conditions;
    // The blank before the second title fills the carriage control column, so the title's own
    // first character cannot act as a control.
    out << "1 " << record.sample_title[0] << "\n " << record.sample_title[1] << '\n';
    echo_number(out, "TEMP      =  ", given.temp);
    echo_number(out, "PH        =  ", given.ph);
    echo_number(out, "EHM       =  ", given.ehm);
    echo_number(out, "DOC       =  ", given.doc);
    echo_number(out, "DOX       =  ", given.dox);
    echo_option(out, "CORALK    =  ", given.coralk);
    out << margin << "FLG       =        " << record.units_word << '\n';
    echo_number(out, "DENS      =  ", given.dens);
    echo_option(out, "PRNT      =  ", given.prnt);
    echo_option(out, "PUNCH     =  ", given.punch);
    echo_option(out, "EHOPT     =  ", given.ehopt);
    echo_option(out, "EMPOX     =  ", given.empox);
    echo_number(out, "ITDS      =  ", given.itds);
    echo_number(out, "COND      =  ", given.cond);
    echo_number(out, "SIGMDO    =  ", given.sigmdo);
    echo_number(out, "SIGMEH    =  ", given.sigmeh);
    echo_number(out, "SIGMPH    =  ", given.sigmph);

    out << "\n      Species    Index No      Input Concentration\n"
           "      --------------------------------------------\n";
    // Rows follow the order of the record, and the species number also finds the name. Eight
    // decimals leave seven columns before the point.
    for (const auto [species, value] : record.concentrations) {
        out << blanks(6) << data.species_name[species] << "  :   " << whole(species, 3) << "   :  "
            << fixed(value, 16, 8) << '\n';
    }
}

}  // namespace vantorel::speciation
