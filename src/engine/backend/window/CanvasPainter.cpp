/*
 * Turns one graphic at a time into coloured, clipped triangles in a draw list. Paint first asks
 * Place for the mapping to pixels, the local scale and the masks; without a placement nothing is
 * drawn. The paint methods build their geometry in the graphic's local space, map it with toScreen
 * and clip it to the masks last, because the mask half-planes are in screen pixels. Fill pieces
 * and a raw image's bounds are local, so those cuts come before the mapping.
 */
#include "engine/backend/window/CanvasPainter.h"

#include "engine/backend/window/CameraView.h"
#include "engine/backend/window/SpriteMesh.h"
#include "engine/backend/window/TextLayout.h"
#include "engine/camera/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Corner and glyph shares are taken of the feature size that PaintImage works out: a feature of 40
// units gives corners of 8 and a glyph size of 24.
constexpr float kCornerShare = 0.2f;
constexpr float kGlyphShare = 0.6f;
constexpr float kDarker = 0.78f;
constexpr float kFaded = 0.5f;

Color Multiply(Color a, Color b)
{
    return Color(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a);
}

// The uv stays zero because items without a text key are flat colour.
std::vector<DrawVertex> Flat(const std::vector<Vector2>& points, Color color)
{
    std::vector<DrawVertex> out;
    out.reserve(points.size());
    for (Vector2 p : points) {
        out.push_back(DrawVertex{p, color, Vector2(0.0f)});
    }
    return out;
}

// Two triangles of a box, uv running over a texture whose first row is its top.
std::vector<DrawVertex> TexturedBox(Rect box, Color color)
{
    const DrawVertex bl{{box.XMin(), box.YMin()}, color, {0, 1}};
    const DrawVertex br{{box.XMax(), box.YMin()}, color, {1, 1}};
    const DrawVertex tr{{box.XMax(), box.YMax()}, color, {1, 0}};
    const DrawVertex tl{{box.XMin(), box.YMax()}, color, {0, 0}};
    return {bl, br, tr, bl, tr, tl};
}

// How a widget's state changes the look of the graphic that shows it: a held widget darkens, one that
// cannot be used dims and fades. White for graphics that show no widget.
Color StateTint(const Graphic& graphic)
{
    // The search starts at the graphic's own object and climbs, since a widget may sit on a parent
    // of the graphic it shows. The nearest widget that targets this graphic decides; widgets that
    // target another graphic are passed over.
    for (const Transform* at = &graphic.GetTransform(); at != nullptr; at = at->Parent()) {
        for (const Selectable* widget : at->Owner().GetComponents<Selectable>()) {
            if (widget->TargetGraphic() != &graphic) {
                continue;
            }
            // Tested before the pressed state, so a widget that becomes unusable while held looks
            // faded, not just dark.
            if (!widget->IsInteractable()) {
                return Color(kDarker, kDarker, kDarker, kFaded);
            }
            if (widget->IsPressed()) {
                return Color(kDarker, kDarker, kDarker, 1.0f);
            }
            return Color::White();
        }
    }
    return Color::White();
}

// The graphic's material colour (a faded material fades the graphic) and its widget's state, which
// multiply into its own tint.
Color WidgetTint(const Graphic& graphic)
{
    Color material = Color::White();
    // Without a material the colour stays white, which leaves the product unchanged.
    if (const std::shared_ptr<Material>& own = graphic.GetMaterial()) {
        material = own->GetColor();
    }
    return Multiply(material, StateTint(graphic));
}

} // namespace

