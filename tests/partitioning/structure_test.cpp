/*
 * Tests an editor that builds a molecule from numbered pieces on a lettered grid and works out a
 * connectivity index and a Log Koc from the drawing. A test hands its keystrokes to draw, which
 * empties the store, goes to the skeleton menu and runs the program; the transcript that comes
 * back is then checked for screen rows, single cells or text shown on the way. The grid has 20
 * rows, A to T, and 30 columns: grid row r lies on screen row r + 2, grid column c on screen
 * column 2c + 2.
 */
#include "tests/partitioning/brantix.h"

namespace vantorel::partitioning {
namespace {

class Structure : public Brantix {
protected:
    // The store is emptied before the run, so that a test which draws in a loop carries nothing
    // from one drawing into the next.
    test::Transcript draw(const Inputs& inputs) {
        store = {};
        return run(to_skeleton_menu + inputs);
    }
};

// The index adds 1 / sqrt(a * b) over the bonds, where a and b count the neighbours of the two
// atoms, hydrogen left out. Propane gives 2 / sqrt(2) = 1.414. Toluene gives 1 / sqrt(3) + 2 /
// sqrt(6) + 4 / 2 = 3.394.
TEST_F(Structure, GivesTheConnectivityIndex) {
    const struct {
        const char* compound;
        Inputs drawing;
        const char* result;
    } cases[] = {
        {"ethane",
         {"0", 'c', "3", "2", 'c', "4", "8", 'c', "5", "2"},
         "1.000;    Log Koc =   1.070"},
        {"propane", {"0", 'c', "3", "15", "3"}, "1.414;    Log Koc =   1.290"},
        {"propane less a carbon", {"0", 'c', "3", "15", "3", escape, ' ', 'c', "7", "0"}, "1.000;"},
        {"benzene", {"1"}, "3.000;    Log Koc =   2.130"},
        {"naphthalene", {"2"}, "4.966;"},
        {"anthracene", {"3"}, "6.933;"},
        {"biphenyl", {"4"}, "5.966;"},
        {"toluene", {"1", 'n', "14", "16", "1"}, "3.394;"},
        {"benzene, untouched", {"1", 'g', "14", "17"}, "3.000;"},
        {"nothing, after a restart", {"1", '*', "0"}, "0.000;"},
    };
    for (const auto& [compound, drawing, result] : cases) {
        // The closing escape ends the drawing and brings the result to row 25. The Log Koc figures
        // fit 0.53 times the index plus 0.54: for benzene 0.53 * 3 + 0.54 = 2.130.
        EXPECT_THAT(draw(drawing + Inputs{escape}).row(25), HasSubstr(result)) << compound;
    }
}

// The four skeletons cell by cell: row, column and code, from their placement offset.
TEST_F(Structure, EachSkeletonIsDrawnInItsCells) {
    using Cells = std::vector<std::array<int, 3>>;
    const struct {
        const char* skeleton;
        int row_offset, column_offset;
        Cells cells;
    } skeletons[] = {
        {"1",
         5,
         10,
         {{1, 4, 1},
          {2, 4, 2},
          {3, 3, 11},
          {3, 5, 12},
          {4, 1, 1},
          {4, 2, 2},
          {4, 6, 2},
          {4, 7, 1},
          {5, 2, 12},
          {5, 6, 9},
          {6, 1, 1},
          {6, 2, 2},
          {6, 6, 2},
          {6, 7, 1},
          {7, 3, 10},
          {7, 5, 12},
          {8, 4, 2},
          {9, 4, 1}}},
        {"2", 5, 8, {{1, 4, 1},  {1, 8, 1},  {2, 4, 2},  {2, 8, 2},  {3, 3, 12}, {3, 5, 10},
                     {3, 7, 11}, {3, 9, 12}, {4, 1, 1},  {4, 2, 2},  {4, 6, 2},  {4, 10, 2},
                     {4, 11, 1}, {5, 2, 9},  {5, 6, 12}, {5, 10, 9}, {6, 1, 1},  {6, 2, 2},
                     {6, 6, 2},  {6, 10, 2}, {6, 11, 1}, {7, 3, 12}, {7, 5, 11}, {7, 7, 10},
                     {7, 9, 12}, {8, 4, 2},  {8, 8, 2},  {9, 4, 1},  {9, 8, 1}}},
        {"3", 5, 6, {{1, 4, 1},   {1, 8, 1},   {2, 4, 2},  {2, 8, 2},   {3, 3, 12},  {3, 5, 10},
                     {3, 7, 11},  {3, 9, 12},  {4, 1, 1},  {4, 2, 2},   {4, 6, 2},   {4, 10, 2},
                     {5, 2, 9},   {5, 6, 12},  {5, 10, 9}, {6, 1, 1},   {6, 2, 2},   {6, 6, 2},
                     {6, 10, 2},  {7, 3, 12},  {7, 5, 11}, {7, 7, 10},  {7, 9, 12},  {8, 4, 2},
                     {8, 8, 2},   {9, 4, 1},   {9, 8, 1},  {3, 11, 11}, {3, 13, 12}, {1, 12, 1},
                     {2, 12, 2},  {4, 14, 2},  {4, 15, 1}, {5, 14, 9},  {6, 14, 2},  {6, 15, 1},
                     {7, 11, 10}, {7, 13, 12}, {8, 12, 2}, {9, 12, 1}}},
        {"4", 6, 6, {{1, 4, 1},   {1, 6, 1},   {1, 12, 1},  {1, 14, 1}, {2, 4, 2},  {2, 5, 8},
                     {2, 6, 2},   {2, 12, 2},  {2, 13, 12}, {2, 14, 2}, {3, 3, 12}, {3, 7, 12},
                     {3, 11, 11}, {3, 15, 10}, {4, 1, 1},   {4, 2, 2},  {4, 8, 2},  {4, 9, 8},
                     {4, 10, 2},  {4, 16, 2},  {4, 17, 1},  {5, 3, 10}, {5, 7, 11}, {5, 11, 12},
                     {5, 15, 12}, {6, 4, 2},   {6, 5, 12},  {6, 6, 2},  {6, 12, 2}, {6, 13, 8},
                     {6, 14, 2},  {7, 4, 1},   {7, 6, 1},   {7, 12, 1}, {7, 14, 1}}},
    };
    // A cell's code is its position in this text: 1 is H, 2 is C, and 8 to 12 are the bonds.
    constexpr std::string_view texts = " HCONSPX-|\\/=";
    for (const auto& [skeleton, row_offset, column_offset, cells] : skeletons) {
        const test::Transcript shown = draw({skeleton});
        const Screen& screen = shown.screen();
        EXPECT_EQ(screen.border(), Color::black) << "the editor's border is as black as its page";
        int drawn = 0;
        for (int row = 1; row <= 20; ++row) {
            for (int column = 1; column <= 30; ++column) {
                drawn += screen.cell(row + 2, 2 * column + 2).shown() != ' ';
            }
        }
        // The count covers the whole grid, so a stray mark outside the listed cells fails here,
        // though the loop below would not see it.
        EXPECT_EQ(drawn, std::ssize(cells)) << skeleton;
        for (const auto [row, column, code] : cells) {
            // The first cell of skeleton 1, {1, 4, 1}, lands on screen row 1 + 5 + 2 = 8 and
            // column 2 * (4 + 10) + 2 = 30.
            const Cell& cell = screen.cell(row + row_offset + 2, 2 * (column + column_offset) + 2);
            const Color color = code == 1   ? Color::green
                                : code == 2 ? Color::light_blue
                                            : Color::yellow;
            EXPECT_EQ(cell.shown(), texts[code]) << skeleton << ": " << row << ", " << column;
            EXPECT_EQ(cell.foreground, color) << skeleton << ": " << row << ", " << column;
        }
    }
}

TEST_F(Structure, PiecesAreMovedAwayFromTheEdge) {
    // Asked for at A 1, the ring is moved until it fits: its left hydrogen stands on screen column
    // 4, which is grid column 1, and this row of it is D, the fourth.
    EXPECT_THAT(draw({"0", 'a', "1", "14"}).row(6), testing::StartsWith("D  H C       C H"));
    // Asked in the far corner, the ring's anchor is row 15 (O), column 25.
    EXPECT_THAT(draw({"0", 't', "30", "14"}).row(17),
                testing::StartsWith("O" + std::string(48, ' ') + "H C       C H"));
    EXPECT_THAT(draw({"0", 't', "20", "15", "15", "14"}).row(20),
                testing::StartsWith("R  H C - C"));
    // Minus four builds four carbons upwards. With their bonds and the end hydrogen they need nine
    // rows, A to I, so the group asked for at B is moved down.
    const auto alkyl = draw({"0", 'b', "1", "16", "-4"});
    EXPECT_THAT(alkyl.row(3), testing::StartsWith("A    H "));
    EXPECT_THAT(alkyl.row(4), testing::StartsWith("B  H C H "));
    EXPECT_THAT(alkyl.row(11), testing::StartsWith("I    | "));
    // One carbon more than an alkyl group may have is asked for again.
    EXPECT_THAT(draw({"0", 'b', "1", "16", "5"}).row(25),
                testing::EndsWith("# C ATOMS +/- 1-4 (- UP, + DOWN)"));
}

TEST_F(Structure, BadEntriesAreRefused) {
    // One step beyond the limits: U follows the last row T, and 31 the last column 30. A piece
    // number has to be whole.
    for (const Inputs& entry :
         {Inputs{"6"}, Inputs{"0", 'u'}, Inputs{"0", 'a', "31"}, Inputs{"0", 'a', "1", "2.5"}}) {
        EXPECT_EQ(draw(entry).row(25), "         Entry out of range");
    }
}

TEST_F(Structure, TheResultIsShownAsMatricesSavedAndOfferedToTheDirectEdit) {
    const auto shown = draw({"0",    'a', "1",   "2",   'a',   "2",    "8", 'a',
                             "3",    "2", 'b',   "3",   "9",   'c',    "3", "7",
                             escape, 'm', enter, enter, enter, escape, 'f', "1,2-dichloro-ethane",
                             enter,  '*', "5"});
    EXPECT_TRUE(shown.showed("1   2\n"));
    EXPECT_TRUE(shown.showed("  .7\n"));
    // Each cell is saved as row, column and code, and the last line counts them, here 5. The file
    // name is the entered name without its punctuation, in capitals and cut to eight characters.
    EXPECT_EQ(
        sandbox.read("12DICHLO"),
        " 1 , 1 , 2 ,   1 , 2 , 8 ,   1 , 3 , 2 ,   2 , 3 , 9 ,  \r\n 3 , 3 , 7 ,  \r\n 5 \r\n");
    EXPECT_THAT(shown.row(12), HasSubstr("6 - Log Koc from connectivity =  1.2895"));
    // The value is offered but not yet taken over, so the chemical keeps its 0.
    EXPECT_EQ(chemical.log_koc, 0);
}

}  // namespace
}  // namespace vantorel::partitioning
