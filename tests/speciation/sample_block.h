// Writes a sample as KELDRIX.DAT holds it.
#pragma once

#include <array>
#include <cstdio>
#include <map>
#include <string>

#include "speciation/chemistry/input_record.h"

namespace vantorel::speciation {

using Analysis = std::map<Species, double>;

/// In mg/L.
inline const Analysis well_water{{Ca, 80},  {Mg, 12},    {Na, 23},        {K, 4},  {Cl, 35},
                                 {SO4, 48}, {HCO3, 244}, {SiO2Total, 18}, {NO3, 6}};

// The defaults make a complete sample, so a test names only what it changes, in the order of the
// members, as designated initializers require.
struct SampleBlock {
    std::string title = "Well";
    SampleConditions conditions{.punch = PunchOption::no_punch};
    std::string unit = "MG/L";
    Analysis analysis = well_water;
    std::string further_lines;

    std::string text() const {
        const SampleConditions& c = conditions;
        std::string block = "****\r\n" + title + "\r\nSecond title\r\n";
        block += line("ruler\r\n%8.3f %8.3f %8.3f %8.3f %8.3f %8d", c.temp, c.ph, c.ehm, c.doc,
                      c.dox, static_cast<int>(c.coralk));
        block +=
            line("ruler\r\n%-4s%11.5f%6d%6d%6d", unit.c_str(), c.dens, static_cast<int>(c.prnt),
                 static_cast<int>(c.punch), static_cast<int>(c.ehopt));
        block += line("ruler\r\n%8d %8.1f %8.1f %12.4f%12.4f%12.4f", static_cast<int>(c.empox),
                      c.itds, c.cond, c.sigmdo, c.sigmeh, c.sigmph);

        // A copy, because each species is erased once printed; what remains has no fixed column
        // and goes out by number below.
        Analysis rest = analysis;
        // The comma fold keeps the columns in argument order, and a species not in the analysis
        // prints as 0.0000, since operator[] inserts zero. With K and Cl at 0.01 the first line
        // reads three zeros, 0.0100, 0.0100, zero.
        const auto fixed_line = [&](auto... species) {
            std::string values = "ruler\r\n";
            ((values += printed("%12.4f", rest[species]), rest.erase(species)), ...);
            return values + "\r\n";
        };
        block += fixed_line(Ca, Mg, Na, K, Cl, SO4);
        block += fixed_line(HCO3, FeTotal, H2S, CO3, SiO2Total, NH4);
        block += fixed_line(BTotal, PO4, Al, F, NO3) + "\r\n";
        // Seven decimals keep small amounts: 1e-6 prints as 0.0000010, where the fixed columns
        // would give 0.0000.
        for (const auto& [species, value] : rest) block += line("CUN  %3d %12.7f", species, value);
        // Text in further_lines must bring its own line ends.
        return block + further_lines + "\r\n";
    }

private:
    // Output beyond 199 characters is cut off.
    static std::string printed(const char* format, auto... values) {
        std::array<char, 200> buffer{};
        std::snprintf(buffer.data(), buffer.size(), format, values...);
        return buffer.data();
    }

    static std::string line(const char* format, auto... values) {
        return printed(format, values...) + "\r\n";
    }
};

}  // namespace vantorel::speciation
