/*
 * Lays out property results as text for a TextWriter, either as three screen pages or as one
 * printed report. The public functions at the end decide which sections appear, in which order and
 * with which rules between them. They hand that work to one class, which reads the entered values
 * and the estimates and takes headings and number pictures from a layout table for screen or
 * printer. Rows of numbers and their means go through the helpers of value_rows, which also end
 * each row's line.
 */
#include "partitioning/reports/property_report.h"

#include <string>

#include "partitioning/reports/value_rows.h"

namespace vantorel::partitioning {
namespace {

constexpr std::string_view dash_line_55 = "-------------------------------------------------------";
constexpr std::string_view dash_line_20 = dash_line_55.substr(0, 20);

/// In the place of a heading's column: between two short lines of dashes.
constexpr int framed = 0;

struct Heading {
    int column;
    std::string_view text;
};

// The row style keeps its default mean column of 61, since neither layout sets another, so the
// means stand under each other in all sections.
struct Section {
    Heading heading;
    RowStyle row;
};

/// Where screen and printer differ.
struct Layout {
    // This picture has no heading or row because the estimated vapour pressure is a single number
    // written beside the boiling point data, not a section.
    SizedPicture estimated_pressure;
    Section vapour_pressure, solubility, solubility_from_kow, kow, koc, bcf, bcf_from_kow;
    Heading henry_title;
    Section henry, henry_from_pairs, henry_from_estimated_pressure;
};

constexpr Heading solubility_from_kow_heading{20, "Solubility calculated from Kow"};
constexpr Heading bcf_from_kow_heading{25, "BCF calculated from Kow"};
constexpr Heading pairs_heading{10, "Henry's law values calculated from V.P. and sol."};
// Also written on its own by the third screen page when the chemical boils, so it has to exist
// apart from the two layouts.
constexpr Heading estimated_pressure_heading{20, "Henry's Law value from estimated V.P."};
// A plain string becomes a SizedPicture that uses the same picture whatever the value.
constexpr RowStyle logarithms{" #.###    ", " #.###    "};
constexpr RowStyle entered_bcf{" #.###    ", " #.###  "};

// Values below the limit take the exponent picture, the others the fixed one: 0.5 is written with
// an exponent, while 1 and 12 are written as whole numbers.
constexpr SizedPicture shown_solubility{"  .###^^^^", 1, "####      "};
constexpr SizedPicture shown_henry{" .###^^^^", 0.1F, " #.###   "};

// The initialisers must follow the order of the members in Layout. Sections keeps a reference to
// the layout, which holds because both layouts last as long as the program.
constexpr Layout screen_layout{
    .estimated_pressure = {"    .###^^^^", 0.1F, " ###.### "},
    .vapour_pressure = {{framed, "Entered vapor pressure in mm Hg"},
                        {{"  .###^^^^", 0.1F, "   ###.### "}, {".###^^^^", 0.1F, " ###.###"}}},
    .solubility = {{framed, "Entered solubility in mg/L"},
                   {shown_solubility, {"  .###^^^^", 1, " ####     "}}},
    .solubility_from_kow = {solubility_from_kow_heading,
                            {shown_solubility, {"  .###^^^^", 1, "####       "}}},
    .kow = {{framed, "        Entered log Kow         "}, logarithms},
    .koc = {{framed, "       Entered log Koc values       "}, logarithms},
    .bcf = {{framed, " Entered log bioconcentration factor "}, entered_bcf},
    .bcf_from_kow = {bcf_from_kow_heading, {"  #.###  ", " #.###"}},
    .henry_title = {framed, "Henry's law constant - dimensionless"},
    .henry = {{24, "Entered Henry's Law constant"}, {shown_henry, shown_henry}},
    .henry_from_pairs = {pairs_heading, {shown_henry, shown_henry}},
    .henry_from_estimated_pressure = {estimated_pressure_heading, {shown_henry, shown_henry}},
};

constexpr SizedPicture printed_solubility{" .###^^^^", 1, " ####     "};
constexpr SizedPicture printed_henry{" .###^^^^ ", 0.1F, " #.###    "};
// Shared by both kinds of estimated Henry values, so a change here alters the two printed sections
// together.
constexpr RowStyle printed_henry_estimates{printed_henry, {"  .###^^^^", 0.1F, " #.###"}};

// No heading is framed here: each one is placed by its column. The entered vapour pressures have
// one picture for all sizes, but their mean changes picture at 0.1.
constexpr Layout printer_layout{
    .estimated_pressure = {"    .###^^^^", 0.1F, " ###.###"},
    .vapour_pressure = {{25, "Entered vapor pressure in mm Hg"},
                        {"  ##.###  ", {" .###^^^^", 0.1F, " ##.###"}}},
    .solubility = {{25, "Entered solubility in mg/L"}, {printed_solubility, printed_solubility}},
    .solubility_from_kow = {solubility_from_kow_heading, {printed_solubility, printed_solubility}},
    .kow = {{30, "Entered log Kow"}, logarithms},
    .koc = {{25, "Entered log Koc values"}, logarithms},
    .bcf = {{20, "Entered log bioconcentration factor"}, entered_bcf},
    .bcf_from_kow = {bcf_from_kow_heading, {" #.###   ", " #.###"}},
    .henry_title = {20, "Henry's law constant - dimensionless"},
    .henry = {{20, "Entered Henry's law constant"},
              {printed_henry, {"  .###^^^^", 0.1F, " #.###   "}}},
    .henry_from_pairs = {pairs_heading, printed_henry_estimates},
    .henry_from_estimated_pressure = {estimated_pressure_heading, printed_henry_estimates},
};

/// The sections that screen and printer have in common.
class Sections {
public:
    // Copies nothing: the writer, the layout, the entered set and the estimates must all outlive
    // this object. The PropertyResults itself need not, because its members are references too.
    Sections(TextWriter& out, const Layout& layout, const PropertyResults& results)
        : out_{out}, layout_{layout}, entered_{results.entered}, estimates_{results.estimates} {}

