/*
 * Turns the renderers one camera draws into a flat, back-to-front list of screen triangles and
 * glyph quads. Paint opens one body per renderer through AddShape, AddSprite or AddLine; these
 * project world geometry through the CameraView and store it as pieces with a depth. BeginBody has
 * to come before Cover and Push, because both write to the last entry of _bodies. Cover gathers
 * the world box that CompareBoxes needs, while Push gathers the screen box that Order uses to skip
 * unrelated pairs. Paint then sorts pieces within each body, asks Order for the sequence of
 * bodies, and clips every piece to the viewport as it goes out.
 */
#include "engine/backend/window/WorldPainter.h"

#include "engine/backend/window/ConvexClip.h"
#include "engine/backend/window/SpriteMesh.h"
#include "engine/backend/window/TextLayout.h"
#include "engine/camera/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Floor for each ambient channel, so a face turned away from the sun still shows 35% of its colour
// even in a scene with black ambient light.
constexpr float kMinimumAmbient = 0.35f;
constexpr float kSun = 0.7f;
constexpr int kDiscSegments = 32;
// A sphere takes 16 x 10 = 160 AddFace calls, and twice that with an outline, so raising these
// numbers costs time on each sphere in each frame.
constexpr int kSphereSlices = 16;
constexpr int kSphereStacks = 10;
// Boxes may overlap by this share of the thinner one's extent and still count as on either side of a plane.
constexpr float kTouching = 0.02f;
// A glyph is sized to this share of the sprite's shorter side.
constexpr float kGlyphShare = 0.6f;

// Tints channel by channel, alpha included, so opaque white leaves the other colour as it was.
// Results are not clamped.
Color Multiply(Color a, Color b)
{
    return Color(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a);
}

// The mean of the corners; an empty polygon gives zero instead of a division by zero.
Vector3 Centre(const std::vector<Vector3>& polygon)
{
    Vector3 sum(0.0f);
    for (const Vector3& p : polygon) {
        sum += p;
    }
    return polygon.empty() ? sum : sum / static_cast<float>(polygon.size());
}

// The part of a camera-space polygon with dot(axis, p) * sign >= limit * sign.
std::vector<Vector3> ClipZ(const std::vector<Vector3>& polygon, float limit, bool keepAbove)
{
    std::vector<Vector3> out;
    const std::size_t count = polygon.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3& a = polygon[i];
        const Vector3& b = polygon[(i + 1) % count];
        // Signed distances to the plane, positive on the side that is kept, so the same loop
        // serves the near cut and the far cut.
        const float da = keepAbove ? a.z - limit : limit - a.z;
        const float db = keepAbove ? b.z - limit : limit - b.z;
        if (da >= 0.0f) {
            out.push_back(a);
        }
        if ((da >= 0.0f) != (db >= 0.0f)) {
            // The edge crosses the plane, so the crossing point is added. With limit 1, a.z = 3
            // and b.z = 0, da is 2 and db is -1, which gives 2/3 of the way and z = 1. The divisor
            // cannot be zero here, since just one of the two distances is negative.
            out.push_back(a + (b - a) * (da / (da - db)));
        }
    }
    return out;
}

} // namespace

Vector3 WorldPainter::LightDirection()
{
    return glm::normalize(Vector3(-0.35f, 0.85f, -0.4f));
}

