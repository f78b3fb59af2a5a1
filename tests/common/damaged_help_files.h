// Help files that cannot serve their index, and what the viewers must say of each.
#pragma once

#include <string>
#include <string_view>

#include "console/text.h"

namespace vantorel::test {

// One case of damage: a label for the test's failure message, the file's whole content, and the
// complaint expected after the file's name, which is why the reports begin with a blank, comma or
// colon.
struct DamagedHelpFile {
    std::string_view damage;
    std::string text;
    std::string_view report;  ///< after the file's name
};

inline const DamagedHelpFile damaged_help_files[] = {
    {"empty", "", " is empty"},
    {"binary",
     std::string{"\x7f"
                 "ELF\x02\x01\x01\0\0\0\x03\0>\0\x01\0\0\0\x90\x10\0\0",
                 20},
     ", line 1: this is not a text file"},
    {"topics without an index", "#NOTE_1\r\nheading\r\none\r\n#END\r\n",
     ", line 1: the index of topics, lines \"@title,code\", is missing"},
    {"an index without topics", "@First,1\r\n@Leave,0\r\n\r\nThe topics were lost.\r\n",
     ": no topics follow the index, which ends at line 2"},
    {"a listed topic missing",
     "@First,1\r\n@Second,2\r\n@Leave,0\r\n\r\n#NOTE_1\r\nheading\r\none\r\n#END\r\n",
     ", line 2: the topic \"#NOTE_2\" is not in the file"},
    {"a topic without #END before the next",
     "@First,1\r\n@Second,2\r\n@Leave,0\r\n\r\n#NOTE_1\r\nheading\r\none\r\n"
     "#NOTE_2\r\nheading\r\ntwo\r\n#END\r\n",
     ", line 5: the topic runs on to line 8 without \"#END\""},
    {"a topic without #END at the end", "@First,1\r\n@Leave,0\r\n\r\n#NOTE_1, heading\r\none\r\n",
     ", line 4: the topic runs on to the end of the file without \"#END\""},
    {"a line too long", "@First,1\r\n@Leave,0\r\n" + std::string(1025, 'x') + "\r\n",
     ", line 3: longer than 1024 characters"},
    {"too many lines", "@First,1\r\n@Leave,0\r\n" + repeated("\r\n", 10'000),
     ": expected at most 10000 lines, found more"},
};

}  // namespace vantorel::test
