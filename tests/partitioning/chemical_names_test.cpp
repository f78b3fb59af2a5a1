// A chemical's name, however long, keeps to its place on every screen, picture and page of
// BRANTIX, and whole in memory and in the chemical file.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "console/text.h"
#include "partitioning/pictures/distribution_charts.h"
#include "partitioning/pictures/ecosystem_font.h"
#include "tests/partitioning/brantix.h"
#include "tests/support/screen_table.h"

namespace vantorel::partitioning {
namespace {

using ChemicalNames = Brantix;

const std::string technical_ddt = "1,1,1-Trichloro-2,2-bis(4-chlorophenyl)ethane, technical grade";

/// 300 characters, with a word longer than a printed line has room for.
std::string three_hundred_characters() {
    std::string name =
        "alpha-[4-(1,1,3,3-tetramethylbutyl)phenyl]-omega-hydroxypoly(oxy-1,2-ethanediyl)"
        " in ";
    while (name.size() < 300) name += technical_ddt + " and ";
    return name.substr(0, 300);
}

const std::string long_names[] = {technical_ddt, three_hundred_characters()};

std::string benzene_record(std::string_view name) {
    return '"' + std::string{name} + "\",97.72372,81.28305,4.444444,10\r\n";
}

/// Where the user types the name.
const std::string typed_name = "<the name>";

Inputs naming(Inputs keys, const std::string& name) {
    for (test::Input& key : keys) {
        if (const auto* text = std::get_if<std::string>(&key); text && *text == typed_name) {
            key = name;
        }
    }
    return keys;
}

/// A place of the name, the keys that lead there from the title screen, and how many characters
/// the things around it leave for the name on its row.
struct NamePlace {
    std::string_view screen;
    Inputs keys;
    std::size_t room;
    int row = 0;  ///< none for the subtitle of a pie chart
    int column = 0;
};

const Inputs new_data_named{"h", "1", "1", "c", typed_name, "100", "5.5", "80.1"};
constexpr std::size_t status_header_room = 51;

const NamePlace name_places[] = {
    {"status header", {"h"}, status_header_room, 1, 30},
    {"file listing", {"h", "2"}, 28, 3, 7},
    {"chosen from the file", {"h", "2", "1"}, 29, 1, 1},
    {"added to the file", {"h", "6", "y"}, 47, 12, 10},
    {"new data", {"h", "1", "1", "c", typed_name, "100"}, 48, 1, 33},
    {"review of new data", new_data_named, 41, 3, 40},
    {"vapour pressure screen", new_data_named + Inputs{"5", "0", "0", "0", "0", "0", "0", "1"}, 67,
     6, 14},
    {"direct edit", Inputs{"h"} + to_retardation_menu + Inputs{"1"}, 45, 7, 36},
    {"half-life from a formula", Inputs{"h"} + to_half_life_menu + Inputs{"3", "1"}, 68, 1, 13},
    {"ecosystem menu", {"h", "5"}, 51, 1, 30},
    {"solute triangle", {"", "5", enter, "3", enter, "g"}, 30, 1, 1},
    {"pie chart", {"", "5", enter, "5", enter}, 14},
};

/// Without trailing blanks.
std::string cells_of(const Screen& screen, int row, int column, std::size_t count) {
    std::string text;
    for (; count > 0 && column <= screen.columns(); --count) {
        text += screen.cell(row, column++).shown();
    }
    return std::string{trimmed_right(text)};
}

/// The vector font's text at the top left of a picture.
std::string subtitle_of(const Screen& screen) {
    for (const Caption& caption : screen.canvas()->captions())
        if (caption.box.top_left.y < 30) return caption.text;
    return {};
}

TEST_F(ChemicalNames, ALongNameShowsWhatFitsAndChangesNothingAroundIt) {
    const auto show = [&](const NamePlace& place, const std::string& name) {
        store = {};
        chemical = benzene;
        chemical.chemical_name = name;
        sandbox.write("CHEM.BRX", benzene_record(name));
        return start(naming(place.keys, name));
    };
    for (const NamePlace& place : name_places) {
        for (const std::string& name : long_names) {
            SCOPED_TRACE(std::string{place.screen} + ", " + std::to_string(name.size()));
            const test::Transcript whole = show(place, name);
            // In the font's capitals after the ecosystem examination.
            const std::string shown{
                trimmed_right(std::string_view{chemical.chemical_name}.substr(0, place.room))};
            const Screen& screen = whole.screen();
            // The name fills its room, and the cell behind it holds nothing of it.
            EXPECT_EQ(place.row ? cells_of(screen, place.row, place.column, place.room + 1)
                                : subtitle_of(screen),
                      shown);
            // The same as for a name that just fills the widest room on the screen.
            const std::size_t widest_room = std::max(place.room, status_header_room);
            EXPECT_TRUE(screen.looks_like(show(place, name.substr(0, widest_room)).screen()))
                << test::text_of(screen);
        }
    }
}

/// With a pixel more on each side.
PixelBox around(PixelBox box) {
    const auto [left, top] = box.top_left;
    const auto [right, bottom] = box.bottom_right;
    return {{left - 1, top - 1}, {right + 1, bottom + 1}};
}

int inked_pixels(const Canvas& canvas, PixelBox box) {
    int count = 0;
    for (int y = box.top_left.y; y <= box.bottom_right.y; ++y)
        for (int x = box.top_left.x; x <= box.bottom_right.x; ++x)
            if (canvas.bounds().contains({x, y}) && canvas.ink_at({x, y}) != 0) ++count;
    return count;
}

TEST_F(ChemicalNames, APieChartsSubtitleStopsShortOfThePie) {
    // Half the solute in the first slice, which then bulges up and to the left.
    EcosystemModel model;
    model.landscape.water.solute_percent = 50;
    model.mini.terrestrial.water.solute_percent = 50;
    model.mini.pond.water.solute_percent = 50;
    const auto chart = [&](int number, std::string_view name) {
        const auto program = [&](Console& console) { draw_pie_charts(console, model, name); };
        return test::run_dialogue(program, Inputs(number - 1, enter)).screen();
    };
    for (const std::string& name : long_names) {
        const std::string font_name = filter_name_for_font(name);
        for (int number = 2; number <= 4; ++number) {
            SCOPED_TRACE(number);
            const Screen named = chart(number, font_name);
            const Screen unnamed = chart(number, "");
            const Caption& subtitle = named.canvas()->captions().front();
            EXPECT_EQ(subtitle.text, font_name.substr(0, 14));
            // Nothing but the point that the subtitle is drawn from.
            EXPECT_EQ(inked_pixels(*unnamed.canvas(), around(subtitle.box)), 1);
            EXPECT_EQ(unnamed.canvas()->ink_at({10, 20}), 3);
        }
    }
}

/// A page from the line of the name on.
struct PrintedName {
    std::vector<std::string> lines;  ///< that hold the name
    std::vector<std::string> rest;