Color WorldPainter::Shade(Vector3 normal)
{
    const float length = glm::length(normal);
    // A face with no area has a zero normal; it is lit as if it pointed up, which avoids dividing
    // by zero and spreading NaN into the colours.
    const Vector3 n = length > 1e-12f ? normal / length : Vector3(0.0f, 1.0f, 0.0f);
    Color ambient;
    switch (RenderSettings::Ambient()) {
    case AmbientMode::Flat:
        ambient = RenderSettings::AmbientLight();
        break;
    case AmbientMode::Trilight:
        // Blends by the height of the unit normal: 1 gives the sky colour, 0 the equator, -1 the
        // ground, and 0.5 is halfway from equator to sky.
        ambient = n.y >= 0.0f ? Math::Lerp(RenderSettings::AmbientEquatorColor(),
                                           RenderSettings::AmbientSkyColor(), n.y)
                              : Math::Lerp(RenderSettings::AmbientEquatorColor(),
                                           RenderSettings::AmbientGroundColor(), -n.y);
        break;
    case AmbientMode::Skybox: {
        const Color sky = RenderSettings::AmbientSkyColor();
        const float intensity = RenderSettings::AmbientIntensity();
        ambient = Color(sky.r * intensity, sky.g * intensity, sky.b * intensity);
        break;
    }
    }
    // Faces turned away from the sun get nothing instead of a negative share. A face pointing
    // straight up gets about 0.7 x 0.85 = 0.59.
    const float sun = kSun * std::max(0.0f, glm::dot(n, LightDirection()));
    // The floor applies before the sun is added and the clamp after it: ambient 0.2 on an upward
    // face becomes 0.35 + 0.59 = 0.94, while ambient 0.5 would reach 1.09 and is cut to 1.
    auto channel = [sun](float a) { return std::clamp(std::max(a, kMinimumAmbient) + sun, 0.0f, 1.0f); };
    // Alpha is 1, so multiplying a fill by this shade keeps the fill's own transparency.
    return Color(channel(ambient.r), channel(ambient.g), channel(ambient.b), 1.0f);
}

// Starts the body that later Cover and Push calls fill. One that ends up with no pieces does no
// harm, because Paint removes it before ordering.
void WorldPainter::BeginBody(int order)
{
    _bodies.emplace_back();
    _bodies.back().order = order;
}

void WorldPainter::Cover(const std::vector<Vector3>& points)
{
    Body& body = _bodies.back();
    for (const Vector3& p : points) {
        // The box starts inverted, with low at +infinity and high at -infinity, so the first point
        // sets both corners.
        body.low = glm::min(body.low, p);
        body.high = glm::max(body.high, p);
    }
}

void WorldPainter::Push(float depth, DrawItem item)
{
    Body& body = _bodies.back();
    // The screen box must be grown before the item is moved into the piece below, as the move
    // takes the triangles away.
    for (const DrawVertex& v : item.triangles) {
        body.screenLow = glm::min(body.screenLow, v.position);
        body.screenHigh = glm::max(body.screenHigh, v.position);
    }
    body.pieces.push_back(Piece{depth, std::move(item)});
}

std::vector<Vector3> WorldPainter::ClipDepth(std::vector<Vector3> polygon, const CameraView& view) const
{
    // Either cut can leave fewer than three corners, which have no area to fill. The result is
    // then made empty, so callers need to test only for that.
    polygon = ClipZ(polygon, view.NearClip(), true);
    if (polygon.size() >= 3) {
        polygon = ClipZ(polygon, view.FarClip(), false);
    }
    if (polygon.size() < 3) {
        polygon.clear();
    }
    return polygon;
}

