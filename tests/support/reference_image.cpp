/*
 * Compares pictures and texts with references kept on disk, and turns the outcome into a gtest
 * result. A canvas becomes a frame of colours, the reference PNG is decoded into another, and the
 * two are compared pixel by pixel; on a mismatch, files for the developer are written to a
 * separate folder. The PNG path is self-contained: chunks are checked and joined, the joined data
 * is inflated, row filters are undone, and palette indices become colours. Each stage relies on
 * the checks of the one before and reports bad data by throwing, which the picture comparison
 * catches and turns into a failure. Texts take a shorter path with the same adoption setting,
 * compared whole and then line by line to find the first difference.
 */
#include "tests/support/reference_image.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "console/code_page.h"
#include "console/view.h"

namespace vantorel::test {
namespace {

namespace fs = std::filesystem;

// Since this never returns, callers can use it as a guard and index or compute right after it
// without another branch.
[[noreturn]] void damaged(const std::string& what) {
    throw std::runtime_error{"PNG: " + what};
}

// The first byte is the most significant: 00 00 01 02 gives 258. The bounds check lets callers
// pass an offset that may lie past the end, which is how a truncated file is noticed.
std::uint32_t big_endian_at(std::string_view bytes, std::size_t at) {
    if (at + 4 > bytes.size()) damaged("ends inside a chunk");
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8U | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The bitwise form of the CRC that PNG uses, lowest bit first. The register starts as all ones and
// is inverted at the end, so empty input gives 0.
std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = ~0U;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1U ^ (crc & 1U ? 0xEDB88320U : 0);
    }
    return ~crc;
}

// The checksum that ends a zlib stream: a running sum of bytes from 1, and a sum of those sums in
// the upper half. The text "a" (97) makes both 98, giving 0x00620062; empty input gives 1.
// Reducing at each step keeps both sums within 16 bits.
std::uint32_t adler32(std::string_view bytes) {
    std::uint32_t sum = 1;
    std::uint32_t sum_of_sums = 0;
    for (const unsigned char byte : bytes) {
        sum = (sum + byte) % 65521;
        sum_of_sums = (sum_of_sums + sum) % 65521;
    }
    return sum_of_sums << 16U | sum;
}

/// Bits from the lowest of each byte up, as deflate packs them.
class BitReader {
public:
    explicit BitReader(std::string_view bytes) : bytes_{bytes} {}

    // The first bit read becomes the lowest of the result. From the byte 00000110, bits(1) gives 0
    // and then bits(2) gives 3. A count of 0 reads nothing and gives 0, which the tables of extra
    // bits rely on.
    unsigned bits(unsigned count) {
        unsigned value = 0;
        for (unsigned i = 0; i < count; ++i, ++position_) {
            if (position_ / 8 >= bytes_.size()) damaged("the image data ends too soon");
            value |= (static_cast<unsigned char>(bytes_[position_ / 8]) >> (position_ % 8) & 1U)
                     << i;
        }
        return value;
    }

    // Rounds up to the next whole byte and stays put if already on one: position 11 becomes 16,
    // and 16 stays 16.
    void to_byte() { position_ = (position_ + 7) / 8 * 8; }
    // Rounds down, so it names the next unread byte only after `to_byte` or whole-byte reads.
    std::size_t byte_position() const { return position_ / 8; }
    // Does not check the end; the caller compares the count with the bytes left first.
    void skip_bytes(std::size_t count) { position_ += 8 * count; }
    std::string_view bytes() const { return bytes_; }

private:
    // A view only: the bytes must outlive the reader.
    std::string_view bytes_;
    std::size_t position_ = 0;
};

/// A canonical Huffman code, from the length of each symbol's code.
class Huffman {
public:
    // Takes the code length of symbol i at index i, where 0 means the symbol is unused. Lengths
    // must be below 16, the size of the tables. For lengths 2, 1, 0, 2 the symbols sort to 1, 0,
    // 3, which get the codes 0, 10 and 11.
    explicit Huffman(const std::vector<unsigned>& lengths) {
        for (const unsigned length : lengths) ++counts_[length];
        // Unused symbols have no code, so they must not push back the places of the real ones in
        // the sums below.
        counts_[0] = 0;
        std::array<unsigned, 16> next{};
        for (unsigned length = 1; length < 16; ++length) {
            // Each length's symbols start where those of the shorter lengths end.
            next[length] = next[length - 1] + counts_[length - 1];
        }
        symbols_.resize(lengths.size());
        for (unsigned symbol = 0; symbol < lengths.size(); ++symbol) {
            // Going through the symbols in ascending order sorts those of equal length by number,
            // as a canonical code requires.
            if (lengths[symbol] != 0) symbols_[next[lengths[symbol]]++] = symbol;
        }
    }

