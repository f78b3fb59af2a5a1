/*
 * Turns numbers into text and back. Writing breaks the value into decimal digits and a point
 * position; a field description, read from a picture or filled in by the free form itself, then
 * steers the fixed or the scientific writer, which rounds its own copy of the digits. Reading
 * takes a double off the front of the text, and the callers narrow it to single precision after
 * checking or clamping its range.
 */
#include "console/number_form.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "console/text.h"

namespace vantorel {
namespace {

constexpr int significant_digits = 7;

/// A finite value's shortest decimal digits. Rounding these, rather than the binary value, makes
/// 2.675 come out as 2.68, as the person who typed it expects.
class Decimal {
public:
    // 2.675 is first written as 2.675e+00, which gives the digits 2675 and the point position 1.
    // Zero keeps no digits at all, which is how zero() knows it.
    explicit Decimal(std::floating_point auto value) : negative_{value < 0} {
        if (value == 0) return;
        std::array<char, 32> text{};
        const char* end =
            std::to_chars(text.begin(), text.end(), std::abs(value), std::chars_format::scientific)
                .ptr;
        const char* next = text.data();
        for (; *next != 'e'; ++next) {
            if (*next != '.') digits_[count_++] = *next;
        }
        // from_chars takes a minus but no plus, so only the plus is skipped.
        std::from_chars(next + (next[1] == '+' ? 2 : 1), end, point_);
        ++point_;
    }

    bool zero() const { return count_ == 0; }
    // A value rounded away to nothing loses its sign: -0.001 in "#.##" becomes 0.00.
    bool negative() const { return negative_ && !zero(); }
    int count() const { return count_; }

    /// How many digits stand before the point; -2 for 0.005.
    int point() const { return zero() ? 0 : point_; }

    // Dropping trailing nines before raising the last digit left does the carry: 9.996 kept to 3
    // digits loses all three nines and becomes the digit 1 with the point one place further, which
    // is 10. A negative `kept`, from a value far below the last decimal, leaves zero.
    void round_to(int kept) {
        if (kept >= count_) return;
        const bool up = kept >= 0 && digits_[kept] >= '5';
        count_ = std::max(kept, 0);
        while (count_ > 0 && digits_[count_ - 1] == (up ? '9' : '0')) --count_;
        if (!up) return;
        if (count_ > 0) {
            ++digits_[count_ - 1];
        } else {
            digits_[count_++] = '1';
            ++point_;
        }
    }

