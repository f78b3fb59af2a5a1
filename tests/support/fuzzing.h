// Seeded random keys and damaged files, and the check that nothing broke.
#pragma once

#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "console/environment.h"
#include "tests/support/dialogue.h"

namespace vantorel::test {

/// Calls `run` with one seeded generator after another: `short_count` times, or as often as
/// VANTOREL_FUZZ_RUNS says, from the seed VANTOREL_FUZZ_SEED on. The first failure names its seed
/// and ends the series.
void for_each_seed(int short_count, const std::function<void(Random&)>& run);

/// One of `choices`, each as likely as the others.
template <typename Range>
decltype(auto) pick(const Range& choices, Random& random) {
    return choices[random.below(static_cast<int>(std::size(choices)))];
}

/// `text` cut short, or with some bytes, numbers or lines changed, dropped or doubled.
std::string damaged(std::string text, Random& random);

/// An ordinary number or, now and then, a zero, negative, tiny or huge one.
std::string random_number(Random& random);

/// `count` picks: menu numbers, other numbers, stray keys, and often one of `phrases`, which are
/// the program's own answers and the key sequences that lead to its deep menus.
Inputs random_inputs(Random& random, int count, std::span<const Inputs> phrases);

/// Whether "nan" or "inf" stands in `text` as a word, in either case.
bool holds_non_finite(std::string_view text);

/// Fails the test if any screen of the run shows a number that is not finite.
void expect_only_finite_numbers(const Transcript& run);

}  // namespace vantorel::test
