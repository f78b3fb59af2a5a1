/*
 * Feeds QUORINE random keys, extreme numbers and damaged sample and help files, and expects
 * neither a failing exit nor a number that is not finite. The loop body of a test writes its files
 * into the sandbox from a random generator, runs the program on a list of keys and hands the
 * transcript to `expect_no_harm`. The help file test expects instead that the program still waits
 * for a key.
 */
#include "tests/evaluation/quorine.h"
#include "tests/support/fuzzing.h"

namespace vantorel::test {
namespace {

class Robustness : public Quorine {
protected:
    // `files` names what the run may have written; they are searched for non-finite numbers as the
    // transcript is.
    void expect_no_harm(const Transcript& run, std::initializer_list<const char*> files = {}) {
        EXPECT_NE(run.exit_status, ProgramExit::failure) << run.text();
        expect_only_finite_numbers(run);
        for (const char* file : files) {
            EXPECT_FALSE(holds_non_finite(sandbox.read(file))) << file;
            // Removed so that the next seed judges what its own run wrote.
            std::filesystem::remove(file);
        }
    }

    /// With any numbers that the review screen and a file let in.
    static SampleRecord wild_record(Random& random) {
        SampleRecord record =
            sample({}, UnitCode{1 + random.below(4)}, "W" + random_number(random));
        // Between 0 and 29 values are set, so a record may also stay nearly empty.
        for (int count = random.below(30); count > 0; --count) {
            // The same parameter can be drawn twice; the later number then replaces the earlier
            // one.
            evaluation::parameter_value(record, 1 + random.below(evaluation::parameter_count)) =
                leading_number(random_number(random));
        }
        return record;
    }

    const std::string waters = shipped_file("examples/WATERS.H2O");
};

TEST_F(Robustness, RandomKeysBreakNothing) {
    sandbox.write("QUORINE.HLP", shipped_file("QUORINE.HLP"));
    // Random keys may have left the program deep in a dialog, so the phrases with a menu number
    // press ENTER four times first.
    const Inputs back_out(4, enter);
    const Inputs phrases[] = {
        back_out + Inputs{"5", "3"},
        back_out + Inputs{"5", "2"},
        back_out + Inputs{"8", "1"},
        back_out + Inputs{"8", "2"},
        back_out + Inputs{"4", enter, enter, "G"},
        back_out + Inputs{"7", "2", enter, "waters", enter},
        back_out + Inputs{"7", "3"},
        back_out + Inputs{"1", "N", "2", enter, "waters", enter},
        back_out + save_to("out"),
        back_out + Inputs{"10"},
        back_out + Inputs{"11"},
        {"H"},
        {"F"},
        {"D"},
        {"Q"},
        {"E"},
        {"A"},
        {"9"},
    };
    for_each_seed(25, [&](Random& random) {
        sandbox.write("WATERS.H2O", waters);
        // The first key answers the title: half of the draws enter the hidden mode there, the
        // others just go on.
        Inputs keys{random.below(2) == 0 ? "4-62" : ""};
        for (int count = random.below(5); count > 0; --count)
            keys = keys + kept_in_memory(wild_record(random));
        const char* const switches[] = {"", "/E", "/M", "/H"};
        expect_no_harm(start(keys + random_inputs(random, 80, phrases), switches[random.below(4)]),
                       {"PRINTER.TXT", "OUT.H2O", "WATERS.CHK", "WATERS.PRN"});
    });
}

TEST_F(Robustness, WildNumbersNeverShowAsInfinite) {
    const Inputs every_result{"2",   enter, "A",   enter, "3", enter, enter, "4",
                              enter, enter, enter, "6",   "8", "2",   "2"};
    for_each_seed(40, [&](Random& random) {
        sandbox.write("WILD.H2O", lines_of({wild_record(random)}));
        // A first run on these keys finds out whether the density settles, since the keys that
        // follow would otherwise be one question off.
        const Inputs loaded = Inputs{"4-62"} + input_file("wild") + Inputs{"3"};
        // A density that does not settle takes one more ENTER.
        const Inputs taken = start(loaded).showed("not settle") ? loaded + Inputs{enter} : loaded;
        const Transcript run =
            start(taken + every_result +
                  Inputs{random_number(random), "0", enter, enter, "8", "3", enter});
        expect_no_harm(run, {"WILD.PRN", "PRINTER.TXT"});
    });
}

TEST_F(Robustness, DamagedSampleFilesBreakNothing) {
    const Inputs uses[] = {input_file("bad") + Inputs{"1", "n", "n", "y", enter, enter},
                           input_file("bad") + Inputs{"2", enter},
                           input_file("bad") + Inputs{"3", enter},
                           {"7", "2", enter, "bad", enter, "1", "y", enter, 'p', ' '}};
    for_each_seed(60, [&](Random& random) {
        // The undamaged text stays in `waters`, so damage does not add up over the seeds.
        sandbox.write("BAD.H2O", damaged(waters, random));
        expect_no_harm(run_quorine(uses[random.below(4)]), {"BAD.CHK", "BAD.PRN"});
    });
}

TEST_F(Robustness, DamagedHelpFilesBreakNothing) {
    const std::string help = shipped_file("QUORINE.HLP");
    for_each_seed(60, [&](Random& random) {
        sandbox.write("QUORINE.HLP", damaged(help, random));
        // One letter from A to Z, whether or not the damaged menu still offers it.
        const std::string letter(1, static_cast<char>('A' + random.below(26)));
        EXPECT_TRUE(run_quorine({"h", letter, "n", "n", enter}).still_waiting());
    });
}

}  // namespace
}  // namespace vantorel::test
