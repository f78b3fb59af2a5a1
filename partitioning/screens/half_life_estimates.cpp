/*
 * Estimates a half-life from a BOD test, from two field samples or from a modelled plume, and also
 * works the other way, from a half-life to a later concentration. The estimates follow one path:
 * ask for the measurements, derive a rate constant or half-life, and pass the result to
 * adopt_half_life, which changes the chemical if the value is above 0. Giving up or leaving out a
 * measurement keeps the previous half-life. The oxygen demand stays in the store, so a later BOD
 * estimate can start from the last one.
 */
#include "partitioning/screens/half_life_estimates.h"

#include <algorithm>
#include <string>

#include "console/number_form.h"
#include "partitioning/calculations/decay.h"
#include "partitioning/calculations/formula.h"
#include "partitioning/calculations/value_range.h"
#include "partitioning/screens/date_entry.h"
#include "partitioning/screens/formula_entry.h"
#include "partitioning/screens/mass_transport.h"
#include "partitioning/screens/prompts.h"

namespace vantorel::partitioning {
namespace {

void show_oxygen_needs(Screen& screen, const AtomCounts& atom_counts) {
    cleared(screen).tab(30) << "Edit data\n";
    screen.tab(50) << "# OXYGEN\n";
    for (const Element& element : elements) {
        write_atom_count(screen.tab(30), atom_counts, element);
        // The row of oxygen shows the net need of the formula, the others the need of their own
        // element. The test compares addresses, so `oxygen` has to be the entry in `elements`
        // itself.
        screen.tab(50) << (&element == &oxygen ? net_oxygen_need(atom_counts)
                                               : oxygen_need(atom_counts, element))
                       << '\n';
    }
    screen << '\n';
}

/// False for a formula without weight.
bool calculate_thod(Console& console, const Chemical& chemical, OxygenDemand& demand) {
    Screen& screen = console.screen();
    (screen << "Compound is ").fitted(chemical.chemical_name) << "\n\n";
    AtomCounts atom_counts = ask_molecular_formula(console);
    for (;;) {
        show_oxygen_needs(screen, atom_counts);
        if (console.ask_upper("Do you want to make any changes? ? ") != "Y") break;
        change_atom_count(console, atom_counts);
    }
    const float molecular_weight = molecular_weight_of(atom_counts);
    // Tested before the demand is written, so a formula without weight leaves the last ThOD and
    // molecular weight untouched.
    if (molecular_weight == 0) return false;
    // Set together, so that the two figures in the summary belong to the same formula.
    demand.theoretical = theoretical_oxygen_demand(atom_counts);
    demand.molecular_weight = molecular_weight;
    (screen << "\nMWT = " << molecular_weight).tab(40) << "ThOD = " << demand.theoretical << "\n\n";
    return true;
}

/// False if the user goes back instead.
bool settle_thod(Console& console, const Chemical& chemical, OxygenDemand& demand) {
    Screen& screen = console.screen();
    write_lines(cleared(screen).at(3, 1), 20,
                {"Half life estimates from BOD\n", "1. Calculate ThOD", "2. Enter ThOD",
                 "3. Use last ThOD", "4. Return to last menu"});
    const int choice = ask_choice(console, {10, 23, "Choose option --> ? ", 4});
    screen.clear();
    if (choice == 1) return calculate_thod(console, chemical, demand);
    if (choice == 2) demand.theoretical = console.ask_number("ThOD --> ? ");
    // Choice 3 passes both tests above and keeps the stored demand; 4 gives false.
    return choice != 4;
}

// A 0 for either figure counts as not given, and the estimate is then left out.
struct BodTest {
    float bod, days;

