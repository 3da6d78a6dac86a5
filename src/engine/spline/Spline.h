// Spline: a curve through a list of knots, evaluated by the fraction of its length travelled.
//
// Each knot has a position and two tangents relative to it: the curve between knot i and knot i + 1 is
// the cubic Bezier (p_i, p_i + out_i, p_{i+1} + in_{i+1}, p_{i+1}). Smooth() gives every knot the
// Catmull-Rom tangents through its neighbours, so a list of points becomes a smooth path without hand-set
// tangents; zero tangents give straight segments. A closed spline also runs from the last knot back to the
// first.
//
// Evaluate(t) takes t as the travelled fraction of the whole length (0 the first knot, 1 the end), so a
// follower moving t at a steady rate moves at a steady speed. t outside [0, 1] is clamped. A spline without
// knots evaluates to the origin; one knot evaluates to that knot.
#pragma once

#include "engine/scene/Math.h"

#include <cstddef>
#include <vector>

namespace Engine {

struct SplineKnot
{
    Vector3 position{0.0f};
    Vector3 tangentIn{0.0f};  // relative to position, pointing back along the curve
    Vector3 tangentOut{0.0f}; // relative to position, pointing forward along the curve
};

class Spline
{
public:
    Spline() = default;
    explicit Spline(std::vector<SplineKnot> knots, bool closed = false);

    // A spline through the points with Catmull-Rom tangents.
    static Spline Smooth(const std::vector<Vector3>& points, bool closed = false);

    const std::vector<SplineKnot>& Knots() const { return _knots; }
    std::size_t Count() const { return _knots.size(); }
    bool Closed() const { return _closed; }

    void Add(const SplineKnot& knot);
    void SetKnot(std::size_t index, const SplineKnot& knot);
    void SetClosed(bool closed);
    void Clear();

    Vector3 Evaluate(float t) const;
    // Unit direction of travel at t; the zero vector where the curve has no direction (a single knot).
    Vector3 EvaluateTangent(float t) const;
    float Length() const;

private:
    std::size_t SegmentCount() const;
    Vector3 SegmentPoint(std::size_t segment, float u) const;
    Vector3 SegmentDerivative(std::size_t segment, float u) const;
    // Segment and parameter within it for a travelled fraction.
    void Locate(float t, std::size_t& segment, float& u) const;
    void BuildTable() const;

    std::vector<SplineKnot> _knots;
    bool _closed = false;

    // Cumulative length at each sample (SamplesPerSegment per segment, plus the start); built on demand.
    mutable std::vector<float> _lengths;
    mutable bool _tableValid = false;
};

} // namespace Engine
