/*
 * Checks how rects are placed, first by anchors, pivot and size alone, then by the canvas scaler,
 * the aspect fitter, the layout groups and the content fitter, and finally that canvas updates
 * redo a layout when an input changed and leave it alone otherwise. Expected positions are worked
 * out by hand in the parent's local space, with y pointing up. A test either rebuilds a rect
 * directly through the layout pass or goes through a canvas update, which skips layouts that are
 * still current. Screen size and safe area outlive a single test, so tests that change them reset
 * them at the end.
 */
#include "engine/render/Screen.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentFitter.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutHint.h"
#include "engine/ui/LayoutPass.h"
#include "support/CoreTestWorld.h"
#include "support/PresentationTestScene.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Engine {
namespace {

using Testing::AddRect;
using Testing::CoreTestWorld;
using Testing::OverlayCanvas;

void ExpectNear(Vector2 actual, Vector2 expected)
{
    // Each axis may be off by a thousandth of a unit, since scaled and divided floats seldom land
    // exactly on the expected value.
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// The centre of a child's rect in its parent's local space.
Vector2 CentreInParent(const RectTransform& rect)
{
    // The local position is where the pivot sits and GetRect is measured from the pivot, so their
    // sum does not depend on the pivot. A 50 by 30 rect with a top-left pivot at (-190, 80) has
    // its rect centre at (25, -15), which gives (-165, 65).
    const Rect r = rect.GetRect();
    const Vector3 local = rect.GetTransform().LocalPosition();
    return Vector2(local.x + r.CenterX(), local.y + r.CenterY());
}

class LayoutTest : public ::testing::Test
{
protected:
    // Declared before the canvas, so the world is built first and destroyed last, and the canvas's
    // objects have a world to live in throughout.
    CoreTestWorld world;
    OverlayCanvas overlay;
};

TEST_F(LayoutTest, AnchorsPivotAndSizePlaceTheRect)
{
    RectTransform& parent = AddRect(overlay.Root(), "Parent", Vector2(0), Vector2(400, 200));
    RectTransform& child = AddRect(parent.GetTransform(), "Child", Vector2(0), Vector2(50, 30));
    // Both anchors on the parent's top-left corner, which is (-200, 100) from the centre of a 400
    // by 200 parent. Adding the anchored position (10, -20) puts the pivot at (-190, 80); with the
    // pivot on the child's own top-left corner, its rect runs from 0 to 50 across and from -30 to
    // 0 upwards.
    child.SetAnchors(Vector2(0, 1), Vector2(0, 1));
    child.SetPivot(Vector2(0, 1));
    child.SetAnchoredPosition(Vector2(10, -20));
    ExpectNear(Vector2(child.GetTransform().LocalPosition()), Vector2(-190, 80));
    EXPECT_EQ(child.GetRect(), (Rect{0, -30, 50, 30}));

    RectTransform& stretch = AddRect(parent.GetTransform(), "Stretch", Vector2(0), Vector2(-20, -20));
    // With the anchors spread over the whole parent, the size delta is added to the parent's size:
    // 400 - 20 by 200 - 20.
    stretch.SetAnchors(Vector2(0), Vector2(1));
    ExpectNear(stretch.Size(), Vector2(380, 180));

    // The parent grows: anchored positions and size deltas hold, so the children follow its edges.
    parent.SetSize(Vector2(800, 200));
    ExpectNear(Vector2(child.GetTransform().LocalPosition()), Vector2(-390, 80));
    ExpectNear(stretch.Size(), Vector2(780, 180));

    // Moved through its transform (a world-position tween): the anchored position follows.
    child.GetTransform().SetLocalPosition(Vector3(0, 0, 5));
    // The anchor is now at (-400, 100) in the wider parent, so a pivot at the parent's centre is
    // (400, -100) away from it.
    ExpectNear(child.AnchoredPosition(), Vector2(400, -100));
    // Setting one axis must keep the other axis's size and the depth of 5 given through the
    // transform.
    child.SetSizeWithCurrentAnchors(Axis::Vertical, 60);
    ExpectNear(child.Size(), Vector2(50, 60));
    EXPECT_EQ(child.GetTransform().LocalPosition().z, 5.0f);

    // Re-parented keeping local values: the anchored position holds at the new parent's anchors; keeping
    // the world pose: the anchored position follows from where it stays.
    RectTransform& other = AddRect(overlay.Root(), "Other", Vector2(0, 500), Vector2(200, 100));
    // The top-left anchor of the 200 by 100 parent is at (-100, 50), so the same anchored position
    // now means a local position of (-90, 30).
    child.SetAnchoredPosition(Vector2(10, -20));
    child.GetTransform().SetParent(&other.GetTransform(), false);
    ExpectNear(child.AnchoredPosition(), Vector2(10, -20));
    ExpectNear(Vector2(child.GetTransform().LocalPosition()), Vector2(-90, 30));
    const Vector3 world = child.GetTransform().Position();
    child.GetTransform().SetParent(&parent.GetTransform(), true);
    ExpectNear(Vector2(child.GetTransform().Position()), Vector2(world));
    // The parent's centre is at the screen's centre (540, 960) and its top-left anchor at (-400,
    // 100) from there. The child sits at (450, 1490) in the world, so its anchored position
    // becomes (310, 430).
    ExpectNear(child.AnchoredPosition(), Vector2(world) - Vector2(540, 960) - Vector2(-400, 100));

    // World corners of an overlay canvas are screen pixels.
    const auto corners = parent.WorldCorners();
    // Corner 0 is the bottom left and corner 2 the top right.
    ExpectNear(Vector2(corners[0]), Vector2(540 - 400, 960 - 100));
    ExpectNear(Vector2(corners[2]), Vector2(540 + 400, 960 + 100));
}

TEST_F(LayoutTest, CanvasScalerMatchesWidthOrHeightOfThePortraitReference)
{
    auto& scaler = overlay.root->AddComponent<CanvasScaler>();
    struct Case
    {
        int width;
        int height;
        float match;
        float factor;
    };
    // Match 0 scales by width over 1080 and match 1 by height over 1920. Halfway, the two factors
    // are blended as a geometric mean, not an average: for 1080 by 2340 that is the square root of
    // 1 times 1.21875, about 1.10397, where an average would give 1.109.
    for (const Case& c : std::vector<Case>{{1080, 1920, 0.0f, 1.0f},
                                           {1440, 2560, 0.0f, 4.0f / 3.0f},
                                           {1080, 2340, 0.0f, 1.0f},
                                           {1080, 2340, 1.0f, 2340.0f / 1920.0f},
                                           {1080, 2340, 0.5f, 1.1039701f},
                                           {1536, 2048, 1.0f, 2048.0f / 1920.0f}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
        Screen::SetSize(c.width, c.height);
        scaler.SetMatchWidthOrHeight(c.match);
        Canvas::ForceUpdateCanvases();
        EXPECT_NEAR(overlay.canvas->ScaleFactor(), c.factor, 1e-4f);
        // The canvas measures the screen in scaled units, so 1440 by 2560 at 4/3 is again 1080 by
        // 1920, while its world corners stay in screen pixels.
        ExpectNear(overlay.canvas->Rect().Size(),
                   Vector2(static_cast<float>(c.width), static_cast<float>(c.height)) / c.factor);
        EXPECT_NEAR(overlay.canvas->Rect().WorldCorners()[2].y, static_cast<float>(c.height), 1e-2f);
    }
    // Values outside 0 to 1 are clamped, not refused.
    scaler.SetMatchWidthOrHeight(3.0f);
    EXPECT_EQ(scaler.MatchWidthOrHeight(), 1.0f);
    Screen::Reset();
}

TEST_F(LayoutTest, AspectRatioFitterAndSafeArea)
{
    RectTransform& parent = AddRect(overlay.Root(), "Parent", Vector2(0), Vector2(1000, 500));
    RectTransform& fitted = AddRect(parent.GetTransform(), "Fitted", Vector2(30, 30), Vector2(10, 10));
    auto& fitter = fitted.Owner().AddComponent<AspectRatioFitter>();
    // No canvas update is run in this test: the fitter has to resize its rect as soon as the ratio
    // or the mode is set. At ratio 1 in a 1000 by 500 parent, fitting takes the shorter side, 500,
    // and also moves the rect from (30, 30) to the centre.
    fitter.SetAspectRatio(1.0f);
    fitter.SetMode(AspectMode::FitInParent);
    ExpectNear(fitted.Size(), Vector2(500, 500));
    ExpectNear(fitted.AnchoredPosition(), Vector2(0));
    // Enveloping takes the longer side instead, so the square covers the parent and overhangs it
    // by 250 above and below.
    fitter.SetMode(AspectMode::EnvelopeParent);
    ExpectNear(fitted.Size(), Vector2(1000, 1000));
    fitter.SetMode(AspectMode::WidthControlsHeight);
    // The given height of 10 does not last: at ratio 2 the height follows from the width, 300 / 2
    // = 150.
    fitted.SetSize(Vector2(300, 10));
    fitter.SetAspectRatio(2.0f);
    ExpectNear(fitted.Size(), Vector2(300, 150));
    fitter.SetAspectRatio(0.0f); // refused
    EXPECT_EQ(fitter.AspectRatio(), 2.0f);

    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1080, 1920}));
    // The requested area would end at 60 + 2000 = 2060, above the 1920 high screen, so its height
    // is cut to 1920 - 60 = 1860.
    Screen::SetSafeArea(Rect{0, 60, 1080, 2000});
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 60, 1080, 1860}));
    Screen::Reset();
}

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenWithPaddingSpacingAndAlignment)
{
    RectTransform& row = AddRect(overlay.Root(), "Row", Vector2(0), Vector2(500, 100));
    auto& group = row.Owner().AddComponent<HorizontalLayoutGroup>();
    // The padding's order is left, right, top, bottom.
    group.SetPadding(Padding{10, 0, 5, 0});
    group.SetSpacing(20);
    group.SetAlignment(ChildAlignment::MiddleLeft);
    std::vector<RectTransform*> children;
    for (int i = 0; i < 3; ++i) {
        // The start position of 999 is far from any expected cell, so a child the group failed to
        // place would be noticed.
        children.push_back(&AddRect(row.GetTransform(), "Cell", Vector2(999), Vector2(100, 50)));
    }
    SceneObject& hidden = AddRect(row.GetTransform(), "Hidden", Vector2(7), Vector2(100, 50)).Owner();
    hidden.SetActive(false);
    LayoutPass::ForceRebuild(row);

    // Left edges at 10, 130 and 250 from the row's left; vertically centred in the room under the padding.
    const float rowLeft = -250.0f;
    // The room below the top padding is 95 high, and a cell of 50 leaves 22.5 above itself. The
    // centre is therefore 5 + 22.5 + 25 = 52.5 below the row's top edge at 50, which is -2.5.
    const float centreY = 50.0f - (5.0f + (95.0f - 50.0f) / 2.0f) - 25.0f;
    ExpectNear(CentreInParent(*children[0]), Vector2(rowLeft + 60, centreY));
    ExpectNear(CentreInParent(*children[1]), Vector2(rowLeft + 180, centreY));
    ExpectNear(CentreInParent(*children[2]), Vector2(rowLeft + 300, centreY));
    // Along the row the padding, three widths and two gaps add up; across it the tallest cell
    // counts, not the sum. The inactive child adds neither a width nor a gap.
    ExpectNear(group.PreferredSize(), Vector2(10 + 300 + 40, 5 + 50));
    ExpectNear(hidden.GetComponent<RectTransform>()->AnchoredPosition(), Vector2(7)); // left alone

    // A child moved by a tween stays where it is moved while nothing the layout depends on changes.
    const Vector2 placed = children[1]->AnchoredPosition();
    // An anchored position is no layout input, so the update below finds nothing to do and the
    // offset survives.
    children[1]->SetAnchoredPosition(placed + Vector2(0, 300));
    Canvas::ForceUpdateCanvases();
    ExpectNear(children[1]->AnchoredPosition(), placed + Vector2(0, 300));
    hidden.SetActive(true); // a fourth child joins: the row is laid out again
    Canvas::ForceUpdateCanvases();
    ExpectNear(children[1]->AnchoredPosition(), placed);
    hidden.SetActive(false);

    // Controlled widths with force-expand share the spare room; the cross size fills the room too.
    group.SetPadding(Padding{});
    group.SetSpacing(0);
    group.SetChildControlSize(true, true);
    group.SetChildForceExpand(true, true);
    // Two cells remain in the 500 wide row. Their preferred 100 and 50 leave 350 spare, split
    // evenly as 175 each, which gives 275 and 225.
    children[2]->Owner().SetActive(false);
    children[0]->Owner().AddComponent<LayoutHint>().SetPreferredWidth(100);
    children[1]->Owner().AddComponent<LayoutHint>().SetPreferredWidth(50);
    LayoutPass::ForceRebuild(row);
    ExpectNear(children[0]->Size(), Vector2(275, 100));
    ExpectNear(children[1]->Size(), Vector2(225, 100));
    // The second cell starts where the first ends, 275 from the row's left edge, and its centre
    // lies half of 225 further on.
    ExpectNear(CentreInParent(*children[1]), Vector2(-250 + 275 + 112.5f, 0));
}

