/*
 * Runs a menu of operations on the analyses held in memory: plots, a mixture calculation, a list
 * and deletions. The vector in the store is the shared state, and the user addresses it by slot
 * number. Comparison and three-part mixture choose their samples the same way: they check that
 * enough are there, ask for slots if there is a choice, and work on copies. A deletion changes the
 * vector itself, after which a slot number may mean another analysis.
 */
#include "evaluation/screens/mixture_menu.h"

#include <algorithm>
#include <vector>

#include "console/printer.h"
#include "evaluation/chemistry/derived_values.h"
#include "evaluation/reports/mixture_report.h"
#include "evaluation/reports/parameters.h"
#include "evaluation/screens/error_handler.h"

namespace vantorel::evaluation {
namespace {

constexpr std::string_view choice_made_prompt = "Press ENTER  to continue ";

int memory_count(const Desk& desk) {
    return static_cast<int>(desk.store.analyses_in_memory.size());
}

/// Slots count from 1.
const Analysis& in_slot(const Desk& desk, int slot) {
    // The slot must be from 1 to memory_count, as the index is not checked here. The reference
    // holds until the vector changes.
    return desk.store.analyses_in_memory[slot - 1];
}

std::string short_name(const Analysis& analysis) {
    return analysis.sample_designation.substr(0, 8);
}

std::string slot_label(const Desk& desk, int slot) {
    return standard_form(static_cast<float>(slot)) + ". " + short_name(in_slot(desk, slot));
}

// Writes over the label that show_memory_list put in the same place, so both must use row 5 +
// slot. Slot 3, for example, is on row 8.
void mark_slot(Desk& desk, int slot) {
    desk.at(5 + slot, 1) << Reversed{slot_label(desk, slot)};
}

void show_memory_list(Desk& desk) {
    desk.clear_alternate().at(1, 20)
        << "There are presently " << memory_count(desk) << " analyses in memory";
    desk.at(3, 18);
    for (const Constituent ion : major_ions) desk << padded(name_of(ion), 6);
    for (int slot = 1; slot <= memory_count(desk); ++slot) {
        (desk.at(5 + slot, 1) << slot_label(desk, slot)).tab(15);
        for (const Constituent ion : major_ions) {
            // The picture is six characters wide, like the padded names in the heading, so the
            // figures stand under their ions.
            desk << picture(" #####", in_slot(desk, slot).mg_l(ion));
        }
    }
}

/// Says so if there are none.
bool has_analyses(Desk& desk) {
    if (memory_count(desk) > 0) return true;
    desk.at(18, 10) << "There are no analyses are in memory";
    desk.at(19, 10).pause("Press ENTER to continue");
    return false;
}

/// Says so if there are too few.
bool has_enough_analyses(Desk& desk, int needed) {
    if (memory_count(desk) >= needed) return true;
    desk.at(18, 10) << "You need to have " << needed << " samples saved to memory for this routine";
    desk.at(19, 10) << "Currently there are only " << memory_count(desk) << " analyses in memory";
    desk.at(21, 10).pause();
    return false;
}

/// Nothing if an answer is empty.
std::optional<std::vector<int>> ask_for_slots(Desk& desk, int needed) {
    show_memory_list(desk);
    // The list ends on row 5 + count, and the questions start below it: with 4 analyses the
    // heading is on row 12 and the first question on row 13.
    const int first_row = 8 + memory_count(desk);
    desk.at(first_row, 10) << "Choose " << needed << " analyses";
    std::vector<int> slots;
    // `number` goes up only when a new slot has been accepted, so a duplicate leads to the same
    // question again.
    for (int number = 1; number <= needed;) {
        const std::optional<int> slot = desk.choose(memory_count(desk), [&] {
            return (desk.field(first_row + number, 1, 50) << "Analysis " << number).ask(" --> ");
        });
        // Slots picked before the empty answer are dropped with it.
        if (!slot) return std::nullopt;
        if (std::ranges::count(slots, *slot) > 0) {
            desk.at(first_row + number, 24).pause("Analysis already chosen");
            continue;
        }
        mark_slot(desk, *slot);
        slots.push_back(*slot);
        ++number;
    }
    desk.at(24, 10).pause(choice_made_prompt);
    return slots;
}

/// The first ones in memory, unless there are more and the user chooses among them.
template <int Count>
std::optional<std::array<Analysis, Count>> choose_analyses(Desk& desk) {
    if (!has_enough_analyses(desk, Count)) return std::nullopt;
    // `slots` is empty in two cases: memory holds exactly Count analyses, or the user gave an
    // empty answer. Both lead to the first Count analyses, so an empty answer does not cancel the
    // operation. The order of the answers is kept: with 5 in memory and the answers 4 and 1, the
    // result holds slot 4 and then slot 1.
    const auto slots = memory_count(desk) > Count ? ask_for_slots(desk, Count) : std::nullopt;
    std::array<Analysis, Count> chosen;
    for (int i = 0; i < Count; ++i) chosen[i] = in_slot(desk, slots ? (*slots)[i] : i + 1);
    return chosen;
}

void mix_one_variable(Desk& desk) {
    // Passes a default MixturePlot and takes nothing from memory, so there is no check of the
    // count.
    plots::draw_plots(desk.console, desk.store.settings.for_plots(), plots::MixturePlot{});
}

plots::ComparedAnalysis compared(const Analysis& analysis) {
    const DerivedValues values = derive_values(analysis);
    return {short_name(analysis), values.calculated_tds, analysis.concentration_mg_l,
            values.percent_meq};
}

void compare_two_analyses(Desk& desk) {
    const auto chosen = choose_analyses<2>(desk);
    if (!chosen) return;
    desk.at(24, 10).pause(choice_made_prompt);
    plots::draw_plots(desk.console, desk.store.settings.for_plots(),
                      plots::ComparisonPlot{compared(chosen->front()), compared(chosen->back())});
}

void mix_three_analyses(Desk& desk) {
    const auto chosen = choose_analyses<3>(desk);
    if (!chosen) return;
    desk.screen.clear();
    const auto result = calculate_mixture(*chosen);
    // The result holds either a reason or a mixture. Returning here for a reason is what makes the
    // std::get calls below valid.
    if (const NoMixture* reason = std::get_if<NoMixture>(&result)) {
        desk << (*reason == NoMixture::zero_analysis ? "One analysis is zero\n"
                                                     : "Two analyses are identical\n");
        desk.pause();
        return;
    }
    write_mixture_report(desk.screen, std::get<Mixture>(result), 1);
    if (!desk.confirms("Do you want a hard copy - Y or N ")) return;
    // The printer is made only after a yes, and it prints the result already shown, without a
    // second calculation.
    Printer printer{error_handler(desk)};
    write_mixture_report(printer, std::get<Mixture>(result), 2);
}

void delete_one_analysis(Desk& desk) {
    if (!has_analyses(desk)) return;
    const int count = memory_count(desk);
    show_memory_list(desk);
    desk.at(6 + count, 10) << "Choose analysis to delete";
    const std::optional<int> slot = desk.choose(
        count, [&] { return desk.field(8 + count, 20, 50).ask("Analysis to delete "); });
    if (!slot) return;
    mark_slot(desk, *slot);
    if (desk.at(10 + count, 10).ask("Press D to delete or ENTER to keep ") != "D") return;
    std::vector<Analysis>& memory = desk.store.analyses_in_memory;
    // Later slots move up by one: after slot 2 of 4 is erased, the former slots 3 and 4 are 2 and
    // 3. A reference from in_slot must not be kept across this.
    memory.erase(memory.begin() + *slot - 1);
}

void delete_all_analyses(Desk& desk) {
    if (desk.at(15, 1).confirms("Are you sure you want to delete all analyses from memory? ")) {
        // Clearing an empty vector does nothing, so this needs no call of has_analyses.
        desk.store.analyses_in_memory.clear();
    }
}

void examine_analyses(Desk& desk) {
    if (!has_analyses(desk)) return;
    show_memory_list(desk);
    desk.at(8 + memory_count(desk), 10).pause();
}

struct MixtureItem {
    std::string_view text;
    void (*run)(Desk&) = nullptr;
};

// Item n stands at index n - 1. An entry without a function just brings the menu back. The return
// item must stay last, since its number is the size of the table.
constexpr MixtureItem mixture_items[] = {
    {"1. One variable mixture ", mix_one_variable},
    {"2. Two analysis comparison", compare_two_analyses},
    {"3. Three analyses mixture", mix_three_analyses},
    {"4. Not available at this time"},
    {"5. Delete analysis from memory", delete_one_analysis},
    {"6. Delete all analyses in memory", delete_all_analyses},
    {"7. Examine analyses in memory", examine_analyses},
    {"8. Return to main menu"},
};

constexpr int return_item = std::size(mixture_items);

}  // namespace

void run_mixture_menu(Desk& desk) {
    for (;;) {
        desk.clear().at(2, 25) << "Mixture and comparison menu";
        desk.at(3, 15) << Reversed{"All analyses for these operations must be in memory"};
        int row = 5;
        for (const MixtureItem& item : mixture_items) desk.at(row++, 25) << item.text;

        const std::optional<int> item = desk.choose(
            return_item, [&] { return desk.field(14, 28, 50).ask("Choose option --> "); });
        // An empty answer leaves the menu just as the last item does.
        if (!item || item == return_item) return;
        if (const auto run = mixture_items[*item - 1].run) run(desk);
    }
}

}  // namespace vantorel::evaluation
