#include "engine/ui/Canvas.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "support/CoreTestWorld.h"
#include "support/PresentationTestScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Engine {
namespace {

using Testing::AddImage;
using Testing::CoreTestWorld;
using ::testing::ElementsAre;
using Testing::OverlayCanvas;
using Testing::ScreenOf;

std::vector<std::string> DrawnNames()
{
    std::vector<std::string> names;
    for (const Graphic* graphic : Canvas::DrawOrder()) {
        names.push_back(graphic->Owner().Name());
    }
    return names;
}

std::vector<std::string> HitNames(Vector2 screen)
{
    std::vector<std::string> names;
    for (const UiRaycastHit& hit : EventSystem::RaycastAll(screen)) {
        names.push_back(hit.object->Name());
    }
    return names;
}

// A destroy asked for between frames (by a test, a teardown) takes effect at the end of the next frame,
// but the canvas walks that run before then must already leave the destroyed parts alone.
TEST(CanvasTest, WalksSkipWhatWasDestroyedBeforeTheFrameEnds)
{
    CoreTestWorld world;
    OverlayCanvas kept("Kept");
    OverlayCanvas gone("Gone", 5);
    OverlayCanvas rectless("Rectless", 7);
    AddImage(kept.Root(), "KeptImage", Vector2(0), Vector2(400));
    Image& lost = AddImage(kept.Root(), "LostRect", Vector2(0), Vector2(300));
    AddImage(gone.Root(), "GoneImage", Vector2(0), Vector2(200));
    AddImage(rectless.Root(), "RectlessImage", Vector2(0), Vector2(100));
    world.Step();
    ASSERT_THAT(DrawnNames(), ElementsAre("KeptImage", "LostRect", "GoneImage", "RectlessImage"));

    Destroy(gone.root);                // the whole canvas object
    Destroy(&rectless.canvas->Rect()); // only the canvas's rect
    Destroy(&lost.Rect());             // only a graphic's rect
    Canvas::ForceUpdateCanvases();
    EXPECT_THAT(Canvas::All(), ElementsAre(kept.canvas, rectless.canvas))
        << "a destroyed canvas leaves the registry at once";
    EXPECT_THAT(DrawnNames(), ElementsAre("KeptImage"));
    EXPECT_THAT(HitNames(ScreenOf(Vector2(0))), ElementsAre("KeptImage"));

    // The frames after: the destroys land, the rectless canvas stays enabled but is never placed.
    world.Step(2);
    EXPECT_THAT(Canvas::All(), ElementsAre(kept.canvas, rectless.canvas));
    EXPECT_THAT(DrawnNames(), ElementsAre("KeptImage"));
    EXPECT_THAT(HitNames(ScreenOf(Vector2(0))), ElementsAre("KeptImage"));
}

} // namespace
} // namespace Engine
