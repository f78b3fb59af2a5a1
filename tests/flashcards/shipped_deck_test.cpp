// A wrong card teaches wrong chemistry, so each drawing is read back here as a molecule.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "flashcards/compound_file.h"
#include "tests/support/sandbox.h"

namespace vantorel::flashcards {
namespace {

using enum StructureSymbol;
using Place = std::pair<int, int>;

// Held by both of its atoms, each naming the place of the other.
struct Bond {
    Place partner;
    int order;
};

struct Atom {
    StructureSymbol element = blank;
    std::vector<Bond> bonds;

    // A carbon with one double and two single bonds gives 2 + 1 + 1 = 4.
    int valence() const {
        int sum = 0;
        for (const Bond& bond : bonds) sum += bond.order;
        return sum;
    }
};

using Molecule = std::map<Place, Atom>;

/// The symbol of a single bond, and the step along it.
struct Axis {
    StructureSymbol symbol;
    int down, right;
};

// No axis is the reverse of another, so a bond is met from one of its two ends and recorded once.
// Adding the opposite steps would count it twice.
constexpr Axis axes[] = {
    {horizontal_bond, 0, 1}, {vertical_bond, 1, 0}, {falling_bond, 1, 1}, {rising_bond, 1, -1}};

// Atoms and empty places give 1 as well, which lets molecule_of skip them with the same test as a
// single bond off its axis.
int order_of(StructureSymbol bond) {
    return bond == triple_bond ? 3 : bond == double_bond ? 2 : 1;
}

/// A bond is a straight run of one symbol between two atoms, along any axis if it is a multiple
/// one. Fails the test unless every bond cell belongs to exactly one bond.
Molecule molecule_of(const CompoundCard& card) {
    std::map<Place, StructureSymbol> symbols;
    std::map<Place, int> bond_cell_uses;
    Molecule atoms;
    for (const auto& [row, column, symbol] : card.compound_cells) {
        const Place place{row, column};
        // Rows and columns start at 1, and emplace reports a place that is drawn twice.
        EXPECT_TRUE(row >= 1 && column >= 1 && symbols.emplace(place, symbol).second);
        if (is_bond(symbol)) {
            // Entered with 0, so that a cell no bond uses is still seen by the final check.
            bond_cell_uses[place] = 0;
        } else {
            atoms[place].element = symbol;
        }
    }
    // For Cl-C in columns 1 to 3, the walk from Cl goes right through the bond in column 2 and
    // stops on the C. That cell is counted once, and both atoms get a bond of order 1.
    for (auto& [start, atom] : atoms) {
        for (const Axis& axis : axes) {
            const auto next = [&](Place p) {
                return Place{p.first + axis.down, p.second + axis.right};
            };
            Place end = next(start);
            const StructureSymbol bond = symbols[end];
            if (bond != axis.symbol && order_of(bond) == 1) continue;
            while (symbols[end] == bond) end = next(end);
            // A run that ends on no atom keeps its cells at 0, which fails below. Past this test
            // end is known to be in the map, so atoms[end] adds nothing while the map is being
            // walked.
            if (!atoms.contains(end)) continue;
            for (Place cell = next(start); cell != end; cell = next(cell)) ++bond_cell_uses[cell];
            atom.bonds.push_back({end, order_of(bond)});
            atoms[end].bonds.push_back({start, order_of(bond)});
        }
    }
    EXPECT_THAT(bond_cell_uses, testing::Each(testing::Pair(testing::_, 1)));
    return atoms;
}

/// Carbon, hydrogen, then the other elements by the alphabet.
std::string formula_of(const Molecule& atoms) {
    std::string formula;
    // A count of 1 is not written: two carbons with one hydrogen, one halogen and one oxygen give
    // C2HClO.
    for (const auto element : {carbon, hydrogen, halogen, nitrogen, oxygen, phosphorus, sulfur}) {
        const auto count = std::ranges::count_if(
            atoms, [&](const auto& entry) { return entry.second.element == element; });
        if (count > 0) formula += symbol_text(element, "Cl");
        if (count > 1) formula += std::to_string(count);
    }
    return formula;
}

void reach(const Molecule& atoms, Place from, std::set<Place>& reached) {
    // Stopping at a place already reached keeps the recursion finite in rings and on the way back
    // along a bond.
    if (!reached.insert(from).second) return;
    for (const Bond& bond : atoms.at(from).bonds) reach(atoms, bond.partner, reached);
}

/// Its charges cannot be drawn: it has four bonds, and one of its two end oxygens has only one.
bool is_nitro_nitrogen(const Molecule& atoms, const Atom& atom) {
    // A multiset keeps equal orders apart, so two double bonds give 2, 2 and do not match 1, 2.
    std::multiset<int> end_oxygens;
    for (const Bond& bond : atom.bonds) {
        const Atom& partner = atoms.at(bond.partner);
        if (partner.element == oxygen && partner.bonds.size() == 1) end_oxygens.insert(bond.order);
    }
    return atom.element == nitrogen && atom.valence() == 4 && end_oxygens == std::multiset{1, 2};
}

bool fits_valence(const Molecule& atoms, const Atom& atom) {
    const int valence = atom.valence();
    switch (atom.element) {
        case carbon: return valence == 4;
        case nitrogen: return valence == 3 || is_nitro_nitrogen(atoms, atom);
        case oxygen:
            // Valence 1 means there is exactly one bond, so bonds[0] exists.
            return valence == 2 ||
                   (valence == 1 && is_nitro_nitrogen(atoms, atoms.at(atom.bonds[0].partner)));
        case sulfur: return valence == 2 || valence == 4 || valence == 6;
        case phosphorus: return valence == 3 || valence == 5;
        default: return valence == 1;
    }
}

class ShippedDeck : public testing::Test {
protected:
    std::string formula(int compound) const {
        // Without a space, find gives npos and the whole line is the formula.
        const std::string& line = deck.card(compound).text_lines[0];
        return line.substr(0, line.find(' '));
    }