    void weight_and_phase_points() {
        out_ << "Mol. Wt. = " << entered_.molecular_weight << '\n';
        out_ << "Melt. Pt = " << entered_.melting_point_c << " degrees C";
        estimate("M.Pt = ", " ###.##", estimates_.estimated_melting_point, " (Calc)");
        out_ << "Boil. Pt = " << entered_.boiling_point_c << " degrees C";
        estimate("B.Pt = ", " ###.##", estimates_.estimated_boiling_point, " (Calc)");
        // A boiling chemical gets no line for an estimated vapour pressure, not even an empty one.
        if (estimates_.boils()) return;
        estimate("V.P. = ", layout_.estimated_pressure, estimates_.estimated_vapour_pressure,
                 " mm Hg (Calc)");
    }

    void vapour_pressure() {
        section(layout_.vapour_pressure, entered_.values(Property::vapour_pressure));
    }

    void solubility() {
        section(layout_.solubility, entered_.values(Property::solubility));
        // The estimate from Kow appears only if a Kow was entered; otherwise its heading is left
        // out as well.
        if (has_kow()) section(layout_.solubility_from_kow, estimates_.solubility_from_kow);
    }

    bool has_kow() const { return entered_.count(Property::kow) > 0; }
    void kow() { section(layout_.kow, entered_.values(Property::kow)); }

    void entered_koc() { section(layout_.koc, entered_.values(Property::koc)); }

    // Writes one line per row of estimates, each with its own mean. The "Eq. #" heads are not part
    // of it; the printed report writes them beforehand.
    void estimated_koc() {
        heading({20, "Koc from Solubility using 3 equations "});
        write_regression_rows(out_, estimates_.koc_from_solubility);
        heading({20, "Koc from Kow using 6 equations"});
        write_regression_rows(out_, estimates_.koc_from_kow);
    }

    void bcf() {
        section(layout_.bcf, entered_.values(Property::bcf));
        // Written without a test for values: an empty list still gives the heading, followed by a
        // line without numbers.
        section(layout_.bcf_from_kow, estimates_.bcf_from_kow);
    }

    void henry() {
        heading(layout_.henry_title);
        section(layout_.henry, entered_.values(Property::henry_constant), henry_column);
        // Without pairs the section ends after the entered constants, so neither the second
        // heading nor an empty mean line appears.
        if (estimates_.henry_from_pairs.empty()) return;

        const Section& pairs = layout_.henry_from_pairs;
        heading(pairs.heading);
        // The labels count the rows from 1, as V.P.(1), V.P.(2) and so on. A row gets no mean of
        // its own, so its line is ended here.
        for (int number = 1; const Values& row : estimates_.henry_from_pairs) {
            out_ << "V.P.(" << number++ << ") = ";
            write_values(out_, row, pairs.row.value);
            out_ << '\n';
        }
        // One mean is taken over the values of all rows together: two rows of three values give
        // the mean of six numbers, on a line of its own.
        write_mean(out_, flattened(estimates_.henry_from_pairs), pairs.row);
    }

