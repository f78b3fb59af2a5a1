/*
 * Saves the current analysis to memory or to a file, writes the whole memory to a file, and brings
 * an analysis back from memory. save_analysis picks the path from the SAVE setting. File records
 * are built up in a StringWriter and then appended in one call; if the append is given up, the
 * SAVE setting goes back to memory.
 */
#include "evaluation/screens/saving.h"

#include <span>

#include "console/files.h"
#include "evaluation/reports/parameters.h"
#include "evaluation/screens/error_handler.h"

namespace vantorel::evaluation {
namespace {

/// Whether the save may go ahead.
bool check_before_save(Desk& desk) {
    // Two cases need a confirmation: an empty name, and the name of the last save. After "W1" is
    // saved, saving "W1" again asks first, while "W2" goes straight through.
    const std::string& designation = desk.store.current_analysis.sample_designation;
    if (!designation.empty() && designation != desk.store.last_saved_name) return true;

    desk.at(19, 1) << (designation.empty() ? "This sample has no identification"
                                           : "This sample has already been saved");
    desk.at(20, 1) << "If you wish to save it anyhow press [Y]  \n";
    const bool anyhow = desk.confirms("otherwise press ENTER ");
    desk.screen.blank_rows(21, 22);
    return anyhow;
}

// The count is checked before anything is added: with five analyses held, a sixth is refused, and
// false keeps save_analysis from marking it as saved.
bool store_analysis_in_memory(Desk& desk) {
    desk.clear();
    if (desk.store.analyses_in_memory.size() == memory_slots) {
        desk << "Exceeds the " << memory_slots << " samples that may be saved to memory\n\n";
        desk.pause();
        return false;
    }
    desk.store.analyses_in_memory.push_back(
        convert_entry_units(record_in_mg_l(desk.store.current_analysis)));
    return true;
}

/// If the user gives the drive up, saving falls back to memory.
bool append_to_save_target(Desk& desk, const StringWriter& records) {
    const bool appended = attempt(error_handler(desk, FileKind::output),
                                  [&] { append_records(desk.store.save_target, records); });
    // Only the setting and its target change here. The records are not moved to memory, and false
    // tells the caller that the save did not go through.
    if (!appended) desk.store.cancel_file_choice(Setting::save);
    return appended;
}

bool wants_input_units(Desk& desk, UnitCode unit) {
    // With mg/L as the entry unit there is nothing to choose between, so no question is asked.
    if (unit == UnitCode::mg_l) return false;
    desk.at(15, 10) << "Units for analysis being saved";
    desk.at(16, 10) << "1. mg/L";
    desk.at(17, 10) << "2. Input units which are " << unit_word(unit);
    return ask_until([&] { return desk.at(19, 10).ask_number("Enter choice --> "); },
                     [](float choice) { return choice == 1 || choice == 2; },
                     [&] { desk.screen.blank_row(19); }) == 2;
}

bool write_analysis_to_file(Desk& desk) {
    const Analysis& analysis = desk.store.current_analysis;
    desk.screen.blank_rows(14, 25);
    StringWriter record;
    write_sample_record(record, wants_input_units(desk, analysis.unit())
                                    ? record_as_entered(analysis)
                                    : record_in_mg_l(analysis));
    return append_to_save_target(desk, record);
}

void write_memory_to_file(Desk& desk) {
    StringWriter records;
    for (const Analysis& analysis : desk.store.analyses_in_memory) {
        write_sample_record(records, record_in_mg_l(analysis));
    }
    // A failed append ends here, before the offer to zero memory, so the analyses are still held.
    if (!append_to_save_target(desk, records)) return;
    if (desk.field(21, 1, 79).confirms("Press [Y] if you wish to zero memory --> ")) {
        reset_memory(desk);
    }
    // Going back to the first option, whatever the answer above, keeps the next SAVE from
    // appending the same analyses again.
    desk.store.cancel_file_choice(Setting::save);
}

}  // namespace

void save_analysis(Desk& desk) {
    GlobalStore& store = desk.store;
    if (store.settings.save != SaveOption::memory_to_file) {
        const bool to_file = store.settings.save == SaveOption::analysis_to_file;
        if (!check_before_save(desk)) return;
        if (!(to_file ? write_analysis_to_file(desk) : store_analysis_in_memory(desk))) return;
        // Reached only after a successful save. A declined confirmation, a full memory or a failed
        // append leaves the name and the unsaved flag as they were.
        store.last_saved_name = store.current_analysis.sample_designation;
        store.has_unsaved_values = false;
        desk.at(21, 1) << "Sample " << store.last_saved_name << " saved to " << store.save_target;
    } else if (store.analyses_in_memory.empty()) {
        desk.field(21, 1, 79) << " There are no analyses in memory";
    } else {
        return write_memory_to_file(desk);
    }
    desk.field(22, 1, 79).pause();
}

void reset_memory(Desk& desk) {
    desk.store.analyses_in_memory.clear();
    desk.at(21, 50) << "Memory reset to zero";
    desk.at(22, 50).pause("Press ENTER to continue");
    desk.screen.blank_rows(21, 22);
}

void select_analysis_from_memory(Desk& desk) {
    const std::span<const Analysis> memory = desk.store.analyses_in_memory;
    // Clearing comes before the first question, so Q or an empty memory leaves no current
    // analysis. The span stays valid because the vector behind it is not touched.
    desk.store.clear_analysis();
    desk.clear();
    if (memory.empty()) {
        desk.at(25, 10).ask_highlighted("The are no analyses in memory, press ENTER to continue ");
        return;
    }
    // The modulo starts the round again after the last analysis: with three in memory the slots
    // run 0, 1, 2, 0 until Y or Q.
    for (std::size_t slot = 0;; slot = (slot + 1) % memory.size()) {
        desk << memory[slot].sample_designation << '\n';
        const std::string answer = desk.ask_one_of({"Y", "N", "Q"}, "Y(es), N(o) or Q(uit) --> ");
        if (answer == "Q") return;
        if (answer == "Y") {
            desk.store.current_analysis = memory[slot];
            // Analyses in memory are held in mg/L, so the unit setting has to follow the one just
            // taken.
            desk.store.settings.units = UnitCode::mg_l;
            return;
        }
    }
}

}  // namespace vantorel::evaluation
