/*
 * Evaluates a path of cubic Bezier segments joining consecutive knots, with t from 0 to 1 meaning
 * a fraction of the path's length rather than of its knot count. Length and Locate read a table of
 * running lengths that BuildTable fills on first need, and both evaluators go through Locate to
 * turn t into a segment and its local u. Each edit of the knots or the closed flag must clear
 * _tableValid, or later queries use lengths of the old shape. Const queries may therefore write
 * the cached table.
 */
#include "engine/spline/Spline.h"

#include <algorithm>
#include <cassert>

namespace Engine {

namespace {

// BuildTable and Locate must share this value: it is both the table's stride per segment and the
// divisor that turns a table index back into a segment position.
constexpr std::size_t SamplesPerSegment = 48;

} // namespace

Spline::Spline(std::vector<SplineKnot> knots, bool closed) : _knots(std::move(knots)), _closed(closed) {}

// For open points at x = 0, 3 and 9, the middle span is 9, giving handles of 1.5 each way; the
// ends get 1 and 2. A lone point, or two points in a closed path, has a zero span and so zero
// handles.
Spline Spline::Smooth(const std::vector<Vector3>& points, bool closed)
{
    std::vector<SplineKnot> knots(points.size());
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        Vector3 previous = points[i];
        Vector3 next = points[i];
        if (i > 0) {
            previous = points[i - 1];
        } else if (closed && n > 1) {
            previous = points[n - 1];
        }
        if (i + 1 < n) {
            next = points[i + 1];
        } else if (closed && n > 1) {
            next = points[0];
        }
        // Catmull-Rom through the neighbours, as Bezier handles: a sixth of the neighbour span each way
        // (a third of the one-sided difference at an open end).
        Vector3 span = next - previous;
        if (!closed && (i == 0 || i + 1 == n)) {
            span *= 2.0f;
        }
        knots[i].position = points[i];
        knots[i].tangentOut = span / 6.0f;
        knots[i].tangentIn = -span / 6.0f;
    }
    return Spline(std::move(knots), closed);
}

void Spline::Add(const SplineKnot& knot)
{
    _knots.push_back(knot);
    _tableValid = false;
}

void Spline::SetKnot(std::size_t index, const SplineKnot& knot)
{
    assert(index < _knots.size() && "Spline::SetKnot index out of range");
    if (index < _knots.size()) {
        _knots[index] = knot;
        _tableValid = false;
    }
}

void Spline::SetClosed(bool closed)
{
    _closed = closed;
    _tableValid = false;
}

void Spline::Clear()
{
    _knots.clear();
    _tableValid = false;
}

std::size_t Spline::SegmentCount() const
{
    // A single knot makes no segment even when closed. Three knots make two segments open and
    // three closed, the last running back to the first.
    if (_knots.size() < 2) {
        return 0;
    }
    return _closed ? _knots.size() : _knots.size() - 1;
}

Vector3 Spline::SegmentPoint(std::size_t segment, float u) const
{
    const SplineKnot& a = _knots[segment];
    // The modulo matters only for the closing segment, whose end is knot 0. Handles are offsets
    // from their knot, not positions.
    const SplineKnot& b = _knots[(segment + 1) % _knots.size()];
    const Vector3 p0 = a.position;
    const Vector3 p1 = a.position + a.tangentOut;
    const Vector3 p2 = b.position + b.tangentIn;
    const Vector3 p3 = b.position;
    const float v = 1.0f - u;
    return v * v * v * p0 + 3.0f * v * v * u * p1 + 3.0f * v * u * u * p2 + u * u * u * p3;
}

Vector3 Spline::SegmentDerivative(std::size_t segment, float u) const
{
    const SplineKnot& a = _knots[segment];
    const SplineKnot& b = _knots[(segment + 1) % _knots.size()];
    const Vector3 p0 = a.position;
    const Vector3 p1 = a.position + a.tangentOut;
    const Vector3 p2 = b.position + b.tangentIn;
    const Vector3 p3 = b.position;
    const float v = 1.0f - u;
    // The rate of change by u, not by t, and not normalised.
    return 3.0f * v * v * (p1 - p0) + 6.0f * v * u * (p2 - p1) + 3.0f * u * u * (p3 - p2);
}

