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

#include <gtest/gtest.h>
#include <vector>

namespace Engine {
namespace {

using Testing::AddRect;
using Testing::CoreTestWorld;
using Testing::OverlayCanvas;

void ExpectNear(Vector2 actual, Vector2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// The centre of a child's rect in its parent's local space.
Vector2 CentreInParent(const RectTransform& rect)
{
    const Rect r = rect.GetRect();
    const Vector3 local = rect.GetTransform().LocalPosition();
    return Vector2(local.x + r.CenterX(), local.y + r.CenterY());
}

class LayoutTest : public ::testing::Test
{
protected:
    CoreTestWorld world;
    OverlayCanvas overlay;
};

TEST_F(LayoutTest, AnchorsPivotAndSizePlaceTheRect)
{
    RectTransform& parent = AddRect(overlay.Root(), "Parent", Vector2(0), Vector2(400, 200));
    RectTransform& child = AddRect(parent.GetTransform(), "Child", Vector2(0), Vector2(50, 30));
    child.SetAnchors(Vector2(0, 1), Vector2(0, 1));
    child.SetPivot(Vector2(0, 1));
    child.SetAnchoredPosition(Vector2(10, -20));
    ExpectNear(Vector2(child.GetTransform().LocalPosition()), Vector2(-190, 80));
    EXPECT_EQ(child.GetRect(), (Rect{0, -30, 50, 30}));

    RectTransform& stretch = AddRect(parent.GetTransform(), "Stretch", Vector2(0), Vector2(-20, -20));
    stretch.SetAnchors(Vector2(0), Vector2(1));
    ExpectNear(stretch.Size(), Vector2(380, 180));

    // The parent grows: anchored positions and size deltas hold, so the children follow its edges.
    parent.SetSize(Vector2(800, 200));
    ExpectNear(Vector2(child.GetTransform().LocalPosition()), Vector2(-390, 80));
    ExpectNear(stretch.Size(), Vector2(780, 180));

    // Moved through its transform (a world-position tween): the anchored position follows.
    child.GetTransform().SetLocalPosition(Vector3(0, 0, 5));
    ExpectNear(child.AnchoredPosition(), Vector2(400, -100));
    child.SetSizeWithCurrentAnchors(Axis::Vertical, 60);
    ExpectNear(child.Size(), Vector2(50, 60));
    EXPECT_EQ(child.GetTransform().LocalPosition().z, 5.0f);

    // Re-parented keeping local values: the anchored position holds at the new parent's anchors; keeping
    // the world pose: the anchored position follows from where it stays.
    RectTransform& other = AddRect(overlay.Root(), "Other", Vector2(0, 500), Vector2(200, 100));
    child.SetAnchoredPosition(Vector2(10, -20));
    child.GetTransform().SetParent(&other.GetTransform(), false);
    ExpectNear(child.AnchoredPosition(), Vector2(10, -20));
    ExpectNear(Vector2(child.GetTransform().LocalPosition()), Vector2(-90, 30));
    const Vector3 world = child.GetTransform().Position();
    child.GetTransform().SetParent(&parent.GetTransform(), true);
    ExpectNear(Vector2(child.GetTransform().Position()), Vector2(world));
    ExpectNear(child.AnchoredPosition(), Vector2(world) - Vector2(540, 960) - Vector2(-400, 100));

    // World corners of an overlay canvas are screen pixels.
    const auto corners = parent.WorldCorners();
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
        ExpectNear(overlay.canvas->Rect().Size(),
                   Vector2(static_cast<float>(c.width), static_cast<float>(c.height)) / c.factor);
        EXPECT_NEAR(overlay.canvas->Rect().WorldCorners()[2].y, static_cast<float>(c.height), 1e-2f);
    }
    scaler.SetMatchWidthOrHeight(3.0f);
    EXPECT_EQ(scaler.MatchWidthOrHeight(), 1.0f);
    Screen::Reset();
}

TEST_F(LayoutTest, AspectRatioFitterAndSafeArea)
{
    RectTransform& parent = AddRect(overlay.Root(), "Parent", Vector2(0), Vector2(1000, 500));
    RectTransform& fitted = AddRect(parent.GetTransform(), "Fitted", Vector2(30, 30), Vector2(10, 10));
    auto& fitter = fitted.Owner().AddComponent<AspectRatioFitter>();
    fitter.SetAspectRatio(1.0f);
    fitter.SetMode(AspectMode::FitInParent);
    ExpectNear(fitted.Size(), Vector2(500, 500));
    ExpectNear(fitted.AnchoredPosition(), Vector2(0));
    fitter.SetMode(AspectMode::EnvelopeParent);
    ExpectNear(fitted.Size(), Vector2(1000, 1000));
    fitter.SetMode(AspectMode::WidthControlsHeight);
    fitted.SetSize(Vector2(300, 10));
    fitter.SetAspectRatio(2.0f);
    ExpectNear(fitted.Size(), Vector2(300, 150));
    fitter.SetAspectRatio(0.0f); // refused
    EXPECT_EQ(fitter.AspectRatio(), 2.0f);

    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1080, 1920}));
    Screen::SetSafeArea(Rect{0, 60, 1080, 2000});
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 60, 1080, 1860}));
    Screen::Reset();
}

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenWithPaddingSpacingAndAlignment)
{
    RectTransform& row = AddRect(overlay.Root(), "Row", Vector2(0), Vector2(500, 100));
    auto& group = row.Owner().AddComponent<HorizontalLayoutGroup>();
    group.SetPadding(Padding{10, 0, 5, 0});
    group.SetSpacing(20);
    group.SetAlignment(ChildAlignment::MiddleLeft);
    std::vector<RectTransform*> children;
    for (int i = 0; i < 3; ++i) {
        children.push_back(&AddRect(row.GetTransform(), "Cell", Vector2(999), Vector2(100, 50)));
    }
    SceneObject& hidden = AddRect(row.GetTransform(), "Hidden", Vector2(7), Vector2(100, 50)).Owner();
    hidden.SetActive(false);
    LayoutPass::ForceRebuild(row);

    // Left edges at 10, 130 and 250 from the row's left; vertically centred in the room under the padding.
    const float rowLeft = -250.0f;
    const float centreY = 50.0f - (5.0f + (95.0f - 50.0f) / 2.0f) - 25.0f;
    ExpectNear(CentreInParent(*children[0]), Vector2(rowLeft + 60, centreY));
    ExpectNear(CentreInParent(*children[1]), Vector2(rowLeft + 180, centreY));
    ExpectNear(CentreInParent(*children[2]), Vector2(rowLeft + 300, centreY));
    ExpectNear(group.PreferredSize(), Vector2(10 + 300 + 40, 5 + 50));
    ExpectNear(hidden.GetComponent<RectTransform>()->AnchoredPosition(), Vector2(7)); // left alone

    // A child moved by a tween stays where it is moved while nothing the layout depends on changes.
    const Vector2 placed = children[1]->AnchoredPosition();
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
    children[2]->Owner().SetActive(false);
    children[0]->Owner().AddComponent<LayoutHint>().SetPreferredWidth(100);
    children[1]->Owner().AddComponent<LayoutHint>().SetPreferredWidth(50);
    LayoutPass::ForceRebuild(row);
    ExpectNear(children[0]->Size(), Vector2(275, 100));
    ExpectNear(children[1]->Size(), Vector2(225, 100));
    ExpectNear(CentreInParent(*children[1]), Vector2(-250 + 275 + 112.5f, 0));
}

