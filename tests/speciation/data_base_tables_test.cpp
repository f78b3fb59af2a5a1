// Holds the shipped tables against the reactions that the engine has built in.
#include <gmock/gmock.h>

#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "speciation/chemistry/log_k.h"
#include "speciation/chemistry/network.h"
#include "speciation/chemistry/phases.h"
#include "speciation/chemistry/uncertainty.h"
#include "speciation/files/data_files.h"
#include "tests/support/sandbox.h"

namespace vantorel::speciation {
namespace {

using testing::AnyOf;
using testing::IsSupersetOf;
using testing::UnorderedElementsAreArray;

/// The count of each participant: positive on the right-hand side, negative on the left.
using Equation = std::map<std::string, double>;

// One row of the provenance file. Its leading number is not kept: read_provenance checks it
// against the row's position, so that a Reaction can index the rows directly.
struct Provenance {
    std::string name, equation, log_k_from;
};

// For a name of blanks alone find_last_not_of returns npos, and npos + 1 wraps to 0, which gives
// the empty string.
std::string unpadded(const std::string& name) {
    return name.substr(0, name.find_last_not_of(' ') + 1);
}

std::vector<Provenance> read_provenance() {
    std::istringstream file{test::shipped_file("PROVENANCE.TSV")};
    std::vector<Provenance> rows;
    std::string line;
    // The first getline drops the header line, so the first row kept is that of reaction 0.
    for (std::getline(file, line); std::getline(file, line);) {
        std::istringstream fields{line};
        std::string number;
        Provenance& row = rows.emplace_back();
        for (std::string* field : {&number, &row.name, &row.equation, &row.log_k_from}) {
            std::getline(fields, *field, '\t');
        }
        EXPECT_EQ(number, std::to_string(rows.size() - 1));
    }
    return rows;
}

/// Without solids, and without a bracket of exchangeable cations, which comes last.
Equation dissolved_part(const std::string& text) {
    // Without a bracket find returns npos and substr keeps the whole text. A count left standing
    // before the bracket is read last and belongs to no participant.
    std::istringstream words{text.substr(0, text.find("(Na+,"))};
    Equation equation;
    double side = -1;
    double count = 1;
    // "CaF2(s) = Ca+2 + 2 F-" becomes {Ca+2: 1, F-: 2}. A word that starts with a digit is taken
    // as a count, so a blank has to part it from its name.
    for (std::string word; words >> word;) {
        if (word == "=") {
            side = 1;
        } else if (std::isdigit(word.front())) {
            count = std::stod(word);
        } else if (word != "+") {
            if (!word.ends_with("(s)")) equation[word] = side * count;
            // Reset after a solid too, or its count would pass on to the next participant.
            count = 1;
        }
    }
    return equation;
}

std::vector<Complex> all_complexes() {
    std::vector<Complex> all{iron_oxidation, arsenic_oxidation};
    all.insert(all.end(), complexes().begin(), complexes().end());
    return all;
}

// Loads the tables and the provenance rows anew for each test. Members are initialised in the
// order declared, so the sandbox exists before the tables are read.
class ShippedTables : public testing::Test {
protected:
    /// With the charge, for which the species table does not always have room.
    std::string formula(Species species) const {
        const std::string name = unpadded(data.species_name[species]);
        const int charge = data.species_charge[species];
        if (charge == 0) return name;
        // A charge of 2 ends in "+2", one of -1 in "-" alone. The result has to match the
        // participant names of the provenance equations letter by letter.
        std::string ending = charge > 0 ? "+" : "-";
        if (std::abs(charge) > 1) ending += std::to_string(std::abs(charge));
        return name.ends_with(ending) ? name : name + ending;
    }

    // Compares over the names of both equations: try_emplace adds a documented participant that
    // the engine lacks, at count 0, and documented[name] yields 0 for one that the provenance
    // lacks. So a missing or surplus participant fails, while an engine term of count 0 needs no
    // counterpart.
    void expect_documented(Reaction reaction, Equation equation) const {
        const Provenance& row = provenance.at(reaction);
        SCOPED_TRACE(row.equation);
        Equation documented = dissolved_part(row.equation);
        for (const auto& [name, count] : documented) equation.try_emplace(name, 0);
        for (const auto& [name, count] : equation)
            EXPECT_NEAR(documented[name], count, 0.001) << name;
    }

