#include "tests/partitioning/brantix.h"
#include "tests/support/fuzzing.h"

namespace vantorel::partitioning {
namespace {

using Fuzzing = Brantix;

/// Now and then, an answer gives way to any number.
Inputs with_wild_numbers(Inputs inputs, Random& random) {
    for (test::Input& input : inputs) {
        if (random.below(12) == 0) input = test::random_number(random);
    }
    return inputs;
}

TEST_F(Fuzzing, RandomKeysBreakNothing) {
    const Inputs field_data{"10", "100", "1990", "3", "1", "5", "100", "1991", "3", "31"};
    const Inputs phrases[] = {
        {"y"},
        {"n"},
        {"p"},
        {"g"},
        {"c"},
        {"d"},
        {"h"},
        {enter},
        {escape, 'm'},
        {escape, 'f'},
        {'*', "5"},
        {'b', "30", "14"},
        {'t', "1", "15", "14"},
        {'a', "30", "16", "-4"},
        aquifer_entry,
        source_entry,
        field_data,
    };
    const Inputs new_data_with_graphics =
        Inputs{"1", enter} + Inputs{new_data.begin() + 1, new_data.end()};
    const Inputs openings[] = {
        Inputs{"h"} + new_data + Inputs{"7", enter, enter, enter, "8"},
        Inputs{""} + new_data_with_graphics + Inputs{"2", "4", "3", "2"},
        Inputs{"h"} + to_retardation_menu +
            Inputs{"2", ".3", "0", "1", "1", "3", "5", "3", "10", "6", "y"},
        Inputs{"h"} + to_skeleton_menu + Inputs{"2"},
        Inputs{"h", "3", enter, "3", "1", "6", "12", "0", "0", "0", "6", "0", "0", "0", "n", ".5",
               "5", enter, "4"} +
            field_data,
        Inputs{"h", "3", enter, "5", "2"} + aquifer_entry + Inputs{"n"} + source_entry +
            Inputs{"5", "100", "0", "300", "1"},
        Inputs{"e", "4", enter} + to_plume_time + Inputs{"900", "p", "5", "0", "2000"},
        {"",  "5", enter, "1", "1000", "100", "30",  "2", "5",   "10",
         "4", "1", "7",   "2", "4",    "3",   enter, "g", enter, "5"},
    };
    test::for_each_seed(200, [&](Random& random) {
        store = {.current_chemical = {2, 2, 0.2F, 10}};
        const Inputs& opening = openings[random.below(std::size(openings))];
        test::expect_only_finite_numbers(
            start(with_wild_numbers(opening, random) + test::random_inputs(random, 60, phrases)));
        EXPECT_FALSE(test::holds_non_finite(sandbox.printed() + sandbox.read("CHEM.BRX")));
        sandbox.write("PRINTER.TXT", "");
        sandbox.write("CHEM.BRX", "");
    });
}

TEST_F(Fuzzing, ADamagedChemicalFileBreaksNothing) {
    const std::string whole = test::shipped_file("examples/CHEM.BRX");
    test::for_each_seed(200, [&](Random& random) {
        sandbox.write("CHEM.BRX", test::damaged(whole, random));
        const std::string number = std::to_string(1 + random.below(12));
        // The first answer is taken by a report of damage, or else turns no page.
        test::expect_only_finite_numbers(
            run({"2", "p", number, "y", "6", "y", enter, "5", "3", enter}));
    });
}

TEST_F(Fuzzing, ADamagedHelpFileBreaksNothing) {
    const std::string whole = test::shipped_file("BRANTIX.HLP");
    test::for_each_seed(200, [&](Random& random) {
        sandbox.write("BRANTIX.HLP", test::damaged(whole, random));
        const std::string letter{static_cast<char>('A' + random.below(16))};
        EXPECT_TRUE(run({"h", letter, "n", "n", enter, "a"}).still_waiting());
    });
}

}  // namespace
}  // namespace vantorel::partitioning
