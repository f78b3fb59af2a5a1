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

TEST(GraphicsSetting, ChoosesTheFormOfThePictures) {
    const struct {
        const char* setting;
        const char* introducer;  ///< of the picture's sequence; none for braille
    } cases[] = {
        {"sixel", "\x1BP0;1q"},
        {"Kitty", "\x1B_Ga=T"},
        {"text", nullptr},
    };
    for (const auto& [setting, introducer] : cases) {
        Sandbox sandbox;
        sandbox.write("CHEM.BRX", shipped_file("examples/CHEM.BRX"));
        sandbox.set("VANTOREL_GRAPHICS", setting);
        TerminalProcess brantix{{"brantix"}};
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
