/*
 * Help files are checked from both ends: how HelpFile finds topics and words its complaints, and
 * how the menu built from an index is drawn and answered. The file tests write A.HLP into a
 * sandbox and load it from there. The menu tests go through choose(), which makes up an index,
 * plays the inputs to the menu and keeps both the screen and the entry chosen.
 */
#include <gmock/gmock.h>

#include "common/help_menu.h"
#include "console/text.h"
#include "tests/common/damaged_help_files.h"
#include "tests/support/dialogue.h"
#include "tests/support/sandbox.h"

namespace vantorel::test {
namespace {

using ::testing::ElementsAre;

TEST(HelpFile, FindsTopicsByKeyAndInFileOrder) {
    Sandbox sandbox;
    // Four topics against an index of two lines: #NOTE_2 has text, #NOTE_3 has none, and #NOTE_4
    // lacks its #END. Topics that are not listed must still be reached in file order.
    sandbox.write("A.HLP",
                  "@Second,2\n@Return,0\n\n#NOTE_1\nheading\none\n#END\n"
                  "#NOTE_2, heading\ntwo, too\n#END\n#NOTE_3\n#END\n#NOTE_4,\nunended");
    const HelpFile help{InputFile{"A.HLP"}};
    ASSERT_EQ(help.index().size(), 2);
    EXPECT_EQ(help.index()[0].title, "Second");

    auto topic = help.find_topic([&](std::string_view key) { return key == help.index()[0].key; });
    // Neither the rest of the #NOTE_2 line nor the #END belongs to a topic's text.
    EXPECT_THAT(std::vector(topic->text.begin(), topic->text.end()), ElementsAre("two, too"));
    topic = help.topic_after(*topic);
    EXPECT_TRUE(topic->empty);
    topic = help.topic_after(*topic);
    EXPECT_FALSE(topic->terminated);
    EXPECT_FALSE(help.topic_after(*topic));
}

TEST(HelpFile, NamesTheFirstFaultAndItsLine) {
    Sandbox sandbox;
    // The caller supplies the rule by which an index field matches a topic's key; here the two
    // must be equal.
    const HelpKeyMatch whole = [](std::string_view field, std::string_view key) {
        return field == key;
    };
    for (const DamagedHelpFile& file : damaged_help_files) {
        sandbox.write("A.HLP", file.text);
        EXPECT_EQ(HelpFile{InputFile{"A.HLP"}}.damage(whole), "A.HLP" + std::string{file.report})
            << file.damage;
    }
    // An empty topic, one that is not listed, the signs of code page 437 below the blank, and a
    // line of the most characters, 1024.
    sandbox.write("A.HLP",
                  "@Only,1\r\n@Leave,0\r\n#NOTE_1\r\n#END\r\n#NOTE_7, unlisted\r\n"
                  "\x15 3 \x18\x19\r\n" +
                      std::string(1024, 'x') + "\r\n#END\r\n");
    // Each of these oddities is allowed, so no damage may be reported.
    EXPECT_EQ(HelpFile{InputFile{"A.HLP"}}.damage(whole), std::nullopt);
}

struct Choice {
    Transcript run;
    // Stands unless an entry is returned, so it also remains when the inputs run out;
    // still_waiting() tells the two apart.
    std::string title = "(left)";
};

Choice choose(int entries, EmptyHelpAnswer empty_answer, const Inputs& inputs) {
    std::vector<HelpEntry> index;
    // Titles are the entry numbers, so the answer C should give "3".
    for (int number = 1; number <= entries; ++number) index.push_back({std::to_string(number), ""});
    Choice choice;
    choice.run = run_dialogue(
        [&](Console& console) {
            if (auto entry = choose_help_entry(console, index, empty_answer)) {
                choice.title = entry->title;
            }
        },
        inputs);
    return choice;
}

TEST(HelpMenu, FillsThreeColumnsDownwards) {
    // Four entries need two rows: A and B fill the first column, C and D the second, and the third
    // stays empty. Row 5 therefore shows B beside D.
    const Transcript run = choose(4, EmptyHelpAnswer::leaves, {}).run;
    EXPECT_EQ(run.row(3), "╠" + repeated(repeated("═", 25) + "╦", 2) + repeated("═", 26) + "╣");
    EXPECT_EQ(run.row(5), "║ B. 2" + repeated(" ", 20) + "║ D. 4" + repeated(" ", 20) + "║" +
                              repeated(" ", 26) + "║");
    EXPECT_EQ(run.row(7), "║" + repeated(" ", 26) + "Choose option --> " + repeated(" ", 34) + "║");
    // A refused answer that fills the field, columns 47 to 79, is taken off it whole.
    const Transcript again = choose(4, EmptyHelpAnswer::leaves, {std::string(33, 'X'), enter}).run;
    EXPECT_EQ(again.row(7), run.row(7));
}

TEST(HelpMenu, TakesOnlyTheLettersShown) {
    using enum EmptyHelpAnswer;
    // After Z the letters are doubled, so with 30 entries CC is 26 + 3 = 29 and EE, 31, is
    // refused. A refused answer is followed by an ENTER that does not count as an empty answer. D
    // is the last of four entries, and choosing the last one leaves the menu just as an empty
    // answer can.
    const std::tuple<int, EmptyHelpAnswer, Inputs, const char*> cases[] = {
        {10, leaves, {"AA", enter, "AB", enter, "K", enter, " c"}, "3"},
        {30, leaves, {"EE", enter, "cc"}, "29"},
        {4, leaves, {"D"}, "(left)"},
        {4, leaves, {enter}, "(left)"},
        {4, is_refused, {enter, enter, "A"}, "1"},
    };
    for (const auto& [entries, empty_answer, inputs, title] : cases) {
        const Choice choice = choose(entries, empty_answer, inputs);
        // A dialogue that ran out of inputs would also show "(left)", so the menu must be seen to
        // have ended.
        EXPECT_FALSE(choice.run.still_waiting());
        EXPECT_EQ(choice.title, title);
    }
}

}  // namespace
}  // namespace vantorel::test
