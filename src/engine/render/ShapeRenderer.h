// ShapeRenderer: a flat-shaded shape the window draws in the world, in its object's local space:
//   Box        a box of the given size, centred on the object
//   Quad       a rectangle of size x by y in the object's XY plane, facing -Z (its front)
//   Disc       a flat disc of diameter size.x in the XZ plane (a ground marker, a shadow)
//   Billboard  a rectangle of size x by y that always faces the camera, centred on the object
//   Sphere     a ball of diameter size.x
// Its colour is the resolved "_BaseColor" when the material's shader has one, else "_Color"; an outline
// ("_OutlineWidth" above 0, with "_OutlineColor" or "_OutlineColorVertex") may be drawn around it.
#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

enum class Shape
{
    Box,
    Quad,
    Disc,
    Billboard,
    Sphere,
};

class ShapeRenderer : public Renderer
{
public:
    Shape GetShape() const { return _shape; }
    void SetShape(Shape shape) { _shape = shape; }
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size) { _size = size; }

    // The colour the shape is filled with (see above).
    Color FillColor() const;

protected:
    Bounds LocalBounds() const override;

private:
    Shape _shape = Shape::Box;
    Vector3 _size{1.0f};
};

} // namespace Engine
