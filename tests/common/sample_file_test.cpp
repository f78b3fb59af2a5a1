/*
 * Sample files are tested through a write and a read of the same record, through lines with one
 * known fault each, and through random damage. A good line is a name and 30 numbers, and
 * line_for() builds it, with another count where a fault is wanted. SampleReader passes over what
 * it cannot use and keeps a tally, so the tests read to the end before they take the report.
 */
#include "common/sample_file.h"

#include <gmock/gmock.h>

#include "console/text.h"
#include "tests/support/fuzzing.h"
#include "tests/support/sandbox.h"

namespace vantorel::test {
namespace {

std::string line_for(const std::string& name, int numbers = 30) {
    return name + repeated(", 1.5 ", numbers) + "\r\n";
}

TEST(SampleFile, WritesARecordThatReadsBack) {
    Sandbox sandbox;
    // A double quote inside the name would end the quoted field early, so it is written as a
    // single one; the comma may stay.
    SampleRecord record{.designation = "Well \"A\", 1"};
    record.properties[Property::ph] = 7.2f;
    record.concentrations[Constituent::Na] = -0.05f;
    StringWriter out;
    write_sample_record(out, record);
    // The numbers add up to 1 + 1 + 8 + 1 + 19 = 30. A negative one has its sign where others have
    // a blank, and no zero stands before the decimal point.
    EXPECT_EQ(out.text(), "\"Well 'A', 1\", 0 , 7.2 " + repeated(", 0 ", 8) + ",-.05 " +
                              repeated(", 0 ", 19) + "\r\n");

    sandbox.write("A.H2O", out.text());
    // The quotes do not come back as they were, so the expected name is changed before comparing.
    record.designation = "Well 'A', 1";
    EXPECT_EQ(SampleReader{"A.H2O"}.read_sample_record(), record);

    // A field left empty inside the line is nothing, as a 0 would be.
    sandbox.write("B.H2O", "\"Blank\"," + repeated(" ,", 29) + " 7.2\r\n");
    const auto blank = SampleReader{"B.H2O"}.read_sample_record();
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank->properties[Property::temperature], 0);
    EXPECT_EQ(blank->concentrations[Constituent::Na], 0);
}

TEST(SampleFile, PassesOverDamagedLinesAndReportsThemOnce) {
    Sandbox sandbox;
    sandbox.write("A.H2O", line_for("\"first\"") + " \r\n" + line_for("\"short\"", 29) +
                               line_for("\"long\"", 31) + line_for("\"open") +
                               line_for("\"text\", nan", 29) + line_for("unquoted") + "\"cut\"" +
                               repeated(", 1 ", 29) + ",");
    // The name in small letters must find A.H2O, and the report gives it in capitals.
    SampleReader reader{"a.h2o"};
    std::vector<std::string> names;
    while (const auto record = reader.read_sample_record()) names.push_back(record->designation);
    EXPECT_THAT(names, ::testing::ElementsAre("first", "unquoted"));
    EXPECT_EQ(reader.take_damage_report(),
              "A.H2O: 5 damaged lines passed over, the first is line 3");
    // Taking the report empties it.
    EXPECT_EQ(reader.take_damage_report(), std::nullopt);
}

TEST(SampleFile, ReadsLinesOfUpTo1024Characters) {
    Sandbox sandbox;
    const auto padded_to = [](std::size_t length) {
        std::string line = line_for("\"padded\"");
        // Blanks go in before the line end, which does not count towards the length. The bare line
        // has 8 + 30 * 6 = 188 characters, so a length of 1024 takes 836 blanks; the unsigned
        // subtraction needs a length of at least 188.
        return line.insert(line.size() - 2, length - (line.size() - 2), ' ');
    };
    sandbox.write("A.H2O", padded_to(1024) + padded_to(1025));
    SampleReader reader{"A.H2O"};
    EXPECT_EQ(reader.read_sample_record()->designation, "padded");
    EXPECT_FALSE(reader.read_sample_record());
    EXPECT_EQ(reader.take_damage_report(), "A.H2O: 1 damaged line passed over, line 2");
}

TEST(SampleFile, WhateverIsReadFromADamagedFileCanBeSavedAgain) {
    Sandbox sandbox;
    for_each_seed(300, [&](Random& random) {
        // Damage may leave any number of the three lines readable, even none. The test asks of
        // each record that was accepted that its written form is accepted too, not that the two
        // are equal.
        sandbox.write("A.H2O", damaged(repeated(line_for("\"well\""), 3), random));
        SampleReader reader{"A.H2O"};
        while (const auto record = reader.read_sample_record()) {
            StringWriter out;
            write_sample_record(out, *record);
            sandbox.write("B.H2O", out.text());
            EXPECT_TRUE(SampleReader{"B.H2O"}.read_sample_record()) << out.text();
        }
    });
}

}  // namespace
}  // namespace vantorel::test
