/*
 * Turns numbers into right-aligned text by reducing a value to an unsigned integer and writing its
 * digits from the last to the first. The text grows leftward in a buffer twice the widest field,
 * and the conversion to a view shows its rightmost columns. The width is checked after the last
 * character is in place, because a character put in front after an overflow would replace one of
 * the asterisks.
 */
#include "speciation/reports/fields.h"

#include <cmath>
#include <cstdlib>

namespace vantorel::speciation {
namespace {

/// All that a double holds exactly.
constexpr auto powers_of_ten = [] {
    // The products stay exact up to 10^22, since 5^22 still fits in the 53 bits of a double.
    std::array<double, 23> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = 10 * powers[i - 1];
    return powers;
}();

// Goes in steps of 10^22, so that exponents outside the table work too: 306 takes thirteen steps
// and then 10^20. Negative exponents divide, because negative powers of ten are not exact.
double times_power_of_ten(double value, int exponent) {
    constexpr int stride = powers_of_ten.size() - 1;
    for (; exponent > stride; exponent -= stride) value *= powers_of_ten.back();
    for (; exponent < -stride; exponent += stride) value /= powers_of_ten.back();
    return exponent < 0 ? value / powers_of_ten[-exponent] : value * powers_of_ten[exponent];
}

std::uint64_t rounded(double magnitude) {
    return static_cast<std::uint64_t>(std::llround(magnitude));
}

}  // namespace

Field::Field(int width) : width_{static_cast<std::size_t>(width)} {
    text_.fill(' ');
}

// A zero writes nothing unless `least_digits` asks for it; 7 with two digits gives "07".
void Field::prepend_digits(std::uint64_t number, int least_digits) {
    for (; number != 0 || least_digits > 0; number /= 10, --least_digits) {
        prepend(static_cast<char>('0' + number % 10));
    }
}

/// `units` counts the last decimal place.
void Field::prepend_decimal(std::uint64_t units, int decimals, bool is_negative) {
    // Settled before the loop divides `units` away. For -0.25 with three decimals, 250 units
    // become "-0.250".
    const bool has_sign = is_negative && units != 0;
    for (; decimals > 0; units /= 10, --decimals) prepend(static_cast<char>('0' + units % 10));
    prepend('.');
    prepend_digits(units, 1);
    if (has_sign) prepend('-');
    check_width();
}

void Field::check_width() {
    if (text_.size() - start_ > width_) overflow();
}

void Field::overflow() {
    text_.fill('*');
}

Field blanks(int width) {
    return Field{width};
}

Field whole(int value, int width, int least_digits) {
    Field field{width};
    // Widened to long long first, so that the lowest int has an absolute value as well.
    field.prepend_digits(std::llabs(value), least_digits);
    if (value < 0) field.prepend('-');
    field.check_width();
    return field;
}

Field fixed(double value, int width, int decimals) {
    Field field{width};
    const double units = std::abs(value) * powers_of_ten[decimals];
    // Keeps the rounding within the range of an integer and the digits within the buffer. The
    // comparison is false for NaN and infinity, which therefore overflow.
    if (units < powers_of_ten[Field::widest]) {
        field.prepend_decimal(rounded(units), decimals, value < 0);
    } else {
        field.overflow();
    }
    return field;
}

Field scientific(double value, int width, int decimals) {
    Field field{width};
    if (!std::isfinite(value)) {
        field.overflow();
        return field;
    }
    // The binary exponent gives the decimal one or one less; rounding can add another.
    constexpr double log10_of_2 = 0.30102999566398120;
    // Zero is set apart because it has no binary exponent. For 15 the binary exponent 3 gives 0,
    // one less than the decimal exponent.
    int exponent = value == 0 ? 0 : static_cast<int>(std::floor(std::ilogb(value) * log10_of_2));
    double units = times_power_of_ten(std::abs(value), decimals - exponent);
    // The half catches what would round up to one digit too many: 9.9996 with three decimals gives
    // 9999.6 units, which become 999.96 and print as 1.000E+01.
    while (units >= powers_of_ten[decimals + 1] - 0.5) {
        units /= 10;
        ++exponent;
    }

    field.prepend_digits(std::abs(exponent), 2);
    field.prepend(exponent < 0 ? '-' : '+');
    field.prepend('E');
    field.prepend_decimal(rounded(units), decimals, value < 0);
    return field;
}

}  // namespace vantorel::speciation
