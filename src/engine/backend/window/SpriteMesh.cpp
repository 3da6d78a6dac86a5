/*
 * Builds sprite shapes as plain triangle lists and partial fills as sets of convex regions. Shape
 * takes its points from the rect's corners or from the ellipse inscribed in it, and fans most
 * outlines around the centre. FillPieces returns regions, not triangles, and radial fills may need
 * several of them. No function keeps state, and angles run counterclockwise from the positive x
 * axis, with y growing upwards.
 */
#include "engine/backend/window/SpriteMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::SpriteMesh {
namespace {

constexpr int kRoundSegments = 64;
constexpr int kCornerSegments = 8;
constexpr float kPi = std::numbers::pi_v<float>;

void Triangle(std::vector<Vector2>& out, Vector2 a, Vector2 b, Vector2 c)
{
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
}

// Fans a closed outline around a centre.
void FanAround(std::vector<Vector2>& out, Vector2 centre, const std::vector<Vector2>& outline)
{
    // The modulo joins the last point to the first, so outlines must not repeat their starting
    // point.
    for (std::size_t i = 0; i < outline.size(); ++i) {
        Triangle(out, centre, outline[i], outline[(i + 1) % outline.size()]);
    }
}

Vector2 OnEllipse(Rect rect, float angle, float scale)
{
    // Each axis uses its own half size, so a circle in a 100 by 50 rect becomes an ellipse. The
    // scale shrinks it towards the centre for ring holes and star notches.
    return Vector2(rect.CenterX() + std::cos(angle) * rect.width * 0.5f * scale,
                   rect.CenterY() + std::sin(angle) * rect.height * 0.5f * scale);
}

std::vector<Vector2> RoundRectOutline(Rect rect, float radius)
{
    // A radius of 30 in a 100 by 40 rect is cut to 20, giving round ends. The absolute values keep
    // the upper bound from going below zero, which std::clamp requires.
    const float r = std::clamp(radius, 0.0f, std::min(std::fabs(rect.width), std::fabs(rect.height)) * 0.5f);
    std::vector<Vector2> outline;
    const Vector2 centres[4] = {
        {rect.XMax() - r, rect.YMin() + r},
        {rect.XMax() - r, rect.YMax() - r},
        {rect.XMin() + r, rect.YMax() - r},
        {rect.XMin() + r, rect.YMin() + r},
    };
    for (int corner = 0; corner < 4; ++corner) {
        // Corner 0, at the bottom right, turns from -90 to 0 degrees and each next corner a
        // quarter further, so the order of centres must match.
        const float start = -kPi / 2.0f + static_cast<float>(corner) * kPi / 2.0f;
        // Both ends of the arc are included, nine points per corner; the straight sides come from
        // joining one arc's end to the next one's start.
        for (int i = 0; i <= kCornerSegments; ++i) {
            const float angle = start + static_cast<float>(i) * (kPi / 2.0f) / kCornerSegments;
            outline.push_back(centres[corner] + Vector2(std::cos(angle), std::sin(angle)) * r);
        }
    }
    return outline;
}

// A convex wedge around a centre from one angle to another (at most a quarter turn apart), large enough
// to reach every corner of the unit rect from any point of it.
std::vector<Vector2> Wedge(Vector2 centre, float from, float to)
{
    // Across a quarter turn the wedge's far edge comes no nearer than 4 × cos 45°, about 2.83,
    // which is beyond the unit square's diagonal of about 1.41.
    constexpr float reach = 4.0f;
    return {centre, centre + Vector2(std::cos(from), std::sin(from)) * reach,
            centre + Vector2(std::cos(to), std::sin(to)) * reach};
}

} // namespace

std::vector<Vector2> Shape(SpriteShape shape, Rect rect, float cornerRadius)
{
    std::vector<Vector2> out;
    const Vector2 bl(rect.XMin(), rect.YMin());
    const Vector2 br(rect.XMax(), rect.YMin());
    const Vector2 tr(rect.XMax(), rect.YMax());
    const Vector2 tl(rect.XMin(), rect.YMax());
    const Vector2 centre(rect.CenterX(), rect.CenterY());
    switch (shape) {
    case SpriteShape::Rect:
        Triangle(out, bl, br, tr);
        Triangle(out, bl, tr, tl);
        break;
    case SpriteShape::RoundRect:
        FanAround(out, centre, RoundRectOutline(rect, cornerRadius));
        break;
    case SpriteShape::Circle: {
        std::vector<Vector2> outline;
        for (int i = 0; i < kRoundSegments; ++i) {
            outline.push_back(OnEllipse(rect, 2.0f * kPi * static_cast<float>(i) / kRoundSegments, 1.0f));
        }
        FanAround(out, centre, outline);
        break;
    }
    case SpriteShape::Ring:
        for (int i = 0; i < kRoundSegments; ++i) {
            const float a0 = 2.0f * kPi * static_cast<float>(i) / kRoundSegments;
            const float a1 = 2.0f * kPi * static_cast<float>(i + 1) / kRoundSegments;
            const Vector2 o0 = OnEllipse(rect, a0, 1.0f);
            const Vector2 o1 = OnEllipse(rect, a1, 1.0f);
            const Vector2 i0 = OnEllipse(rect, a0, RingInner);
            const Vector2 i1 = OnEllipse(rect, a1, RingInner);
            // Each segment is a four-sided strip between the inner and outer ellipse, split in
            // two; a fan around the centre would fill the hole.
            Triangle(out, i0, o0, o1);
            Triangle(out, i0, o1, i1);
        }
        break;
    case SpriteShape::Diamond:
        FanAround(out, centre,
                  {Vector2(centre.x, rect.YMin()), Vector2(rect.XMax(), centre.y),
                   Vector2(centre.x, rect.YMax()), Vector2(rect.XMin(), centre.y)});
        break;
    case SpriteShape::Triangle:
        Triangle(out, bl, br, Vector2(centre.x, rect.YMax()));
        break;
    case SpriteShape::Star: {
        std::vector<Vector2> outline;
        for (int i = 0; i < 10; ++i) {
            // Ten points 36 degrees apart, starting straight up, alternate between tip and notch.
            // The outline is not convex, but every point can be seen from the centre, so the fan
            // still works.
            const float angle = kPi / 2.0f + static_cast<float>(i) * kPi / 5.0f;
            outline.push_back(OnEllipse(rect, angle, i % 2 == 0 ? 1.0f : StarInner));
        }
        FanAround(out, centre, outline);
        break;
    }
    }
    return out;
}

