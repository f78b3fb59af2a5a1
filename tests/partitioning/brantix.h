// Runs BRANTIX on typed keys, and the key sequences that lead to its menus.
#pragma once

#include <gmock/gmock.h>

#include "partitioning/screens/main_menu.h"
#include "tests/support/dialogue.h"
#include "tests/support/sandbox.h"

namespace vantorel::partitioning {

using test::enter;
using test::escape;
using test::Inputs;
using test::operator+;
using test::text_of;
using testing::HasSubstr;
using testing::Not;

class Brantix : public testing::Test {
protected:
    /// From the title screen on.
    test::Transcript start(const Inputs& inputs) {
        return test::run_dialogue(
            [this](Console& console) { start_ecosystem_program(console, store); }, inputs);
    }

    /// From the main menu on, without graphics.
    test::Transcript run(const Inputs& inputs) { return start(Inputs{"h"} + inputs); }

    test::Sandbox sandbox;
    GlobalStore store;
    Chemical& chemical = store.current_chemical;
};

/// Every pixel that `expected` sets is set in `picture`, in the same ink.
inline testing::AssertionResult draws_over(const Canvas& picture, const Canvas& expected) {
    int missing = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (const Ink ink = expected.ink_at({x, y}); ink != 0 && picture.ink_at({x, y}) != ink)
                ++missing;
    if (missing == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << missing << " pixels are not drawn";
}

inline const Chemical benzene{1.99F, 1.91F, 0.225F, 10, "Benzene"};

/// Vapour pressure 95 mm Hg, solubility 1000 mg/L and log Kow 2; ends at the evaluation menu.
inline const Inputs new_data = Inputs{"1", "1", "Test, pure", "100", "5.5", "80.1", "5"} +
                               Inputs{"1", "95", "2", "2"} + Inputs{"1", "1000", "1", "2"} +
                               Inputs{"1", "2", "2", "2"} + Inputs{"0", "0", "0"};

inline const Inputs to_retardation_menu{"1", "2", "100"};
inline const Inputs to_skeleton_menu = to_retardation_menu + Inputs{"1", "6", enter, enter};
inline const Inputs to_half_life_menu{"3", enter};

/// 1 ft/day, dispersivities of 10 and 1 ft, 20 ft thick, porosity 0.3.
inline const Inputs aquifer_entry{"1", "10", "1", "20", ".3"};

/// 10 lb/day, from day 0 for ever.
inline const Inputs source_entry{"1", "1", "0", "10", "0"};

/// Ends at the question for the time, 1000 ft down gradient.
inline const Inputs to_plume_time =
    Inputs{"3"} + aquifer_entry + source_entry + Inputs{"1000", enter};

}  // namespace vantorel::partitioning
