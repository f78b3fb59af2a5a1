/*
 * Feeds the program random keys and damaged files and asks only for what must hold in any case: it
 * ends or waits in an orderly way, shows finite numbers, and writes records of the right shape.
 * Each test repeats this for a range of seeds and keeps one sandbox throughout, so files from one
 * seed are still there for the next unless the test replaces or removes them. The fixture supplies
 * the sample file and the check on KELDRIX.DAT.
 */
#include "console/text.h"
#include "speciation_input/screens/engine_run.h"
#include "tests/speciation_input/kldxinpt_test.h"
#include "tests/support/fuzzing.h"

namespace vantorel::speciation_input {
namespace {

class Robustness : public Kldxinpt {
protected:
    /// Whatever went in, KELDRIX gets whole records with each number in its columns.
    void expect_sound_input_file() const {
        // Line numbers within a record, counted from 1, and their exact lengths. A number that
        // outgrew its columns would make its line longer.
        constexpr std::pair<std::size_t, std::size_t> line_lengths[] = {
            {1, 4}, {5, 54}, {7, 33}, {9, 62}, {11, 72}, {13, 72}, {15, 60}, {17, 21}, {30, 21}};
        const auto lines = sandbox.lines("KELDRIX.DAT");
        // A file without lines passes, as nothing may have been converted. The assertion leaves
        // this function when a record is cut short, which keeps the indexes below inside the list.
        ASSERT_EQ(lines.size() % 39, 0U);
        for (std::size_t start = 0; start < lines.size(); start += 39) {
            for (const auto& [number, length] : line_lengths) {
                const std::string& line = lines[start + number - 1];
                EXPECT_EQ(line.size(), length) << line;
                EXPECT_FALSE(test::holds_non_finite(line)) << line;
            }
        }
    }

    // The brine is close to the largest float, about 3.4e38, so turning its mmol/L of calcium into
    // mg/L goes beyond what a float can hold.
    const std::string wells = record_line("Well", 62.7f) +
                              record_line("Brine", 3e38f, UnitCode::mmol_l) +
                              record_line("Rain", 0.002f, UnitCode::meq_l);
};

Inputs random_numbers(Random& random, int count) {
    Inputs numbers;
    for (int i = 0; i < count; ++i) numbers.emplace_back(test::random_number(random));
    return numbers;
}

TEST_F(Robustness, RandomKeys) {
    sandbox.write("WELLS.H2O", wells);
    test::for_each_seed(40, [&](Random& random) {
        const Inputs majors = Inputs{"2", "Typed", "4"} + random_numbers(random, 24);
        // The order matters: the first four phrases can start at the menu and are the ones an
        // opening is drawn from. The others answer questions further in, and all eight may turn up
        // among the random keys that follow.
        const Inputs phrases[] = {
            majors,
            majors + Inputs{"N"} + random_numbers(random, 22) + Inputs{"N", "2", "1.1", enter, "N"},
            {"3", "Y", "WELLS"},
            {"3", "N", "WELLS"},
            {"Y", "5", test::random_number(random)},
            {"S", "1", "", enter},
            {"N"},
            {"S"}};
        const Inputs& opening = phrases[random.below(4)];
        test::expect_only_finite_numbers(
            run_kldxinpt(opening + test::random_inputs(random, 30, phrases)));
        expect_sound_input_file();
    });
}

TEST_F(Robustness, DamagedSampleAndInputFiles) {
    test::for_each_seed(60, [&](Random& random) {
        sandbox.write("KELDRIX.DAT", test::damaged("****\r\nWell\r\n", random));
        // The menu reads this file for the title of the first sample, and must still come up when
        // that is damaged.
        EXPECT_THAT(run_kldxinpt({}).text(), HasSubstr("Enter option"));
        // Without this the check below could meet the damaged file itself when the conversion
        // finds no samples and writes nothing.
        std::filesystem::remove("KELDRIX.DAT");

        sandbox.write("WELLS.H2O", test::damaged(wells, random));
        // The ENTER is for a notice about damaged records, and the 4 leaves the menu.
        EXPECT_EQ(run_kldxinpt({"3", "N", "WELLS", enter, "4"}).exit_status, 0);
        expect_sound_input_file();
    });
}

TEST_F(Robustness, DamagedResultFile) {
    const std::string pages = repeated("1Title\r\n\r\n pH 7.25\r\n0Calcite -0.12\r\n", 5);
    test::for_each_seed(100, [&](Random& random) {
        sandbox.write("KELDRIX.OUT", test::damaged(pages, random));
        // Two endings are right: the full bar with Done, or the alert for an empty file, which
        // damage can also bring about. The ENTER is there for the alert.
        EXPECT_THAT(test::run_dialogue(convert_out_to_prn, {enter}).text(),
                    testing::ContainsRegex(R"(\[[. ]{10}\] Done|EMPTY KELDRIX.OUT)"));
    });
}

}  // namespace
}  // namespace vantorel::speciation_input