std::vector<ConvexRegion> FillPieces(Rect rect, FillMethod method, int origin, float amount, bool clockwise)
{
    const ConvexRegion whole = ConvexClip::Box(rect.x, rect.y, rect.width, rect.height);
    // Written as a negation so that NaN also gives no pieces.
    if (!(amount > 0.0f)) {
        return {};
    }
    if (amount >= 1.0f) {
        return {whole};
    }
    // Brings any origin into 0 to 3, negatives included: 5 becomes 1 and -1 becomes 3.
    const int o = ((origin % 4) + 4) % 4;
    switch (method) {
    case FillMethod::Horizontal: {
        const float w = rect.width * amount;
        // Only odd or even matters for straight fills. With a width of 200 and an amount of 0.25,
        // an even origin keeps the left 50 and an odd one the right 50.
        return {ConvexClip::Box((o % 2) == 0 ? rect.x : rect.XMax() - w, rect.y, w, rect.height)};
    }
    case FillMethod::Vertical: {
        const float h = rect.height * amount;
        return {ConvexClip::Box(rect.x, (o % 2) == 0 ? rect.y : rect.YMax() - h, rect.width, h)};
    }
    case FillMethod::Radial90:
    case FillMethod::Radial180:
    case FillMethod::Radial360:
        break;
    }

    // Radial fills are worked out in the unit square and mapped onto the rect; the mapping is affine, so
    // the wedges stay convex.
    Vector2 centre;
    float start = 0.0f; // the angle of the starting edge for a clockwise sweep, in the unit square
    float full = 0.0f;
    if (method == FillMethod::Radial90) {
        static constexpr Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        centre = corners[o];
        const Vector2 inward = Vector2(0.5f) - centre;
        const float middle = std::atan2(inward.y, inward.x);
        full = kPi / 2.0f;
        // Origin 0 is the bottom left corner, whose inward direction is 45 degrees. A clockwise
        // fill starts at 90, along the left side, and at an amount of 0.5 has swept down to 45.
        start = clockwise ? middle + full / 2.0f : middle - full / 2.0f;
    } else if (method == FillMethod::Radial180) {
        static constexpr Vector2 middles[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        centre = middles[o];
        const Vector2 inward = Vector2(0.5f) - centre;
        const float middle = std::atan2(inward.y, inward.x);
        full = kPi;
        // From origin 0, the middle of the bottom side, inward is 90 degrees, so a clockwise fill
        // runs from 180 on the left to 0 on the right.
        start = clockwise ? middle + full / 2.0f : middle - full / 2.0f;
    } else {
        // Origins 0 to 3 start the full turn at the bottom, right, top and left. Clockwise from
        // the top, an amount of 0.25 covers the top right quarter.
        static constexpr Vector2 towards[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
        centre = Vector2(0.5f);
        start = std::atan2(towards[o].y, towards[o].x);
        full = 2.0f * kPi;
    }
    const float direction = clockwise ? -1.0f : 1.0f;
    const float sweep = full * amount;
    std::vector<ConvexRegion> pieces;
    // Steps of at most a quarter turn keep within Wedge's limit: 0.75 of a full turn is 270
    // degrees and gives three pieces. The small margin stops a rounding remainder from adding a
    // sliver.
    for (float done = 0.0f; done < sweep - 1e-6f;) {
        const float step = std::min(kPi / 2.0f, sweep - done);
        const float from = start + direction * done;
        const float to = start + direction * (done + step);
        std::vector<Vector2> wedge = Wedge(centre, from, to);
        for (Vector2& p : wedge) {
            // The amount is a share of the angle in the unit square, so in a wide rect the 45
            // degree edge still runs to the corner.
            p = Vector2(rect.x + p.x * rect.width, rect.y + p.y * rect.height);
        }
        ConvexRegion piece = ConvexClip::Polygon(wedge);
        // The wedge reaches past the rect, so the rect's own limits are added to hold the piece
        // inside it.
        piece.insert(piece.end(), whole.begin(), whole.end());
        pieces.push_back(std::move(piece));
        done += step;
    }
    return pieces;
}

Rect FitAspect(Rect rect, float aspect)
{
    if (!(aspect > 0.0f) || rect.width <= 0.0f || rect.height <= 0.0f) {
        return rect;
    }
    float width = rect.width;
    float height = width / aspect;
    // Full width is tried first. A 200 by 100 rect with aspect 1 would need a height of 200, so
    // the height becomes 100 and the width 100, centred with 50 free on each side.
    if (height > rect.height) {
        height = rect.height;
        width = height * aspect;
    }
    return Rect{rect.CenterX() - width / 2.0f, rect.CenterY() - height / 2.0f, width, height};
}

} // namespace Engine::SpriteMesh
