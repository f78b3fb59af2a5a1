// Where a composition lies in a Piper diagram of any size.
#pragma once

#include <array>
#include <optional>

#include "common/constituents.h"
#include "console/graphics/point.h"

namespace vantorel::evaluation::plots {

/// Lengths are in world units.
struct PiperConstants {
    Point origin;            ///< the calcium corner
    float side;              ///< of a triangle
    float gap;               ///< half the distance between the triangles
    float vertical_stretch;  ///< y units per x unit
    float circle_scale;      ///< radius per decade of dissolved solids
};

enum class Triangle { cations, anions };

/// `right` is the percentage of Na+K or Cl, `top` that of Mg or SO4.
Point in_triangle(const PiperConstants& piper, Triangle triangle, float right, float top);

/// A closed line.
std::array<Point, 4> triangle_outline(const PiperConstants& piper, Triangle triangle);

/// A closed line through the bottom, left, top and right vertices.
std::array<Point, 5> diamond_outline(const PiperConstants& piper);

/// `tds` in mg/L; 1 or less has no circle to speak of.
float tds_radius(const PiperConstants& piper, float tds);

struct PiperPoint {
    Point cations;
    Point anions;
    std::optional<Point> diamond;  ///< none for a water with hardly any of the major cations
    float radius;
};

/// Li counts as Na+K, Sr and Ba as Ca, F and Br as Cl.
PiperPoint piper_point(const PiperConstants& piper, const Concentrations& percent_meq, float tds);

}  // namespace vantorel::evaluation::plots