// Takes a world polygon through culling, shading, the depth cut and projection, then pushes it as
// triangles. Covering comes before the early returns, so culled or fully transparent faces still
// count towards the object's box and CompareBoxes sees its whole extent.
void WorldPainter::AddFace(const std::vector<Vector3>& polygon, Vector3 normal, Color color, bool shaded,
                           bool closed, const CameraView& view)
{
    if (!_backFacesOnly) {
        Cover(polygon); // an outline is only a look: it does not make the object take more room
    }
    // Written as a negated test so that a NaN alpha is dropped too.
    if (polygon.size() < 3 || !(color.a > 0.0f)) {
        return;
    }
    const Vector3 centre = Centre(polygon);
    // In perspective the line of sight differs for each face, so it runs from the eye to the
    // face's centre; an orthographic camera sees everything along one direction.
    const Vector3 sight = view.IsOrthographic() ? view.Forward() : centre - view.Position();
    const bool facing = glm::dot(normal, sight) < 0.0f;
    // Normally this drops the closed faces that turn away. While an outline hull is drawn the test
    // is reversed: the faces towards the viewer go, and the far side stays.
    if (closed && facing == _backFacesOnly) {
        return;
    }
    // An open face seen from behind is lit by the side that shows, so its normal is turned to the
    // viewer.
    if (!closed && !facing) {
        normal = -normal;
    }
    Color fill = color;
    if (shaded) {
        fill = Multiply(color, Shade(normal));
    }

    std::vector<Vector3> cameraSpace;
    cameraSpace.reserve(polygon.size());
    for (const Vector3& p : polygon) {
        cameraSpace.push_back(view.ToCameraSpace(p));
    }
    // The cut has to happen before projection, since points at or behind the eye have no
    // meaningful screen position in perspective.
    cameraSpace = ClipDepth(std::move(cameraSpace), view);
    if (cameraSpace.empty()) {
        return;
    }
    std::vector<DrawVertex> screen;
    for (const Vector3& p : cameraSpace) {
        screen.push_back(DrawVertex{view.ToScreen(p), fill, Vector2(0.0f)});
    }
    DrawItem item;
    ConvexClip::Fan(screen, item.triangles);
    // The sort depth is the centre of what is left after the cut, not of the whole face.
    Push(Centre(cameraSpace).z, std::move(item));
}