TEST_F(LayoutTest, VerticalGroupWithContentFitterGrowsWithItsChildren)
{
    RectTransform& column = AddRect(overlay.Root(), "Column", Vector2(0), Vector2(300, 10));
    // With the pivot on the top edge the column grows downwards from a fixed top, and child
    // positions can be counted from y = 0.
    column.SetPivot(Vector2(0.5f, 1.0f));
    auto& group = column.Owner().AddComponent<VerticalLayoutGroup>();
    group.SetPadding(Padding{0, 0, 20, 10});
    group.SetSpacing(10);
    group.SetAlignment(ChildAlignment::UpperCenter);
    // The width stays at 300; the height follows the group's preferred height, replacing the
    // initial 10.
    column.Owner().AddComponent<ContentFitter>().SetFit(FitMode::Unconstrained, FitMode::PreferredSize);
    RectTransform& first = AddRect(column.GetTransform(), "First", Vector2(0), Vector2(200, 100));
    SceneObject& labelObject = SceneObject::Create("Caption", &column.GetTransform());
    auto& label = labelObject.AddComponent<Label>();
    label.SetFontSize(20);
    // The tags take no room: the wider line counts as four characters, 44 wide at this font size,
    // and two lines make 48.
    label.SetText("<b>abcd</b>\nxy");
    ExpectNear(label.PreferredSize(), Vector2(44, 48));
    auto& caption = *labelObject.GetComponent<RectTransform>();
    // The group does not control sizes here, so the caption counts with this height of 60 and not
    // with its label's preferred 48.
    caption.SetSizeDelta(Vector2(100, 60));

    Canvas::ForceUpdateCanvases(); // canvas updates rebuild layouts too
    // Top padding, first child, gap, caption and bottom padding, 200 in total.
    ExpectNear(column.Size(), Vector2(300, 20 + 100 + 10 + 60 + 10));
    ExpectNear(CentreInParent(first), Vector2(0, -20 - 50));
    ExpectNear(CentreInParent(caption), Vector2(0, -20 - 100 - 10 - 30));
}

