/*
 * Prints a mixture as a table with the two sources, the measured mixture and the calculated one
 * side by side. The mixing fraction and the correlation stand above the table, the ion count below
 * it. The values arrive ready in the Mixture; only the share of the dilute source and the square
 * of the correlation are worked out here.
 */
#include "evaluation/reports/mixture_report.h"

#include <initializer_list>

#include "console/text.h"
#include "evaluation/chemistry/arithmetic.h"
#include "evaluation/reports/parameters.h"

namespace vantorel::evaluation {
namespace {

void write_heads(TextWriter& out, std::initializer_list<std::string_view> heads) {
    out.tab(17);
    for (const std::string_view head : heads) out << padded(head, 13);
    out << '\n';
}

void write_amounts(TextWriter& out, std::string_view label, std::initializer_list<float> amounts) {
    (out << label).tab(10);
    for (const float amount : amounts) out << picture("   ######.##", amount);
    out << '\n';
}

}  // namespace

void write_mixture_report(TextWriter& out, const Mixture& mixture, int gap) {
    const MixtureMember& concentrated = mixture.concentrated;
    const MixtureMember& dilute = mixture.dilute;
    const MixtureMember& measured = mixture.measured;

    out << "\n\nFR (conc) = " << picture(" #.#####", mixture.mixing_fraction);
    // The two shares add up to 1: 0.25 of the concentrated water leaves 0.75 for the dilute.
    out.tab(30) << "FR (dilute) = " << picture(" #.#####", 1 - mixture.mixing_fraction);
    out.tab(60) << "R  = " << picture("  #.###\n", mixture.correlation);
    out.tab(60) << "R2 = " << picture("  #.###\n\n", formed(square(mixture.correlation)));
    out.tab(40) << "meq/L\n\n";
    write_heads(out, {"SOURCE 1", "SOURCE 2", "MIXTURE"});
    write_heads(out, {concentrated.name, dilute.name, measured.name, "CALC"});
    out << '\n';
    for (const Constituent ion : mixed_ions) {
        write_amounts(out, name_of(ion),
                      {concentrated.meq_l[ion], dilute.meq_l[ion], measured.meq_l[ion],
                       mixture.calculated_meq_l[ion]});
    }
    out << '\n';
    // Three amounts, as no calculated total is shown, so the CALC column stays empty.
    write_amounts(out, "TDS", {concentrated.total, dilute.total, measured.total});
    // The TDS row has ended its line, so a gap of 2 gives two empty lines and 0 gives none.
    out << repeated("\n", gap) << "Number used in average is " << mixture.ion_count << "\n\n";
}

}  // namespace vantorel::evaluation
