/*
 * Checks the layout of a KELDRIX input record from two sides. The first tests write a Sample to
 * memory and compare the text, column by column, with what is expected, for ordinary values and
 * for those too large or too small for the usual number of decimals. The last test hands such
 * records to the keldrix program itself and compares the numbers it echoes with those in the
 * Sample. An error in the columns that the expected text shares with the writer would therefore
 * still show up there.
 */
#include "speciation_input/input_file.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "console/text.h"
#include "tests/support/process.h"
#include "tests/support/sandbox.h"

namespace vantorel::speciation_input {
namespace {

using enum SampleValue;

// Keeps only pieces that end in a carriage return, and takes it off. The empty piece after the
// last line break drops out, and so would a line with a bare line feed, which then shows as a
// count below 39.
std::vector<std::string> record_lines(const Sample& sample) {
    StringWriter out;
    write_speciation_input_record(out, sample);
    std::vector<std::string> lines;
    for (const std::string_view line : split(out.text(), '\n')) {
        if (line.ends_with('\r')) lines.emplace_back(line.substr(0, line.size() - 1));
    }
    return lines;
}

/// Where KELDRIX looks for a value; lines and columns count from 1.
struct Place {
    SampleValue which;
    std::size_t line, column, width;
};

// Writes a sample that holds just this value and cuts out its field. The line must be as long as
// in an empty sample, since a number too wide for its columns would push the fields after it to
// the right.
std::string field_text(const Place& place, float value) {
    Sample sample;
    sample.sample_values[place.which] = value;
    const auto lines = record_lines(sample);
    EXPECT_EQ(lines.size(), 39U);
    EXPECT_EQ(lines[place.line - 1].size(), record_lines({})[place.line - 1].size()) << value;
    return lines[place.line - 1].substr(place.column - 1, place.width);
}

constexpr Place temperature_place{temperature, 5, 1, 8};
constexpr Place eh_place{eh, 5, 19, 8};
constexpr Place oxygen_place{oxygen, 5, 37, 8};
constexpr Place tds_place{tds, 9, 10, 8};
constexpr Place conductivity_place{conductivity, 9, 19, 8};
constexpr Place calcium_place{Ca, 11, 1, 12};
constexpr Place nitrate_place{NO3, 15, 49, 12};
constexpr Place lead_place{Pb, 30, 10, 12};

TEST(InputFile, EveryValueStandsInItsColumns) {
    Sample sample{.sample_title = "Spring, north",
                  .unit = Unit::meq_l,
                  .density = 1.025f,
                  .alkalinity = Alkalinity::total_carbon};
    // Each value is its own number in the enumeration, so two values that change places change the
    // text. Calcium, for one, is 8 and must read 8.00.
    for (const auto which : sample_value_order) {
        sample.sample_values[which] = static_cast<float>(which);
    }
    const std::string blank(80, ' ');
    std::vector<std::string> expected{
        "****",
        "Spring, north",
        blank,
        "|.TEMP.| |..pH..| |..Eh..| |.DOC..| |..DO..| |CORALK|",
        "   3.000    4.000    5.000    6.000    7.000        2 ",
        "|UN||.Density.||PRNT||PNCH||EHOP|",
        "MQ/L    1.02500     0     1     0",
        "|.EMPOX||.ITDS | |.COND.| |.SIGMADO..||.SIGMAEH..||.SIGMAPH..|",
        "       0      2.       1.       0.0000      0.0000      0.0000",
        "|....Ca....||....Mg....||....Na....||.....K....||....Cl....||...SO4....|",
        "        8.00        9.00       10.00       11.00       12.00       13.00",
        "|...HCO3...||..Fe tot..||...H2S....||...CO3....||...SiO2...||...NH4....|",
        "     14.0000     15.0000     16.0000     17.0000     18.0000     19.0000",
        "|..B tot...||...PO4....||....Al....||.....F....||...NO3....|",
        "     20.0000     21.0000     22.0000     23.0000     24.0000",
        blank};
    // The trace values run on from 25 to 46. They all have two digits, so the fixed blanks keep
    // each line at 21 characters; the species numbers are padded to three for the same reason.
    int value = 25;
    for (const std::string_view species :
         split("  7,  8, 48, 80, 87, 89, 94, 96, 97,109,130,145,160,182,202,204,212,249,261,262,"
               "284,285",
               ',')) {
        expected.push_back("CUN  " + std::string{species} + "   " + std::to_string(value++) +
                           ".0000000");
    }
    expected.push_back(blank);
    EXPECT_THAT(record_lines(sample), testing::ElementsAreArray(expected));
}

TEST(InputFile, AValueLeavesItsPictureOnlyIfThatWouldSpoilIt) {
    // The picture is the usual number of decimals for a field. Calcium has two, which is good
    // enough for 62.704 but would turn 1.234 into 1.23. Width counts as well: 1234567 and its
    // point just fill eight columns, while 12345678 has to go to an exponent. Temperature is
    // judged differently from concentrations: 0.0004 may become 0.000.
    const struct {
        Place place;
        float value;
        std::string_view text;
    } cases[] = {
        {calcium_place, 62.704f, "       62.70"},  // 0.006 % off
        {calcium_place, 1.234f, "       1.234"},   // 0.3 % off in the picture
        {calcium_place, 0.002f, "       0.002"},
        {calcium_place, 1e8f, "  100000000."},
        {calcium_place, 2.5e12f, " 2.50000E+12"},
        {lead_place, 1500, "       1500."},
        {lead_place, 4.8e-8f, " 0.000000048"},
        {lead_place, 1.2345e-9f, " 1.234500E-9"},
        {oxygen_place, 0.00025f, " 0.00025"},
        {oxygen_place, 1.2346e-5f, "1.235E-5"},
        {temperature_place, 0.0004f, "   0.000"},
        {temperature_place, 999.9999f, "999.9999"},
        {eh_place, -0.25f, "  -0.250"},
        {eh_place, -150, "   -150."},
        {tds_place, 250.4f, "   250. "},
        {tds_place, 1234567, "1234567."},
        {conductivity_place, 12345678, "1.235E+7"},
    };
    for (const auto& row : cases) EXPECT_EQ(field_text(row.place, row.value), row.text);
}

TEST(InputFile, ConcentrationsOfAnySizeReadBackWithinATenthOfAPercent) {
    for (const Place& place : {calcium_place, nitrate_place, lead_place}) {
        // Steps by a factor of 3.7 through nearly the whole range of a float, so that digits and
        // exponents of many kinds turn up in the 12 columns.
        for (double value = 1e-37; value < 3e38; value *= 3.7) {
            const std::string text = field_text(place, static_cast<float>(value));
            EXPECT_THAT(text, testing::HasSubstr("."));
            // The ratio makes the limit a relative one, the same for 1e-37 as for 1e38. The last
            // digits of 0.001001 leave a little room for the rounding to float.
            EXPECT_NEAR(std::stod(text) / value, 1, 0.001001) << text;
        }
    }
}

/// The numbers that KELDRIX echoes from its input file, by label or by species number.
std::map<std::string, double> values_read_by_keldrix(const test::Sandbox& sandbox) {
    const test::Finished run = test::run_process({"keldrix"});
    EXPECT_NE(run.exit_status, 1) << run.errors;  // values this high may be skipped after the echo
    EXPECT_THAT(run.output, testing::Not(testing::HasSubstr("WARNING")));
    std::map<std::string, double> read;
    for (const std::string& line : sandbox.lines("KELDRIX.OUT")) {
        // The echo of the input ends at this heading, and lines below it could look like echoed
        // values.
        if (line.starts_with("Species")) break;
        const auto label = line.find(" =  ");
        const auto number = line.find("  :   ");
        if (line.size() > 22 && label != std::string::npos) {
            // Labelled lines carry the name from column 23 up to the equals sign, and the size is
            // checked first because substr throws when it starts past the end. Species lines have
            // the three-digit number 6 characters after the start of the mark and the value 15
            // after it. In both cases atof reads the number and ignores what follows.
            read[std::string{trimmed(line.substr(22, label - 22))}] = std::atof(&line[label + 3]);
        } else if (number != std::string::npos) {
            read[std::string{trimmed(line.substr(number + 6, 3))}] = std::atof(&line[number + 15]);
        }
    }
    return read;
}

TEST(InputFile, KeldrixReadsEachValueAsItWasWritten) {
    const test::Sandbox sandbox;
    Sample sample{.sample_title = "Spring", .density = 1.025f, .alkalinity = Alkalinity::corrected};
    // These multiples of 1.25 give every value a number of its own. The assignments below replace
    // some of them with harder cases, so they have to come after the loop.
    for (const auto which : sample_value_order) {
        sample.sample_values[which] = 1.25f * static_cast<float>(which);
    }
    sample.sample_values[temperature] = 14.5f;
    sample.sample_values[ph] = 6.85f;
    sample.sample_values[eh] = -0.215f;
    sample.sample_values[tds] = 250;  // only whole numbers have room
    sample.sample_values[conductivity] = 12345678;
    sample.sample_values[Pb] = 1.2345e-5f;
    sample.sample_values[NO3] = 0.0004567f;
    const std::pair<std::string, SampleValue> labelled[] = {
        {"TEMP", temperature},  {"PH", ph},      {"EHM", eh},
        {"DOC", doc},           {"DOX", oxygen}, {"ITDS", tds},
        {"COND", conductivity},
    };
    // KELDRIX's species numbers of the values of lines 11 to 15, and of the trace lines.
    constexpr int species[] = {0,   1,   2,   3,   4,   5,   6,   16,  13,  17,  34,  38,  86,
                               44,  50,  61,  84,  7,   8,   48,  80,  87,  89,  94,  96,  97,
                               109, 130, 145, 160, 182, 202, 204, 212, 249, 261, 262, 284, 285};
    // Seven values are echoed by label and the other 39 by species number. A value added to the
    // enumeration stops the build here until it gets an entry in one of the lists.
    static_assert(std::size(species) == sample_value_count - 7);

    for (const auto unit : {Unit::mg_l, Unit::ppm, Unit::meq_l, Unit::molality}) {
        sample.unit = unit;
        StringWriter file;
        write_speciation_input_record(file, sample);
        // Each of the four units gets a run of its own, and none of them should find the tables of
        // the one before.
        std::filesystem::remove("TABLES.OUT");
        sandbox.write("KELDRIX.DAT", file.text());
        // The map is not const because looking up a label adds it. A label that was not echoed
        // reads as 0, which fails against any expected value that is not close to 0.
        auto read = values_read_by_keldrix(sandbox);

        for (const auto& [label, which] : labelled) {
            EXPECT_NEAR(read[label], sample.sample_values[which],
                        std::abs(sample.sample_values[which]) * 0.001)
                << label;
        }
        EXPECT_EQ(read["CORALK"], 1);
        // Both sides are the double nearest to 1.025, one parsed from text. The float 1.025f in
        // the sample is a slightly different number and would not compare equal.
        EXPECT_EQ(read["DENS"], 1.025);
        EXPECT_EQ(read["PRNT"] + read["EHOPT"] + read["EMPOX"] + read["SIGMPH"], 0);
        EXPECT_EQ(read["PUNCH"], 1);
        for (std::size_t i = 0; i < std::size(species); ++i) {
            // The species follow the seven labelled values in the same order, so species[0]
            // belongs to sample_value_order[7].
            const float written = sample.sample_values[sample_value_order[i + 7]];
            // The fixed part matters only for tiny values: for lead, 0.1 % of 1.2345e-5 is about
            // 1.2e-8, and 5e-9 is added to that.
            EXPECT_NEAR(read[std::to_string(species[i])], written, written * 0.001 + 5e-9)
                << species[i];
        }
    }
}

}  // namespace
}  // namespace vantorel::speciation_input