    // Reads a bit at a time, highest bit of the code first, and asks at each length whether the
    // code is among those of that length. `first` is the lowest code of the length and `index` the
    // place of its symbol. With lengths 2, 1, 0, 2 and the bits 1, 0: at length 1 the code 1 is
    // not below the count 1, so index becomes 1 and first becomes 2; at length 2 the code 2 is the
    // first, giving symbols_[1], which is 0.
    unsigned decode(BitReader& in) const {
        unsigned code = 0;
        unsigned first = 0;
        unsigned index = 0;
        for (unsigned length = 1; length < 16; ++length) {
            code |= in.bits(1);
            const unsigned count = counts_[length];
            // The subtraction cannot wrap: a failed test leaves the code at least first + count,
            // and both are then doubled alike.
            if (code - first < count) return symbols_[index + code - first];
            index += count;
            first = (first + count) << 1U;
            code <<= 1U;
        }
        // Reached when 15 bits match no code, as can happen when the lengths leave some bit
        // patterns unassigned, or when all of them are 0.
        damaged("a code of the image data means nothing");
    }

private:
    // How many codes there are of each length; entry 0 stays 0.
    std::array<unsigned, 16> counts_{};
    // The used symbols by code length, then by number. The unused tail is never reached by
    // `decode`.
    std::vector<unsigned> symbols_;
};

// Indexed by symbol - 257. Symbol 266 has base 13 and one extra bit, so it stands for a length of
// 13 or 14.
constexpr std::array<unsigned, 29> length_bases{3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<unsigned, 29> length_extra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// Indexed by the distance code. Code 4 has base 5 and one extra bit, so it stands for a distance
// of 5 or 6.
constexpr std::array<unsigned, 30> distance_bases{
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<unsigned, 30> distance_extra{0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                  4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                  9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Appends the block's bytes until its end symbol, 256. `out` holds the output of the earlier
// blocks too, because a repeat may reach back into them.
void inflate_block(BitReader& in, const Huffman& literals, const Huffman& distances,
                   std::string& out) {
    for (;;) {
        const unsigned symbol = literals.decode(in);
        if (symbol < 256) {
            out += static_cast<char>(symbol);
            continue;
        }
        if (symbol == 256) return;
        // Literal codes can be built for symbols up to 287, but the length tables end at 285.
        if (symbol > 285) damaged("a length code out of range");
        // The order of reads is fixed by the format: the length's extra bits, the distance code,
        // then the distance's extra bits.
        const unsigned length = length_bases[symbol - 257] + in.bits(length_extra[symbol - 257]);
        const unsigned code = distances.decode(in);
        // A dynamic block can declare up to 32 distance codes, two more than the tables hold.
        if (code >= 30) damaged("a distance code out of range");
        const unsigned distance = distance_bases[code] + in.bits(distance_extra[code]);
        if (distance > out.size()) damaged("a repeat reaches before the start");
        // Copies byte by byte, because a repeat may be longer than its distance and then reads
        // what it has just written: after "ab", distance 2 and length 5 give "abababa".
        for (unsigned i = 0; i < length; ++i) out += out[out.size() - distance];
    }
}

// Reads the codes at the head of a dynamic block in two stages: a small code for code lengths,
// then with it the lengths of the literal and distance codes. It leaves the reader at the block's
// first symbol.
std::pair<Huffman, Huffman> dynamic_codes(BitReader& in) {
    const unsigned literal_count = in.bits(5) + 257;
    const unsigned distance_count = in.bits(5) + 1;
    const unsigned length_count = in.bits(4) + 4;
    // Code lengths are stored in this order, not by symbol, so that a block can leave out the
    // rarer ones at the end; those keep the length 0.
    constexpr std::array<unsigned, 19> order{16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                             11, 4,  12, 3, 13, 2, 14, 1, 15};
    std::vector<unsigned> length_lengths(19);
    for (unsigned i = 0; i < length_count; ++i) length_lengths[order[i]] = in.bits(3);
    const Huffman length_code{length_lengths};

    std::vector<unsigned> lengths;
    // Both sets of lengths form one sequence, since a repeat may run from the literals into the
    // distances. They are split only once complete.
    while (lengths.size() < literal_count + distance_count) {
        const unsigned symbol = length_code.decode(in);
        if (symbol < 16) {
            lengths.push_back(symbol);
            continue;
        }
        if (symbol == 16 && lengths.empty()) damaged("a repeated code length with none before");
        const unsigned repeated = symbol == 16 ? lengths.back() : 0;
        // Symbol 16 repeats the last length 3 to 6 times; 17 gives 3 to 10 zeros and 18 gives 11
        // to 138.
        const unsigned times = symbol == 16   ? 3 + in.bits(2)
                               : symbol == 17 ? 3 + in.bits(3)
                                              : 11 + in.bits(7);
        lengths.insert(lengths.end(), times, repeated);
    }
    // The last repeat can overshoot the total, which the loop's condition alone does not catch.
    if (lengths.size() != literal_count + distance_count) damaged("too many code lengths");
    return {Huffman{{lengths.begin(), lengths.begin() + literal_count}},
            Huffman{{lengths.begin() + literal_count, lengths.end()}}};
}

// Checks the two-byte zlib header, decodes blocks until the one marked last, then checks the
// checksum of the output. The header must name method 8, be a multiple of 31 as a big-endian
// number (78 9C is 30876, or 31 times 996) and ask for no preset dictionary. Six bytes are the
// header and the checksum alone.
std::string inflate(std::string_view stream) {
    if (stream.size() < 6 || (static_cast<unsigned char>(stream[0]) & 0x0FU) != 8 ||
        (static_cast<unsigned char>(stream[0]) * 256U + static_cast<unsigned char>(stream[1])) %
                31 !=
            0 ||
        (static_cast<unsigned char>(stream[1]) & 0x20U) != 0) {
        damaged("the image data is no zlib stream");
    }
    BitReader in{stream.substr(2)};
    std::string out;
    // The fixed code of the format: 8 bits for symbols 0 to 143, 9 up to 255, 7 up to 279 and 8
    // again up to 287.
    std::vector<unsigned> fixed_lengths(288, 8);
    std::fill(fixed_lengths.begin() + 144, fixed_lengths.begin() + 256, 9);
    std::fill(fixed_lengths.begin() + 256, fixed_lengths.begin() + 280, 7);
    const Huffman fixed_literals{fixed_lengths};
    const Huffman fixed_distances{std::vector<unsigned>(30, 5)};

    for (bool last = false; !last;) {
        last = in.bits(1) == 1;
        switch (in.bits(2)) {
            case 0: {
                // A stored block's length begins on a byte boundary, whatever bits are left after
                // the block's type.
                in.to_byte();
                const unsigned length = in.bits(16);
                // The length is followed by its complement, so the two must differ in all 16 bits.
                if ((in.bits(16) ^ length) != 0xFFFF) damaged("a stored block's length is damaged");
                // `substr` would quietly give fewer bytes at the end of the data, so the length is
                // checked first.
                if (in.byte_position() + length > in.bytes().size())
                    damaged("a stored block ends soon");
                out += in.bytes().substr(in.byte_position(), length);
                in.skip_bytes(length);
                break;
            }
            case 1: inflate_block(in, fixed_literals, fixed_distances, out); break;
            case 2: {
                const auto [literals, distances] = dynamic_codes(in);
                inflate_block(in, literals, distances, out);
                break;
            }
            default: damaged("a block of an unknown type");
        }
    }
    // The checksum starts on a byte boundary and, unlike the numbers inside the blocks, has its
    // highest byte first.
    in.to_byte();
    if (big_endian_at(in.bytes(), in.byte_position()) != adler32(out)) {
        damaged("the image data's checksum is wrong");
    }
    return out;
}

// Picks the neighbour nearest to left + above - above_left; ties go to left, then above. For 10,
// 20 and 15 the estimate is 15, so above_left wins. The estimate can leave the range of a byte,
// hence the ints.
int paeth(int left, int above, int above_left) {
    const int estimate = left + above - above_left;
    const int to_left = std::abs(estimate - left);
    const int to_above = std::abs(estimate - above);
    const int to_above_left = std::abs(estimate - above_left);
    if (to_left <= to_above && to_left <= to_above_left) return left;
    return to_above <= to_above_left ? above : above_left;
}

/// Undoes each row's filter, one byte a pixel.
std::vector<unsigned char> unfiltered(std::string_view lines, int width, int height) {
    // Each row is preceded by one byte that names its filter.
    const auto stride = static_cast<std::size_t>(width) + 1;
    // With the exact size established here, the row and column indexing below needs no checks.
    if (lines.size() != stride * static_cast<std::size_t>(height)) {
        damaged("the image data is not of the image's size");
    }
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const std::string_view line = lines.substr(y * stride, stride);
        unsigned char* row = &pixels[static_cast<std::size_t>(y) * width];
        const unsigned char* above = y > 0 ? row - width : nullptr;
        for (int x = 0; x < width; ++x) {
            // Neighbours are taken from the pixels already restored, not from the filtered line,
            // so rows must go from top to bottom and pixels from left to right. Neighbours outside
            // the image count as 0.
            const int left_value = x > 0 ? row[x - 1] : 0;
            const int above_value = above != nullptr ? above[x] : 0;
            const int above_left = above != nullptr && x > 0 ? above[x - 1] : 0;
            int predicted = 0;
            switch (line[0]) {
                case 0: predicted = 0; break;
                case 1: predicted = left_value; break;
                case 2: predicted = above_value; break;
                case 3: predicted = (left_value + above_value) / 2; break;
                case 4: predicted = paeth(left_value, above_value, above_left); break;
                default: damaged("a row has an unknown filter");
            }
            // The sum is taken modulo 256: a stored 250 with a prediction of 10 gives 4.
            row[x] =
                static_cast<unsigned char>(static_cast<unsigned char>(line[x + 1]) + predicted);
        }
    }
    return pixels;
}

// Only an exact match counts, so a palette entry that is off by one in any channel is refused by
// `decode_png`.
std::optional<Color> standard_color(Rgb wanted) {
    for (int number = 0; number < 16; ++number) {
        const Rgb candidate = rgb(static_cast<Color>(number));
        if (candidate.red == wanted.red && candidate.green == wanted.green &&
            candidate.blue == wanted.blue) {
            return static_cast<Color>(number);
        }
    }
    return std::nullopt;
}

// Indexed by the number of a `Color`, so the order must follow that numbering.
constexpr std::array<std::string_view, 16> color_names{
    "black",     "blue",          "green",  "cyan",        "red",         "magenta",
    "brown",     "white",         "gray",   "light blue",  "light green", "light cyan",
    "light red", "light magenta", "yellow", "bright white"};

std::string_view name_of(Color color) {
    return color_names[static_cast<std::size_t>(color)];
}

// The ending is appended to the name as text, so a dot within the name is kept. A name with
// slashes leads into subfolders.
fs::path reference_path(std::string_view name, std::string_view ending = ".png") {
    return fs::path{REFERENCE_FOLDER} / (std::string{name} + std::string{ending});
}

// A file that cannot be opened gives an empty string, not an error; the callers first check that
// it exists.
std::string contents(const fs::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream{path, std::ios::binary}.rdbuf();
    return bytes.str();
}

void write_file(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream file{path, std::ios::binary | std::ios::trunc};
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing before the test brings out write errors that the destructor would swallow.
    if (!file.flush()) throw std::runtime_error{"cannot write " + path.string()};
}

// Compares whole entries between commas, so "plots" does not select "plots/a". Spaces are not
// trimmed. For "a,b" the entries are [0, 1) and [2, 3); the last one ends at the text's size
// because no comma is found.
bool adoption_asked(std::string_view name) {
    const char* setting = std::getenv("VANTOREL_ADOPT_PICTURES");
    if (setting == nullptr) return false;
    const std::string_view names = setting;
    if (names == "all") return true;
    for (std::size_t start = 0; start <= names.size();) {
        const std::size_t end = std::min(names.find(',', start), names.size());
        if (names.substr(start, end - start) == name) return true;
        start = end + 1;
    }
    return false;
}

// Both frames must have the same size, since one index serves both.
Frame difference_of(const Frame& expected, const Frame& actual) {
    Frame difference{expected.width, expected.height};
    for (std::size_t i = 0; i < expected.pixels.size(); ++i) {
        const Color want = expected.pixels[i];
        const Color got = actual.pixels[i];
        if (want == got) {
            difference.pixels[i] = want == Color::black ? Color::black : Color::gray;
        } else if (got == Color::black) {
            difference.pixels[i] = Color::light_red;
        } else if (want == Color::black) {
            difference.pixels[i] = Color::light_green;
        } else {
            difference.pixels[i] = Color::yellow;
        }
    }
    return difference;
}

/// Writes what the developer compares, and says where.
std::string write_evidence(std::string_view name, const Frame* expected, const Frame& actual) {
    const fs::path stem = fs::path{DIFFERENCES_FOLDER} / name;
    // `concat` adds the ending after the whole name, where replacing the extension would cut a
    // name that contains a dot.
    const auto file = [&](const char* ending) { return fs::path{stem}.concat(ending); };
    write_file(file(".actual.png"), encode_png(actual));
    // Null means that there is no reference yet, so there is nothing to compare the picture with.
    if (expected == nullptr) return "the picture is in " + file(".actual.png").string();
    write_file(file(".expected.png"), encode_png(*expected));
    if (expected->width == actual.width && expected->height == actual.height) {
        write_file(file(".difference.png"), encode_png(difference_of(*expected, actual)));
    }
    return "see " + stem.string() + ".{expected,actual,difference}.png";
}

// Gives an empty string when all pixels agree, which the caller takes as success. The frames must
// have the same size, as the expected one's bounds are used for both.
std::string first_differences(const Frame& expected, const Frame& actual) {
    constexpr int shown = 5;
    std::ostringstream out;
    int count = 0;
    for (int y = 0; y < expected.height; ++y) {
        for (int x = 0; x < expected.width; ++x) {
            if (expected.at(x, y) == actual.at(x, y)) continue;
            // Counts every difference but describes only the first few, so the total in the
            // message is complete.
            if (count++ < shown) {
                out << "\n  (x " << x << ", y " << y << "): expected " << name_of(expected.at(x, y))
                    << ", found " << name_of(actual.at(x, y));
            }
        }
    }
    if (count == 0) return {};
    return std::to_string(count) + " pixels differ, the first" + out.str();
}

// The lines are views into `text`, which must outlive them. A newline at the end adds no empty
// line: "a\nb\n" gives two lines, while "a\n\nb" gives three.
std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace

Frame frame_of(const Canvas& canvas) {
    Frame frame{canvas.width(), canvas.height()};
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x)
            frame.at(x, y) = canvas.color_of(canvas.ink_at({x, y}));
    }
    return frame;
}

// Walks the chunks, each made of a 4-byte length, a 4-byte type, the body and a 4-byte CRC, hence
// the 12 bytes beyond the body. Pixels are decoded only after the last chunk, when the header,
// palette and data are all gathered.
Frame decode_png(std::string_view bytes) {
    if (!bytes.starts_with("\x89PNG\r\n\x1A\n")) damaged("no PNG signature");
    std::optional<Frame> frame;
    std::vector<Color> palette;
    std::string data;
    for (std::size_t at = 8;;) {
        const std::uint32_t length = big_endian_at(bytes, at);
        // Testing the length alone first keeps a huge value from wrapping the sum where
        // `std::size_t` has 32 bits.
        if (length > bytes.size() || at + 12 + length > bytes.size())
            damaged("ends inside a chunk");
        const std::string_view type = bytes.substr(at + 4, 4);
        const std::string_view body = bytes.substr(at + 8, length);
        // The CRC covers the type and the body, but not the length.
        if (big_endian_at(bytes, at + 8 + length) != crc32(bytes.substr(at + 4, 4 + length))) {
            damaged("the CRC of chunk " + std::string{type} + " is wrong");
        }
        at += 12 + length;
        if (type == "IHDR") {
            // The explicit 5 is needed because the expected bytes contain zeros, at which a view
            // made from the literal alone would stop.
            if (length != 13 || body.substr(8) != std::string_view{"\x08\x03\0\0\0", 5}) {
                damaged("not 8-bit palette colours without interlace");
            }
            const auto width = big_endian_at(body, 0);
            const auto height = big_endian_at(body, 4);
            // The limit also keeps the conversions to int and the product of the two sizes in
            // range.
            if (width == 0 || height == 0 || width > 8192 || height > 8192) damaged("a wild size");
            frame = Frame{static_cast<int>(width), static_cast<int>(height)};
        } else if (type == "PLTE") {
            for (std::size_t entry = 0; entry + 3 <= body.size(); entry += 3) {
                const auto color = standard_color({static_cast<std::uint8_t>(body[entry]),
                                                   static_cast<std::uint8_t>(body[entry + 1]),
                                                   static_cast<std::uint8_t>(body[entry + 2])});
                if (!color) damaged("a palette colour that is none of the sixteen");
                palette.push_back(*color);
            }
        } else if (type == "IDAT") {
            // The data chunks are pieces of a single zlib stream that may be cut anywhere, so they
            // are joined before inflating.
            data += body;
        } else if (type == "IEND") {
            break;
        } else if ((static_cast<unsigned char>(type[0]) & 0x20U) == 0) {
            // A capital first letter, with bit 0x20 clear, marks a chunk that a reader must
            // understand. Others, such as tEXt, are skipped once their CRC has been checked.
            damaged("an unknown critical chunk " + std::string{type});
        }
    }
    if (!frame || palette.empty() || data.empty()) damaged("a header, palette or data is missing");
    const auto indices = unfiltered(inflate(data), frame->width, frame->height);
    for (std::size_t i = 0; i < indices.size(); ++i) {
        // A palette may have fewer than 256 entries, while an index can be any byte.
        if (indices[i] >= palette.size()) damaged("a pixel outside the palette");
        frame->pixels[i] = palette[indices[i]];
    }
    return *frame;
}

::testing::AssertionResult matches_reference(const Frame& picture, std::string_view name) {
    const fs::path path = reference_path(name);
    // Comes before the reference is looked at, so that adoption also works when it is missing or
    // cannot be decoded.
    if (adoption_asked(name)) {
        write_file(path, encode_png(picture));
        return ::testing::AssertionFailure()
               << "adopted " << path.string() << " as asked by VANTOREL_ADOPT_PICTURES: look at "
               << "it and check every element before committing it, then run again without it";
    }
    if (!fs::exists(path)) {
        return ::testing::AssertionFailure()
               << "no reference " << path.string() << "; " << write_evidence(name, nullptr, picture)
               << "; to adopt it, run with VANTOREL_ADOPT_PICTURES=" << name;
    }
    Frame expected;
    try {
        expected = decode_png(contents(path));
    } catch (const std::runtime_error& error) {
        // A damaged reference fails this one comparison with its path and the reason, instead of
        // ending the test with an exception.
        return ::testing::AssertionFailure() << path.string() << ": " << error.what();
    }
    // Must precede the comparison of pixels, which reads both frames at the same coordinates.
    if (expected.width != picture.width || expected.height != picture.height) {
        return ::testing::AssertionFailure()
               << name << ": the reference is " << expected.width << " by " << expected.height
               << " pixels, the picture " << picture.width << " by " << picture.height << "; "
               << write_evidence(name, &expected, picture);
    }
    const std::string differences = first_differences(expected, picture);
    if (differences.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << name << ": " << differences << "\n"
                                         << write_evidence(name, &expected, picture);
}

::testing::AssertionResult matches_reference(const Canvas& canvas, std::string_view name) {
    return matches_reference(frame_of(canvas), name);
}

}  // namespace vantorel::test

namespace vantorel::test {

// Builds three blocks side by side, one entry per glyph in each, and joins them at the end, so
// that a changed colour shows up as a changed digit at the same row and column of its block.
std::string terminal_cells(const Screen& screen) {
    const View view = view_of(screen);
    std::string characters;
    std::string foregrounds;
    std::string backgrounds;
    constexpr std::string_view digits = "0123456789ABCDEF";
    // The terminal has 80 columns whatever the mode: a cell of the 40-column modes is two wide.
    for (const View::Row& row : view.rows) {
        for (const Glyph& glyph : row) {
            append_utf8(characters, glyph.code_point);
            foregrounds += digits[static_cast<std::size_t>(glyph.foreground)];
            backgrounds += digits[static_cast<std::size_t>(glyph.background)];
        }
        characters += '\n';
        foregrounds += '\n';
        backgrounds += '\n';
    }
    return characters + foregrounds + backgrounds;
}

::testing::AssertionResult matches_reference_text(std::string_view text, std::string_view name) {
    const fs::path path = reference_path(name, ".txt");
    const fs::path actual = fs::path{DIFFERENCES_FOLDER} / (std::string{name} + ".actual.txt");
    if (adoption_asked(name)) {
        write_file(path, text);
        return ::testing::AssertionFailure()
               << "adopted " << path.string() << " as asked by VANTOREL_ADOPT_PICTURES: look at "
               << "it and check every element before committing it, then run again without it";
    }
    if (!fs::exists(path)) {
        write_file(actual, text);
        return ::testing::AssertionFailure()
               << "no reference " << path.string() << "; the text is in " << actual.string()
               << "; to adopt it, run with VANTOREL_ADOPT_PICTURES=" << name;
    }
    const std::string expected = contents(path);
    // The texts are compared byte for byte; splitting into lines serves only the message.
    if (expected == text) return ::testing::AssertionSuccess();
    write_file(actual, text);
    const auto want = lines_of(expected);
    const auto got = lines_of(text);
    std::size_t line = 0;
    while (line < want.size() && line < got.size() && want[line] == got[line]) ++line;
    // `line` is now the index of the first line that differs, or the length of the shorter text if
    // that is the beginning of the longer. In the latter case only the longer text has a line to
    // show. The message counts lines from 1.
    auto failure = ::testing::AssertionFailure();
    failure << name << ": line " << line + 1 << " differs";
    if (line < want.size()) failure << "\n  expected: " << want[line];
    if (line < got.size()) failure << "\n  found:    " << got[line];
    return failure << "\nthe whole text is in " << actual.string();
}

}  // namespace vantorel::test
