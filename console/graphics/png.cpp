/*
 * Encodes a frame as a PNG whose pixels are colour numbers into a palette of 16. The rows are
 * filtered into differences, which turns repeated rows into zeros, then compressed as runs of one
 * byte, and wrapped in chunks with their checksums.
 */
#include <bit>
#include <cstdint>
#include <string_view>

#include "console/graphics/frame.h"

namespace vantorel {
namespace {

std::string big_endian(std::uint32_t value) {
    return {static_cast<char>(value >> 24U), static_cast<char>(value >> 16U),
            static_cast<char>(value >> 8U), static_cast<char>(value)};
}

std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = ~0U;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1U ^ (crc & 1U ? 0xEDB88320U : 0);
    }
    return ~crc;
}

std::uint32_t adler32(std::string_view bytes) {
    // Wide enough for 256 MB without reducing on the way.
    std::uint64_t sum = 1;
    std::uint64_t sum_of_sums = 0;
    // The right assignment happens first, so the second sum takes in the first one with this byte
    // already added.
    for (const unsigned char byte : bytes) sum_of_sums += sum += byte;
    return static_cast<std::uint32_t>(sum_of_sums % 65521 << 16U | sum % 65521);
}

/// One deflate block (RFC 1951) in the fixed code, which repeats only the byte before. That is
/// all that line drawings need.
class Deflater {
public:
    // Lowest bit first: 1 marks the last block, then 01 selects the fixed code.
    Deflater() { put_bits(0b011, 3); }

    void put_literal(unsigned char byte) {
        if (byte < 144) return put_code(0x30U + byte, 8);
        put_code(0x190U + byte - 144, 9);
    }

    /// `length` is from 3 to 257.
    void put_repeat(unsigned length) {
        // A length of 20 has offset 17, which is 5 bits wide and so takes 2 extra bits: symbol 257
        // + 8 + 4 = 269, with 1 in the extra bits. At 258 this formula would no longer hold, as
        // deflate gives that length a symbol of its own.
        const unsigned offset = length - 3;
        const unsigned extra_bits = offset < 8 ? 0 : std::bit_width(offset) - 3;
        const unsigned symbol = 257 + 4 * extra_bits + (offset >> extra_bits);
        if (symbol < 280) {
            put_code(symbol - 256, 7);
        } else {
            put_code(0xC0 + symbol - 280, 8);
        }
        put_bits(offset & ((1U << extra_bits) - 1), extra_bits);
        put_code(0, 5);  // a distance of 1
    }

    std::string finish() && {
        // The end-of-block symbol is seven zero bits. Seven more push out a last byte that is
        // partly filled, and add none if the bytes came out even.
        put_code(0, 7);
        put_bits(0, 7);
        return std::move(bytes_);
    }

private:
    // Fills each byte from its lowest bit up. Fewer than 8 bits stay pending between calls.
    void put_bits(unsigned bits, unsigned count) {
        pending_ |= bits << pending_count_;
        for (pending_count_ += count; pending_count_ >= 8; pending_count_ -= 8, pending_ >>= 8U) {
            bytes_ += static_cast<char>(pending_);
        }
    }

    /// Huffman codes go out highest bit first.
    void put_code(unsigned code, unsigned count) {
        while (count-- > 0) put_bits(code >> count & 1U, 1);
    }

    std::string bytes_;
    unsigned pending_ = 0;
    unsigned pending_count_ = 0;
};

std::string zlib_stream(std::string_view bytes) {
    Deflater deflater;
    for (std::size_t next = 0; next < bytes.size();) {
        unsigned run = 0;
        // A run repeats the byte before it, so its first byte goes out as a literal: five equal
        // bytes at the start become one literal and a repeat of 4. Runs of 1 or 2 stay literals,
        // since deflate has no match shorter than 3.
        while (next > 0 && next + run < bytes.size() && run < 257 &&
               bytes[next + run] == bytes[next - 1]) {
            ++run;
        }
        if (run >= 3) {
            deflater.put_repeat(run);
            next += run;
        } else {
            deflater.put_literal(bytes[next++]);
        }
    }
    return "\x78\x01" + std::move(deflater).finish() + big_endian(adler32(bytes));
}

/// Each row as its difference from the row above, behind the number of that filter.
std::string scan_lines(const Frame& frame) {
    constexpr char up_filter = 2;
    // Filling with the filter number sets the byte in front of each row; the loop overwrites the
    // rest.
    std::string lines(static_cast<std::size_t>((frame.width + 1) * frame.height), up_filter);
    for (int y = 0; y < frame.height; ++y) {
        char* line = &lines[y * (frame.width + 1) + 1];
        for (int x = 0; x < frame.width; ++x) {
            const int above = y > 0 ? static_cast<int>(frame.at(x, y - 1)) : 0;
            // Differences wrap modulo 256, as the decoder's addition does: colour 1 below colour
            // 15 is stored as 242.
            line[x] = static_cast<char>(static_cast<int>(frame.at(x, y)) - above);
        }
    }
    return lines;
}

// The length counts the data alone, while the checksum covers the type as well.
std::string chunk(const std::string& type, const std::string& data) {
    return big_endian(data.size()) + type + data + big_endian(crc32(type + data));
}

}  // namespace

std::string encode_png(const Frame& frame) {
    // Built from a list because it holds zero bytes, at which a string literal would be cut off.
    const std::string eight_bit_indexed{8, 3, 0, 0, 0};
    std::string palette;
    for (int number = 0; number < 16; ++number) {
        const auto [red, green, blue] = rgb(static_cast<Color>(number));
        palette += {static_cast<char>(red), static_cast<char>(green), static_cast<char>(blue)};
    }
    return "\x89PNG\r\n\x1A\n" +
           chunk("IHDR", big_endian(frame.width) + big_endian(frame.height) + eight_bit_indexed) +
           chunk("PLTE", palette) + chunk("IDAT", zlib_stream(scan_lines(frame))) +
           chunk("IEND", {});
}

}  // namespace vantorel
