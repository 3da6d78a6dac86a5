// CameraView: one camera's projection taken once per frame, so that thousands of vertices can be projected
// without asking the camera each time. It projects exactly as Camera::WorldToScreenPoint does: camera
// space is the camera's pose without scale (+Z ahead), screen points are pixels of the camera's pixel rect,
// origin bottom-left.
#pragma once

#include "engine/camera/Camera.h"
#include "engine/scene/Math.h"
#include "engine/ui/Rect.h"

namespace Engine {

class CameraView
{
public:
    explicit CameraView(const Camera& camera);

    Vector3 ToCameraSpace(Vector3 world) const { return Vector3(_view * Vector4(world, 1.0f)); }
    // A camera-space point to screen pixels (meaningless for points at or behind the camera's plane in a
    // perspective view: clip against NearClip first).
    Vector2 ToScreen(Vector3 cameraSpace) const;
    Vector2 WorldToScreen(Vector3 world) const { return ToScreen(ToCameraSpace(world)); }
    // How many screen pixels one world unit spans at that camera-space depth.
    float PixelsPerUnitAt(float depth) const;

    float NearClip() const { return _near; }
    float FarClip() const { return _far; }
    bool IsOrthographic() const { return _orthographic; }
    Rect PixelRect() const { return _pixels; }
    // The camera's position and axes in world space.
    Vector3 Position() const { return _position; }
    Vector3 Forward() const { return _forward; }
    Vector3 Right() const { return _right; }
    Vector3 Up() const { return _up; }

private:
    Matrix4 _view{1.0f};
    Rect _pixels;
    Vector3 _position{0.0f};
    Vector3 _forward{0.0f, 0.0f, 1.0f};
    Vector3 _right{1.0f, 0.0f, 0.0f};
    Vector3 _up{0.0f, 1.0f, 0.0f};
    float _near = 0.3f;
    float _far = 1000.0f;
    float _halfWidth = 1.0f;  // orthographic: half the view width; perspective: tan(fov/2) x aspect
    float _halfHeight = 1.0f; // orthographic: the size; perspective: tan(fov/2)
    bool _orthographic = false;
};

} // namespace Engine
