// Clipping and sprite geometry: what the painters build every image, fill and mask from.
#include "engine/backend/window/ConvexClip.h"
#include "engine/backend/window/SpriteMesh.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

using namespace Engine;

// Sums half the absolute cross product of each three points, so triangles of either winding add to
// the area and none cancel out.
float Area(const std::vector<Vector2>& triangles)
{
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector2 a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0f;
    }
    return area;
}

float Area(const std::vector<DrawVertex>& triangles)
{
    std::vector<Vector2> points;
    for (const DrawVertex& v : triangles) {
        points.push_back(v.position);
    }
    return Area(points);
}

// Each point also serves as its own texture coordinate, and all are white; the area tests look
// only at positions.
std::vector<DrawVertex> Vertices(const std::vector<Vector2>& points)
{
    std::vector<DrawVertex> out;
    for (Vector2 p : points) {
        out.push_back(DrawVertex{p, Color::White(), p});
    }
    return out;
}

// A point is inside when it lies behind none of the half-planes. The border counts as inside, and
// a region without half-planes holds every point.
bool Inside(const ConvexRegion& region, Vector2 p)
{
    for (const HalfPlane& plane : region) {
        if (plane.Distance(p) < 0.0f) {
            return false;
        }
    }
    return true;
}

// The share of the rect the fill pieces cover, and whether a point is covered.
float Covered(const std::vector<ConvexRegion>& pieces, Rect rect)
{
    const std::vector<DrawVertex> whole = Vertices(SpriteMesh::Shape(SpriteShape::Rect, rect, 0.0f));
    float area = 0.0f;
    // Clips the whole rect to each piece and adds up what is left. Pieces that overlap would be
    // counted twice, so a share equal to the fill amount also speaks against overlaps.
    for (const ConvexRegion& piece : pieces) {
        area += Area(ConvexClip::ClipTriangles(whole, piece));
    }
    return area / (rect.width * rect.height);
}

bool CoversPoint(const std::vector<ConvexRegion>& pieces, Vector2 p)
{
    for (const ConvexRegion& piece : pieces) {
        if (Inside(piece, p)) {
            return true;
        }
    }
    return false;
}

TEST(ConvexClip, KeepsExactlyThePartInsideTheRegion)
{
    // Two triangles form a 4x4 square with an area of 16.
    const std::vector<DrawVertex> square = Vertices({{0, 0}, {4, 0}, {4, 4}, {0, 0}, {4, 4}, {0, 4}});
    struct Case
    {
        const char* name;
        ConvexRegion region;
        float area;
    };
    // The diamond comes in both windings because Polygon has to accept either; its area is half
    // the square's. The flat polygon must keep nothing, in contrast to the region without
    // half-planes, which keeps everything.
    const Case cases[] = {
        {"no half-planes keep all", {}, 16.0f},
        {"box around it", ConvexClip::Box(-1, -1, 6, 6), 16.0f},
        {"left half", ConvexClip::Box(0, 0, 2, 4), 8.0f},
        {"corner quarter", ConvexClip::Box(2, 2, 10, 10), 4.0f},
        {"outside", ConvexClip::Box(5, 5, 1, 1), 0.0f},
        {"clockwise diamond", ConvexClip::Polygon({{2, 0}, {0, 2}, {2, 4}, {4, 2}}), 8.0f},
        {"counter-clockwise diamond", ConvexClip::Polygon({{2, 0}, {4, 2}, {2, 4}, {0, 2}}), 8.0f},
        {"flat polygon holds nothing", ConvexClip::Polygon({{0, 0}, {1, 1}, {2, 2}}), 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Area(ConvexClip::ClipTriangles(square, c.region)), c.area, 1e-3f) << c.name;
    }
}

TEST(ConvexClip, CutEdgesInterpolateColourAndUv)
{
    std::vector<DrawVertex> triangle{{{0, 0}, Color(0, 0, 0, 1), {0, 0}},
                                     {{10, 0}, Color(1, 1, 1, 1), {1, 0}},
                                     {{0, 10}, Color(0, 0, 0, 1), {0, 1}}};
    const std::vector<DrawVertex> cut = ConvexClip::ClipTriangles(triangle, ConvexClip::Box(0, 0, 5, 10));
    ASSERT_FALSE(cut.empty());
    // The order of the cut vertices is not assumed, so the one at (5, 0) is searched for. The flag
    // makes the test fail if it never turns up, as the checks inside the loop would then not run.
    bool sawMiddle = false;
    for (const DrawVertex& v : cut) {
        EXPECT_LE(v.position.x, 5.0f + 1e-4f);
        if (std::fabs(v.position.x - 5.0f) < 1e-4f && std::fabs(v.position.y) < 1e-4f) {
            sawMiddle = true;
            // x = 5 is halfway along the edge from 0 to 10, so black to white gives 0.5, and so
            // does u from 0 to 1.
            EXPECT_NEAR(v.color.r, 0.5f, 1e-4f);
            EXPECT_NEAR(v.uv.x, 0.5f, 1e-4f);
        }
    }
    EXPECT_TRUE(sawMiddle) << "the cut along y = 0 should start at x = 5";
}

