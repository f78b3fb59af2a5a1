// The folder that receives the pictures, and what the user is told where it cannot.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "tests/support/not_files.h"
#include "tests/support/process.h"
#include "tests/support/sandbox.h"

namespace vantorel::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// BRANTIX's pie charts of DDT: three pictures, each waited on.
constexpr std::string_view to_pie_charts = "\n2\n12\ny\n5\n\n5\n\n";

// The cases share one sandbox, so NOTES, PIPE and SOCKET from the set-up are what the later
// settings run into. SHOTS/NEW and FULL are not made beforehand: the program has to make them,
// SHOTS along with NEW.
TEST(PicturesSetting, AFolderThatCannotHoldThemIsNamedOnceWithItsCause) {
    Sandbox sandbox;
    sandbox.write("CHEM.BRX", shipped_file("examples/CHEM.BRX"));
    sandbox.write("NOTES", "");
    ::mkfifo("PIPE", 0666);
    const StandIn socket{stand_ins[static_cast<int>(Standing::socket)], "SOCKET"};
    const struct {
        const char* setting;
        const char* cause;            ///< none where the pictures are saved
        bool on_a_full_disk = false;  ///< one that is full before the first picture's end
    } cases[] = {
        {"SHOTS/NEW", nullptr},
        {"NOTES", "NOTES, which is a file, not a folder."},
        {"PIPE", "PIPE, which is a named pipe, not a folder."},
        {"SOCKET", "SOCKET, which is a socket, not a folder."},
        {"NOTES/SHOTS", "NOTES/SHOTS, which cannot be made: not a directory."},
        {"/dev/null", "/dev/null, which is a device, not a folder."},
        {"/proc", "/proc, where no picture can be made: no such file or directory."},
        {"FULL", "FULL, where no picture can be written: file too large.", true},
    };
    for (const auto& [setting, cause, on_a_full_disk] : cases) {
        sandbox.set("VANTOREL_PICTURES", setting);
        // The limit holds for the shell and, through `exec`, for the program that takes its place,
        // so the test itself and the other cases are not bound by it, and the exit status is still
        // BRANTIX's own.
        const Finished run =
            on_a_full_disk ? run_process({"sh", "-c", "ulimit -f 1; exec brantix"}, to_pie_charts)
                           : run_process({"brantix"}, to_pie_charts);
        // The keys end without leaving the program, hence 3 even where the pictures are saved.
        EXPECT_EQ(run.exit_status, 3) << setting;
        if (cause == nullptr) {
            EXPECT_EQ(run.errors, "") << setting;
            EXPECT_TRUE(sandbox.exists("SHOTS/NEW/picture-0003.png"));
        } else {
            // The whole error output is compared: three pictures fail, and a message for each of
            // them would not match.
            EXPECT_EQ(run.errors,
                      "No picture was saved: VANTOREL_PICTURES names " + std::string{cause} + "\n");
        }
    }
    EXPECT_TRUE(std::filesystem::is_empty("FULL")) << "a picture left half-written";
}

TEST(PicturesSetting, OnATerminalTheCauseFollowsTheProgramsLastScreen) {
    Sandbox sandbox;
    sandbox.write("CHEM.BRX", shipped_file("examples/CHEM.BRX"));
    sandbox.write("NOTES", "");
    sandbox.set("VANTOREL_PICTURES", "NOTES");
    sandbox.set("VANTOREL_GRAPHICS", "text");
    TerminalProcess brantix{{"brantix"}};
    brantix.type("\r2\r12\ry\r5\r\r5\r");
    ASSERT_TRUE(brantix.await("\a"));
    brantix.type("\r\r\r\r8\r7\r");
    const Finished run = brantix.finish();
    EXPECT_EQ(run.exit_status, 0);
    const std::string message = "No picture was saved: VANTOREL_PICTURES names NOTES";
    // This sequence leaves the alternate screen, and what was written there goes out of view with
    // it. The output is cut at the last one, so the message has to stand after it and nowhere
    // before.
    const std::size_t given_back = run.output.rfind("\x1B[?1049l");
    ASSERT_NE(given_back, std::string::npos);
    EXPECT_THAT(run.output.substr(0, given_back), Not(HasSubstr(message)));
    EXPECT_THAT(run.output.substr(given_back), HasSubstr(message));
}

}  // namespace
}  // namespace vantorel::test
