/*
 * Copies a camera's pose, clip distances and half extents, then projects from those copies, so a
 * view does not follow later changes to the camera.
 */
#include "engine/backend/window/CameraView.h"

#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

CameraView::CameraView(const Camera& camera)
    : _view(camera.ViewMatrix()), _pixels(camera.PixelRect()), _position(camera.GetTransform().Position()),
      _forward(camera.GetTransform().Forward()), _right(camera.GetTransform().Right()),
      _up(camera.GetTransform().Up()), _near(camera.NearClip()), _far(camera.FarClip()),
      _orthographic(camera.IsOrthographic())
{
    const float aspect = camera.Aspect();
    if (_orthographic) {
        _halfHeight = camera.OrthographicSize();
        _halfWidth = _halfHeight * aspect;
    } else {
        _halfHeight = std::tan(glm::radians(camera.FieldOfView()) / 2.0f);
        _halfWidth = _halfHeight * aspect;
    }
}

Vector2 CameraView::ToScreen(Vector3 v) const
{
    float x = 0.0f;
    float y = 0.0f;
    if (_orthographic) {
        x = v.x / _halfWidth;
        y = v.y / _halfHeight;
    } else {
        // Keeps the division finite at the camera's plane. Depths within 1e-12 of zero, on either
        // side, become a tiny positive one.
        const float depth = std::abs(v.z) < 1e-12f ? 1e-12f : v.z;
        x = v.x / (depth * _halfWidth);
        y = v.y / (depth * _halfHeight);
    }
    // Maps -1..1 onto the pixel rect: with x 100 and width 800, a value of 0.5 lands at 100 + 0.75
    // * 800 = 700.
    return Vector2(_pixels.x + (x * 0.5f + 0.5f) * _pixels.width,
                   _pixels.y + (y * 0.5f + 0.5f) * _pixels.height);
}

float CameraView::PixelsPerUnitAt(float depth) const
{
    // In perspective the visible half height grows with depth: tangent 1 at depth 10 gives 10, so
    // 600 pixels span 20 units, 30 each.
    const float halfHeight = _orthographic ? _halfHeight : std::max(depth, 1e-6f) * _halfHeight;
    return halfHeight > 0.0f ? _pixels.height / (2.0f * halfHeight) : 0.0f;
}

} // namespace Engine
