/*
 * Obtains a molecular weight, either typed as a number or worked out from atom counts that the
 * user can correct line by line. The outer loop repeats until the weight is above 0. The functions
 * for entering, listing and changing a formula work on counts owned by the caller, so other
 * screens can use them too.
 */
#include "partitioning/screens/formula_entry.h"

#include <algorithm>
#include <string>

#include "console/text.h"
#include "partitioning/screens/prompts.h"

namespace vantorel::partitioning {
namespace {

float ask_weight_of_formula(Console& console) {
    AtomCounts atom_counts = ask_molecular_formula(console);
    for (;;) {
        Screen& screen = cleared(console.screen());
        screen.tab(30) << "Edit data\n\n";
        for (const Element& element : elements) {
            write_atom_count(screen.tab(30), atom_counts, element);
            screen << '\n';
        }
        // Worked out again after a change, so the weight shown is the one returned on N.
        const float molecular_weight = molecular_weight_of(atom_counts);
        screen << "\nMWT = " << molecular_weight << "\n\n";
        // The empty refusal means that another answer is asked for again without a message.
        const std::string answer = ask_until(
            [&] { return console.ask_upper("Do you want to make any changes? [Y or N] ? "); },
            [](const std::string& text) { return text == "Y" || text == "N"; }, [] {});
        if (answer == "N") return molecular_weight;
        change_atom_count(console, atom_counts);
    }
}

// Read as text, so that one prompt takes either a number or the letter C.
float ask_weight(Console& console) {
    console.screen().clear();
    const std::string answer = console.ask_upper("Mol. Wt or C to calculate it --> ");
    return answer == "C" ? ask_weight_of_formula(console) : leading_number(answer);
}

}  // namespace

AtomCounts ask_molecular_formula(Console& console) {
    AtomCounts atom_counts;
    console.screen().tab(30) << "Enter molecular formula\n";
    // This order of asking is independent of the order in `elements`, which the edit list follows.
    // A symbol listed here must exist there, because the result of the search is dereferenced at
    // once.
    for (const std::string_view symbol : {"C", "H", "N", "S", "P", "O", "Cl", "F", "Br"}) {
        const Element& element = *std::ranges::find(elements, symbol, &Element::symbol);
        (console.screen() << "\n# " << symbol << " ATOMS").tab(15);
        atom_counts.*element.count = console.ask_number("--> ");
    }
    return atom_counts;
}

// The line number comes from the distance between pointers, so the element must be a reference
// into `elements` and not a copy: the entry at index 2 gives 3.
void write_atom_count(TextWriter& out, const AtomCounts& atom_counts, const Element& element) {
    out << std::to_string(&element - elements + 1) << ". # " << padded(element.symbol, 2) << "= "
        << atom_counts.*element.count;
}

void change_atom_count(Console& console, AtomCounts& atom_counts) {
    const float answer = console.ask_number("Number to be changed --> ");
    // A number outside the list changes nothing.
    if (const auto number = whole_number_in(answer, 1, std::size(elements))) {
        const Element& element = elements[*number - 1];
        atom_counts.*element.count =
            console.ask_number("# " + padded(element.symbol, 2) + "--> ? ");
    }
}

float compute_molecular_weight(Console& console) {
    for (float weight = 0;;) {
        // After a range failure the weight was not set in this pass, so it must not be tested and
        // the entry starts over.
        if (!within_range(console, show_value_out_of_range,
                          [&] { weight = ask_weight(console); })) {
            continue;
        }
        if (weight > 0) return weight;
        console.screen() << "Molecular weight must be > 0 \n";
        console.pause(press_enter);
    }
}

}  // namespace vantorel::partitioning