    // Both conditions are needed: there must be values to show, and the vapour pressure they rest
    // on must not be 0. Callers ask this before writing the section.
    bool has_henry_from_estimated_pressure() const {
        return !estimates_.henry_from_estimated_pressure.empty() &&
               estimates_.estimated_vapour_pressure != 0;
    }

    void henry_from_estimated_pressure() {
        section(layout_.henry_from_estimated_pressure, estimates_.henry_from_estimated_pressure,
                henry_column);
    }

    void heading(const Heading& heading) {
        if (heading.column == framed) {
            out_ << dash_line_20 << heading.text << dash_line_20 << '\n';
        } else {
            out_.tab(heading.column) << heading.text << '\n';
        }
    }

    // The text behind the dashes comes before the line end, so a line break inside it adds an
    // empty line. With "  MEAN" the word lands close to column 61, where the means are written.
    void rule(std::string_view behind = {}) { out_.tab(5) << dash_line_55 << behind << '\n'; }

private:
    // The label "V.P.(1) = " is 10 characters long, so rows without a label start at column 11 to
    // line up with the labelled ones.
    static constexpr int henry_column = 11;

    // The line is ended by write_row, even if there are no values.
    void section(const Section& section, const Values& values, int first_column = 1) {
        heading(section.heading);
        write_row(out_.tab(first_column), values, section.row);
    }

    void estimate(std::string_view label, const SizedPicture& form, std::optional<float> value,
                  std::string_view unit) {
        if (value) out_.tab(35) << label << form(*value) << unit;
        // Outside the condition, because it also ends the line on which the caller has already
        // written the entered value.
        out_ << '\n';
    }

    TextWriter& out_;
    const Layout& layout_;
    const PropertySet& entered_;
    const Estimates& estimates_;
};

}  // namespace

void write_first_results_page(TextWriter& out, const PropertyResults& results) {
    Sections write{out, screen_layout, results};
    write.weight_and_phase_points();
    write.rule("  MEAN\n");
    write.vapour_pressure();
    write.solubility();
    if (write.has_kow()) write.kow();
}

void write_second_results_page(TextWriter& out, const PropertyResults& results) {
    Sections write{out, screen_layout, results};
    write.entered_koc();
    write.estimated_koc();
    write.bcf();
}

bool write_third_results_page(TextWriter& out, const PropertyResults& results) {
    Sections write{out, screen_layout, results};
    write.henry();
    // Tested before boiling, so a boiling chemical without such estimates still counts as a
    // complete page and gives true.
    if (!write.has_henry_from_estimated_pressure()) return true;
    if (results.estimates.boils()) {
        write.heading(estimated_pressure_heading);
        return false;
    }
    write.henry_from_estimated_pressure();
    return true;
}

void print_property_report(TextWriter& printer, const PropertyResults& results) {
    constexpr SizedPicture status_picture{" .###^^^^", 0.1F, " ##.###"};
    printer.tab(30).fitted(results.chemical.chemical_name) << "\n\n";
    // Each entry points to a member of Chemical, so a new entry in the table appears here without
    // further code. The picture is chosen by the signed value: a logarithm of -0.5 lies below 0.1
    // and takes the exponent form.
    for (const StatusValue& status : status_values) {
        printer << status.label << status_picture(results.chemical.*status.value) << "   ";
    }
    printer << '\n';

    Sections write{printer, printer_layout, results};
    write.rule("\n");
    write.weight_and_phase_points();
    printer << '\n';
    write.rule("  MEAN");
    write.rule();
    write.vapour_pressure();
    write.rule();
    write.solubility();
    if (write.has_kow()) {
        write.rule();
        write.kow();
    }
    write.rule();
    write.entered_koc();
    // Has to come before the estimated Koc rows, whose columns these heads name.
    write_equation_heads(printer);
    write.estimated_koc();
    write.rule();
    write.bcf();
    write.rule();
    write.henry();
    if (write.has_henry_from_estimated_pressure()) write.henry_from_estimated_pressure();
    printer << form_feed;
}

}  // namespace vantorel::partitioning