std::optional<CanvasPainter::Placement> CanvasPainter::Place(const Graphic& graphic) const
{
    Canvas* canvas = graphic.GetCanvas();
    if (canvas == nullptr) {
        return std::nullopt;
    }
    // The root canvas decides the render mode and the camera, also for a graphic on a nested
    // canvas.
    Canvas* root = canvas->RootCanvas();
    const Camera* camera = nullptr;
    switch (root->GetRenderMode()) {
    case RenderMode::ScreenOverlay:
        break;
    case RenderMode::ScreenCamera:
        // A null camera is accepted here, unlike for a world canvas: the view stays empty and
        // world coordinates are taken as pixels, as for an overlay.
        camera = root->WorldCamera();
        break;
    case RenderMode::WorldSpace:
        camera = root->EventCamera();
        if (camera == nullptr) {
            return std::nullopt; // a world canvas nobody looks at
        }
        break;
    }

    std::optional<CameraView> view;
    if (camera != nullptr) {
        view.emplace(*camera);
    }
    // The returned functions capture the matrix and the view by value, because the one stored in
    // the placement is called after this method has returned.
    auto mapper = [view](const Transform& transform) -> std::function<Vector2(Vector2)> {
        const Matrix4 matrix = transform.LocalToWorldMatrix();
        if (!view) {
            return [matrix](Vector2 p) { return Vector2(matrix * Vector4(p, 0.0f, 1.0f)); };
        }
        return [matrix, view](Vector2 p) {
            return view->WorldToScreen(Vector3(matrix * Vector4(p, 0.0f, 1.0f)));
        };
    };

    const RectTransform& rectTransform = graphic.Rect();
    const Rect rect = rectTransform.GetRect();
    if (view) {
        // A perspective projection divides by depth, so a corner at or behind the near plane has
        // no usable screen position and the whole graphic is dropped rather than cut. An
        // orthographic view does not divide by depth and skips the test.
        for (const Vector3& corner : rectTransform.WorldCorners()) {
            if (!view->IsOrthographic() && view->ToCameraSpace(corner).z <= view->NearClip()) {
                return std::nullopt;
            }
        }
    }

    Placement placement;
    placement.toScreen = mapper(graphic.GetTransform());
    const Vector2 centre(rect.CenterX(), rect.CenterY());
    // The scale is measured by mapping two points one local unit apart vertically: if they land at
    // (400, 300) and (400, 302), it is 2 pixels per unit. In perspective the scale varies across
    // the rect, so this is its value at the centre.
    placement.pixelsPerUnit =
        glm::length(placement.toScreen(centre + Vector2(0.0f, 1.0f)) - placement.toScreen(centre));
    // The negated comparison also catches NaN. The scale must be positive and finite because
    // PaintGlyph divides by it.
    if (!(placement.pixelsPerUnit > 1e-6f) || !std::isfinite(placement.pixelsPerUnit)) {
        return std::nullopt; // squashed to nothing
    }
    // Starts at the graphic's own object, so a mask there clips it too. The half-planes of the
    // masks are joined into one list, which means their intersection: two nested masks normally
    // give eight. Mapping the four corners one by one lets a rotated mask cut along its real
    // edges. A mask that encloses no area adds a half-plane no point satisfies, which hides the
    // graphic.
    for (const Transform* at = &graphic.GetTransform(); at != nullptr; at = at->Parent()) {
        const SceneObject& object = at->Owner();
        const RectMask* mask = object.GetComponent<RectMask>();
        const RectTransform* maskRect = object.GetComponent<RectTransform>();
        if (mask == nullptr || !mask->IsEnabled() || maskRect == nullptr) {
            continue;
        }
        const auto toScreen = mapper(*at);
        const Rect r = maskRect->GetRect();
        const ConvexRegion region =
            ConvexClip::Polygon({toScreen({r.XMin(), r.YMin()}), toScreen({r.XMax(), r.YMin()}),
                                 toScreen({r.XMax(), r.YMax()}), toScreen({r.XMin(), r.YMax()})});
        placement.masks.insert(placement.masks.end(), region.begin(), region.end());
    }
    return placement;
}

void CanvasPainter::Paint(const Graphic& graphic, DrawList& out)
{
    if (!graphic.IsDrawn()) {
        return;
    }
    const std::optional<Placement> placement = Place(graphic);
    if (!placement) {
        return;
    }
    // PaintTexture returns false when it has no picture to show, and the raw image then falls
    // through to PaintFlat. True means the image is dealt with, even if nothing was added.
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        PaintImage(*image, *placement, out);
    } else if (const auto* label = dynamic_cast<const Label*>(&graphic)) {
        PaintLabel(*label, *placement, out);
    } else if (const auto* raw = dynamic_cast<const RawImage*>(&graphic);
               raw != nullptr && PaintTexture(*raw, *placement, out)) {
        return;
    } else {
        PaintFlat(graphic, *placement, out);
    }
}

