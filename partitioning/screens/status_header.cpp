/*
 * Draws a row of boxes from `status_values`, then writes the chemical's figures into them in a
 * second pass. The picture for a number depends on which field it comes from and on its size. A
 * zero is shown in black on white, so it stands out from the values that are set.
 */
#include "partitioning/screens/status_header.h"

#include <string_view>

#include "console/text.h"
#include "partitioning/reports/property_report.h"
#include "partitioning/screens/prompts.h"

namespace vantorel::partitioning {
namespace {

// Below 1 the leading digits matter: 0.0005 still shows as .00050000, while 0.00005 takes the
// exponent form and so loses none of them.
std::string_view henry_picture(float value) {
    if (value >= 1e9F) return " #####^^^^";  // ten digits do not fit " #########"
    if (value <= 0 || value >= 1) return " #########";
    return value >= 0.0001F ? " .########" : " .####^^^^";
}

std::string_view half_life_picture(float days) {
    if (days > 999'999) return "###^^^^";
    if (days <= 0 || days > 1) return " ######";
    return days >= 0.001F ? " #.####" : "#.#^^^^";
}

// Compares member pointers, so the choice follows the field and not the label.
std::string_view picture_for(float Chemical::*field, float value) {
    if (field == &Chemical::henry_constant) return henry_picture(value);
    if (field == &Chemical::half_life_days) return half_life_picture(value);
    return value == 0 ? " ######" : " ##.###";
}

}  // namespace

void show_status_header(Screen& screen, const Chemical& chemical) {
    constexpr int first_box = 3;
    constexpr int box_pitch = 19;
    cleared(use_standard_colors(screen)).color(Color::white);
    for (int column = first_box; const StatusValue& status : status_values) {
        screen.at(2, column) << "╔═══════════════╗"_cp437;
        screen.at(3, column) << "║"_cp437 << padded(status.label, 15) << "║"_cp437;
        screen.at(4, column) << "╚═══════════════╝"_cp437;
        column += box_pitch;
    }
    use_standard_colors(screen).at(1, 30).fitted(chemical.chemical_name);
    for (int column = first_box + 1; const StatusValue& status : status_values) {
        const float value = chemical.*status.value;
        if (value == 0) screen.color(Color::black, Color::white);
        // The value starts right behind the label, inside the box.
        screen.at(3, column + static_cast<int>(status.label.size()))
            << picture(picture_for(status.value, value), value);
        use_standard_colors(screen);
        column += box_pitch;
    }
    screen.at(5, 1);
}

}  // namespace vantorel::partitioning