    /// Places count from the first significant digit, and zeros lie to both sides.
    void append_digits(std::string& text, int first, int count) const {
        for (int i = first; i < first + count; ++i) text += i >= 0 && i < count_ ? digits_[i] : '0';
    }

private:
    std::array<char, 20> digits_{};
    int count_ = 0;
    int point_ = 0;
    bool negative_;
};

void append_exponent(std::string& text, int exponent) {
    text += exponent < 0 ? "E-" : "E+";
    if (std::abs(exponent) < 10) text += '0';
    text += std::to_string(std::abs(exponent));
}

/// Calculations must not hand over such a value; this makes it plain to see if one does.
std::string non_finite_form(double value) {
    return std::isnan(value) ? "nan" : "inf";
}

struct NumberField {
    std::string_view before, after;
    int width = 0;
    // Commas count as positions too: "#,###.##" has 5 here, 2 decimals and a width of 8.
    int whole_positions = 0;
    int decimals = 0;
    bool has_point = false;
    bool has_commas = false;
    bool has_exponent = false;
};

NumberField parse_picture(std::string_view text) {
    NumberField field;
    std::size_t start = std::min(text.find('#'), text.size());
    // A point right before the first # belongs to the field, as in ".##".
    if (start > 0 && start < text.size() && text[start - 1] == '.') --start;
    field.before = text.substr(0, start);

    std::string_view rest = text.substr(start);
    const auto take = [&rest](std::string_view mark) {
        if (!rest.starts_with(mark)) return false;
        rest.remove_prefix(mark.size());
        return true;
    };
    for (;; ++field.whole_positions) {
        // A comma with no # behind it is literal text and ends the whole positions.
        if (rest.starts_with(",#"))
            field.has_commas = take(",");
        else if (!take("#"))
            break;
    }
    field.has_point = take(".");
    while (take("#")) ++field.decimals;
    field.has_exponent = take("^^^^");
    field.after = rest;
    field.width = static_cast<int>(text.size() - start - rest.size());
    return field;
}

void append_fixed(std::string& text, Decimal value, const NumberField& field) {
    // Rounding comes first because a carry can move the point, which the steps below read.
    value.round_to(value.point() + field.decimals);
    if (value.negative()) text += '-';
    for (int i = 0; i < value.point(); ++i) {
        if (field.has_commas && i > 0 && (value.point() - i) % 3 == 0) text += ',';
        value.append_digits(text, i, 1);
    }
    // The zero needs a position that the sign does not take: -0.5 is -.50 in "#.##" but -0.50 in
    // "##.##".
    const bool room_for_zero = field.whole_positions > (value.negative() ? 1 : 0);
    if (value.point() <= 0 && room_for_zero) text += '0';
    if (field.has_point) text += '.';
    value.append_digits(text, value.point(), field.decimals);
}

void append_scientific(std::string& text, Decimal value, const NumberField& field) {
    // With more than one position, one is kept for the sign, so that both signs show as many
    // digits: 1234 in "##.##^^^^" gets 1 whole digit and comes out as 1.23E+03 behind a blank.
    const bool sign_takes_a_position = field.whole_positions > 1 || value.negative();
    int whole_digits = std::max(field.whole_positions - (sign_takes_a_position ? 1 : 0), 0);
    if (whole_digits + field.decimals == 0) whole_digits = 1;
    value.round_to(whole_digits + field.decimals);
    if (value.negative()) text += '-';
    value.append_digits(text, 0, value.zero() ? std::min(whole_digits, 1) : whole_digits);
    if (field.has_point) text += '.';
    value.append_digits(text, whole_digits, field.decimals);
    append_exponent(text, value.zero() ? 0 : value.point() - whole_digits);
}

// Decimal gets the value in its own type: 0.1 in single precision has the one digit 1, but widened
// to double it would come out as 0.10000000149011612.
std::string in_picture(std::string_view numeric_picture, std::floating_point auto value) {
    const NumberField field = parse_picture(numeric_picture);
    std::string text{field.before};
    if (!std::isfinite(value)) {
        text += non_finite_form(value);
    } else if (field.has_exponent) {
        append_scientific(text, Decimal{value}, field);
    } else {
        append_fixed(text, Decimal{value}, field);
    }
    const int room = field.width - static_cast<int>(text.size() - field.before.size());
    if (room > 0) text.insert(field.before.size(), room, ' ');
    if (room < 0) text.insert(field.before.size(), 1, '%');
    text += field.after;
    return text;
}

/// Takes a number off the front of `text`. One too small for single precision is 0, and one too
/// large is beyond it in the result too.
std::optional<double> take_number(std::string_view& text) {
    const bool negative = text.starts_with('-');
    // The sign is taken by hand, since from_chars refuses a plus. Asking for a digit or point next
    // keeps out "--5", and also "inf" and "nan", which from_chars would accept.
    const std::string_view digits = text.substr(negative || text.starts_with('+') ? 1 : 0);
    if (digits.empty() || !(is_digit(digits[0]) || digits[0] == '.')) return std::nullopt;

    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::invalid_argument) return std::nullopt;
    const std::string_view taken{digits.data(), end};
    // from_chars leaves the value at 0 when the result is out of range, so 1e-400 stays 0 while
    // 1e400 becomes the largest double.
    if (error == std::errc::result_out_of_range && taken.find('-') == std::string_view::npos) {
        value = std::numeric_limits<double>::max();
    }
    text = digits.substr(taken.size());
    return negative ? -value : value;
}

constexpr double largest_single = std::numeric_limits<float>::max();

}  // namespace

std::string free_form(float value) {
    if (!std::isfinite(value)) return non_finite_form(value);
    Decimal decimal{value};
    if (decimal.zero()) return "0";
    decimal.round_to(significant_digits);

    // 0.001234567 would need 9 decimals, so it becomes 1.234567E-03, while 0.0001 stays plain as
    // .0001.
    const int decimals = std::max(decimal.count() - decimal.point(), 0);
    const bool plain = decimal.point() <= significant_digits && decimal.point() >= -3 &&
                       decimals <= significant_digits;
    std::string text;
    if (plain) {
        append_fixed(text, decimal, {.decimals = decimals, .has_point = decimals > 0});
        return text;
    }
    append_scientific(
        text, decimal,
        {.whole_positions = 2, .decimals = decimal.count() - 1, .has_point = decimal.count() > 1});
    return text;
}

std::string standard_form(float value) {
    return (value < 0 ? "" : " ") + free_form(value) + ' ';
}

std::string picture(std::string_view numeric_picture, float value) {
    return in_picture(numeric_picture, value);
}

std::string picture(std::string_view numeric_picture, double value) {
    return in_picture(numeric_picture, value);
}

std::optional<float> parse_number(std::string_view text) {
    text = trimmed(text);
    const std::optional<double> value = take_number(text);
    // Checked as a double, since the cast has no defined result for a value beyond single
    // precision.
    if (!value || !text.empty() || std::abs(*value) > largest_single) return std::nullopt;
    return static_cast<float>(*value);
}

float leading_number(std::string_view text) {
    text = trimmed(text);
    const double value = take_number(text).value_or(0);
    return static_cast<float>(std::clamp(value, -largest_single, largest_single));
}

std::optional<int> whole_number_in(float value, int lowest, int highest) {
    const double exact = value;
    // NaN differs from its own truncation and is turned away here, while infinities fail the
    // bounds. The bounds are compared in double, which holds each int exactly, as float does not.
    if (exact != std::trunc(exact) || exact < lowest || exact > highest) return std::nullopt;
    return static_cast<int>(exact);
}

}  // namespace vantorel