TEST_F(LayoutTest, VerticalGroupWithContentFitterGrowsWithItsChildren)
{
    RectTransform& column = AddRect(overlay.Root(), "Column", Vector2(0), Vector2(300, 10));
    column.SetPivot(Vector2(0.5f, 1.0f));
    auto& group = column.Owner().AddComponent<VerticalLayoutGroup>();
    group.SetPadding(Padding{0, 0, 20, 10});
    group.SetSpacing(10);
    group.SetAlignment(ChildAlignment::UpperCenter);
    column.Owner().AddComponent<ContentFitter>().SetFit(FitMode::Unconstrained, FitMode::PreferredSize);
    RectTransform& first = AddRect(column.GetTransform(), "First", Vector2(0), Vector2(200, 100));
    SceneObject& labelObject = SceneObject::Create("Caption", &column.GetTransform());
    auto& label = labelObject.AddComponent<Label>();
    label.SetFontSize(20);
    label.SetText("<b>abcd</b>\nxy");
    ExpectNear(label.PreferredSize(), Vector2(44, 48));
    auto& caption = *labelObject.GetComponent<RectTransform>();
    caption.SetSizeDelta(Vector2(100, 60));

    Canvas::ForceUpdateCanvases(); // canvas updates rebuild layouts too
    ExpectNear(column.Size(), Vector2(300, 20 + 100 + 10 + 60 + 10));
    ExpectNear(CentreInParent(first), Vector2(0, -20 - 50));
    ExpectNear(CentreInParent(caption), Vector2(0, -20 - 100 - 10 - 30));
}

} // namespace
} // namespace Engine