void CanvasPainter::PaintImage(const Image& image, const Placement& placement, DrawList& out)
{
    const Color tint = Multiply(image.Tint(), WidgetTint(image));
    // Written as a negation so that a NaN alpha is rejected along with zero.
    if (!(tint.a > 0.0f)) {
        return;
    }
    const Sprite* sprite = image.GetSprite();
    Rect rect = image.Rect().GetRect();
    // Done before the fill pieces and the feature size are worked out, so both are measured on the
    // letterboxed rect. The height test guards the division.
    if (image.PreserveAspect() && sprite != nullptr && sprite->height > 0.0f) {
        rect = SpriteMesh::FitAspect(rect, sprite->width / sprite->height);
    }
    // An image that is not filled gets one piece without half-planes, which clips nothing, so both
    // kinds share the loops below. An empty list means that no part of the image is shown.
    const std::vector<ConvexRegion> pieces =
        image.Type() == ImageType::Filled
            ? SpriteMesh::FillPieces(rect, image.GetFillMethod(), image.FillOrigin(), image.FillAmount(),
                                     image.FillClockwise())
            : std::vector<ConvexRegion>{ConvexRegion{}};
    if (pieces.empty()) {
        return;
    }

    // Sliced and tiled images keep the sprite's own proportions for corners and glyph.
    const float shorter = std::min(std::fabs(rect.width), std::fabs(rect.height));
    float feature = shorter;
    if (sprite != nullptr && (image.Type() == ImageType::Sliced || image.Type() == ImageType::Tiled)) {
        const float multiplier =
            image.PixelsPerUnitMultiplier() > 0.0f ? image.PixelsPerUnitMultiplier() : 1.0f;
        // A 32 x 48 sprite with multiplier 2 in a rect whose shorter side is 100 gives min(32, 48)
        // / 2 = 16, so corners of 3.2 and a glyph size of 9.6. The outer minimum keeps the feature
        // within a small rect.
        feature = std::min(shorter, std::min(sprite->width, sprite->height) / multiplier);
    }

    const SpriteShape shape = sprite != nullptr ? sprite->shape : SpriteShape::Rect;
    const Color color = sprite != nullptr ? Multiply(sprite->color, tint) : tint;
    if (color.a > 0.0f) {
        const std::vector<DrawVertex> local =
            Flat(SpriteMesh::Shape(shape, rect, feature * kCornerShare), color);
        std::vector<DrawVertex> triangles;
        // Several convex pieces together can show a part that is not convex. Each piece emits its
        // own triangles, so where pieces overlap the same area is emitted twice.
        for (const ConvexRegion& piece : pieces) {
            for (DrawVertex v : ConvexClip::ClipTriangles(local, piece)) {
                v.position = placement.toScreen(v.position);
                triangles.push_back(v);
            }
        }
        out.AddTriangles(ConvexClip::ClipTriangles(triangles, placement.masks));
    }
    // Added after the shape because the list runs back to front. It does not depend on the sprite
    // colour's alpha, so a glyph can show on an invisible shape.
    if (sprite != nullptr && !sprite->glyph.empty()) {
        PaintGlyph(sprite->glyph, Vector2(rect.CenterX(), rect.CenterY()), feature * kGlyphShare,
                   Multiply(sprite->glyphColor, tint), pieces, placement, out);
    }
}

void CanvasPainter::PaintGlyph(const std::string& glyph, Vector2 centre, float size, Color color,
                               const std::vector<ConvexRegion>& fill, const Placement& placement,
                               DrawList& out)
{
    if (!(color.a > 0.0f) || !(size > 0.0f)) {
        return;
    }
    // Text is measured in font pixels and brought back to local units: at 2 pixels per unit, a
    // width of 30 pixels makes a box 15 units wide. The key must carry the same pixel size, or the
    // rendered text would not match its box.
    const int pixels = TextLayout::PixelSize(size, placement.pixelsPerUnit);
    const TextMetrics m = _measurer.Measure(glyph, pixels, false, false);
    const float width = m.width / placement.pixelsPerUnit;
    const float height = m.height / placement.pixelsPerUnit;
    const std::vector<DrawVertex> local =
        TexturedBox(Rect{centre.x - width / 2.0f, centre.y - height / 2.0f, width, height}, color);
    std::vector<DrawVertex> triangles;
    for (const ConvexRegion& piece : fill) {
        for (DrawVertex v : ConvexClip::ClipTriangles(local, piece)) {
            v.position = placement.toScreen(v.position);
            triangles.push_back(v);
        }
    }
    out.AddText(ConvexClip::ClipTriangles(triangles, placement.masks), TextKey{glyph, pixels, false, false});
}

