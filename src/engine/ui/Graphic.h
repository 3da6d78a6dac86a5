// Graphic: the base of everything the interface draws (images, labels, raw images). A graphic fills its
// object's RectTransform (added with it when missing) with its colour; the canvas above it decides where
// that lands on screen.
//
// What a renderer reads: the rect (GetRect and the object's world matrix, or the rect transform's
// corners), Tint() (the colour with the alpha of every canvas group above multiplied in), the canvas
// (GetCanvas) and the material, plus each kind's own state. A graphic is drawn while it is enabled and
// its object is active; DrawOrder on Canvas lists them back to front.
//
// The pointer hits a graphic (see UiRaycaster) when it is drawn, is a raycast target, no canvas group
// above stops raycasts, the point lies inside its rect and inside every RectMask above it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

#include <memory>

namespace Engine {

class Canvas;
class Material;
class RectTransform;

class Graphic : public Component
{
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    // The colour as drawn: canvas group alphas multiplied into its alpha.
    Color Tint() const;

    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    // Null: the default interface material. Shared, since several graphics may draw with one.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    // Its rect transform, which must not have been destroyed (asserted).
    RectTransform& Rect() const;
    // The nearest canvas at or above this object, or null.
    Canvas* GetCanvas() const;
    // Drawn: enabled, active in the hierarchy, not destroyed, with its rect, under a canvas.
    bool IsDrawn() const;
    // Would a pointer at this screen point hit it (ignoring what lies above it)?
    bool HitsScreenPoint(Vector2 screen) const;

protected:
    Graphic();

private:
    Color _color = Color::White();
    bool _raycastTarget = true;
    std::shared_ptr<Material> _material;
};

} // namespace Engine
