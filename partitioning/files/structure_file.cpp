/*
 * Makes a file name from a compound's name, and writes a grid's occupied cells row by row, four to
 * a line, with their count at the end.
 */
#include "partitioning/files/structure_file.h"

#include "console/text.h"

namespace vantorel::partitioning {

std::string structure_file_name(std::string_view compound_name) {
    std::string name = to_upper(compound_name);
    std::erase_if(name, [](char c) { return !is_digit(c) && (c < 'A' || c > 'Z'); });
    return name.substr(0, 8);
}

void write_structure(TextWriter& out, const StructureGrid& grid) {
    constexpr int entries_per_line = 4;
    int entries = 0;
    for_each_place([&](GridPlace place) {
        if (grid[place] == StructureSymbol::blank) return;
        out << place.row << ',' << place.column << ',' << static_cast<int>(grid[place]) << ",  ";
        if (++entries % entries_per_line == 0) out << '\n';
    });
    // Ends a partly filled line; after a full one, or with no entries, it leaves an empty line.
    out << '\n' << entries << '\n';
}

}  // namespace vantorel::partitioning
