/*
 * Turns percentages into world coordinates on oblique axes, one along the base and one uphill at
 * 60 degrees. The outlines and the points go through the same in_triangle and in_diamond, so a
 * frame and its points agree as long as both get the same PiperConstants.
 */
#include "evaluation/plots/geometry/piper.h"

#include <cmath>

namespace vantorel::evaluation::plots {
namespace {

constexpr float cos60 = 0.5f;
constexpr float sin60 = 0.866025f;

/// In world units.
constexpr float least_cations_for_diamond = 10;

float length_of(const PiperConstants& piper, float percent) {
    return percent * piper.side / 100;
}

/// From the origin along the base, then uphill at 60 degrees.
Point oblique(const PiperConstants& piper, float along, float uphill) {
    return {piper.origin.x + along + uphill * cos60,
            piper.origin.y + uphill * sin60 * piper.vertical_stretch};
}

/// `hard_and_strong` is the percentage of Ca+Mg plus that of SO4+Cl.
Point in_diamond(const PiperConstants& piper, float alkalis, float hard_and_strong) {
    // If the cations add up to 100, this is where the line uphill from the cation point meets the
    // one climbing leftwards from the anion point. Na+K 40, Ca+Mg 60 and SO4+Cl 30 give 40 along
    // and 90 uphill, plus the gap.
    return oblique(piper, length_of(piper, alkalis),
                   length_of(piper, hard_and_strong) + 2 * piper.gap);
}

}  // namespace

Point in_triangle(const PiperConstants& piper, Triangle triangle, float right, float top) {
    const float corner = triangle == Triangle::anions ? piper.side + 2 * piper.gap : 0;
    return oblique(piper, corner + length_of(piper, right), length_of(piper, top));
}

std::array<Point, 4> triangle_outline(const PiperConstants& piper, Triangle triangle) {
    const Point left = in_triangle(piper, triangle, 0, 0);
    return {left, in_triangle(piper, triangle, 0, 100), in_triangle(piper, triangle, 100, 0), left};
}

std::array<Point, 5> diamond_outline(const PiperConstants& piper) {
    const Point bottom = in_diamond(piper, 100, 0);
    // The order matters: draw_piper_frame lowers the vertex at index 2, the top.
    return {bottom, in_diamond(piper, 0, 100), in_diamond(piper, 0, 200),
            in_diamond(piper, 100, 100), bottom};
}

float tds_radius(const PiperConstants& piper, float tds) {
    // 0.4343 turns the natural logarithm into one to base 10, so 1000 mg/L at a scale of 2 gives a
    // radius of 6. From 1 down, the logarithm is not positive.
    return tds > 1 ? std::log(tds) * 0.4343f * piper.circle_scale : 0;
}

PiperPoint piper_point(const PiperConstants& piper, const Concentrations& percent_meq, float tds) {
    using enum Constituent;
    const float alkalis = percent_meq[Na] + percent_meq[K] + percent_meq[Li];
    const float calcium = percent_meq[Ca] + percent_meq[Sr] + percent_meq[Ba];
    const float magnesium = percent_meq[Mg];
    const float halides = percent_meq[Cl] + percent_meq[F] + percent_meq[Br];
    const float sulfate = percent_meq[SO4];

    PiperPoint point{.cations = in_triangle(piper, Triangle::cations, alkalis, magnesium),
                     .anions = in_triangle(piper, Triangle::anions, halides, sulfate),
                     .radius = tds_radius(piper, tds)};
    // The limit is a length, so a side of 100 needs 10 percent of cations and a side of 40 needs
    // 25.
    if (length_of(piper, calcium + alkalis + magnesium) >= least_cations_for_diamond) {
        point.diamond = in_diamond(piper, alkalis, calcium + magnesium + sulfate + halides);
    }
    return point;
}

}  // namespace vantorel::evaluation::plots
