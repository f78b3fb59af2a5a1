/*
 * Turns a frame into the escape sequences that make a terminal show it. For sixel, the picture is
 * cut into bands six pixels high, and each band is overlaid colour by colour. For kitty, the frame
 * travels as a PNG in base64, split over several commands.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include "console/graphics/frame.h"

namespace vantorel {
namespace {

constexpr int sixel_height = 6;
// The sixel without dots, character 63; the bits of the dots are added to it.
constexpr char empty_sixel = '?';

void append_run_lengths(std::string& out, std::string_view sixels) {
    // Blanks at the end need no output, as the pass is followed by a return to the left edge.
    sixels = sixels.substr(0, sixels.find_last_not_of(empty_sixel) + 1);
    while (!sixels.empty()) {
        // A run that reaches the end finds no other character, and the minimum turns that into the
        // remaining size.
        const std::size_t run = std::min(sixels.find_first_not_of(sixels[0]), sixels.size());
        if (run > 3) {
            out.append("!").append(std::to_string(run)).push_back(sixels[0]);
        } else {
            out.append(run, sixels[0]);
        }
        sixels.remove_prefix(run);
    }
}

/// Six rows of pixels, in one pass for each colour that they hold.
void append_band(std::string& out, const Frame& frame, int top) {
    std::array<std::string, 16> passes;
    for (int y = top; y < std::min(top + sixel_height, frame.height); ++y) {
        for (int x = 0; x < frame.width; ++x) {
            std::string& pass = passes[static_cast<std::size_t>(frame.at(x, y))];
            if (pass.empty()) pass.assign(frame.width, empty_sixel);
            // The top row is bit 0: dots in the first and third rows give 63 + 1 + 4 = 68, the
            // letter D.
            pass[x] = static_cast<char>(pass[x] + (1 << (y - top)));
        }
    }
    for (std::size_t color = 0; color < passes.size(); ++color) {
        if (passes[color].empty()) continue;
        out.append("#").append(std::to_string(color));
        append_run_lengths(out, passes[color]);
        // Returns to the start of the same band, so that the next colour is laid over this one.
        out += '$';
    }
}

std::string base64(std::string_view bytes) {
    constexpr std::string_view alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        const std::string_view group = bytes.substr(start, 3);
        unsigned bits = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            bits = bits << 8U | (i < group.size() ? static_cast<unsigned char>(group[i]) : 0U);
        }
        for (std::size_t i = 0; i < 4; ++i) {
            // A group of n bytes gives n + 1 characters and is padded to four: a single byte gives
            // two characters and two equals signs.
            text += i <= group.size() ? alphabet[bits >> (18 - 6 * i) & 63U] : '=';
        }
    }
    return text;
}

}  // namespace

std::string encode_sixel(const Frame& frame) {
    std::string out =
        "\x1BP0;1q\"1;1;" + std::to_string(frame.width) + ';' + std::to_string(frame.height);
    for (int number = 0; number < 16; ++number) {
        const auto [red, green, blue] = rgb(static_cast<Color>(number));
        out.append("#").append(std::to_string(number)).append(";2");
        for (const int level : {red, green, blue}) {
            // Sixel colours are percentages, rounded here: a level of 170 becomes 67.
            out.append(";").append(std::to_string((level * 100 + 127) / 255));
        }
    }
    for (int top = 0; top < frame.height; top += sixel_height) {
        // Moves down between bands but not after the last, which would take the cursor a band
        // further.
        if (top > 0) out += '-';
        append_band(out, frame, top);
    }
    return out + "\x1B\\";
}

std::string encode_kitty(const Frame& frame, int columns, int rows) {
    constexpr std::size_t chunk_size = 4096;
    const std::string payload = base64(encode_png(frame));
    // One image in one place, replaced each time; no reply, and the cursor stays.
    std::string keys = "a=T,f=100,i=1,p=1,q=2,C=1,c=" + std::to_string(columns) +
                       ",r=" + std::to_string(rows) + ',';
    std::string out;
    // A payload of 5000 characters goes out as 4096 with m=1 and 904 with m=0. The piece size is a
    // multiple of 4, so no base64 group is split.
    for (std::size_t start = 0; start < payload.size(); start += chunk_size) {
        const bool more = start + chunk_size < payload.size();
        out.append("\x1B_G").append(keys).append(more ? "m=1;" : "m=0;");
        out.append(payload, start, chunk_size).append("\x1B\\");
        // The keys describe the whole image and belong to the first command; the later ones carry
        // just m and their data.
        keys.clear();
    }
    return out;
}

}  // namespace vantorel
