/*
 * Writes the ecosystem parameters and results as text tables. The tables go to a TextWriter, so
 * the same code serves screen and printer, and the callers supply what differs, such as number
 * forms, the load's unit and the coloured titles of the screen. A pointer to member chooses which
 * quantity of the compartments a line shows. Columns line up through tab stops and through forms
 * of fixed width, so the length of a form is part of the layout.
 */
#include "partitioning/reports/ecosystem_report.h"

#include <array>
#include <initializer_list>
#include <string>

namespace vantorel::partitioning {
namespace {

constexpr std::string_view terrestrial_title = "** Terrestrial model **";
constexpr std::string_view pond_title = "** Pond model **";

/// For water, sediment, suspended sediment and fish.
using PondVolumePictures = std::array<std::string_view, 4>;

// Puts nothing between the numbers: the width of the form is the width of a column, and its
// leading spaces keep the numbers apart.
void write_compartments(TextWriter& out, std::initializer_list<Compartment> compartments,
                        float Compartment::*quantity, std::string_view form) {
    for (const Compartment& compartment : compartments) out << picture(form, compartment.*quantity);
    out << '\n';
}

/// Ten columns apart.
void write_spaced(TextWriter& out, int column, std::initializer_list<std::string_view> texts) {
    for (const std::string_view text : texts) {
        out.tab(column) << text;
        column += 10;
    }
    out << '\n';
}

void write_landscape(TextWriter& out, const Landscape& land, float ecosystem_load,
                     std::string_view load_unit) {
    // Both forms used here are 11 characters long, and so is each heading below with its 6 spaces
    // and 5 characters. That keeps headings and numbers aligned from column 10 on.
    const auto row = [&](std::string_view label, float Compartment::*quantity,
                         std::string_view form = " .#####^^^^") {
        write_compartments(
            (out << label).tab(10),
            {land.air, land.water, land.soil_solids, land.soil_water, land.sediment, land.fish},
            quantity, form);
    };
    out.tab(10);
    for (const std::string_view name : {"  AIR", "WATER", " SOIL", "S WAT", "  SED", " FISH"}) {
        out.spaces(6) << name;
    }
    out << '\n';
    row("VOLUME", &Compartment::volume);
    row("% VOLUME", &Compartment::volume_percent);
    row("% SOLUTE", &Compartment::solute_percent);
    // The same shares in plain decimals: one of 0.0002 shows as 0.000 here and keeps its digits
    // only in the line above.
    row("% SOLUTE", &Compartment::solute_percent, "    ###.###");
    out << '\n';

    const auto share = [&](std::string_view where, double percent) {
        out.tab(20) << "% Solute in " << where << picture(" ##.#", percent) << '\n';
    };
    share("  AIR        ", land.air.solute_percent);
    share("WATER + S WAT", land.percent_in_water());
    share(" SOIL +   SED", land.percent_on_solids());

    // The load is held in micrograms, hence the division.
    out << "\nLOAD IS " << static_cast<float>(ecosystem_load / micrograms_per_kg) << load_unit;
    out << "\n\nCONC IN AIR IS " << picture("##.##^^^^", land.air.concentration)
        << "  MICROGRAM / CUBIC METER\n";
    const auto concentration = [&](std::string_view label, const Compartment& compartment) {
        out << label << picture("###.#####", compartment.concentration) << " ppm\n";
    };
    concentration("CONC IN WATER IS    ", land.water);
    concentration("CONC IN SOIL IS     ", land.soil_solids);
    concentration("CONC IN SEDIMENT IS ", land.sediment);
    concentration("CONC IN FISH IS     ", land.fish);
    out << '\n';
}

/// From the end of its title on.
void write_terrestrial_model(TextWriter& out, const TerrestrialModel& soil) {
    write_spaced(out << "\n\n", 23, {"  AIR", "WATER", " SOIL"});
    // Fixed text, not read from the model, so a change in the model's split of volume has to be
    // made here too.
    write_spaced(out << " % volume", 25, {"25%", "25%", "50%"});
    write_compartments((out << " % solute").tab(20), {soil.air, soil.water, soil.solids},
                       &Compartment::solute_percent, "  ##.#####");
    // Air has a unit and an exponent form of its own, so its concentration is written apart from
    // the other two.
    write_spaced((out << '\n').tab(24) << "ug./ m3", 37, {"ppm", "ppm"});
    (out << "Conc.").tab(20) << picture(" ##.###^^^^", soil.air.concentration);
    write_compartments(out, {soil.water, soil.solids}, &Compartment::concentration, "  ##.###");
    out << '\n';
}

/// From the end of its title on.
void write_pond_model(TextWriter& out, const PondModel& pond, const PondVolumePictures& forms) {
    // The braced list keeps its compartments for as long as this name lives, so both calls below
    // can use it.
    const auto compartments = {pond.water, pond.sediment, pond.suspended_sediment, pond.fish};
    write_spaced(out << "\n\n", 23, {"WATER", "  SED", "S SED", " FISH"});
    // Each volume has a form of its own, so the numbers become texts here. These last until the
    // whole call has ended, long enough for the views in the list.
    write_spaced(out << " % volume", 22,
                 {picture(forms[0], pond.water.volume_percent),
                  picture(forms[1], pond.sediment.volume_percent),
                  picture(forms[2], pond.suspended_sediment.volume_percent),
                  picture(forms[3], pond.fish.volume_percent)});
    write_compartments((out << " % solute").tab(20), compartments, &Compartment::solute_percent,
                       "  ##.#####");
    write_spaced(out << '\n', 25, {"ppm", "ppm", "ppm", "ppm"});
    write_compartments((out << "Conc").tab(20), compartments, &Compartment::concentration,
                       "  ##.#####");
}

// Sets yellow on blue for the table that follows, whatever the colours were before.
void display_title(Screen& screen, int column, std::string_view title, Color color) {
    screen.tab(column);
    screen.color(color, Color::white) << title;
    screen.color(Color::yellow, Color::blue);
}

}  // namespace

void write_ecosystem_parameters(TextWriter& out, const EcosystemParameters& parameters,
                                ItemNumbers item_numbers) {
    out.tab(20) << "ECOSYSTEM PARAMETERS\n\n\n";
    for (int number = 1; const ParameterItem& item : parameter_items) {
        // Numbers follow the order of parameter_items. The longest label has 34 characters, or 38
        // with its "6 - ", which keeps it clear of the values at column 40.
        if (item_numbers == ItemNumbers::shown) out << std::to_string(number++) << " - ";
        (out << item.label).tab(40) << parameters.*item.value << '\n';
    }
    out << "\n\n";
}

void display_landscape(Screen& screen, const Landscape& landscape, float ecosystem_load) {
    write_landscape(screen, landscape, ecosystem_load, " Kg");
}

void display_mini_ecosystems(Screen& screen, const MiniEcosystems& mini) {
    display_title(screen, 28, terrestrial_title, Color::red);
    write_terrestrial_model(screen, mini.terrestrial);
    display_title(screen, 32, pond_title, Color::blue);
    // The forms follow the order water, sediment, suspended sediment, fish. Each has one decimal
    // more here than in the printed report.
    write_pond_model(screen, mini.pond, {" ##.####", " #.#####", " .######", " .######"});
}

void print_ecosystem_report(TextWriter& printer, const EcosystemParameters& parameters,
                            const Chemical& chemical, const EcosystemModel& model) {
    write_ecosystem_parameters(printer, parameters, ItemNumbers::left_out);
    (printer << "CHEMICAL DATA FOR ").fitted(chemical.chemical_name) << '\n';
    printer << "Log Koc = " << picture(" ##.###", chemical.log_koc)
            << "    Log BCF = " << picture(" ##.###", chemical.log_bcf)
            << "    KH = " << picture(" #.####", chemical.henry_constant)
            << "    HL-days = " << picture(" #####.#", chemical.half_life_days) << "\n\n\n";
    write_landscape(printer, model.landscape, parameters.ecosystem_load, "Kg");
    printer.tab(30) << "OUTPUT FOR MINI ECOSYSTEMS\n\n";
    write_terrestrial_model(printer.tab(25) << terrestrial_title, model.mini.terrestrial);
    write_pond_model(printer.tab(33) << pond_title, model.mini.pond,
                     {" ##.###", " #.####", " .#####", " .#####"});
    // Ends the page, so that whatever is printed next begins on a new one.
    printer << form_feed;
}

}  // namespace vantorel::partitioning
