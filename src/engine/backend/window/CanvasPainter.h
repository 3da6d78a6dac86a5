// CanvasPainter: paints interface graphics (images and labels) into a draw list. It only reads the scene.
//
// Each graphic lands on screen through its object's world matrix: an overlay canvas's world space is the
// screen's pixel space; a camera or world canvas is seen through its camera (a graphic with a corner at or
// behind the camera's near plane is skipped). What it paints:
//  - Image: its sprite's shape in the rect (a plain rect without a sprite), coloured sprite colour x tint,
//    then the sprite's glyph centred on it in glyph colour x tint; a filled image shows only what its fill
//    amount covers (glyph included); preserveAspect letterboxes the sprite's native aspect into the rect.
//    Round corners are a fifth of the shorter side; for sliced and tiled images they (and the glyph) keep
//    the sprite's native size divided by the pixels-per-unit multiplier instead of stretching.
//  - Label: its rich-text runs laid out by TextLayout, each run in its colour with the canvas-group alpha,
//    and the gradient's corner colours multiplied in across the rect when it is on.
//  - RawImage: with a render texture that a camera draws into, that camera's picture (its clear and its
//    world, given by the texture painter) squeezed into the rect through the uv rect and tinted; without
//    one, or with no texture painter, a flat rect of its tint.
//  - Other graphics: a flat rect of their tint.
// A graphic's material colour multiplies into it. The graphic that shows a widget (a selectable's target
// graphic) darkens to 0.78 while the widget is held, and darkens and fades to half its alpha while the
// widget cannot be used. Everything is clipped to the enabled rect masks above the graphic. Fully
// transparent graphics paint nothing.
#pragma once

#include "engine/backend/window/ConvexClip.h"
#include "engine/backend/window/DrawList.h"
#include "engine/backend/window/TextMeasurer.h"

#include <functional>
#include <optional>

namespace Engine {

class Graphic;
class Image;
class Label;
class RawImage;
class RenderTexture;

class CanvasPainter
{
public:
    // Paints what the camera drawing into a texture sees, in the texture's pixels; false when no camera
    // draws into it.
    using TexturePainter = std::function<bool(const RenderTexture& texture, DrawList& out)>;

    // Keeps a reference to the measurer, which must outlive the painter.
    explicit CanvasPainter(TextMeasurer& measurer) : _measurer(measurer) {}

    void SetTexturePainter(TexturePainter painter) { _texturePainter = std::move(painter); }

    void Paint(const Graphic& graphic, DrawList& out);

private:
    // Where a graphic's local points land on screen.
    struct Placement
    {
        std::function<Vector2(Vector2)> toScreen;
        float pixelsPerUnit = 1.0f;
        ConvexRegion masks; // in screen pixels
    };
    std::optional<Placement> Place(const Graphic& graphic) const;
    void PaintImage(const Image& image, const Placement& placement, DrawList& out);
    void PaintLabel(const Label& label, const Placement& placement, DrawList& out);
    void PaintFlat(const Graphic& graphic, const Placement& placement, DrawList& out);
    bool PaintTexture(const RawImage& image, const Placement& placement, DrawList& out);
    // A single line of text centred on a point (a sprite's glyph).
    void PaintGlyph(const std::string& glyph, Vector2 centre, float size, Color color,
                    const std::vector<ConvexRegion>& fill, const Placement& placement, DrawList& out);

    TextMeasurer& _measurer;
    TexturePainter _texturePainter;
};

} // namespace Engine
