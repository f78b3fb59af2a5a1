/*
 * Runs the ground-water model, either as a menu or as a single walk through its questions.
 * `run_mass_transport` carries the run's retardation and half-life into the aquifer coefficients
 * in the store, lets the dialogue work on them, and copies them back at the end. The dialogue
 * keeps aquifer, sources and point in the store's model, but time and concentration in the run. A
 * calculation first asks for what is missing, then for point and time, and then either computes
 * one concentration or turns to the graph.
 */
#include "partitioning/screens/mass_transport.h"

#include <optional>
#include <string>
#include <vector>

#include "console/printer.h"
#include "partitioning/calculations/value_range.h"
#include "partitioning/pictures/concentration_graph.h"
#include "partitioning/pictures/landfill.h"
#include "partitioning/reports/transport_report.h"
#include "partitioning/screens/aquifer_entry.h"
#include "partitioning/screens/date_entry.h"
#include "partitioning/screens/error_handler.h"
#include "partitioning/screens/prompts.h"
#include "partitioning/screens/source_entry.h"
#include "partitioning/screens/status_header.h"

namespace vantorel::partitioning {
namespace {

// Holds references only, so the console, the store and the run must outlive it.
class TransportDialogue {
public:
    TransportDialogue(Console& console, GlobalStore& store, TransportRun& run)
        : console_{console}, store_{store}, run_{run} {}

    void walk_through() {
        // A velocity of 0 stands for an aquifer that has not been entered, so it is entered before
        // it is offered for editing.
        if (aquifer().velocity == 0) enter_aquifer_coefficients(console_, aquifer());
        edit_aquifer_coefficients(console_, aquifer(), store_.retardation_coefficient);
        edit_sources(console_, model().source_table);
        run_transport_calculation();
    }

    void run_menu() {
        constexpr int leave = 4;
        // The prompt accepts this number although the menu does not show it. It draws the graph,
        // or does nothing if the store has no graphics.
        constexpr int unlisted_graph = 5;
        for (;;) {
            show_status_header(screen(), store_.current_chemical);
            write_title_bar(screen(), 10, 23, "GROUND WATER CALCULATIONS");
            write_lines(screen().at(12, 1), 20,
                        {"1. Input or edit aquifer parameters\n",
                         "2. Input or edit landfill data\n", "3. Calculate solute concentration",
                         "   at point (x,y) after time t days\n", "4. Return to Main Menu"});
            const int item = ask_choice(console_, {21, 23, choose_option, unlisted_graph});
            if (item == leave) return;
            // Caught inside the loop, so a value out of range costs only the current item and the
            // menu is drawn again. `walk_through` has no such catch, and there the exception
            // reaches the caller.
            try {
                run_item(item);
            } catch (const ValueOutOfRange&) {
                refuse_value(console_);
            }
        }
    }

private:
    Screen& screen() { return console_.screen(); }
    TransportModel& model() { return store_.transport_model; }
    AquiferCoefficients& aquifer() { return model().aquifer_coefficients; }

    void run_item(int item) {
        if (item == 1 && aquifer().velocity == 0) {
            enter_aquifer_coefficients(console_, aquifer());
        } else if (item == 1) {
            edit_aquifer_coefficients(console_, aquifer(), store_.retardation_coefficient);
        } else if (item == 2) {
            edit_sources(console_, model().source_table);
        } else if (item == 3) {
            // After a graph there is no single result to show, so `false` goes straight back to
            // the menu.
            if (run_transport_calculation()) show_result();
        } else if (store_.has_graphics()) {
            draw_time_concentration_graph();
        }
    }

    /// False if the user wanted the graph instead.
    bool run_transport_calculation() {
        // Has to come before the questions about point and time, because the travel time used as a
        // default is worked out from the model that this step completes.
        ask_what_is_missing();
        if (!ask_point_and_time()) {
            draw_time_concentration_graph();
            return false;
        }
        show_transport_parameters(cleared(screen()), model(), run_.time_days);
        run_.concentration = compute_concentration_at_point(model(), run_.time_days);
        return true;
    }

    void show_result() {
        write_concentration(screen(), run_.concentration);
        screen() << '\n';
        if (console_.ask_upper("Press ENTER to continue or [P] for hard copy ") != "P") return;
        Printer printer{error_handler(console_, store_)};
        print_transport_report(printer, model(), run_.time_days, run_.concentration);
    }

    void ask_what_is_missing() {
        const auto ask = [this](Coefficient which) {
            cleared(screen()) << '\n';
            ask_coefficient(console_, aquifer(), which);
        };
        // The menu allows a calculation before anything has been entered. Sources and half-life
        // are asked for again until there is at least one source and a half-life above 0. A
        // retardation below 1 counts as missing, since at 1 the chemical already moves as fast as
        // the water.
        if (aquifer().velocity <= 0) enter_aquifer_coefficients(console_, aquifer());
        while (!model().source_table.sources_present())
            enter_sources(console_, model().source_table);
        while (aquifer().half_life_years <= 0) ask(Coefficient::half_life);
        if (aquifer().retardation < 1) ask(Coefficient::retardation);
    }