void Spline::BuildTable() const
{
    if (_tableValid) {
        return;
    }
    const std::size_t segments = SegmentCount();
    // Entry s * SamplesPerSegment + k holds the summed chord length up to that sample.
    // Neighbouring segments share their joint's entry, hence k starts at 1; two segments take 97
    // entries. Without segments the single zero remains.
    _lengths.assign(segments * SamplesPerSegment + 1, 0.0f);
    float total = 0.0f;
    Vector3 previous = segments > 0 ? SegmentPoint(0, 0.0f) : Vector3(0.0f);
    for (std::size_t s = 0; s < segments; ++s) {
        for (std::size_t k = 1; k <= SamplesPerSegment; ++k) {
            const float u = static_cast<float>(k) / static_cast<float>(SamplesPerSegment);
            const Vector3 point = SegmentPoint(s, u);
            total += glm::length(point - previous);
            previous = point;
            _lengths[s * SamplesPerSegment + k] = total;
        }
    }
    _tableValid = true;
}

float Spline::Length() const
{
    BuildTable();
    return _lengths.empty() ? 0.0f : _lengths.back();
}

// Needs at least two knots, which both callers check first: with no segments, segments - 1 would
// wrap around.
void Spline::Locate(float t, std::size_t& segment, float& u) const
{
    BuildTable();
    const std::size_t segments = SegmentCount();
    t = std::clamp(t, 0.0f, 1.0f);
    const float total = _lengths.back();
    if (total <= 0.0f) {
        // Every knot in one place: spread t evenly over the segments.
        const float scaled = t * static_cast<float>(segments);
        // With 4 segments, t = 0.625 gives segment 2 and u = 0.5; t = 1 is held to segment 3 with
        // u = 1.
        segment = std::min(static_cast<std::size_t>(scaled), segments - 1);
        u = scaled - static_cast<float>(segment);
        return;
    }
    const float distance = t * total;
    // Finds the first sample at or beyond the distance, so the target lies between it and the one
    // before. Landing exactly on sample 60 gives position 60 / 48 = 1.25: segment 1, u = 0.25.
    const auto it = std::lower_bound(_lengths.begin(), _lengths.end(), distance);
    std::size_t sample = static_cast<std::size_t>(it - _lengths.begin());
    if (sample == 0) {
        segment = 0;
        u = 0.0f;
        return;
    }
    sample = std::min(sample, _lengths.size() - 1);
    const float before = _lengths[sample - 1];
    const float after = _lengths[sample];
    const float within = after > before ? (distance - before) / (after - before) : 0.0f;
    const float position = (static_cast<float>(sample - 1) + within) / static_cast<float>(SamplesPerSegment);
    segment = std::min(static_cast<std::size_t>(position), segments - 1);
    u = std::clamp(position - static_cast<float>(segment), 0.0f, 1.0f);
}

Vector3 Spline::Evaluate(float t) const
{
    if (_knots.empty()) {
        return Vector3(0.0f);
    }
    if (_knots.size() == 1) {
        return _knots.front().position;
    }
    std::size_t segment = 0;
    float u = 0.0f;
    Locate(t, segment, u);
    return SegmentPoint(segment, u);
}

Vector3 Spline::EvaluateTangent(float t) const
{
    if (_knots.size() < 2) {
        return Vector3(0.0f);
    }
    std::size_t segment = 0;
    float u = 0.0f;
    Locate(t, segment, u);
    Vector3 direction = SegmentDerivative(segment, u);
    if (glm::dot(direction, direction) < 1e-12f) {
        // A zero handle at a knot: look a little further along.
        direction = SegmentPoint(segment, std::min(u + 0.01f, 1.0f)) -
                    SegmentPoint(segment, std::max(u - 0.01f, 0.0f));
    }
    const float length = glm::length(direction);
    // Still zero when the nearby points coincide too, so callers must expect a zero vector instead
    // of a unit one.
    return length > 1e-6f ? direction / length : Vector3(0.0f);
}

} // namespace Engine