    /// Without the blanks, which may fall at the ends of lines.
    std::string name(std::size_t column) const {
        std::string name;
        for (const std::string& line : lines) name += line.substr(column - 1);
        std::erase(name, ' ');
        return name;
    }

    std::size_t widest() const { return std::ranges::max(lines, {}, &std::string::size).size(); }
};

/// The name goes on in its column on the lines below.
PrintedName split_off_name(const std::vector<std::string>& page, std::size_t name_line,
                           std::size_t name_column) {
    const auto first = page.begin() + static_cast<std::ptrdiff_t>(name_line);
    const auto end = std::find_if(first + 1, page.end(), [&](const std::string& line) {
        return line.find_first_not_of(' ') != name_column - 1;
    });
    return {{first, end}, {end, page.end()}};
}

TEST_F(ChemicalNames, APrintedReportHoldsTheWholeNameWithinThePage) {
    const struct {
        std::string_view report;
        Inputs keys;
        std::size_t name_line;  ///< counted from 0
        std::size_t name_column;
        std::vector<std::string> ddt_lines;
    } reports[] = {
        {"properties",
         {"1", "3", "100", "8"},
         0,
         30,
         {"                             1,1,1-Trichloro-2,2-bis(4-chlorophenyl)ethane,",
          "                             technical grade"}},
        {"ecosystem",
         {"5", "4"},
         15,
         19,
         {"CHEMICAL DATA FOR 1,1,1-TRICHLORO-2,2-BIS-4-CHLOROPHENYL-ETHANE, TECHNICAL GRADE"}},
    };
    const auto print = [&](const Inputs& keys, const std::string& name) {
        std::filesystem::remove("PRINTER.TXT");
        store = {};
        chemical = benzene;
        chemical.chemical_name = name;
        run(keys);
        return test::lines_of(sandbox.printed());
    };
    for (const auto& [report, keys, line, column, ddt_lines] : reports) {
        SCOPED_TRACE(report);
        const auto short_name = split_off_name(print(keys, "Benzene"), line, column);
        const auto ddt = split_off_name(print(keys, technical_ddt), line, column);
        EXPECT_EQ(ddt.lines, ddt_lines);
        EXPECT_EQ(ddt.rest, short_name.rest);

        const auto longest = split_off_name(print(keys, long_names[1]), line, column);
        EXPECT_EQ(longest.rest, short_name.rest);
        EXPECT_EQ(longest.lines.front().substr(0, column - 1),
                  short_name.lines.front().substr(0, column - 1));
        std::string kept = chemical.chemical_name;
        std::erase(kept, ' ');
        EXPECT_EQ(longest.name(column), kept);
        EXPECT_LE(longest.widest(), 80U);
    }
}

TEST_F(ChemicalNames, TheFileKeepsTheWholeName) {
    for (const std::string& name : long_names) {
        std::filesystem::remove("CHEM.BRX");
        store = {};
        chemical = benzene;
        chemical.chemical_name = name;
        run({"6", "y"});
        EXPECT_EQ(sandbox.read("CHEM.BRX"), benzene_record(name));
        store = {};
        run({"2", "1", "y"});
        EXPECT_EQ(chemical.chemical_name, name);
    }
}

}  // namespace
}  // namespace vantorel::partitioning
