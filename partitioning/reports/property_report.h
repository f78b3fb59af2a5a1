// The entered and estimated properties of a chemical: three screen pages, or one printed report.
#pragma once

#include <string_view>

#include "console/text_writer.h"
#include "partitioning/calculations/chemical.h"
#include "partitioning/calculations/estimates.h"
#include "partitioning/calculations/property_set.h"

namespace vantorel::partitioning {

struct PropertyResults {
    const Chemical& chemical;
    const PropertySet& entered;
    const Estimates& estimates;
};

struct StatusValue {
    std::string_view label;
    float Chemical::*value;
    bool logarithm = false;  ///< else it cannot be negative
};

inline constexpr StatusValue status_values[] = {
    {"LOG Koc=", &Chemical::log_koc, true},
    {"LOG BCF=", &Chemical::log_bcf, true},
    {"KH = ", &Chemical::henry_constant},
    {"HL-days=", &Chemical::half_life_days},
};

/// Vapour pressure, solubility and Kow.
void write_first_results_page(TextWriter& out, const PropertyResults& results);

/// Koc and BCF.
void write_second_results_page(TextWriter& out, const PropertyResults& results);

/// KH. False if the page breaks off at its last heading, because the chemical is a gas.
bool write_third_results_page(TextWriter& out, const PropertyResults& results);

void print_property_report(TextWriter& printer, const PropertyResults& results);

}  // namespace vantorel::partitioning