TEST(SpriteMesh, ShapesCoverTheirShareOfTheRect)
{
    const Rect rect{10, 20, 200, 100};
    const float full = rect.width * rect.height;
    const float pi = std::numbers::pi_v<float>;
    struct Case
    {
        SpriteShape shape;
        float share;
        float tolerance;
    };
    // Shares are of the 200x100 rect. The circle fills it as an ellipse, pi / 4 of the area, and
    // the ring loses its inner ellipse. Curves are made of straight-edged triangles and so get a
    // wider tolerance than the exact shapes.
    const Case cases[] = {
        {SpriteShape::Rect, 1.0f, 1e-4f},
        {SpriteShape::Diamond, 0.5f, 1e-4f},
        {SpriteShape::Triangle, 0.5f, 1e-4f},
        {SpriteShape::Circle, pi / 4.0f, 0.01f},
        {SpriteShape::Ring, pi / 4.0f * (1.0f - SpriteMesh::RingInner * SpriteMesh::RingInner), 0.01f},
        // A round rect with radius r loses (4 - pi) r^2 at its corners.
        {SpriteShape::RoundRect, 1.0f - (4.0f - pi) * 20.0f * 20.0f / full, 0.002f},
    };
    for (const Case& c : cases) {
        // The radius of 20 goes to every shape, but only the round rect's expected share depends
        // on it: about 343 of 20000 is lost at the corners.
        EXPECT_NEAR(Area(SpriteMesh::Shape(c.shape, rect, 20.0f)) / full, c.share, c.tolerance)
            << static_cast<int>(c.shape);
    }
    // A corner radius beyond half the shorter side is a stadium, not a broken outline.
    EXPECT_NEAR(Area(SpriteMesh::Shape(SpriteShape::RoundRect, rect, 500.0f)) / full,
                1.0f - (4.0f - pi) * 50.0f * 50.0f / full, 0.005f);
}

TEST(SpriteMesh, FillsShowTheirAmountFromTheirOrigin)
{
    const Rect rect{0, 0, 100, 50};
    struct Case
    {
        const char* name;
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        Vector2 shown;  // a point the fill covers
        Vector2 hidden; // one it does not
    };
    // y points up, so a small y is the bottom. For the full circle, origin 0 is the bottom and 2
    // the top; clockwise from the bottom goes to the left side first. Horizontal has two origins,
    // so 4 wraps round to 0, the left.
    const Case cases[] = {
        {"horizontal from the left", FillMethod::Horizontal, 0, true, 0.3f, {10, 25}, {50, 25}},
        {"horizontal from the right", FillMethod::Horizontal, 1, true, 0.3f, {90, 25}, {50, 25}},
        {"vertical from the bottom", FillMethod::Vertical, 0, true, 0.5f, {50, 10}, {50, 40}},
        {"vertical from the top", FillMethod::Vertical, 1, true, 0.25f, {50, 45}, {50, 30}},
        {"radial 360 from the bottom, clockwise", FillMethod::Radial360, 0, true, 0.25f, {25, 12}, {75, 12}},
        {"radial 360 from the bottom, counter-clockwise",
         FillMethod::Radial360,
         0,
         false,
         0.25f,
         {75, 12},
         {25, 12}},
        {"radial 360 from the top, three quarters",
         FillMethod::Radial360,
         2,
         true,
         0.75f,
         {25, 12},
         {25, 40}},
        {"radial 90 around the bottom-left corner", FillMethod::Radial90, 0, true, 0.5f, {10, 40}, {90, 5}},
        {"radial 180 around the bottom edge", FillMethod::Radial180, 0, true, 0.5f, {10, 10}, {90, 10}},
        {"an origin past the last wraps", FillMethod::Horizontal, 4, true, 0.3f, {10, 25}, {50, 25}},
    };
    for (const Case& c : cases) {
        const auto pieces = SpriteMesh::FillPieces(rect, c.method, c.origin, c.amount, c.clockwise);
        // The amount is a share of the area even for radial fills. Half of the 90-degree fill
        // splits the 100x50 rect along its diagonal; a true 45-degree line from the corner would
        // cut off only 1250 of 5000, a quarter.
        EXPECT_NEAR(Covered(pieces, rect), c.amount, 0.01f) << c.name;
        EXPECT_TRUE(CoversPoint(pieces, c.shown)) << c.name;
        EXPECT_FALSE(CoversPoint(pieces, c.hidden)) << c.name;
    }
    // The two ends of the range: an amount of 0 gives no pieces at all, and 1 must cover the rect
    // without a gap at the seam.
    EXPECT_TRUE(SpriteMesh::FillPieces(rect, FillMethod::Radial360, 0, 0.0f, true).empty());
    EXPECT_NEAR(Covered(SpriteMesh::FillPieces(rect, FillMethod::Radial360, 0, 1.0f, true), rect), 1.0f,
                1e-4f);
}

TEST(SpriteMesh, FitAspectLetterboxesInsideTheRect)
{
    // A square in a 200x100 rect is limited by the height, which leaves 100 over, 50 on each side.
    // In the tall rect the width limits: 100 / 2 = 50 high, with 75 below and above.
    const Rect wide = SpriteMesh::FitAspect(Rect{0, 0, 200, 100}, 1.0f);
    EXPECT_EQ(wide, (Rect{50, 0, 100, 100}));
    const Rect tall = SpriteMesh::FitAspect(Rect{0, 0, 100, 200}, 2.0f);
    EXPECT_EQ(tall, (Rect{0, 75, 100, 50}));
    // An aspect of 0 gives no proportion to keep, so the rect comes back unchanged.
    EXPECT_EQ(SpriteMesh::FitAspect(Rect{0, 0, 100, 200}, 0.0f), (Rect{0, 0, 100, 200}));
}

} // namespace
