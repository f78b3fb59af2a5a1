// The table of pe estimates, the table of systems at a given pe, and their hard copy.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "console/text_writer.h"
#include "evaluation/chemistry/redox.h"

namespace vantorel::evaluation {

inline constexpr int pe_label_column = 10;
inline constexpr int pe_result_column = 60;

struct PeRow {
    std::string label;
    std::optional<PeEstimate> estimate;  ///< none in a row that only heads others
    bool has_leader = true;              ///< on the screen, dashes lead the eye to the estimate
};

std::vector<PeRow> pe_table(const RedoxWater& water);

/// Six characters, in which the decimal points of all rows line up.
std::string pe_text(const PeEstimate& estimate);

/// Ends with the line of the last system.
void write_redox_systems(TextWriter& out, const RedoxWater& water, float pe,
                         std::string_view nitrogen_picture);

void print_redox_hard_copy(TextWriter& out, const RedoxWater& water, float given_pe);

}  // namespace vantorel::evaluation