void WorldPainter::AddShape(const ShapeRenderer& shape, const CameraView& view)
{
    const Color color = shape.FillColor();
    const Matrix4 matrix = shape.GetTransform().LocalToWorldMatrix();
    const Vector3 size = shape.Size();
    BeginBody(shape.SortingOrder());
    auto world = [&matrix](Vector3 local) { return Vector3(matrix * Vector4(local, 1.0f)); };
    const Vector3 origin = world(Vector3(0.0f));

    // Faces of a closed shape whose corners are given in local space; the normal points away from the
    // shape's centre whatever the scale's signs.
    auto outward = [&](const std::vector<Vector3>& face) {
        // The corner order cannot be relied on for direction, because a negative scale mirrors it.
        // The normal is compared with the line from the shape's origin to the face instead, which
        // works because boxes and spheres are convex around that origin. Its length is left as it
        // is; Shade normalises it.
        Vector3 normal = glm::cross(face[1] - face[0], face[2] - face[0]);
        if (glm::dot(normal, Centre(face) - origin) < 0.0f) {
            normal = -normal;
        }
        return normal;
    };

    auto box = [&](Vector3 half, Color fill) {
        // Each row walks around one side of the box, neighbouring corners differing in a single
        // bit. A different order could make the quad cross itself and break the triangles built
        // from it.
        static constexpr int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                            {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
        Vector3 corners[8];
        for (int i = 0; i < 8; ++i) {
            // The bits of the index choose the signs: bit 0 is x, bit 1 is y, bit 2 is z. Corner 5
            // (binary 101) is therefore +x, -y, +z.
            corners[i] =
                world(Vector3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z));
        }
        for (const auto& face : faces) {
            const std::vector<Vector3> quad{corners[face[0]], corners[face[1]], corners[face[2]],
                                            corners[face[3]]};
            AddFace(quad, outward(quad), fill, true, true, view);
        }
    };
    auto sphere = [&](float radius, Color fill) {
        for (int stack = 0; stack < kSphereStacks; ++stack) {
            // Latitude runs from -90 to 90 degrees in steps of 18, so stack 0 spans -90 to -72.
            const float t0 = kPi * static_cast<float>(stack) / kSphereStacks - kPi / 2.0f;
            const float t1 = kPi * static_cast<float>(stack + 1) / kSphereStacks - kPi / 2.0f;
            for (int slice = 0; slice < kSphereSlices; ++slice) {
                const float p0 = 2.0f * kPi * static_cast<float>(slice) / kSphereSlices;
                const float p1 = 2.0f * kPi * static_cast<float>(slice + 1) / kSphereSlices;
                auto at = [radius](float t, float p) {
                    return Vector3(std::cos(t) * std::cos(p), std::sin(t), std::cos(t) * std::sin(p)) *
                           radius;
                };
                std::vector<Vector3> face{world(at(t0, p0)), world(at(t0, p1)), world(at(t1, p1)),
                                          world(at(t1, p0))};
                // At a pole two corners of the quad fall together, and one of them is removed. In
                // the bottom stack they are the first two, which would leave the cross product in
                // outward without a usable first edge.
                if (stack == 0) {
                    face.erase(face.begin()); // the pole: a triangle
                } else if (stack == kSphereStacks - 1) {
                    face.pop_back();
                }
                const Vector3 normal = outward(face);
                AddFace(face, normal, fill, true, true, view);
            }
        }
    };

    switch (shape.GetShape()) {
    case Shape::Box:
    case Shape::Sphere: {
        const bool isBox = shape.GetShape() == Shape::Box;
        const float outline = shape.SharedMaterial()->HasProperty("_OutlineWidth") ||
                                      shape.GetPropertyBlock().GetFloat("_OutlineWidth")
                                  ? shape.ResolveFloat("_OutlineWidth")
                                  : 0.0f;
        // NaN fails the first test and infinity the second, so neither reaches the hull's corners.
        if (outline > 0.0f && std::isfinite(outline)) {
            const bool vertexColour = shape.SharedMaterial()->HasProperty("_OutlineColorVertex") ||
                                      shape.GetPropertyBlock().GetColor("_OutlineColorVertex").has_value();
            const Color outlineColor =
                shape.ResolveColor(vertexColour ? "_OutlineColorVertex" : "_OutlineColor");
            // The grown hull is measured in world units; the local size is scaled back by the object's scale.
            const Vector3 scale = glm::max(glm::abs(shape.GetTransform().LossyScale()), Vector3(1e-6f));
            // AddFace reads this flag, so it must be set just around the hull. Left on, it would
            // cull the front faces of the shape itself and keep its points out of the box.
            _backFacesOnly = true;
            if (isBox) {
                // With an outline of 0.1 and a scale of 2, the half size grows by 0.05 in local
                // space, which the matrix turns back into 0.1 world units.
                box(size / 2.0f + Vector3(outline) / scale, outlineColor);
            } else {
                sphere(size.x / 2.0f + outline / scale.x, outlineColor);
            }
            _backFacesOnly = false;
        }
        if (isBox) {
            box(size / 2.0f, color);
        } else {
            sphere(size.x / 2.0f, color);
        }
        break;
    }
    case Shape::Quad: {
        const float hx = size.x / 2.0f;
        const float hy = size.y / 2.0f;
        // The front looks along local -Z. Subtracting the origin removes the translation and
        // leaves a direction.
        const Vector3 front = world(Vector3(0, 0, -1)) - origin;
        AddFace({world({-hx, -hy, 0}), world({hx, -hy, 0}), world({hx, hy, 0}), world({-hx, hy, 0})}, front,
                color, true, false, view);
        break;
    }
    case Shape::Disc: {
        const float r = size.x / 2.0f;
        const Vector3 up = world(Vector3(0, 1, 0)) - origin;
        // The disc lies in the local XZ plane as 32 triangles around its centre, 11.25 degrees
        // each.
        for (int i = 0; i < kDiscSegments; ++i) {
            const float a0 = 2.0f * kPi * static_cast<float>(i) / kDiscSegments;
            const float a1 = 2.0f * kPi * static_cast<float>(i + 1) / kDiscSegments;
            AddFace({origin, world({std::cos(a0) * r, 0, std::sin(a0) * r}),
                     world({std::cos(a1) * r, 0, std::sin(a1) * r})},
                    up, color, true, false, view);
        }
        break;
    }
    case Shape::Billboard: {
        // Facing the camera: the quad lies along the camera's own right and up axes.
        const Vector3 scale = shape.GetTransform().LossyScale();
        // Only the object's position and scale are used here; its own rotation has no effect.
        const Vector3 right = view.Right() * (size.x * scale.x / 2.0f);
        const Vector3 up = view.Up() * (size.y * scale.y / 2.0f);
        AddFace({origin - right - up, origin + right - up, origin + right + up, origin - right + up},
                -view.Forward(), color, false, false, view);
        break;
    }
    }
}