// Canvas updates skip a layout nothing has changed since; each kind of change below must still be laid
// out by the next update. The scene: a column (a vertical group with controlled heights, sized by a
// content fitter) of a hinted cell, a label and a plain cell, with one inactive cell; and a square
// fitted into a frame that spans the lower quarter of the screen.
struct LayoutScene
{
    RectTransform* column = nullptr;
    VerticalLayoutGroup* group = nullptr;
    ContentFitter* fitter = nullptr;
    RectTransform* hinted = nullptr;
    LayoutHint* hint = nullptr;
    Label* label = nullptr;
    RectTransform* plain = nullptr;
    RectTransform* hidden = nullptr;
    // Starts outside the column so that a case can move it in.
    RectTransform* loose = nullptr;
    RectTransform* frame = nullptr;
    AspectRatioFitter* square = nullptr;

    explicit LayoutScene(Transform& root)
    {
        column = &AddRect(root, "Column", Vector2(0, 800), Vector2(600, 10));
        column->SetPivot(Vector2(0.5f, 1.0f));
        group = &column->Owner().AddComponent<VerticalLayoutGroup>();
        // With three active cells, the padding and the two gaps add 40 to the sum of the cell
        // heights.
        group->SetPadding(Padding{10, 10, 10, 10});
        group->SetSpacing(10);
        group->SetAlignment(ChildAlignment::UpperCenter);
        group->SetChildControlSize(false, true);
        fitter = &column->Owner().AddComponent<ContentFitter>();
        fitter->SetFit(FitMode::Unconstrained, FitMode::PreferredSize);
        hinted = &AddRect(column->GetTransform(), "Hinted", Vector2(0), Vector2(200, 50));
        // The hinted cell also carries a label, so that once its hint is switched off or destroyed
        // the cell still has content with a size of its own.
        auto& mark = hinted->Owner().AddComponent<Label>();
        mark.SetFontSize(20);
        mark.SetText("x");
        hint = &hinted->Owner().AddComponent<LayoutHint>();
        hint->SetPreferredHeight(80);
        RectTransform& caption = AddRect(column->GetTransform(), "Caption", Vector2(0), Vector2(100, 30));
        label = &caption.Owner().AddComponent<Label>();
        label->SetFontSize(20);
        label->SetText("abc");
        plain = &AddRect(column->GetTransform(), "Plain", Vector2(0), Vector2(300, 40));
        hidden = &AddRect(column->GetTransform(), "Hidden", Vector2(0), Vector2(100, 100));
        hidden->Owner().SetActive(false);

        loose = &AddRect(root, "Loose", Vector2(0, -200), Vector2(200, 60));
        frame = &AddRect(root, "Frame", Vector2(0), Vector2(0));
        // Stretched across the width and up to a quarter of the height with no size delta, the
        // frame is 1080 by 480 on the default screen and changes with the screen's size.
        frame->SetAnchors(Vector2(0, 0), Vector2(1, 0.25f));
        square = &AddRect(frame->GetTransform(), "Square", Vector2(0), Vector2(10))
                      .Owner()
                      .AddComponent<AspectRatioFitter>();
        square->SetMode(AspectMode::FitInParent);
    }
};