    test::Sandbox sandbox;
    const ThermodynamicData data = load_thermo_tables();
    const std::vector<Provenance> provenance = read_provenance();
};

TEST_F(ShippedTables, EachComplexHasTheChargeAndWeightOfItsComponents) {
    constexpr double water = 18.0153;
    constexpr double sulfur = 32.066;
    const std::map<Species, int> atoms_of_solid_sulfur{
        {S2, 1},
        {S3, 2},
        {S4, 3},
        {S5, 4},
        {S6, 5},
        {CuPolysulfide1, 6},
        {CuPolysulfide2, 7},
        {AgPolysulfide1, 6},
        {AgPolysulfide2, 7},
        {AgHSPolysulfide, 3},
    };
    for (const Complex& complex : all_complexes()) {
        const Medium& medium = complex.medium;
        // An H+ given off takes away one charge and one H; an electron taken up takes away a
        // charge but no weight. With water 1 and inverse_h 1, a +3 ion gives a +2 hydroxide that
        // is heavier by 18.0153 less one H.
        int charge = -medium.inverse_h - medium.electrons;
        double weight = medium.water * water - medium.inverse_h * data.species_gfw[H];
        for (const auto [species, power] : complex.factors) {
            charge += power * data.species_charge[species];
            weight += power * data.species_gfw[species];
        }
        // Solid sulfur is not among the factors, so its atoms have to be added here: S4 gains 3 x
        // 32.066 = 96.198.
        if (atoms_of_solid_sulfur.contains(complex.species)) {
            weight += atoms_of_solid_sulfur.at(complex.species) * sulfur;
        }
        EXPECT_EQ(data.species_charge[complex.species], charge) << formula(complex.species);
        EXPECT_NEAR(data.species_gfw[complex.species], weight, 0.002) << formula(complex.species);
    }
}

TEST_F(ShippedTables, TotalsCarryTheWeightInWhichTheyAreEntered) {
    const std::map<Species, double> weights{
        {SiO2Total, 60.08}, {BTotal, 10.81},   {FeTotal, 55.85}, {AsTotal, 74.92},
        {As3Total, 74.92},  {As5Total, 74.92}, {Fulvate, 650},   {Humate, 2000},
    };
    for (const auto& [species, weight] : weights) {
        EXPECT_NEAR(data.species_gfw[species], weight, 0.005) << formula(species);
    }
}

TEST_F(ShippedTables, EachConstantIsForTheEquationThatTheEngineUses) {
    for (const Complex& complex : all_complexes()) {
        // Written as a formation, with the complex on the right. Factors, water and electrons
        // stand on the left and change sign, while inverse_h already counts H+ on the right.
        Equation equation{{formula(complex.species), 1},
                          {"H+", complex.medium.inverse_h},
                          {"H2O", -complex.medium.water},
                          {"e-", -complex.medium.electrons}};
        for (const auto [species, power] : complex.factors) equation[formula(species)] = -power;
        // A dissociation constant belongs to the reverse reaction, so all the signs turn.
        if (complex.law == Law::dissociation) {
            for (auto& [name, count] : equation) count = -count;
        }
        expect_documented(complex.reaction, equation);
    }
    for (const Phase& phase : phases()) {
        // A phase dissolves from left to right. medium.ph is a coefficient of pH, the negative log
        // of the H+ activity, so 3 there means 3 H+ on the left, a count of -3. The same holds for
        // pe and electrons.
        Equation equation{{"H+", -phase.medium.ph},
                          {"H2O", phase.medium.water},
                          {"e-", -phase.medium.pe - phase.medium.pe_as}};
        for (const auto [species, count] : phase.terms) equation[formula(species)] = count;
        expect_documented(phase.reaction, equation);
    }
    for (Reaction reaction = 0; names_reaction(reaction); ++reaction) {
        EXPECT_EQ(unpadded(data.reaction_name[reaction]), provenance.at(reaction).name);
    }
}

TEST_F(ShippedTables, ARowWithABuiltInExpressionHoldsItsValueAndSlopeAt25C) {
    // The pH matters for the two allophanes, whose log K follows it alone: the row of reaction 157
    // has to hold 1.68 x 7 - 5.7 = 6.06.
    const auto log_k_at = [&](float kelvin) { return correct_log_k(data, kelvin, 7).log_k_t; };
    for (const AnalyticalExpression& expression : analytical_expressions()) {
        const Reaction reaction = expression.reaction;
        EXPECT_EQ(provenance.at(reaction).log_k_from, "expression") << reaction;
        // At 298.16 K the correction is zero and log_k_25 stands by itself; 5 K to either side
        // tests the slope that delta_h gives.
        for (const float kelvin : {293.16f, 298.16f, 303.16f}) {
            EXPECT_NEAR(van_t_hoff(data.log_k_25[reaction], data.delta_h[reaction], kelvin),
                        log_k_at(kelvin)[reaction], 0.01)
                << reaction;
        }
    }
}

// correct_log_k sets K to 1 once log K reaches 75 in size, whatever its sign. By van 't Hoff log K
// is linear in 1 / T, so for rows that follow it the two end temperatures bound the range between
// them.
TEST_F(ShippedTables, NoConstantOfAComplexGrowsSoExtremeThatItIsTakenAsOne) {
    for (const float kelvin : {273.16f, 373.16f}) {
        const EquilibriumConstants constants = correct_log_k(data, kelvin, 7);
        for (const Complex& complex : all_complexes()) {
            if (complex.law == Law::logarithmic) continue;
            EXPECT_LT(std::abs(constants.log_k_t[complex.reaction]), 75) << complex.reaction;
        }
    }
}

TEST_F(ShippedTables, EachListedPhaseIsANeutralSolidWithAConstantAndANameOfItsOwn) {
    std::map<Reaction, Phase> known;
    for (const Phase& phase : phases()) known.emplace(phase.reaction, phase);
    // The composition of allophane varies with pH, so its phases are made for a given one and come
    // apart from phases().
    for (const Phase& phase : allophanes(7)) known.emplace(phase.reaction, phase);

    std::set<std::string> names;
    for (const Reaction reaction : data.phase_order_list) {
        const Provenance& row = provenance.at(reaction);
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(names.insert(row.name).second);
        EXPECT_THAT(row.log_k_from, AnyOf("llnl", "obigt", "expression", "estimate"));

        const Phase& phase = known.at(reaction);
        // Right side minus left: H+ taken up counts against the dissolved cations, as 3 H+ against
        // one Al+3 in gibbsite, and electrons taken up count for them. The bracket of exchangeable
        // cations enters as one coefficient of unit charges.
        float charge =
            phase.exchange.coefficient - phase.medium.ph + phase.medium.pe + phase.medium.pe_as;
        for (const auto [species, count] : phase.terms) {
            charge += count * static_cast<float>(data.species_charge[species]);
        }
        EXPECT_NEAR(charge, 0, 0.005);
    }
    EXPECT_GE(names.size(), 180u);
    EXPECT_THAT(names,
                IsSupersetOf({"Calcite", "Aragonite", "Dolomite", "Gypsum", "Anhydrite", "Halite",
                              "Fluorite", "Barite", "Celestite", "Siderite", "Quartz", "Chalcedony",
                              "Silica(am)", "Gibbsite", "Kaolinite", "Goethite", "Pyrite"}));
}

TEST_F(ShippedTables, TheSpeciesTableListsEverySpeciesOnce) {
    std::vector<Species> in_use(all_species.begin(), all_species.end());
    // Unused slots are taken out first; the matcher then demands the rest exactly once, in any
    // order.
    for (const Species spare : {Spare65, Spare71, Spare83, Spare92, Spare93}) {
        std::erase(in_use, spare);
    }
    EXPECT_THAT(data.species_order_list, UnorderedElementsAreArray(in_use));
}

TEST_F(ShippedTables, EachSigmaOfALogApWeighsTheInputsByTheirCountsInItsEquation) {
    // Each input at 1 / ln 10 ppm, so that its log uncertainty is its sigma, and each with a
    // sigma of its own, so that a term taken from another input or with another count shows.
    const std::map<std::string, Species> input_of{
        {"Ca+2", Ca},     {"Mg+2", Mg},   {"Na+", Na},      {"K+", K},
        {"Cl-", Cl},      {"SO4-2", SO4}, {"HCO3-", HCO3},  {"Fe+2", Ferrous},
        {"Fe+3", Ferric}, {"HS-", H2S},   {"CO3-2", CO3},   {"H4SiO4", SiO2Total},
        {"HPO4-2", PO4},  {"PO4-3", PO4}, {"Al(OH)4-", Al}, {"Al+3", Al},
        {"F-", F},        {"Sr+2", Sr},   {"Ba+2", Ba},     {"Cu+2", Cu},
        {"Zn+2", Zn},     {"Cd+2", Cd},   {"Pb+2", Pb}};
    constexpr float sigmph = 0.05f;
    Sample sample;
    sample.conditions.ph = 8;
    sample.conditions.sigmph = sigmph;
    PerSpecies<double> input_sigma{};
    PerSpecies<double> s{};
    double next_sigma = 0.011;
    for (const auto& [participant, input] : input_of) {
        // Al and PO4 occur under two names and keep the sigma of the first. In the order of the
        // keys Al gets 0.011, Ba 0.0147, CO3 0.0184 and Ca 0.0221.
        if (input_sigma[input] != 0) continue;
        sample.input_concentration[input] = 1 / std::log(10.0);
        input_sigma[input] = s[input] = next_sigma;
        next_sigma += 0.0037;
    }
    const auto rss = [](std::initializer_list<double> terms) {
        double squares = 0;
        for (const double term : terms) squares += term * term;
        return std::sqrt(squares);
    };
    // Where the sigma does not follow the documented equation. At pH 8, allophane's x is 0.16.
    const std::map<Reaction, double> worked_otherwise{
        {54, rss({0.5 * (s[Na] + s[K]), s[Al], 3 * s[SiO2Total]})},  // Na and K as one
        {67, rss({s[Ferrous], s[H2S]})},  // without the H+ of the equation
        {119, rss({s[Ferrous], s[H2S]})},
        {115, rss({0.277 * s[Na], 0.277 * s[K], 0.277 * sigmph, 0.29 * s[Mg], 0.23 * s[Ferric],
                   1.58 * s[Al], 3.93 * s[SiO2Total]})},  // a third each of the bracket's 0.83
        {116, rss({0.277 * s[Na], 0.277 * s[K], 0.277 * sigmph, 0.76 * sigmph, 0.45 * s[Mg],
                   0.34 * s[Ferric], 1.47 * s[Al], 3.82 * s[SiO2Total]})},
        {157, rss({2.52 * sigmph, 0.84 * s[Al], 0.16 * s[SiO2Total]})},
        {158, rss({2.52 * sigmph, 0.84 * s[Al], 0.16 * s[SiO2Total]})},
        {168, rss({3 * sigmph, s[Al]})},                       // as gibbsite's
        {419, rss({s[Ferrous] + 2 * s[Ferric], 8 * sigmph})},  // the iron taken as one
    };
    const std::set<Reaction> with_sigma{9,   10,  11,  12,  17,  18,  21,  36,  40,  41,  45,  46,
                                        47,  51,  54,  62,  63,  67,  95,  97,  99,  100, 101, 106,
                                        112, 115, 116, 117, 119, 140, 142, 143, 144, 145, 147, 153,
                                        157, 158, 168, 204, 205, 230, 235, 236, 242, 268, 269, 288,
                                        315, 339, 365, 374, 376, 379, 395, 419, 471, 472};
    // A set drops duplicates, so a number entered twice in place of another shows here as a count
    // below 58.
    ASSERT_EQ(with_sigma.size(), 58);

    const auto log_ap_sigma = compute_sigmas(sample, input_sigma);
    for (Reaction reaction = 0; reaction < std::ssize(log_ap_sigma); ++reaction) {
        // A sigma that turns up for a reaction outside the list fails here until the reaction is
        // listed.
        if (!with_sigma.contains(reaction)) {
            EXPECT_FALSE(std::isfinite(log_ap_sigma[reaction])) << reaction;
            continue;
        }
        double expected = 0;
        if (const auto worked = worked_otherwise.find(reaction); worked != worked_otherwise.end()) {
            expected = worked->second;
        } else {
            const std::string& equation = provenance.at(reaction).equation;
            double squares = 0;
            // For Ca+2 + 2 F- this gives sqrt(0.0221² + (2 x 0.0369)²) = 0.0770. Water adds no
            // term, and OH- moves one for one with pH, so it takes the sigma of pH as H+ does.
            // Squaring removes the sign of the side.
            for (const auto& [participant, count] : dissolved_part(equation)) {
                if (participant == "H2O") continue;
                const bool ph = participant == "H+" || participant == "OH-";
                ASSERT_TRUE(ph || input_of.contains(participant)) << equation;
                squares += std::pow(count * (ph ? sigmph : s[input_of.at(participant)]), 2);
            }
            expected = std::sqrt(squares);
        }
        EXPECT_NEAR(log_ap_sigma[reaction], expected, 1e-7 * expected) << reaction;
    }
}

}  // namespace
}  // namespace vantorel::speciation