void WorldPainter::AddSprite(const SpriteRenderer& renderer, const CameraView& view)
{
    const Sprite* sprite = renderer.GetSprite();
    Color color = Multiply(renderer.GetColor(), renderer.ResolveColor("_Color"));
    const Color shapeColor = sprite != nullptr ? Multiply(sprite->color, color) : color;
    const Vector2 size = renderer.LocalSize();
    const Rect rect{-size.x / 2.0f, -size.y / 2.0f, size.x, size.y};
    const Matrix4 matrix = renderer.GetTransform().LocalToWorldMatrix();
    // Flipping negates local coordinates around the sprite's centre. The rect is centred there
    // too, so the box covered below is the same with or without a flip.
    const Vector2 flip(renderer.FlipX() ? -1.0f : 1.0f, renderer.FlipY() ? -1.0f : 1.0f);
    const Vector3 centre = view.ToCameraSpace(Vector3(matrix * Vector4(0, 0, 0, 1)));
    if (centre.z <= view.NearClip() || centre.z > view.FarClip()) {
        return; // sprites are small: one at or behind the near plane is left out whole
    }
    auto toScreen = [&](Vector2 local) {
        return view.WorldToScreen(Vector3(matrix * Vector4(local * flip, 0.0f, 1.0f)));
    };
    BeginBody(renderer.SortingOrder());
    // All four corners are needed: once the object is rotated, two opposite ones no longer bound
    // the rect.
    Cover({Vector3(matrix * Vector4(rect.XMin(), rect.YMin(), 0, 1)),
           Vector3(matrix * Vector4(rect.XMax(), rect.YMax(), 0, 1)),
           Vector3(matrix * Vector4(rect.XMin(), rect.YMax(), 0, 1)),
           Vector3(matrix * Vector4(rect.XMax(), rect.YMin(), 0, 1))});
    const float feature = std::min(size.x, size.y);
    if (shapeColor.a > 0.0f) {
        DrawItem item;
        for (Vector2 p :
             SpriteMesh::Shape(sprite != nullptr ? sprite->shape : SpriteShape::Rect, rect, feature * 0.2f)) {
            item.triangles.push_back(DrawVertex{toScreen(p), shapeColor, Vector2(0.0f)});
        }
        Push(centre.z, std::move(item));
    }
    if (sprite != nullptr && !sprite->glyph.empty()) {
        const Color glyphColor = Multiply(sprite->glyphColor, color);
        // How many pixels one local unit spans on screen, with the object's scale and the camera's
        // distance included.
        const float pixelsPerUnit = glm::length(toScreen({0.0f, 1.0f}) - toScreen({0.0f, 0.0f}));
        // Besides hiding invisible glyphs, this guards the divisions by pixelsPerUnit below.
        if (glyphColor.a > 0.0f && pixelsPerUnit > 1e-6f) {
            const int pixels = TextLayout::PixelSize(feature * kGlyphShare, pixelsPerUnit);
            const TextMetrics m = _measurer.Measure(sprite->glyph, pixels, false, false);
            // The measured pixels are turned back into local units and halved: a glyph 40 pixels
            // wide at 100 pixels per unit reaches from -0.2 to 0.2.
            const float w = m.width / pixelsPerUnit / 2.0f;
            const float h = m.height / pixelsPerUnit / 2.0f;
            // Flipping mirrors where the glyph sits, never the glyph itself.
            auto at = [&](float x, float y) {
                return view.WorldToScreen(Vector3(matrix * Vector4(x, y, 0.0f, 1.0f)));
            };
            const DrawVertex bl{at(-w, -h), glyphColor, {0, 1}};
            const DrawVertex br{at(w, -h), glyphColor, {1, 1}};
            const DrawVertex tr{at(w, h), glyphColor, {1, 0}};
            const DrawVertex tl{at(-w, h), glyphColor, {0, 0}};
            DrawItem item{{bl, br, tr, bl, tr, tl}, TextKey{sprite->glyph, pixels, false, false}};
            // At the same depth as the shape, and after it.
            Push(centre.z, std::move(item));
        }
    }
}

