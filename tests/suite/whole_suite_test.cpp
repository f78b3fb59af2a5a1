// The six executables as a user meets them: started from the menu, in an empty folder, with no
// setting made.
#include <gmock/gmock.h>

#include <filesystem>
#include <optional>
#include <string>

#include "console/number_form.h"
#include "console/text.h"
#include "tests/support/process.h"
#include "tests/support/sandbox.h"

namespace vantorel::test {
namespace {

using ::testing::HasSubstr;

const std::string up = "\x1B[A";
const std::string down = "\x1B[B";
const std::string f1 = "\x1BOP";

// Looks for the name with a blank on either side, so a longer name that contains it is passed
// over. The number is read from the blank behind the first match, at row + 1 + phase.size(). A
// missing phase gives nullopt rather than 0, which could pass for an index.
std::optional<float> saturation_index(const std::string& pages, const std::string& phase) {
    const std::size_t row = pages.find(' ' + phase + ' ');
    if (row == std::string::npos) return std::nullopt;
    return leading_number(std::string_view{pages}.substr(row + 1 + phase.size()));
}

TEST(WholeSuite, TakesATypedAnalysisToItsSaturationIndices) {
    const Sandbox sandbox;
    // The concentrations are the mmol/L of the calculation below times the molar masses: 23 for 1
    // Na, 80 for 2 Ca, 35.5 for 1 Cl, 48 for 0.5 SO4, 183 for 3 HCO3 and 30 for 0.5 SiO2. The
    // charges balance at 5: 1 + 4 against 1 + 1 + 3.
    const std::string type_it = "1\n1\n1\nSpring\n25\n7.3\n" + repeated("\n", 7) +
                                "23\n0\n80\n0\n35.5\n48\n183\n0\n30\n-1\n\n";
    const std::string save_it = "9\n2\n\nroad\n\n\n";
    const std::string in_quorine = "\n" + type_it + save_it + "12\n";
    const std::string in_kldxinpt = "\n3\nN\nroad\n4\n";
    // The keys for the menu and for the programs it starts go in as one input, so the pieces must
    // stand in the order in which they are taken.
    const Finished run =
        run_process({"zelmenu"}, f1 + in_quorine + down + f1 + in_kldxinpt + down + f1);
    ASSERT_EQ(run.exit_status, 0) << run.output;

    // By hand for 1 Na, 2 Ca, 1 Cl, 0.5 SO4, 3 HCO3 and 0.5 SiO2 mmol/L, with activity coefficients
    // of 0.915 and 0.70. That leaves out the ion pairs, which take up to 0.1 off.
    const std::string pages = sandbox.read("ROAD.KLD");
    EXPECT_THAT(pages, HasSubstr("Spring"));
    const std::pair<const char*, float> by_hand[] = {
        {"Calcite", 0.03f}, {"Gypsum", -1.83f}, {"Halite", -7.66f}, {"Quartz", 0.70f}};
    for (const auto& [phase, index] : by_hand) {
        // A lost row gives nullopt, which Optional does not match, so it fails like a wrong index.
        EXPECT_THAT(saturation_index(pages, phase),
                    testing::Optional(testing::FloatNear(index, 0.1f)))
            << phase;
    }
}

TEST(WholeSuite, EachProgramTakesTheTerminalFindsItsDataAndHandsBack) {
    struct Visit {
        std::string to_its_entry, title, to_its_data, from_its_data, to_leave;
    };
    const Visit visits[] = {
        {"", "WATER ANALYSIS", "\nH\n", "HELP MENU", "\n12\n"},
        {up + up, "Environmental Partitioning", "\nH\n", "HELP MENU", "\x03"},
        {up, "Flash Card System", "\n", "ESC to exit", "\x1B"},
    };
    const Sandbox sandbox;
    TerminalProcess terminal{{"zelmenu"}};
    for (const Visit& visit : visits) {
        SCOPED_TRACE(visit.title);
        // The prompt that ends a visit is met by the first keys of the next one, or by those after
        // the loop.
        terminal.type(visit.to_its_entry + f1);
        ASSERT_TRUE(terminal.await(visit.title));
        terminal.type(visit.to_its_data);
        // await searches behind its previous match, so the HELP MENU of the first visit cannot
        // satisfy the second.
        ASSERT_TRUE(terminal.await(visit.from_its_data));
        terminal.type(visit.to_leave);
        ASSERT_TRUE(terminal.await("Press any key to continue"));
    }
    terminal.type(up + f1);
    EXPECT_EQ(terminal.finish().exit_status, 0);
    // Asked after the menu has ended, so these are the settings it left behind.
    EXPECT_TRUE(terminal.is_cooked());
}

// Copied where it has no data folder beside it, a program says so, and what can name another.
TEST(WholeSuite, SaysWhereItLookedForItsDataAndWhatThatFolderIs) {
    Sandbox sandbox;
    std::filesystem::create_directories("copied/bin");
    std::filesystem::copy_file(program_folder() / "keldrix", "copied/bin/keldrix");
    sandbox.set("VANTOREL_DATA", std::nullopt);
    const std::string folder = (sandbox.folder() / "copied/share/vantorel").string();
    EXPECT_THAT(run_process({"copied/bin/keldrix"}).errors,
                HasSubstr("and in the data folder, " + folder +
                          ",\nwhich does not exist. VANTOREL_DATA can name another."));
    std::filesystem::create_directories("copied/share");
    // An empty plain file now has the folder's name, so the path exists and the other message is
    // due.
    sandbox.write("copied/share/vantorel", "");
    EXPECT_THAT(run_process({"copied/bin/keldrix"}).errors,
                HasSubstr(",\nwhich is not a folder. VANTOREL_DATA can name another."));
}

}  // namespace
}  // namespace vantorel::test
