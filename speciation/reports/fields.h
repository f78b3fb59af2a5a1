// Numbers right-aligned in fields of fixed width.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vantorel::speciation {

/// A number that does not fit, or is not finite, fills its field with asterisks. Halves round away
/// from zero, and what rounds to zero has no sign.
class Field {
public:
    static constexpr int widest = 16;

    operator std::string_view() const { return {text_.data() + text_.size() - width_, width_}; }

    friend Field blanks(int width);
    friend Field whole(int value, int width, int least_digits);
    friend Field fixed(double value, int width, int decimals);
    friend Field scientific(double value, int width, int decimals);

private:
    explicit Field(int width);

    // A field is filled from the right.
    void prepend(char character) { text_[--start_] = character; }
    void prepend_digits(std::uint64_t number, int least_digits);
    void prepend_decimal(std::uint64_t units, int decimals, bool is_negative);
    void check_width();
    void overflow();

    std::array<char, 2 * widest> text_;
    std::size_t width_;
    std::size_t start_ = text_.size();
};

Field blanks(int width);

/// "  7", or " 07" with at least two digits.
Field whole(int value, int width, int least_digits = 1);

/// " -0.250"
Field fixed(double value, int width, int decimals);

/// " -2.500E-01"; the exponent takes a third digit if it needs one.
Field scientific(double value, int width, int decimals);

}  // namespace vantorel::speciation