void WorldPainter::AddLine(const LineRenderer& line, const CameraView& view)
{
    const std::vector<Vector3> points = line.WorldPoints();
    if (points.size() < 2) {
        return;
    }
    const Color tint = line.ResolveColor("_Color");
    BeginBody(line.SortingOrder());
    Cover(points);
    // A loop has one more segment, from the last point back to the first: four points give four
    // segments instead of three.
    const std::size_t segments = line.Loop() ? points.size() : points.size() - 1;
    const float last = static_cast<float>(segments);
    for (std::size_t i = 0; i < segments; ++i) {
        // Width and colour run by segment index, not by length, so a short segment takes as large
        // a share of the gradient as a long one.
        const float t0 = static_cast<float>(i) / last;
        const float t1 = static_cast<float>(i + 1) / last;
        std::vector<Vector3> ends{view.ToCameraSpace(points[i]),
                                  view.ToCameraSpace(points[(i + 1) % points.size()])};
        // Cut the segment at the near plane.
        Vector3 a = ends[0];
        Vector3 b = ends[1];
        float ta = t0;
        float tb = t1;
        if (a.z < view.NearClip() && b.z < view.NearClip()) {
            continue;
        }
        if (a.z < view.NearClip()) {
            // With the near plane at 1, a.z = 0.5 and b.z = 2.5, k is 0.25. The gradient position
            // moves by the same quarter, so the width and colour at the cut match those of the
            // uncut line.
            const float k = (view.NearClip() - a.z) / (b.z - a.z);
            a = a + (b - a) * k;
            ta = t0 + (t1 - t0) * k;
        } else if (b.z < view.NearClip()) {
            const float k = (view.NearClip() - b.z) / (a.z - b.z);
            b = b + (a - b) * k;
            tb = t1 + (t0 - t1) * k;
        }
        const Vector2 sa = view.ToScreen(a);
        const Vector2 sb = view.ToScreen(b);
        const Vector2 along = sb - sa;
        const float length = glm::length(along);
        // A segment seen end-on has no direction on screen, so no sideways vector can be made from
        // it. The negated test also catches NaN.
        if (!(length > 1e-6f)) {
            continue;
        }
        const Vector2 side(-along.y / length, along.x / length);
        // Half the width in pixels, taken at each end's own depth, so in perspective the strip
        // narrows as it recedes.
        const float wa = (line.StartWidth() + (line.EndWidth() - line.StartWidth()) * ta) *
                         view.PixelsPerUnitAt(a.z) / 2.0f;
        const float wb = (line.StartWidth() + (line.EndWidth() - line.StartWidth()) * tb) *
                         view.PixelsPerUnitAt(b.z) / 2.0f;
        const Color ca = Multiply(Math::Lerp(line.StartColor(), line.EndColor(), ta), tint);
        const Color cb = Multiply(Math::Lerp(line.StartColor(), line.EndColor(), tb), tint);
        // Skipped only when neither end is visible; a line that fades out to transparent is still
        // drawn.
        if (!(ca.a > 0.0f) && !(cb.a > 0.0f)) {
            continue;
        }
        const DrawVertex v0{sa + side * wa, ca, {}};
        const DrawVertex v1{sa - side * wa, ca, {}};
        const DrawVertex v2{sb - side * wb, cb, {}};
        const DrawVertex v3{sb + side * wb, cb, {}};
        Push((a.z + b.z) / 2.0f, DrawItem{{v0, v1, v2, v0, v2, v3}, std::nullopt});
    }
}

