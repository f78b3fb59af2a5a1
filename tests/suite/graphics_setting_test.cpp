// The setting that names the form in which the terminal gets the pictures, taken in place of what
// the terminal would answer.
#include <gmock/gmock.h>

#include <string>

#include "tests/support/process.h"
#include "tests/support/sandbox.h"

namespace vantorel::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// On a terminal of 80 by 25 cells of 8 by 16 pixels: a sixel picture of 24 rows of 16 makes 512
// by 384, 64 columns from column 9; a kitty one of 25 rows makes 533 by 399, 66 columns from
// column 8, over 25 rows.
TEST(GraphicsSetting, ChoosesTheFormOfThePictures) {
    const struct {
        const char* setting;
        const char* introducer;  ///< of the picture's sequence, at its place; none for braille
    } cases[] = {
        {"sixel", "\x1B[1;9H\x1BP0;1q\"1;1;512;384"},
        {"Kitty", "\x1B[1;8H\x1B_Ga=T,f=100,i=1,p=1,q=2,C=1,c=66,r=25,"},
        {"text", nullptr},
    };
    for (const auto& [setting, introducer] : cases) {
        Sandbox sandbox;
        sandbox.write("CHEM.BRX", shipped_file("examples/CHEM.BRX"));
        sandbox.set("VANTOREL_GRAPHICS", setting);
        TerminalProcess brantix{{"brantix"}};
        brantix.resize(25, 80, 640, 400);
        // DDT's model ecosystem, the first picture on the way to its pie charts.
        brantix.type("\r2\r12\ry\r5\r");
        const std::string_view braille = "\xE2\xA3";  // the first bytes of U+28C0 to U+28FF
        ASSERT_TRUE(brantix.await(introducer != nullptr ? introducer : braille)) << setting;
        brantix.type("\r8\r7\r");
        const Finished run = brantix.finish();
        EXPECT_EQ(run.exit_status, 0) << setting;
        // Nothing asks the terminal which forms it can show.
        EXPECT_THAT(run.output, Not(HasSubstr("\x1B[c"))) << setting;
        if (introducer == nullptr) {
            EXPECT_THAT(run.output, Not(HasSubstr("\x1BP"))) << setting;
            EXPECT_THAT(run.output, Not(HasSubstr("\x1B_G"))) << setting;
        }
    }
}

}  // namespace
}  // namespace vantorel::test
