// SplineContainer: a spline placed in the world by its object (the knots are in the object's local
// space). Evaluate gives world positions and directions by travelled fraction (see Spline). What a
// renderer might draw: Sample(n) points along it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/spline/Spline.h"

#include <vector>

namespace Engine {

class SplineContainer : public Component
{
public:
    const Spline& GetSpline() const { return _spline; }
    Spline& MutableSpline() { return _spline; }
    void SetSpline(Spline spline) { _spline = std::move(spline); }

    Vector3 EvaluatePosition(float t) const;
    // Unit world direction of travel at t (zero where the spline has none).
    Vector3 EvaluateTangent(float t) const;
    // World positions at count + 1 even steps from start to end.
    std::vector<Vector3> Sample(int count) const;

private:
    Spline _spline;
};

} // namespace Engine