// Looks for an axis on which the boxes lie apart and lets the viewer's side of the gap decide. For
// ground with y from -1 to 0 as a, a crate from 0 to 1 as b and the eye at y = 5, the plane is 0
// and the result is -1: ground first. From y = -3 the result is 1.
int WorldPainter::CompareBoxes(Vector3 aMin, Vector3 aMax, Vector3 bMin, Vector3 bMax, const CameraView& view)
{
    const Vector3 eye = view.Position();
    const Vector3 towardsViewer = -view.Forward();
    for (int axis = 0; axis < 3; ++axis) {
        // The allowed overlap follows the thinner box: extents of 1 and 10 give 0.02 x 1 + 0.0001.
        // The constant part leaves room for rounding when a box is flat on this axis.
        const float tolerance =
            kTouching * std::min(aMax[axis] - aMin[axis], bMax[axis] - bMin[axis]) + 1e-4f;
        // sign: -1 when a lies below the plane on this axis, 1 when b does.
        int sign = 0;
        float plane = 0.0f;
        if (aMax[axis] <= bMin[axis] + tolerance) {
            sign = -1;
            plane = (aMax[axis] + bMin[axis]) / 2.0f;
        } else if (bMax[axis] <= aMin[axis] + tolerance) {
            sign = 1;
            plane = (bMax[axis] + aMin[axis]) / 2.0f;
        } else {
            continue;
        }
        // Which side of the plane the viewer is on: from above it the upper box may hide the lower one,
        // never the other way round (a sight line between two points above a plane stays above it).
        float side = 0.0f;
        // An orthographic view has no eye point that matters, so the direction towards the viewer
        // stands for its side of every plane.
        if (view.IsOrthographic()) {
            side = towardsViewer[axis];
        } else if (eye[axis] > plane) {
            side = 1.0f;
        } else if (eye[axis] < plane) {
            side = -1.0f;
        }
        if (side > 0.0f) {
            return sign; // the lower box draws first
        }
        if (side < 0.0f) {
            return -sign;
        }
    }
    // Reached when no axis separates the boxes, or when the viewer is level with each plane found;
    // the caller then falls back on sorting order.
    return 0;
}