    void ask_distance(std::string_view offer, std::string_view prompt, float& feet) {
        screen() << offer << feet << "\n\n";
        // Read as text to tell ENTER, which keeps the distance shown, from a typed 0, which is a
        // distance like any other.
        const std::string answer = console_.ask_text(prompt);
        if (!answer.empty()) feet = leading_number(answer);
        screen() << '\n';
    }

    /// False if the user wants the graph.
    bool ask_point_and_time() {
        TransportPoint& point = model().transport_point;
        cleared(screen()).at(2, 20) << "X, Y AND Time INPUT\n\n\n";
        ask_distance("Press return for previous X selection ",
                     "Distance from source down gradient   (feet) --> ", point.x_ft);
        ask_distance("Press return for previous Y selection ",
                     "Distance from source across gradient (feet) --> ", point.y_ft);
        screen() << "Enter [G] for time vs. concentration graph\n"
                    "Enter time in days or [D] to enter 2 dates\n";
        const std::optional<float> days =
            ask_until([&] { return ask_time(); },
                      [](std::optional<float> answer) { return !answer || answer > 0; },
                      [&] { screen() << "TIME MUST BE GREATER THAN TO ZERO\n"; });
        if (!days) return false;
        run_.time_days = *days;
        (screen() << "Time = ").zone() << picture(" ##,###,###", *days) << '\n';
        return true;
    }

    /// Nothing for the graph. No time at all stands for the travel time.
    std::optional<float> ask_time() {
        const std::string answer =
            console_.ask_upper("Time for plume migration (days)             --> ");
        if (answer == "G" && store_.has_graphics()) return std::nullopt;
        const std::optional<int> elapsed = answer == "D" ? ask_two_dates(console_) : std::nullopt;
        screen() << '\n';
        if (elapsed) return static_cast<float>(*elapsed);
        // If the two dates give nothing, the time already in the run stands, so an earlier 365
        // days are used again. When that time is 0, or 0 is typed, the travel time takes its
        // place.
        const float days = answer == "D" ? run_.time_days : leading_number(answer);
        return days == 0 ? travel_time(model()) : days;
    }

    std::vector<CurvePoint> ask_for_curve() {
        screen() << "Default start time  = 0\n";
        const float start =
            ask_until([&] { return console_.ask_number("Enter starting time ==>"); },
                      [](float time) { return time >= 0; },
                      [&] { screen() << "STARTING TIME MUST NOT BE NEGATIVE\n"; });
        const float default_end = default_ending_time(model());
        screen() << "Default ending time = " << default_end << '\n';
        const float end = ask_until(
            [&] {
                // 0 is free to mean the default, because the end must lie after a start that is
                // not negative and so can never be 0 itself.
                const float time = console_.ask_number("Enter ending time ==>");
                return time == 0 ? default_end : time;
            },
            [start](float time) { return time > start; },
            [&] { screen() << "ENDING TIME MUST BE GREATER THAN THE STARTING TIME\n"; });
        return concentration_curve(model(), start, end);
    }

    /// The run is left with the time one step beyond the curve.
    void draw_time_concentration_graph() {
        {
            // The inner block ends the life of the graphics screen before the text colours are set
            // below it.
            GraphicsScreen graphics{screen(), store_.plot_screen_mode()};
            const std::vector<CurvePoint> curve = ask_for_curve();
            const double end = curve.back().time_days;
            // One step is the length of the curve divided by `curve_steps`. If there were 50 steps
            // from 0 to 1000 days, a step would be 20 and the run would be left at 1020. The
            // concentration is that of the curve's last point.
            run_.time_days = checked(end + (end - curve.front().time_days) / curve_steps);
            run_.concentration = curve.back().concentration;
            show_concentration_graph(console_, graphics.canvas(), model().transport_point, curve);
        }
        screen().color(Color::bright_white, Color::blue);
    }

    Console& console_;
    GlobalStore& store_;
    TransportRun& run_;
};

}  // namespace

void run_mass_transport(Console& console, GlobalStore& store, TransportRun& run,
                        TransportMode mode) {
    // The run's own retardation comes first, then the store's, then 1. With 0 in the run and 2.5
    // in the store, the aquifer gets 2.5; with 0 in both, it gets 1.
    if (run.retardation == 0) run.retardation = store.retardation_coefficient;
    AquiferCoefficients& aquifer = store.transport_model.aquifer_coefficients;
    aquifer.retardation = run.retardation == 0 ? 1 : run.retardation;
    aquifer.half_life_years =
        run.half_life_years == 0 ? half_life_without_decay : run.half_life_years;

    TransportDialogue dialogue{console, store, run};
    if (mode == TransportMode::walkthrough) {
        dialogue.walk_through();
    } else {
        if (store.has_graphics()) show_landfill_picture(console);
        dialogue.run_menu();
    }
    // The user may have edited both values, so the run takes back what the aquifer now holds,
    // defaults included: a half-life given as 0 returns as 2000 if it was not changed. An
    // exception from a walkthrough skips this step.
    run.retardation = aquifer.retardation;
    run.half_life_years = aquifer.half_life_years;
}

}  // namespace vantorel::partitioning