// Name, size and anchored position of every live rect under the root, in hierarchy order.
void Snapshot(Transform& transform, std::vector<std::string>& out)
{
    // A destroyed object stays in the hierarchy until a frame ends, and the cases run canvas
    // updates without stepping a frame. It is left out here together with its children.
    if (transform.Owner().IsDestroyed()) {
        return;
    }
    if (const auto* rect = transform.Owner().GetComponent<RectTransform>()) {
        const Vector2 size = rect->Size();
        const Vector2 at = rect->AnchoredPosition();
        // The numbers become text with six decimals, so two snapshots are equal only if the
        // layouts agree that closely. The activity mark makes switching an object on or off
        // visible even where no rect moves.
        out.push_back(transform.Owner().Name() + (transform.Owner().ActiveSelf() ? "" : " (off)") + " " +
                      std::to_string(size.x) + "x" + std::to_string(size.y) + " at " + std::to_string(at.x) +
                      "," + std::to_string(at.y));
    }
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        Snapshot(transform.Child(i), out);
    }
}

std::vector<std::string> Snapshot(Transform& root)
{
    // Starts the recursive walk with an empty list, so that separate snapshots can be compared as
    // whole vectors.
    std::vector<std::string> out;
    Snapshot(root, out);
    return out;
}

TEST(LayoutUpdateTest, EveryKindOfChangeIsLaidOutByTheNextCanvasUpdate)
{
    struct Case
    {
        const char* change;
        std::function<void(LayoutScene&, Transform& root)> apply;
        // Called for every case, so it defaults to a function that does nothing; calling an empty
        // std::function would throw.
        std::function<void(LayoutScene&)> prepare = [](LayoutScene&) {};
    };
    const std::vector<Case> cases{
        {"a child's size delta", [](LayoutScene& s, Transform&) { s.plain->SetSizeDelta(Vector2(300, 90)); }},
        {"a child's pivot", [](LayoutScene& s, Transform&) { s.plain->SetPivot(Vector2(0, 0)); }},
        {"a parent's anchors",
         [](LayoutScene& s, Transform&) { s.frame->SetAnchors(Vector2(0), Vector2(1, 0.1f)); }},
        {"a parent's size", [](LayoutScene& s, Transform&) { s.frame->SetSizeDelta(Vector2(0, -300)); }},
        {"the screen size", [](LayoutScene&, Transform&) { Screen::SetSize(1080, 960); }},
        {"a hint's preferred size", [](LayoutScene& s, Transform&) { s.hint->SetPreferredHeight(120); }},
        {"a hint's minimum size", [](LayoutScene& s, Transform&) { s.hint->SetMinHeight(150); }},
        {"a hint leaving the layout", [](LayoutScene& s, Transform&) { s.hint->SetIgnoreLayout(true); }},
        {"a hint switched off", [](LayoutScene& s, Transform&) { s.hint->SetEnabled(false); }},
        {"a hint added",
         [](LayoutScene& s, Transform&) {
             // The cell was 40 high without a hint, so a preferred height of 5 has to shrink it
             // and pull up the column's end.
             s.plain->Owner().AddComponent<LayoutHint>().SetPreferredHeight(5);
         }},
        {"a hint destroyed", [](LayoutScene& s, Transform&) { Destroy(s.hint); }},
        {"a label's text", [](LayoutScene& s, Transform&) { s.label->SetText("abc\ndef"); }},
        {"a label's font size", [](LayoutScene& s, Transform&) { s.label->SetFontSize(40); }},
        {"a label's rich text", [](LayoutScene& s, Transform&) { s.label->SetRichText(false); },
         [](LayoutScene& s) { s.label->SetText("<size=40>abc</size>"); }},
        {"the group's spacing", [](LayoutScene& s, Transform&) { s.group->SetSpacing(30); }},
        {"the group's padding",
         [](LayoutScene& s, Transform&) {
             // The larger top padding pushes the cells down, while the bottom padding drops to
             // none.
             s.group->SetPadding(Padding{0, 0, 40, 0});
         }},
        {"the group's alignment",
         [](LayoutScene& s, Transform&) { s.group->SetAlignment(ChildAlignment::UpperLeft); }},
        {"the group's size control",
         [](LayoutScene& s, Transform&) { s.group->SetChildControlSize(true, true); }},
        {"the group's force-expand",
         [](LayoutScene& s, Transform&) { s.group->SetChildForceExpand(false, true); },
         [](LayoutScene& s) {
             // Force-expand shows only where room is left over. A column fitted to its children
             // has none, so the fitter is released and the column made 1000 high, with cells that
             // keep their own sizes.
             s.group->SetChildControlSize(false, false);
             s.fitter->SetFit(FitMode::Unconstrained, FitMode::Unconstrained);
             s.column->SetSizeDelta(Vector2(600, 1000));
         }},
        {"the group switched back on", [](LayoutScene& s, Transform&) { s.group->SetEnabled(true); },
         [](LayoutScene& s) {
             // The spacing changes while the group is off, so the updates before the snapshot
             // leave the old gaps. Switching the group on must then bring in the 50.
             s.group->SetEnabled(false);
             s.group->SetSpacing(50);
         }},
        {"the fitter's modes",
         [](LayoutScene& s, Transform&) { s.fitter->SetFit(FitMode::MinSize, FitMode::MinSize); }},
        {"the aspect ratio", [](LayoutScene& s, Transform&) { s.square->SetAspectRatio(2.0f); }},
        {"a child activated", [](LayoutScene& s, Transform&) { s.hidden->Owner().SetActive(true); }},
        {"a child deactivated", [](LayoutScene& s, Transform&) { s.plain->Owner().SetActive(false); }},
        {"the children's order",
         [](LayoutScene& s, Transform&) { s.plain->GetTransform().SetAsFirstSibling(); }},
        {"a child moved out",
         [](LayoutScene& s, Transform& root) { s.plain->GetTransform().SetParent(&root, false); }},
        {"a child moved in",
         [](LayoutScene& s, Transform&) {
             // Keeps the local values instead of the world pose; the group has to give the
             // newcomer a place among its cells.
             s.loose->GetTransform().SetParent(&s.column->GetTransform(), false);
         }},
        {"a child created",
         [](LayoutScene& s, Transform&) {
             // The new cell is made inside the column after the layout has settled, so the column
             // must grow for it.
             AddRect(s.column->GetTransform(), "New", Vector2(0), Vector2(50, 70));
         }},
        {"a child destroyed", [](LayoutScene& s, Transform&) { Destroy(&s.plain->Owner()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // A new world, canvas and scene for each case, so no change carries over into the next
        // one.
        CoreTestWorld world;
        OverlayCanvas overlay;
        LayoutScene scene(overlay.Root());
        Canvas::ForceUpdateCanvases();
        c.prepare(scene);
        // The preparation is itself a change, so it is laid out and settled before the snapshot;
        // otherwise its effect could be mistaken for that of the tested change.
        Canvas::ForceUpdateCanvases();
        Canvas::ForceUpdateCanvases();
        const auto before = Snapshot(overlay.Root());

        c.apply(scene, overlay.Root());
        Canvas::ForceUpdateCanvases();
        const auto updated = Snapshot(overlay.Root());
        // Guards the case itself: a change with no visible effect would make the comparison below
        // pass without proving anything.
        EXPECT_NE(updated, before) << "the change does not show in the layout";
        // A forced rebuild lays everything out whatever the update thought was current. If that
        // still moves something, the update missed this kind of change.
        LayoutPass::ForceRebuild(overlay.canvas->Rect());
        EXPECT_EQ(updated, Snapshot(overlay.Root())) << "the update left the layout out of date";
        // Needed after the screen-size case, because the size is not part of the world that is
        // rebuilt for each case.
        Screen::Reset();
    }
}

TEST(LayoutUpdateTest, ASettledCanvasIsNotLaidOutAgain)
{
    CoreTestWorld world;
    OverlayCanvas overlay;
    LayoutScene scene(overlay.Root());
    Canvas::ForceUpdateCanvases();
    Canvas::ForceUpdateCanvases();
    // Moves are no layout input: a cell pushed aside stays there, and the world's layout version holds.
    const std::uint64_t version = world.GetWorld().LayoutVersion();
    scene.plain->GetTransform().SetLocalPosition(Vector3(123, 45, 0));
    // Frames run canvas updates as well, so three of them would put the cell back if one laid the
    // column out again.
    world.Step(3);
    EXPECT_EQ(world.GetWorld().LayoutVersion(), version);
    ExpectNear(Vector2(scene.plain->GetTransform().LocalPosition()), Vector2(123, 45));

    // A child that leaves the group and comes back in the same order and size (a pool handing back the view
    // it just took) is placed again, not left where it was while away.
    Transform& column = scene.column->GetTransform();
    // Kept so that the cell returns to the same place among its siblings; the column's children
    // then look the same as before it left.
    const std::size_t index = scene.plain->GetTransform().SiblingIndex();
    scene.plain->GetTransform().SetParent(nullptr, false);
    scene.plain->GetTransform().SetLocalPosition(Vector3(-500, -500, 0));
    scene.plain->GetTransform().SetParent(&column, false);
    scene.plain->GetTransform().SetSiblingIndex(index);
    Canvas::ForceUpdateCanvases();
    // A 300 wide cell centred in the 600 wide column belongs near x = 0, whereas one that was not
    // placed again would still be at -500.
    EXPECT_GT(scene.plain->GetTransform().LocalPosition().x, -400.0f);
}

} // namespace
} // namespace Engine