// A topological sort. Each pair that overlaps on screen may add one "must come after" link, and
// bodies with no open links are taken in goesFirst order. Every pair is tested, so 1000 bodies
// mean 499,500 comparisons.
std::vector<std::size_t> WorldPainter::Order(const CameraView& view) const
{
    const std::size_t count = _bodies.size();
    // after[i] lists the bodies that must be drawn after i.
    std::vector<std::vector<std::size_t>> after(count);
    std::vector<std::size_t> waitingOn(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        const Body& a = _bodies[i];
        for (std::size_t j = i + 1; j < count; ++j) {
            const Body& b = _bodies[j];
            const bool overlapOnScreen = a.screenLow.x <= b.screenHigh.x && b.screenLow.x <= a.screenHigh.x &&
                                         a.screenLow.y <= b.screenHigh.y && b.screenLow.y <= a.screenHigh.y;
            if (!overlapOnScreen) {
                continue;
            }
            int rule = CompareBoxes(a.low, a.high, b.low, b.high, view);
            // Sorting order decides only when the plane rule is silent, so it cannot lift an
            // object over one that stands in front of it.
            if (rule == 0 && a.order != b.order) {
                rule = a.order < b.order ? -1 : 1;
            }
            if (rule < 0) {
                after[i].push_back(j);
                ++waitingOn[j];
            } else if (rule > 0) {
                after[j].push_back(i);
                ++waitingOn[i];
            }
        }
    }
    // Among the bodies free to go next: lower sorting order, then the farther one, then the first found.
    auto goesFirst = [this](std::size_t x, std::size_t y) {
        const Body& a = _bodies[x];
        const Body& b = _bodies[y];
        if (a.order != b.order) {
            return a.order < b.order;
        }
        if (a.depth != b.depth) {
            return a.depth > b.depth;
        }
        // The index settles ties, which keeps equal bodies from swapping places while their order
        // in _bodies stays the same.
        return x < y;
    };
    std::vector<std::size_t> order;
    order.reserve(count);
    std::vector<bool> done(count, false);
    std::vector<std::size_t> ready;
    for (std::size_t i = 0; i < count; ++i) {
        if (waitingOn[i] == 0) {
            ready.push_back(i);
        }
    }
    while (order.size() < count) {
        // The value count means that nothing has been chosen yet.
        std::size_t next = count;
        if (!ready.empty()) {
            auto best = std::min_element(ready.begin(), ready.end(), goesFirst);
            next = *best;
            ready.erase(best);
        } else {
            // A cycle: the rules cannot all hold; the best-placed remaining body goes regardless.
            for (std::size_t i = 0; i < count; ++i) {
                if (!done[i] && (next == count || goesFirst(i, next))) {
                    next = i;
                }
            }
        }
        done[next] = true;
        order.push_back(next);
        for (std::size_t later : after[next]) {
            // A body forced out by a cycle can still have predecessors that finish later. The done
            // test keeps it from becoming ready and being drawn a second time.
            if (!done[later] && waitingOn[later] > 0 && --waitingOn[later] == 0) {
                ready.push_back(later);
            }
        }
    }
    return order;
}

void WorldPainter::Paint(const Camera& camera, DrawList& out)
{
    const CameraView view(camera);
    _bodies.clear();
    const World* world = World::CurrentOrNull();
    if (world == nullptr) {
        return;
    }
    for (Renderer* renderer : world->FindObjectsOfType<Renderer>()) {
        if (!renderer->IsDrawn() || !camera.DrawsLayer(renderer->Owner().Layer())) {
            continue;
        }
        // A renderer that is none of these three kinds is passed over.
        if (const auto* shape = dynamic_cast<const ShapeRenderer*>(renderer)) {
            AddShape(*shape, view);
        } else if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer)) {
            AddSprite(*sprite, view);
        } else if (const auto* line = dynamic_cast<const LineRenderer*>(renderer)) {
            AddLine(*line, view);
        }
    }
    // Bodies that were covered but produced no pieces have nothing to draw, and removing them here
    // spares Order their comparisons.
    std::erase_if(_bodies, [](const Body& body) { return body.pieces.empty(); });
    for (Body& body : _bodies) {
        // This must be set before Order runs, because goesFirst compares it.
        body.depth = view.ToCameraSpace((body.low + body.high) * 0.5f).z;
        // Farther pieces come first. The sort has to be stable: a sprite's glyph has the same
        // depth as its shape and stays on top only because it was pushed later.
        std::stable_sort(body.pieces.begin(), body.pieces.end(),
                         [](const Piece& a, const Piece& b) { return a.depth > b.depth; });
    }

    const Rect pixels = view.PixelRect();
    const ConvexRegion viewport = ConvexClip::Box(pixels.x, pixels.y, pixels.width, pixels.height);
    for (std::size_t index : Order(view)) {
        for (Piece& piece : _bodies[index].pieces) {
            // Clipping to the viewport comes last and changes neither depths nor the sequence. The
            // items are moved out of the pieces, so the bodies are of no use after this loop.
            std::vector<DrawVertex> clipped = ConvexClip::ClipTriangles(piece.item.triangles, viewport);
            if (piece.item.text) {
                out.AddText(std::move(clipped), std::move(*piece.item.text));
            } else {
                out.AddTriangles(std::move(clipped));
            }
        }
    }
    _bodies.clear();
}

} // namespace Engine
