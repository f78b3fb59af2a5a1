/*
 * Damages texts and makes up keys from a seeded generator, so that a failing run can be had again
 * from its seed. for_each_seed gives the function it runs a fresh generator per seed; damaged and
 * random_inputs draw on such a generator, and both take numbers from random_number. The order of
 * the draws is part of the result: one more or one fewer changes what a known seed gives.
 */
#include "tests/support/fuzzing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "console/text.h"

namespace vantorel::test {
namespace {

void damage_once(std::string& text, Random& random) {
    const std::size_t place = random.below(static_cast<int>(text.size()));
    const std::size_t line_start = text.rfind('\n', place) + 1;
    // Counts the line end too: in "ab\ncd\n" place 4 gives start 3 and length 3. For a last line
    // without a line end the sum wraps to a huge count, which erase and substr cut to what is
    // left; where the whole text is one such line it wraps to 0, and cases 4 and 5 change nothing.
    const std::size_t line_length = text.find('\n', line_start) - line_start + 1;
    // The next digit from the place on, or the end of the text, where replace appends.
    const std::size_t digit = std::min(text.find_first_of("0123456789", place), text.size());
    switch (random.below(8)) {
        case 0: text.resize(place); break;
        case 1: text.replace(place, 1, 1, static_cast<char>(random.below(256))); break;
        case 2: text.insert(place, 1, pick(std::string_view{",\"\n -.#@9E"}, random)); break;
        case 3: text.erase(place, 1 + random.below(20)); break;
        case 4: text.erase(line_start, line_length); break;
        case 5: text.insert(line_start, text.substr(line_start, line_length)); break;
        // Puts a number in place of a single digit: "25  7" with 1E9 becomes "1E95  7", while the
        // default case makes it "1E9 7".
        case 6: text.replace(digit, 1, random_number(random)); break;
        default:
            const std::string number = random_number(random);
            text.replace(digit, number.size(), number);  // keeps fixed columns in place
    }
}

}  // namespace

void for_each_seed(int short_count, const std::function<void(Random&)>& run) {
    const int count = std::stoi(setting("VANTOREL_FUZZ_RUNS", std::to_string(short_count)));
    const int first = std::stoi(setting("VANTOREL_FUZZ_SEED", "1"));
    // HasFailure also sees a failure from before this call, and then no seed runs. With 200 runs
    // from seed 7, the seeds are 7 to 206.
    for (int seed = first; seed < first + count && !::testing::Test::HasFailure(); ++seed) {
        SCOPED_TRACE("VANTOREL_FUZZ_SEED=" + std::to_string(seed));
        Random random{static_cast<std::uint32_t>(seed)};
        // Caught inside the loop, while the trace that names the seed is still in scope.
        try {
            run(random);
        } catch (const std::exception& error) {
            ADD_FAILURE() << "escaped: " << error.what();
        }
    }
}

std::string damaged(std::string text, Random& random) {
    for (int count = 1 + random.below(4); count > 0; --count) damage_once(text, random);
    return text;
}

std::string random_number(Random& random) {
    constexpr const char* extremes[] = {"0",     "-1",    "-300",  "1E-38", "1E-44", "1E-12",
                                        "1E9",   "1E20",  "3E38",  "-3E38", "1E99",  "400000",
                                        "32768", "-0.01", "0.999", "14",    "100",   "2.65"};
    if (random.below(4) == 0) return pick(extremes, random);
    constexpr float scales[] = {0.001f, 0.01f, 0.1f, 1, 10};
    // From 1 * 0.001 up to 999 * 10; 250 with the scale 0.01 gives 2.5.
    return free_form(static_cast<float>(1 + random.below(999)) * pick(scales, random));
}

Inputs random_inputs(Random& random, int count, std::span<const Inputs> phrases) {
    const Input strays[] = {escape,
                            Key::up,
                            Key::left,
                            Key::backspace,
                            Key::f1,
                            Key::f9,
                            "Y",
                            "N",
                            "x,y",
                            "\"",
                            "*",
                            "../a",
                            "\xB0Z",
                            'p',
                            std::string(300, '7')};
    Inputs inputs;
    for (int i = 0; i < count; ++i) {
        // Out of 20: 5 for ENTER, 5 for menu numbers, 4 for other numbers, 2 for strays and 4 for
        // phrases, which go to the strays where there are no phrases. A phrase is one pick but
        // adds all its inputs, so the result can be longer than count.
        const int kind = random.below(20);
        if (kind < 5) {
            inputs.emplace_back(enter);
        } else if (kind < 10) {
            inputs.emplace_back(std::to_string(1 + random.below(random.below(3) == 0 ? 13 : 5)));
        } else if (kind < 14) {
            inputs.emplace_back(random_number(random));
        } else if (kind < 16 || phrases.empty()) {
            inputs.push_back(pick(strays, random));
        } else {
            inputs = std::move(inputs) + pick(phrases, random);
        }
    }
    return inputs;
}

bool holds_non_finite(std::string_view text) {
    // The blanks at both ends keep i - 1 and i + word.size() within the string. "-inf" counts as a
    // hit, "Inflow" does not, since a letter follows.
    const std::string upper = ' ' + to_upper(text) + ' ';
    const auto is_letter = [&](std::size_t i) { return upper[i] >= 'A' && upper[i] <= 'Z'; };
    for (const std::string_view word : {"NAN", "INF"}) {
        for (auto i = upper.find(word); i != std::string::npos; i = upper.find(word, i + 1)) {
            if (!is_letter(i - 1) && !is_letter(i + word.size())) return true;
        }
    }
    return false;
}

void expect_only_finite_numbers(const Transcript& run) {
    for (const Screen& screen : run.screens) {
        const std::string text = text_of(screen);
        ASSERT_FALSE(holds_non_finite(text)) << text;
    }
}

}  // namespace vantorel::test
