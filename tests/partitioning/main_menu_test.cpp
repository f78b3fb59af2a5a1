/*
 * Plays keys into the program from its main menu and checks the screen, the files left in the
 * sandbox and the chemical in memory. The three fixture names stand for one class and only group
 * the tests by menu, chemical file and help. The chemical and the files outlast a run, so a test
 * can save in one run and read back in the next. Failures of disk, printer and permissions are
 * staged around a run, and some are lifted by a callback placed among the keys.
 */
#include <filesystem>

#include "common/help_file.h"
#include "partitioning/screens/error_handler.h"
#include "tests/common/damaged_help_files.h"
#include "tests/partitioning/brantix.h"
#include "tests/support/full_disk.h"
#include "tests/support/not_files.h"
#include "tests/support/process.h"
#include "tests/support/screen_table.h"

namespace vantorel::partitioning {
namespace {

using MainMenu = Brantix;
using ChemicalFile = Brantix;
using Help = Brantix;

// Each record is a sound one with its number in its name, so a test can tell from the text which
// record landed on which row.
std::string numbered_records(int count) {
    std::string records;
    for (int n = 1; n <= count; ++n) records += "No " + std::to_string(n) + ",10,10,10,10\r\n";
    return records;
}

TEST_F(MainMenu, RefusesWhatIsNotAnItem) {
    for (const char* answer : {"0", "8", "2.5", "x", ""}) {
        EXPECT_THAT(run({answer}).row(24), HasSubstr("Value out of range")) << answer;
    }
    // The menu recovers after a refusal, and a number with letters behind it still counts: "7x" is
    // taken as 7, which ends the program with status 0, while "x" alone is refused above.
    EXPECT_EQ(run({"8", enter, "7x"}).exit_status, 0);
}

TEST_F(MainMenu, TheHeaderFitsEachValueIntoItsBox) {
    chemical = benzene;
    EXPECT_EQ(run({}).row(3),
              "  ║LOG Koc=  1.990║  ║LOG BCF=  1.910║  ║KH =  .22500000║  ║HL-days=     10║");
    // One value for each way of fitting a box: a zero without decimals, a negative number, one too
    // small for plain digits and so shown with an exponent, and a fraction of a day.
    chemical = {0, -1, 2e-5F, 0.25F};
    const auto shown = run({});
    EXPECT_EQ(shown.row(3),
              "  ║LOG Koc=      0║  ║LOG BCF= -1.000║  ║KH =  .2000E-04║  ║HL-days= 0.2500║");
    // Counted from 1, column 18 is the last place inside the first box, where the 0 stands.
    EXPECT_EQ(shown.screen().cell(3, 18).background, Color::white);
}

TEST_F(MainMenu, TheExecutableExaminesAnExampleChemical) {
    sandbox.write("CHEM.BRX", test::shipped_file("examples/CHEM.BRX"));
    // Here the real executable reads its keys as lines of standard input: 2 lists the file, 12
    // picks a record, y takes it, and the last 7 leaves the program.
    const auto finished = test::run_process({"brantix"}, "h\n2\n12\ny\n5\n4\n8\n7\n");
    EXPECT_EQ(finished.exit_status, 0);
    EXPECT_THAT(sandbox.printed(), HasSubstr("CHEMICAL DATA FOR DDT"));
}

TEST_F(MainMenu, PrintingGoesOnOnceThePrinterIsReady) {
    chemical = benzene;
    // The printer is a path in a directory that does not exist yet, so the first attempt to print
    // fails. The callback creates the directory before ENTER tries again.
    sandbox.set("VANTOREL_PRINTER", "LPT/PAGES");
    const test::Meanwhile connect{[] { std::filesystem::create_directory("LPT"); }};
    const auto shown = run({"5", "4", connect, enter});
    EXPECT_TRUE(shown.showed("Printer not selectedPress ENTER when ready"));
    EXPECT_THAT(sandbox.read("LPT/PAGES"),
                testing::StartsWith("                   ECOSYSTEM PARAMETERS"));
}

TEST_F(ChemicalFile, AFullDiskKeepsTheChemicalAndTheFileUntilThereIsRoom) {
    const std::string before = "\"Toluene\",100,100,4,20\r\n";
    sandbox.write("CHEM.BRX", before);
    chemical = benzene;
    std::string while_full;
    // Ten bytes beyond the old contents are too few for the benzene record, which takes 41 with
    // its line end, so the first attempt to add it cannot succeed.
    const test::FullDisk disk{before.size() + 10};
    // Runs at its place among the keys, while the message is waiting. The file has to be read
    // before room is made, or the check would see the result of the second attempt.
    const test::Meanwhile room{[&] {
        while_full = sandbox.read("CHEM.BRX");
        disk.make_room();
    }};
    const auto shown = run({"6", "y", room, enter, enter});
    EXPECT_TRUE(shown.showed("Disk full\nPress ENTER when ready"));
    EXPECT_FALSE(shown.showed("ERROR NUMBER"));
    EXPECT_EQ(while_full, before);
    EXPECT_TRUE(shown.showed("Benzene added to CHEM.BRX file"));
    // The file holds plain values where memory holds logarithms, and the reciprocal of KH: 10^1.99
    // = 97.72372, 10^1.91 = 81.28305 and 1 / .225 = 4.444444.
    EXPECT_EQ(sandbox.read("CHEM.BRX"), before + "\"Benzene\",97.72372,81.28305,4.444444,10\r\n");
    EXPECT_EQ(chemical.chemical_name, "Benzene");
    EXPECT_TRUE(shown.still_waiting());
}

// The user is told, nothing is waited on, and the chemical in memory stays.
TEST_F(ChemicalFile, ANameThatIsNoFileIsSaidForWhatItIsAndTheProgramGoesOn) {
    // The keys are those that make the program open the file: "2" and "h" read it, "6" and "y"
    // write it.
    const struct {
        std::string_view file;
        std::span<const test::NotAFile> things;
        Inputs keys;
    } cases[] = {
        {"CHEM.BRX", test::not_files, {"2"}},
        {"BRANTIX.HLP", test::not_files, {"h"}},
        {"CHEM.BRX", test::not_written_files, {"6", "y"}},
    };
    for (const auto& [file, things, keys] : cases) {
        for (const test::NotAFile& thing : things) {
            SCOPED_TRACE(std::string{file} + " as " + std::string{thing.kind} + " after " +
                         std::get<std::string>(keys.front()));
            const test::StandIn stand_in{thing, std::string{file}};
            chemical = benzene;
            const auto told = run(keys);
            EXPECT_TRUE(told.showed("There are no available files\n" + std::string{file} +
                                    std::string{thing.said} + "\nPress ENTER to continue"))
                << text_of(told.screen());
            EXPECT_EQ(told.beeps, 1);
            // Plays the same keys again with ENTER behind them, since the run above ended while
            // the message was still up.
            const auto after = run(keys + Inputs{enter});
            EXPECT_THAT(after.row(8), HasSubstr("MAIN MENU"));
            EXPECT_TRUE(after.still_waiting());
            EXPECT_EQ(chemical.chemical_name, "Benzene");
        }
    }
}

// The handler's own words for it stand, after the cause, and ENTER tries again.
TEST_F(ChemicalFile, AFileWithoutPermissionIsSaidSoAndReadOnceItMayBe) {
    for (const auto& [file, key] : {std::pair{"CHEM.BRX", "2"}, std::pair{"BRANTIX.HLP", "h"}}) {
        SCOPED_TRACE(file);
        const test::StandIn stand_in{test::file_without_permission, file};
        chemical = benzene;
        const auto told = run({key});
        EXPECT_TRUE(told.showed(std::string{file} + " cannot be read: permission denied\n" +
                                "Disk write protectedPress ENTER when ready"))
            << text_of(told.screen());
        EXPECT_TRUE(told.still_waiting());

        // Grants the permission only after the first attempt has failed, so that ENTER is what
        // makes the program read the file.
        const test::Meanwhile permitted{
            [&] { std::filesystem::permissions(file, std::filesystem::perms::owner_read); }};
        const auto after = run({key, permitted, enter});
        EXPECT_FALSE(after.showed("ERROR NUMBER"));
        EXPECT_TRUE(after.still_waiting());
        EXPECT_EQ(chemical.chemical_name, "Benzene");
    }
}

TEST_F(ChemicalFile, KeepsChemicalsAndGivesThemBack) {
    chemical = benzene;
    run({"6", "n", "6", "y"});
    // Double quotes enclose a name in the file, so those within it are written as single ones. The
    // logarithms left at 0 become 1, while a KH of 0 stays 0 and is not inverted.
    chemical = {.chemical_name = "\"A\", B"};
    run({"6", "y"});
    EXPECT_EQ(sandbox.read("CHEM.BRX"),
              "\"Benzene\",97.72372,81.28305,4.444444,10\r\n\"'A', B\",1,1,0,0\r\n");

    // Record 2 is declined with "n" before record 1 is chosen; "?" is neither yes nor no, and the
    // "y" after it still counts.
    const auto shown = run({"2", "2", "n", "1", "?", "y"});
    EXPECT_TRUE(shown.showed(
        "   2  'A', B                            0.000      0.000   0.000E+00       0"));
    EXPECT_EQ(chemical.chemical_name, "Benzene");
    EXPECT_NEAR(chemical.log_koc, 1.99, 1e-6);
    EXPECT_NEAR(chemical.henry_constant, 0.225, 1e-6);

    run({"2", "2", "e", "2", enter, "y"});
    EXPECT_EQ(chemical.chemical_name, "Benzene");
}

TEST_F(ChemicalFile, TakesNoValueThatItCannotHold) {
    // The file would need 10^50, far above the 3.4e38 or so that a float can hold. The refusal
    // must come before the file is created.
    chemical.log_koc = 50;
    EXPECT_TRUE(run({"6", "y"}).showed("Value out of range"));
    EXPECT_FALSE(sandbox.exists("CHEM.BRX"));
}

TEST_F(ChemicalFile, IsListedInPages) {
    // A page lists 20 compounds, so 21 are the fewest that need a second page.
    sandbox.write("CHEM.BRX", numbered_records(21));
    EXPECT_THAT(run({"2", "p"}).row(1), HasSubstr("Page  1 of  2  listing  21 compounds"));
    // The second "n" has no further page to go to and stays on the last one, just as "p" stays on
    // the first.
    EXPECT_THAT(run({"2", "n", "n"}).row(3), HasSubstr("  21  No 21"));
    for (const char* answer : {"0", "22", "2.5"}) {
        EXPECT_THAT(run({"2", answer}).row(25), HasSubstr("Input out of range")) << answer;
    }
}

TEST_F(ChemicalFile, SaysWhatItCannotList) {
    EXPECT_TRUE(run({"2"}).showed("There are no available files"));
    // An empty file gets a message of its own, different from the one for a file that is not
    // there.
    sandbox.write("CHEM.BRX", "");
    EXPECT_TRUE(run({"2"}).showed("holds no chemicals"));
    // A Koc, a Henry's constant or a half-life below zero cannot be.
    sandbox.write("CHEM.BRX",
                  numbered_records(1) +
                      "\"Short\",1\r\n\"Negative\",-5,1,1,1\r\n"
                      "\"Negative KH\",1,1,-2,1\r\n\"Negative half-life\",1,1,1,-3\r\n" +
                      numbered_records(200));
    const auto shown = run({"2", enter});
    EXPECT_TRUE(shown.showed("4 damaged lines passed over, the first is line 2"));
    EXPECT_EQ(
        differences(shown.screen_with("the rest are not listed"),
                    std::vector<test::Shown>{
                        {2, 1, "CHEM.BRX holds more than 200 chemicals; the rest are not listed"}}),
        "");
    EXPECT_THAT(shown.row(1), HasSubstr("of  10  listing  200 compounds"));
}

TEST_F(ChemicalFile, ReadsLinesOfUpTo512Characters) {
    std::string longest = "\"Long\",1,1,1,1";
    // Blanks pad the record to exactly 512 characters without the line end. The second line has
    // one blank more, and those 513 make it the damaged one.
    longest.resize(512, ' ');
    sandbox.write("CHEM.BRX", longest + "\r\n" + longest + " \r\n");
    const auto shown = run({"2", enter});
    EXPECT_TRUE(shown.showed("CHEM.BRX: 1 damaged line passed over, line 2"));
    EXPECT_TRUE(shown.showed("listing  1 compounds"));
}

TEST_F(ChemicalFile, ARecordThatBrokeOffCostsNoOther) {
    sandbox.write("CHEM.BRX", numbered_records(2) + "\"Broken off\",12");
    chemical = benzene;
    run({"6", "y"});
    const auto shown = run({"2", enter, "3", "y"});
    EXPECT_TRUE(shown.showed("CHEM.BRX: 1 damaged line passed over, line 3"));
    EXPECT_TRUE(shown.showed("listing  3 compounds"));
    EXPECT_EQ(chemical.chemical_name, "Benzene");
}

TEST_F(Help, GoesFromTopicToTopicPastEmptyOnes) {
    // Topics may be empty, and the line after a heading does not appear on row 2. The last entry
    // of the index leads back to the menu, although it carries the same number as the one before
    // it.
    sandbox.write("BRANTIX.HLP",
                  "@One,1\n@Empty,2\n@Leave,2\n\n#NOTE_1\n#END\n#NOTE_1\nskipped\nfirst\n#END\n"
                  "#NOTE_2\n#END\n#NOTE_3,skipped\nsecond\n#END\n");
    EXPECT_EQ(run({"h", "a"}).row(2), "first");
    // The next screen after the first topic is the third, since the second has no text.
    EXPECT_EQ(run({"h", "a", "n"}).row(2), "second");
    EXPECT_EQ(run({"h", "a", "n", "n"}).row(10), repeated(" ", 29) + "LOOKING ..........");
    EXPECT_THAT(run({"h", "b"}).row(12), HasSubstr("or [N] for next help screen?"));
    EXPECT_TRUE(run({"h", enter}).showed("Entry not a menu option"));
    EXPECT_THAT(run({"h", "c"}).row(8), HasSubstr("MAIN MENU"));
}

TEST_F(Help, ADamagedFileIsReportedWithItsLineAndTheMenuComesBack) {
    for (const test::DamagedHelpFile& file : test::damaged_help_files) {
        sandbox.write("BRANTIX.HLP", file.text);
        const test::Transcript waiting = run({"h"});
        EXPECT_TRUE(waiting.still_waiting());
        EXPECT_TRUE(waiting.showed("BRANTIX.HLP" + std::string{file.report} + "\nPress ENTER"))
            << file.damage << text_of(waiting.screen());
        // A single beep shows that the damage is reported once and not again while the program
        // waits.
        EXPECT_EQ(waiting.beeps, 1) << file.damage;
        EXPECT_THAT(run({"h", enter}).row(8), HasSubstr("MAIN MENU")) << file.damage;
    }
}

TEST_F(Help, EveryShippedTopicFitsOnTheScreen) {
    sandbox.write("BRANTIX.HLP", test::shipped_file("BRANTIX.HLP"));
    // Reads the shipped file directly as well, so that the titles expected come from its own
    // index. The last entry is left out because it leaves the help, and the letters run from A in
    // the order of the entries.
    const HelpFile file{InputFile{"BRANTIX.HLP"}};
    for (char letter = 'A'; const HelpEntry& entry : file.index().first(file.index().size() - 1)) {
        EXPECT_EQ(run({"h", std::string{letter++}}).row(2), to_upper(trimmed(entry.title)));
    }
}

}  // namespace
}  // namespace vantorel::partitioning
