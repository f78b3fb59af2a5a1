/*
 * Writes numbers side by side in a given picture, with their mean at a fixed column; the larger
 * functions are built from the smaller ones.
 */
#include "partitioning/reports/value_rows.h"

#include "partitioning/calculations/estimates.h"

namespace vantorel::partitioning {

void write_values(TextWriter& out, std::span<const float> values, const SizedPicture& form) {
    for (const float value : values) out << form(value);
}

void write_mean(TextWriter& out, std::span<const float> values, const RowStyle& style) {
    // An empty row has no mean, so it is not asked for one, but the line is still ended.
    if (!values.empty()) out.tab(style.mean_column) << style.mean(mean(values));
    out << '\n';
}

void write_row(TextWriter& out, std::span<const float> values, const RowStyle& style) {
    write_values(out, values, style.value);
    write_mean(out, values, style);
}

void write_equation_heads(TextWriter& out) {
    out << " Eq. #1    Eq. #2    Eq. #3    Eq. #4    Eq. #5    Eq. #6   \n\n";
}

void write_regression_rows(TextWriter& out, std::span<const Values> rows) {
    // Each row gets its own mean.
    for (const Values& row : rows) write_row(out, row, {" #.###    ", " #.###   "});
}

}  // namespace vantorel::partitioning