void CanvasPainter::PaintLabel(const Label& label, const Placement& placement, DrawList& out)
{
    const Color widget = WidgetTint(label);
    // Runs bring their own colours, not the label's tint, so the group's alpha is multiplied in
    // here together with the widget's.
    const float groupAlpha = CanvasGroup::EffectiveAlpha(label.Owner()) * widget.a;
    if (!(groupAlpha > 0.0f)) {
        return;
    }
    const Rect rect = label.Rect().GetRect();
    const bool gradient = label.GradientEnabled();
    const ColorGradient& corners = label.Gradient();
    // Takes a local point. Clamping gives text that overflows the rect the colour of the nearest
    // edge, and a rect without width or height uses 0 instead of dividing by it.
    auto gradientAt = [&](Vector2 p) {
        const float u = rect.width != 0.0f ? std::clamp((p.x - rect.x) / rect.width, 0.0f, 1.0f) : 0.0f;
        const float v = rect.height != 0.0f ? std::clamp((p.y - rect.y) / rect.height, 0.0f, 1.0f) : 0.0f;
        return Math::Lerp(Math::Lerp(corners.bottomLeft, corners.bottomRight, u),
                          Math::Lerp(corners.topLeft, corners.topRight, u), v);
    };
    for (PlacedText& piece : TextLayout::Place(label.Runs(), rect, label.Alignment(), label.WordWrap(),
                                               placement.pixelsPerUnit, _measurer)) {
        Color color = Multiply(piece.color, Color(widget.r, widget.g, widget.b, groupAlpha));
        if (!(color.a > 0.0f)) {
            continue;
        }
        std::vector<DrawVertex> quad = TexturedBox(piece.box, color);
        for (DrawVertex& v : quad) {
            if (gradient) {
                // Must come before the position is mapped, since the gradient is laid out in local
                // units.
                v.color = Multiply(v.color, gradientAt(v.position));
            }
            v.position = placement.toScreen(v.position);
        }
        out.AddText(ConvexClip::ClipTriangles(quad, placement.masks), std::move(piece.key));
    }
}

bool CanvasPainter::PaintTexture(const RawImage& image, const Placement& placement, DrawList& out)
{
    const std::shared_ptr<RenderTexture>& texture = image.Texture();
    if (texture == nullptr || !_texturePainter) {
        return false;
    }
    // A separate list, because its positions are in the texture's pixels and must be remapped
    // before they can join the output. Nothing has reached the output yet when false is returned.
    DrawList picture;
    if (!_texturePainter(*texture, picture)) {
        return false;
    }
    const Color tint = Multiply(image.Tint(), WidgetTint(image));
    if (!(tint.a > 0.0f)) {
        return true;
    }
    const Rect rect = image.Rect().GetRect();
    const Rect uv = image.UvRect();
    // A uv rect without area would mean dividing by zero below; the image counts as painted, so no
    // flat rect replaces it.
    if (uv.width == 0.0f || uv.height == 0.0f) {
        return true;
    }
    const float width = static_cast<float>(texture->Width());
    const float height = static_cast<float>(texture->Height());
    // Cuts away what the uv rect leaves out, since those points land outside the image's rect.
    const ConvexRegion inside = ConvexClip::Box(rect.x, rect.y, rect.width, rect.height);
    for (const DrawItem& item : picture.Items()) {
        std::vector<DrawVertex> local = item.triangles;
        // With a texture 200 wide and a uv rect from 0.25 with width 0.5, pixel 100 gives (0.5 -
        // 0.25) / 0.5 = 0.5, the middle of the rect. Pixel 20 gives -0.3 and is cut off.
        for (DrawVertex& v : local) {
            // Texture pixels to texture coordinates, through the uv rect, onto the image's rect.
            const float u = (v.position.x / width - uv.x) / uv.width;
            const float t = (v.position.y / height - uv.y) / uv.height;
            v.position = Vector2(rect.x + u * rect.width, rect.y + t * rect.height);
            v.color = Multiply(v.color, tint);
        }
        std::vector<DrawVertex> triangles = ConvexClip::ClipTriangles(local, inside);
        for (DrawVertex& v : triangles) {
            v.position = placement.toScreen(v.position);
        }
        triangles = ConvexClip::ClipTriangles(triangles, placement.masks);
        // Text keeps its key and uv, so it is stretched with the picture and not laid out again at
        // a new size.
        if (item.text) {
            out.AddText(std::move(triangles), *item.text);
        } else {
            out.AddTriangles(std::move(triangles));
        }
    }
    return true;
}

void CanvasPainter::PaintFlat(const Graphic& graphic, const Placement& placement, DrawList& out)
{
    const Color tint = Multiply(graphic.Tint(), WidgetTint(graphic));
    if (!(tint.a > 0.0f)) {
        return;
    }
    // A corner size of 0 suits a plain rect.
    std::vector<DrawVertex> quad =
        Flat(SpriteMesh::Shape(SpriteShape::Rect, graphic.Rect().GetRect(), 0.0f), tint);
    for (DrawVertex& v : quad) {
        v.position = placement.toScreen(v.position);
    }
    out.AddTriangles(ConvexClip::ClipTriangles(quad, placement.masks));
}

} // namespace Engine
