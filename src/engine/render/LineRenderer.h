// LineRenderer: a polyline through its points, in world space or (useWorldSpace false) in its object's
// local space, with a width and colour that run from the start to the end (a path line fades in by its
// colours' alpha). Loop closes it back to the first point. What the window reads: WorldPoints, the widths
// and colours, Loop.
#pragma once

#include "engine/render/Renderer.h"

#include <cstddef>
#include <vector>

namespace Engine {

class LineRenderer : public Renderer
{
public:
    std::size_t PositionCount() const { return _points.size(); }
    // Growing adds points at the origin; shrinking drops the last ones.
    void SetPositionCount(std::size_t count) { _points.resize(count, Vector3(0.0f)); }
    Vector3 GetPosition(std::size_t index) const
    {
        return index < _points.size() ? _points[index] : Vector3(0.0f);
    }
    // An index past the end is ignored.
    void SetPosition(std::size_t index, Vector3 point);
    void SetPositions(std::vector<Vector3> points) { _points = std::move(points); }
    const std::vector<Vector3>& Positions() const { return _points; }
    // The points in world space.
    std::vector<Vector3> WorldPoints() const;

    bool UseWorldSpace() const { return _worldSpace; }
    void SetUseWorldSpace(bool value) { _worldSpace = value; }
    bool Loop() const { return _loop; }
    void SetLoop(bool value) { _loop = value; }
    float StartWidth() const { return _startWidth; }
    float EndWidth() const { return _endWidth; }
    void SetWidth(float start, float end)
    {
        _startWidth = start;
        _endWidth = end;
    }
    Color StartColor() const { return _startColor; }
    Color EndColor() const { return _endColor; }
    void SetColors(Color start, Color end)
    {
        _startColor = start;
        _endColor = end;
    }

    Bounds WorldBounds() const override;

private:
    std::vector<Vector3> _points;
    bool _worldSpace = true;
    bool _loop = false;
    float _startWidth = 0.1f;
    float _endWidth = 0.1f;
    Color _startColor = Color::White();
    Color _endColor = Color::White();
};

} // namespace Engine
