// The pages on which a sample's values are looked over and changed.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "console/console.h"
#include "speciation_input/sample.h"

namespace vantorel::speciation_input {

struct ReviewPage {
    std::span<const SampleValue> listed;    ///< `major_values` or `trace_values`
    std::optional<std::string_view> title;  ///< for a line above the list
    std::string_view note;                  ///< for the line below it
};

enum class AfterReview { go_on, skip_traces };

/// Shows the page and takes changes until the user wants no more.
AfterReview review_constituent_page(Console& console, const ReviewPage& page, SampleValues& values);

}  // namespace vantorel::speciation_input