    // Has to be declared before deck, whose initializer writes the shipped file here and reads it
    // back.
    test::Sandbox sandbox;
    const Deck deck = [this] {
        sandbox.write("COMP.ORG", test::shipped_file("COMP.ORG"));
        InputFile file{"COMP.ORG"};
        return read_compound_file(file);
    }();
};

TEST_F(ShippedDeck, EveryDrawingIsOneSoundMoleculeOfItsFormula) {
    for (int compound = 1; compound <= deck.size(); ++compound) {
        SCOPED_TRACE(deck.card(compound).text_lines[1]);
        const Molecule atoms = molecule_of(deck.card(compound));
        // Stops at a wrong formula before the walk below, which needs at least one atom to start
        // from.
        ASSERT_EQ(formula_of(atoms), formula(compound));

        std::set<Place> reached;
        reach(atoms, atoms.begin()->first, reached);
        EXPECT_EQ(reached.size(), atoms.size());
        for (const auto& [place, atom] : atoms) {
            EXPECT_TRUE(fits_valence(atoms, atom)) << "at " << testing::PrintToString(place);
        }
    }
}

TEST_F(ShippedDeck, EveryGroupHasADozenCardsWithTheElementsOfItsLabel) {
    // One row each for HCX, OX and N, one column for each level. The whole formula has to match,
    // so OX level 3 must end in O with a count from 2 to 9.
    const char* const formulas[group_count] = {
        "[CH0-9]+",      "[CH0-9]+Cl[0-9]*", "[CH0-9]+",         //
        "[CHl0-9]+O2?",  "[CH0-9]+O2?",      "[CHl0-9]+O[2-9]",  //
        "[^PS]+N[^PS]*", "[^PS]+N2?O2?",     ".+[NPS].*"};
    for (int group = 1; group <= group_count; ++group) {
        const CardRange range = deck.group(group);
        EXPECT_GE(range.size(), 12) << "group " << group;
        for (int compound = range.range_low; compound <= range.range_high; ++compound) {
            EXPECT_THAT(formula(compound), testing::MatchesRegex(formulas[group - 1]));
        }
    }
}

TEST_F(ShippedDeck, NoTextIsCutShort) {
    for (const std::string& line : sandbox.lines("COMP.ORG")) {
        // Lines of nothing but numbers are drawings and are not held to the width of the text. The
        // marker -1 has a minus sign, so it is measured too.
        if (line.find_first_not_of("0123456789, ") == std::string::npos) continue;
        EXPECT_LE(line.size(), card_text_width) << line;
    }
}

}  // namespace
}  // namespace vantorel::flashcards
