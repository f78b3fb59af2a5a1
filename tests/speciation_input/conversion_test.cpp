/*
 * Takes menu option 3 from typed keys to stored results. The tests write *.H2O files into the
 * sandbox, feed a scripted dialogue to the program, and then look at both ends of the conversion:
 * the records in KELDRIX.DAT, read with input_line, and the results copied to a .KLD file. The
 * engine script writes the same short text whatever it is given, so the .KLD files prove that the
 * copy was made, while the samples themselves are checked in KELDRIX.DAT.
 */
#include "tests/speciation_input/kldxinpt_test.h"
#include "tests/support/not_files.h"

namespace vantorel::speciation_input {
namespace {

using FileConversion = Kldxinpt;

TEST_F(FileConversion, StoresTheResultsBesideTheSampleFile) {
    std::filesystem::create_directory("b");
    // This variable makes the folder b stand for drive B, so b:lakes leads to b/LAKES.H2O. Names
    // typed in lower case find the files in upper case.
    sandbox.set("VANTOREL_DRIVE_B", (sandbox.folder() / "b").string());
    sandbox.write("WELLS.H2O", record_line("A", 1));
    sandbox.write("b/LAKES.H2O", record_line("B", 2, UnitCode::meq_l) + record_line("C", 3));

    const auto run = run_kldxinpt({"3", "n", "wells", "3", "", "b:lakes"});
    EXPECT_TRUE(run.showed("WELLS"));
    EXPECT_EQ(sandbox.read("WELLS.KLD"), new_results);
    EXPECT_EQ(sandbox.read("b/LAKES.KLD"), new_results);
    // The second conversion replaces the input of the first. LAKES holds two samples of 39 lines;
    // with WELLS still in front there would be 117 lines.
    EXPECT_EQ(sandbox.lines("KELDRIX.DAT").size(), 2 * 39U);
    EXPECT_THAT(input_line(1, 7), StartsWith("MQ/L"));
    EXPECT_EQ(input_line(2, 2), "C");
}

// The results stay in KELDRIX.PRN, and what stands in the copy's place stays as it is.
TEST_F(FileConversion, ACopyTargetThatIsNoFileIsSaidForWhatItIs) {
    sandbox.write("WELLS.H2O", record_line("A", 1));
    for (const test::NotAFile& thing : test::not_written_files) {
        SCOPED_TRACE(thing.kind);
        const test::StandIn stand_in{thing, "WELLS.KLD"};
        const auto run = run_kldxinpt({"3", "n", "wells"});
        EXPECT_TRUE(run.showed("WELLS.KLD" + std::string{thing.said})) << run.text();
        EXPECT_TRUE(run.showed("Press ENTER to continue"));
        EXPECT_EQ(sandbox.read("KELDRIX.PRN"), new_results);
        EXPECT_TRUE(stand_in.is_as_it_was());
        // No ENTER follows the file name, so the run ends while the notice still waits for its
        // key.
        EXPECT_TRUE(run.still_waiting());
    }
}

TEST_F(FileConversion, AnEditStaysWithItsSample) {
    sandbox.write("WELLS.H2O", record_line("Mine", 2, UnitCode::mmol_l) + record_line("Well", 3));
    const auto run = run_kldxinpt(
        {"3", "y", "WELLS", "y", "7", "8", "n", "y", "14", ".05", "y", "23", "n", "s"});

    const Screen& traces = run.screen_with("Humate");
    EXPECT_EQ(traces.row_text(1), "Mine");
    EXPECT_EQ(traces.row_text(3),
              " 2       Fe+3       0                   14       Pb         .05");
    // The table puts items 12 apart side by side, as 2 and 14 are. Nothing stands beside 11
    // because there are only 22 trace elements, so the 23 typed above names none.
    EXPECT_EQ(traces.row_text(12), " 11      Cu         0");
    EXPECT_EQ(traces.row_text(14), "Values are in mg/L, converted from mmol/L");

    EXPECT_EQ(input_line(1, 5), "  25.000    7.000    9.999    0.000    8.000        0 ");
    EXPECT_EQ(input_line(1, 30), "CUN  182    0.0500000");
    EXPECT_EQ(input_line(2, 5), "  25.000    7.000    9.999    0.000    0.000        0 ");
    EXPECT_EQ(input_line(2, 30), "CUN  182    0.0000000");
}

TEST_F(FileConversion, WithoutSampleFilesTheOptionIsGreyUntilOneIsFound) {
    const Inputs search{"3", "N", enter};
    const auto run = run_kldxinpt(search);
    EXPECT_TRUE(run.showed("There are no *.H2O files"));
    EXPECT_EQ(run.row(4), "3. Convert [QUORINE]  *.H2O file- not an option");

    // The file appears between two searches in one run: the first greys the option, the second
    // finds the file and brings it back. An empty file is enough, since the search goes by name.
    const test::Meanwhile save{[&] { sandbox.write("WELLS.H2O", ""); }};
    EXPECT_EQ(run_kldxinpt(search + Inputs{save} + search).row(4),
              "3. Convert [QUORINE]  *.H2O file");
}

TEST_F(FileConversion, OnlyTheBaseNameOfAnExistingFileIsTaken) {
    std::filesystem::create_directory("SUB");
    for (const char* name : {"WELLS.H2O", "SUB/WELLS.H2O"})
        sandbox.write(name, record_line("A", 1));
    // The files written above exist, so a name such as WELLS.H2O or SUB/WELLS is refused for its
    // form and not because nothing is there.
    for (const char* name : {"LAKES", "WELLS.H2O", "SUB/WELLS", "SUB\\WELLS", "./WELLS", "W*",
                             "A:", "Z:WELLS", "WELLS; touch X"}) {
        EXPECT_THAT(run_kldxinpt({"3", "N", name}).text(),
                    HasSubstr("Bad file name\nEnter file name for comversion"))
            << name;
    }
    EXPECT_FALSE(sandbox.exists("KELDRIX.DAT"));
}

TEST_F(FileConversion, DamagedRecordsArePassedOverAndReported) {
    // The middle line breaks off after three fields. It is reported by its line number, 2, and the
    // samples on either side of it are still converted.
    sandbox.write("WELLS.H2O", record_line("A", 1) + "\"Cut\", 1 , 2\r\n" + record_line("C", 3));
    const auto run = run_kldxinpt({"3", "N", "WELLS", enter});
    const Screen& report = run.screen_with("damaged");
    EXPECT_THAT(
        test::text_of(report),
        testing::ContainsRegex("Samples in file are:\n\nA\nC\nWELLS.H2O: [^\n]*line 2[^\n]*\n"
                               "Press ENTER to continue\n"));
    // Each sample is named as it is converted.
    ASSERT_FALSE(run.progress.empty());
    EXPECT_THAT(test::text_of(run.progress.front()), HasSubstr("Samples in file are:\n\nA\n\n"));
    // C moves up to second place, so the damaged record leaves no gap in the input file.
    EXPECT_EQ(input_line(2, 2), "C");
    EXPECT_EQ(sandbox.read("WELLS.KLD"), new_results);
}

TEST_F(FileConversion, AFileWithoutSamplesRunsNothing) {
    // The earlier input must outlast a conversion that yields nothing. The engine script would
    // write KELDRIX.OUT if it were started, so the absence of that file shows that it was not.
    sandbox.write("KELDRIX.DAT", "****\r\nKept\r\n");
    for (const char* contents : {"", "not a record\r\n"}) {
        sandbox.write("WELLS.H2O", contents);
        const auto run = run_kldxinpt({"3", "N", "WELLS", enter});
        EXPECT_TRUE(run.showed("There are no samples in WELLS.H2O"));
        EXPECT_EQ(run.row(1), "First sample in KELDRIX.DAT file is Kept");
        EXPECT_FALSE(sandbox.exists("KELDRIX.OUT"));
    }
}

}  // namespace
}  // namespace vantorel::speciation_input