    bool complete() const { return bod != 0 && days != 0; }
};

struct SamplePair {
    FieldSample first, second;
};

// Tells whether the second concentration of X is asked for or is itself the unknown.
enum class SecondSubstance { measured, wanted };

// Stops at the first concentration that is not above 0 or the first date not given. The answers
// are held in local variables until the set is complete, so giving up midway changes nothing in
// the store.
std::optional<SamplePair> ask_field_samples(Console& console, SecondSubstance second_substance) {
    const auto ask = [&console](std::string_view prompt, float& concentration) {
        concentration = console.ask_number(prompt);
        return concentration > 0;
    };
    Screen& screen = console.screen();
    FieldSample first;
    FieldSample second;
    screen.tab(10) << how_to_abort << "\n\n";
    screen.tab(20) << "Initial concentrations\n\n";
    if (!ask("Initial concentration of X  ---> ", first.substance)) return std::nullopt;
    if (!ask("Initial concentration of Cl ---> ", first.chloride)) return std::nullopt;
    const auto start = ask_first_sample_date(console);
    if (!start) return std::nullopt;

    (screen << '\n').tab(20) << "Final concentrations\n\n";
    // When the second concentration is wanted, the first half of the condition is false and the
    // question is not asked.
    if (second_substance == SecondSubstance::measured &&
        !ask("Second  concentration of X  ---> ", second.substance)) {
        return std::nullopt;
    }
    if (!ask("Second  concentration of Cl ---> ", second.chloride)) return std::nullopt;
    const auto end = ask_second_sample_date(console, *start);
    if (!end) return std::nullopt;
    first.date = *start;
    second.date = *end;
    return SamplePair{first, second};
}

void show_field_samples(Screen& screen, const SamplePair& samples) {
    cleared(screen).at(6, 23) << "START               END";
    screen.at(8, 1) << "CONC X";
    screen.at(10, 1) << "CONC Cl";
    screen.at(12, 1) << "DATE";
    // One block writes both samples, the first at column 21 and the second at 41.
    for (int column = 21; const FieldSample& sample : {samples.first, samples.second}) {
        const auto [year, month, day] = sample.date;
        screen.at(8, column) << picture(" ###.#", sample.substance);
        screen.at(10, column) << picture(" ###.#", sample.chloride);
        screen.at(12, column) << std::to_string(month) << '-' << std::to_string(day) << '-'
                              << std::to_string(year);
        column += 20;
    }
    screen.at(14, 15) << "DIFFERENCE = "
                      << count_elapsed_days(samples.first.date, samples.second.date) << " DAYS";
}

void write_rate_constant(TextWriter& out, float rate_constant) {
    out << "Rate constant is " << picture(".####^^^^", rate_constant) << " per day\n";
}

float ask_measured_concentration(Console& console, const TransportRun& run) {
    // The user can only type what is shown, which may be rounded up or down.
    const float as_shown = parse_number(free_form(run.concentration)).value_or(run.concentration);
    // The larger of the two is the limit. If 1.23456 were shown as 1.2346, typing 1.2346 would
    // pass; if it were shown as 1.234, the exact value would still be allowed.
    const float highest = std::max(run.concentration, as_shown);
    Screen& screen = cleared(console.screen());
    screen.at(15, 1) << "Calculated concentration with no degradation is " << run.concentration
                     << " mg/L";
    screen.at(17, 1) << "Measured concentration in mg/L after time " << run.time_days << " days = ";
    return ask_until(
        [&] {
            screen.at(17, 60);
            return console.ask_number({}, AfterAnswer::same_line);
        },
        [&](float measured) {
            // An answer of 0 or less passes as a way out, and a calculated concentration of 0 sets
            // no limit. The caller stops in both cases.
            return measured <= 0 || run.concentration == 0 || measured <= highest;
        },
        [&] {
            screen.at(23, 1) << "Measured concentration must be = or < " << run.concentration;
            // A long limit keeps the prompt behind it, where it cannot be written over.
            screen.at(23, std::max(50, screen.column() + 1));
            console.pause(press_enter, AfterAnswer::same_line);
            screen.blank_row(23).blank(17, 60, 19);
        });
}

}  // namespace

bool adopt_half_life(TextWriter& out, Chemical& chemical, std::optional<float> half_life_days) {
    // An empty optional is not greater than 0, so this one test turns away a missing result as
    // well as a zero or negative one.
    if (half_life_days > 0) {
        chemical.half_life_days = *half_life_days;
        return true;
    }
    out << "No half-life follows; the previous one is kept\n";
    return false;
}

void estimate_half_life_from_bod(Console& console, GlobalStore& store) {
    Screen& screen = console.screen();
    Chemical& chemical = store.current_chemical;
    OxygenDemand& demand = store.oxygen_demand;
    if (!settle_thod(console, chemical, demand)) return;

    // Both answers must be given, and there must be a ThOD to divide by.
    const auto usable = [&](BodTest test) { return test.complete() && demand.theoretical != 0; };
    // An unusable test is accepted here, which ends the questions without an estimate. A usable
    // one is asked for again while its BOD exceeds the ThOD.
    const BodTest test = ask_until(
        [&] {
            // Initialisers in braces are evaluated from left to right, so the BOD is sure to be
            // asked for before the days.
            return BodTest{console.ask_number("BOD    --> ? "),
                           console.ask_number("# DAYS --> ? ")};
        },
        [&](BodTest typed) { return !usable(typed) || typed.bod <= demand.theoretical; },
        [&] { screen << "BOD > THOD \n"; });
    // Without a usable test this step is passed over, and the summary below shows the stored
    // figures as they stand.
    if (usable(test)) {
        // A BOD of 0.5 against a ThOD of 2 gives a fraction of 0.25, kept as 25 percent.
        const float fraction = checked(double{test.bod} / demand.theoretical);
        demand.percent_used = checked(100.0 * fraction);
        adopt_half_life(screen, chemical, half_life_from_bod(fraction, test.days));
    }
    (screen << "MWT   = " << demand.molecular_weight).tab(40) << "ThOD = " << demand.theoretical;
    (screen << "\n%ThOD = " << demand.percent_used).tab(40)
        << "HL   = " << chemical.half_life_days << " days\n";
    console.pause("Press ENTER to return to main menu ? ");
}

void estimate_half_life_from_field_data(Console& console, GlobalStore& store) {
    Screen& screen = console.screen();
    cleared(screen).tab(20) << "Half-life from field data\n";
    const auto samples = ask_field_samples(console, SecondSubstance::measured);
    if (!samples) return;
    // Shown before the calculation, so that the entries stay in view even when no half-life
    // follows.
    show_field_samples(screen, *samples);
    const float rate_constant = rate_constant_between(samples->first, samples->second);
    // Row 16 takes either outcome, the half-life or the message that none follows. The rate
    // constant is written just for an adopted one.
    if (adopt_half_life(screen.at(16, 15), store.current_chemical, half_life_of(rate_constant))) {
        screen << "Half-life is " << picture(" ########", store.current_chemical.half_life_days)
               << " Days";
        write_rate_constant(screen.at(18, 15), rate_constant);
    }
    screen.at(22, 41);
    console.pause(press_enter, AfterAnswer::same_line);
}

void estimate_half_life_from_plume(Console& console, GlobalStore& store) {
    Screen& screen = console.screen();
    TransportRun& run = store.half_life_run;
    cleared(screen) << '\n';
    // Values below 1 are asked for again; 1 itself means that the substance moves as fast as the
    // water.
    run.retardation =
        ask_until([&] { return console.ask_number("ENTER THE RETARDATION COEFFICIENT?\n> "); },
                  [](float retardation) { return retardation >= 1; },
                  [&] { screen << "RETARDATION MUST BE GREATER THAN OR EQUAL TO ONE\n"; });
    // The run must be free of decay, and this must be set before it starts: the shortfall of the
    // measured concentration against the calculated one is then put down to decay.
    run.half_life_years = half_life_without_decay;
    run_mass_transport(console, store, run, TransportMode::walkthrough);

    const float measured = ask_measured_concentration(console, run);
    // A rate needs two concentrations above 0 and some time between them; without these the old
    // half-life stays.
    if (measured <= 0 || run.time_days <= 0 || run.concentration == 0) return;
    // With first-order decay, 8 mg/L calculated and 2 mg/L measured after 10 days are two
    // halvings, so the half-life is 5 days.
    const float rate_constant = rate_constant_between(run.concentration, measured, run.time_days);
    if (adopt_half_life(screen.at(19, 1), store.current_chemical, half_life_of(rate_constant))) {
        screen << "Half life is " << store.current_chemical.half_life_days << " days\n";
    }
    screen << "\n\n";
    console.pause(press_enter);
}

void predict_concentration(Console& console, GlobalStore& store) {
    const float half_life_days = store.current_chemical.half_life_days;
    // There is no rate to work with, so the menu comes back at once.
    if (half_life_days <= 0) return;
    const float rate_constant = rate_constant_of(half_life_days);
    Screen& screen = cleared(console.screen());
    screen.tab(10) << "Half-life is " << picture(" #######", half_life_days) << " Days\n";
    write_rate_constant(screen.tab(10), rate_constant);
    screen << '\n';
    const auto samples = ask_field_samples(console, SecondSubstance::wanted);
    if (!samples) return;
    // The second sample supplies the chloride and the date, and its concentration of X is the
    // result. It is shown but not stored.
    const float concentration =
        predicted_concentration(samples->first, samples->second, rate_constant);
    screen << "\nFinal concentration = " << concentration << "\n\n";
    console.pause("Press ENTER to continue");
}

}  // namespace vantorel::partitioning
