// The coefficients, sources and result of the ground-water model, for screen and printer.
#pragma once

#include "console/text_writer.h"
#include "partitioning/calculations/plume.h"

namespace vantorel::partitioning {

/// The numbered table from which a coefficient is chosen for editing.
void show_aquifer_coefficients(TextWriter& out, const AquiferCoefficients& aquifer,
                               float retardation_coefficient);

void show_transport_parameters(TextWriter& out, const TransportModel& model, float time_days);

void write_concentration(TextWriter& out, float concentration);

void print_transport_report(TextWriter& printer, const TransportModel& model, float time_days,
                            float concentration);

void list_source_slots(TextWriter& out, const SourceTable& table);

}  // namespace vantorel::partitioning
