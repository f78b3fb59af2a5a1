#include "tests/partitioning/brantix.h"

namespace vantorel::partitioning {
namespace {

class Structure : public Brantix {
protected:
    test::Transcript draw(const Inputs& inputs) {
        store = {};
        return run(to_skeleton_menu + inputs);
    }
};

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
        EXPECT_THAT(draw(drawing + Inputs{escape}).row(25), HasSubstr(result)) << compound;
    }
}

TEST_F(Structure, PiecesAreMovedAwayFromTheEdge) {
    EXPECT_THAT(draw({"0", 'a', "1", "14"}).row(6), testing::StartsWith("D  H C       C H"));
    // Asked in the far corner, the ring's anchor is row 15 (O), column 25.
    EXPECT_THAT(draw({"0", 't', "30", "14"}).row(17),
                testing::StartsWith("O" + std::string(48, ' ') + "H C       C H"));
    EXPECT_THAT(draw({"0", 't', "20", "15", "15", "14"}).row(20),
                testing::StartsWith("R  H C - C"));
    const auto alkyl = draw({"0", 'b', "1", "16", "-4"});
    EXPECT_THAT(alkyl.row(3), testing::StartsWith("A    H "));
    EXPECT_THAT(alkyl.row(4), testing::StartsWith("B  H C H "));
    EXPECT_THAT(alkyl.row(11), testing::StartsWith("I    | "));
}

TEST_F(Structure, BadEntriesAreRefused) {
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
    EXPECT_EQ(
        sandbox.read("12DICHLO"),
        " 1 , 1 , 2 ,   1 , 2 , 8 ,   1 , 3 , 2 ,   2 , 3 , 9 ,  \r\n 3 , 3 , 7 ,  \r\n 5 \r\n");
    EXPECT_THAT(shown.row(12), HasSubstr("6 - Log Koc from connectivity =  1.2895"));
    EXPECT_EQ(chemical.log_koc, 0);
}

}  // namespace
}  // namespace vantorel::partitioning
