// What a whole frame draws, read back from the draw list: cameras, canvases and their order, the
// reference canvas scaled to the screen, groups, fills, masks and widget states.
#include "engine/backend/window/FrameRenderer.h"

#include "WindowTestScene.h"
#include "engine/render/Presentation.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using namespace Engine;

// Starts inside out, with low at plus and high at minus infinity, so the first vertex sets both
// corners. An item without triangles leaves it that way.
struct Box
{
    Vector2 low{std::numeric_limits<float>::infinity()};
    Vector2 high{-std::numeric_limits<float>::infinity()};
};

Box Bounds(const DrawItem& item)
{
    Box box;
    for (const DrawVertex& v : item.triangles) {
        box.low = glm::min(box.low, v.position);
        box.high = glm::max(box.high, v.position);
    }
    return box;
}

// Reads the vertices as a list of separate triangles and sums half the absolute cross product of
// two edges. The absolute value makes the winding irrelevant, but triangles that overlap are
// counted twice.
float Area(const std::vector<DrawVertex>& t)
{
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const Vector2 a = t[i].position, b = t[i + 1].position, c = t[i + 2].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0f;
    }
    return area;
}

// Gives each test a world, a renderer and the list it fills. The screen is 540x960, half the
// 1080x1920 reference of the canvases in both directions, so one canvas unit is half a pixel in
// the numbers below.
class FrameRendererTest : public ::testing::Test
{
protected:
    FrameRendererTest()
    {
        Screen::SetSize(540, 960);
        world.MakeCurrent();
        Presentation::Install(world);
    }
    // The screen size is static and outlives the fixture; without the reset, later tests would
    // start with 540x960.
    ~FrameRendererTest() override { Screen::Reset(); }

    Canvas& MakeCanvas(const char* name, int sortingOrder = 0)
    {
        SceneObject& object = world.CreateObject(name);
        auto& canvas = object.AddComponent<Canvas>();
        canvas.SetSortingOrder(sortingOrder);
        object.AddComponent<CanvasScaler>().SetReferenceResolution(Vector2(1080.0f, 1920.0f));
        return canvas;
    }

    // The position is the offset of the image's centre from its parent's centre, in canvas units.
    // Tests give images distinct colours, because colour is how they are found again in the draw
    // list.
    Image& MakeImage(Transform& parent, const char* name, Vector2 position, Vector2 size, Color color)
    {
        SceneObject& object = world.CreateObject(name, &parent);
        WindowTest::Place(object, {0.5f, 0.5f}, position, size);
        auto& image = object.AddComponent<Image>();
        image.SetColor(color);
        return image;
    }

    // Steps the world before building, so that changes made since the last frame are taken into
    // account. Build replaces the contents of the one shared list, so item pointers taken from an
    // earlier frame must not be used after this call.
    const DrawList& Frame()
    {
        world.Step(0.02);
        renderer.Build(world, list);
        return list;
    }

    // The flat items of exactly this colour.
    std::vector<const DrawItem*> ItemsOf(Color color) const
    {
        std::vector<const DrawItem*> out;
        for (const DrawItem& item : list.Items()) {
            // The first vertex stands for the whole item. Colours are compared exactly, with no
            // tolerance, so an expected colour has to come out bit for bit as the renderer
            // computes it.
            if (!item.text && !item.triangles.empty() && item.triangles.front().color == color) {
                out.push_back(&item);
            }
        }
        return out;
    }

    // Gives the place in drawing order of the first item with this colour, or -1 if there is none.
    // Unlike ItemsOf it does not leave out text items.
    std::ptrdiff_t IndexOf(Color color) const
    {
        const auto& items = list.Items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!items[i].triangles.empty() && items[i].triangles.front().color == color) {
                return static_cast<std::ptrdiff_t>(i);
            }
        }
        return -1;
    }

    World world;
    EstimatedTextMeasurer measurer;
    // The renderer is built from the measurer, which therefore has to be declared, and so
    // constructed, before it.
    FrameRenderer renderer{measurer};
    DrawList list;
};

TEST_F(FrameRendererTest, ReferenceLayoutIsScaledToTheScreen)
{
    Canvas& canvas = MakeCanvas("Canvas");
    MakeImage(canvas.GetTransform(), "Band", {0.0f, 0.0f}, {1080.0f, 200.0f}, Color::Red());
    Frame();
    const auto red = ItemsOf(Color::Red());
    ASSERT_EQ(red.size(), 1u);
    const Box box = Bounds(*red[0]);
    // 1080 reference units across a 540-pixel screen: half a pixel per unit, centred on the screen.
    EXPECT_NEAR(box.low.x, 0.0f, 1e-3f);
    EXPECT_NEAR(box.high.x, 540.0f, 1e-3f);
    // 200 units are 100 pixels, centred on the middle of the 960-pixel height: 480 - 50 to 480 +
    // 50.
    EXPECT_NEAR(box.low.y, 430.0f, 1e-3f);
    EXPECT_NEAR(box.high.y, 530.0f, 1e-3f);
}

TEST_F(FrameRendererTest, CamerasThenCanvasesBySortingOrderThenSiblings)
{
    SceneObject& cameraObject = world.CreateObject("Camera");
    cameraObject.GetTransform().SetPosition(Vector3(0, 0, -10));
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.SetClear(ClearMode::SolidColor);
    const Color sky(0.1f, 0.2f, 0.3f);
    camera.SetBackgroundColor(sky);
    const Color cube(0.9f, 0.9f, 0.0f);
    WindowTest::AddShape(world, "Cube", Shape::Billboard, {0, 0, 0}, {1, 1, 1}, cube);
    // A second camera drawing into a texture shows nowhere on the screen.
    SceneObject& preview = world.CreateObject("Preview");
    auto& previewCamera = preview.AddComponent<Camera>();
    previewCamera.SetClear(ClearMode::SolidColor);
    previewCamera.SetBackgroundColor(Color(0.5f, 0.0f, 0.5f));
    previewCamera.SetTargetTexture(RenderTexture::Make(64, 64));

    // The canvas with the higher order is created first, so drawing in order of creation would
    // fail the check below.
    Canvas& top = MakeCanvas("Top", 2);
    Canvas& bottom = MakeCanvas("Bottom", 1);
    const Color first(0.0f, 1.0f, 0.0f), second(0.0f, 0.0f, 1.0f), above(1.0f, 0.0f, 0.0f);
    MakeImage(top.GetTransform(), "Above", {}, {100, 100}, above);
    MakeImage(bottom.GetTransform(), "First", {}, {100, 100}, first);
    MakeImage(bottom.GetTransform(), "Second", {}, {100, 100}, second);
    // A camera canvas draws with its camera, before every overlay.
    Canvas& onCamera = MakeCanvas("On camera", 50);
    // Its sorting order of 50 is above both overlays, and still it is expected beneath them: the
    // render mode counts before the order.
    onCamera.SetRenderMode(RenderMode::ScreenCamera);
    onCamera.SetWorldCamera(&camera);
    // Five units in front of the camera at z = -10 is z = -5, nearer than the cube at z = 0, so
    // the canvas is expected over the cube.
    onCamera.SetPlaneDistance(5.0f);
    const Color cameraUi(0.3f, 0.3f, 0.3f);
    MakeImage(onCamera.GetTransform(), "Camera UI", {}, {100, 100}, cameraUi);

    Frame();
    // The expected order from back to front: the camera's clear, its shape, its canvas, then the
    // two images of canvas 1 and the one of canvas 2.
    const std::vector<std::ptrdiff_t> order{IndexOf(sky),   IndexOf(cube),   IndexOf(cameraUi),
                                            IndexOf(first), IndexOf(second), IndexOf(above)};
    for (std::size_t i = 0; i < order.size(); ++i) {
        // An item that was not drawn has index -1, which would pass as being earlier than the next
        // one, so presence is checked first.
        ASSERT_GE(order[i], 0) << "item " << i << " was not drawn";
        if (i > 0) {
            EXPECT_LT(order[i - 1], order[i]) << "item " << i;
        }
    }
    EXPECT_EQ(IndexOf(Color(0.5f, 0.0f, 0.5f)), -1)
        << "a camera with a target texture does not clear the screen";

    // Moving a sibling first changes the order.
    bottom.GetTransform().Child(1).SetAsFirstSibling();
    Frame();
    EXPECT_LT(IndexOf(second), IndexOf(first));
}

TEST_F(FrameRendererTest, RawImageShowsWhatItsTexturesCameraSees)
{
    // The texture is twice as wide as high, like the 400x200 image that shows it, so the picture
    // is not stretched.
    auto texture = RenderTexture::Make(64, 32);
    SceneObject& preview = world.CreateObject("Preview");
    preview.GetTransform().SetPosition(Vector3(100, 0, -5));
    auto& camera = preview.AddComponent<Camera>();
    camera.SetClear(ClearMode::SolidColor);
    const Color purple(0.5f, 0.0f, 0.5f);
    camera.SetBackgroundColor(purple);
    camera.SetTargetTexture(texture);
    WindowTest::AddShape(world, "Hero", Shape::Billboard, {100, 0, 0}, {1, 1, 1}, Color(1, 1, 0));

    Canvas& canvas = MakeCanvas("Canvas");
    SceneObject& object = world.CreateObject("Portrait", &canvas.GetTransform());
    WindowTest::Place(object, {0.5f, 0.5f}, {0, 0}, {400, 200});
    auto& raw = object.AddComponent<RawImage>();
    raw.SetTexture(texture);
    raw.SetColor(Color(1, 1, 1, 0.5f));

    Frame();
    // The image's white tint at alpha 0.5 leaves the camera's purple as it is and halves its
    // alpha. The image is 200x100 pixels around the screen's centre at (270, 480), which gives the
    // edges checked below.
    const auto backdrop = ItemsOf(Color(0.5f, 0.0f, 0.5f, 0.5f));
    ASSERT_EQ(backdrop.size(), 1u) << "the camera's clear fills the image, tinted by it";
    const Box box = Bounds(*backdrop[0]);
    EXPECT_NEAR(box.low.x, 170.0f, 1e-2f);
    EXPECT_NEAR(box.high.x, 370.0f, 1e-2f);
    EXPECT_NEAR(box.low.y, 430.0f, 1e-2f);
    EXPECT_NEAR(box.high.y, 530.0f, 1e-2f);
    const auto hero = ItemsOf(Color(1, 1, 0, 0.5f));
    ASSERT_EQ(hero.size(), 1u) << "and what the camera sees is drawn over it";
    const Box heroBox = Bounds(*hero[0]);
    EXPECT_GT(heroBox.low.x, box.low.x);
    EXPECT_LT(heroBox.high.x, box.high.x);

    // The texture stays assigned; only its camera stops, and the image falls back to a plain
    // rectangle in its own colour.
    camera.SetEnabled(false);
    Frame();
    EXPECT_TRUE(ItemsOf(Color(0.5f, 0.0f, 0.5f, 0.5f)).empty());
    EXPECT_EQ(ItemsOf(Color(1, 1, 1, 0.5f)).size(), 1u) << "without a camera: the flat tint";
}

TEST_F(FrameRendererTest, GroupsAndActiveFlagsDecideWhatShows)
{
    Canvas& canvas = MakeCanvas("Canvas");
    SceneObject& panel = world.CreateObject("Panel", &canvas.GetTransform());
    WindowTest::Place(panel, {0.5f, 0.5f}, {}, {400, 400});
    auto& group = panel.AddComponent<CanvasGroup>();
    group.SetAlpha(0.5f);
    const Color faded(1.0f, 0.0f, 0.0f, 0.8f);
    MakeImage(panel.GetTransform(), "Faded", {}, {100, 100}, faded);
    Image& hidden = MakeImage(canvas.GetTransform(), "Hidden", {}, {100, 100}, Color::Blue());
    Image& disabled = MakeImage(canvas.GetTransform(), "Disabled", {}, {100, 100}, Color::Green());
    hidden.Owner().SetActive(false);
    disabled.SetEnabled(false);

    Frame();
    EXPECT_EQ(ItemsOf(Color::Blue()).size(), 0u);
    EXPECT_EQ(ItemsOf(Color::Green()).size(), 0u);
    // 0.8 times 0.5 is 0.4. Halving a float is exact, so the comparison without tolerance holds.
    ASSERT_EQ(ItemsOf(Color(1.0f, 0.0f, 0.0f, 0.4f)).size(), 1u)
        << "the group's alpha multiplies the image's";

    group.SetAlpha(0.0f);
    Frame();
    // The other two images are still inactive and disabled, so with the group at alpha 0 the list
    // is completely empty: invisible items are left out, not drawn transparent.
    EXPECT_TRUE(list.IsEmpty());

    // The group is made visible again first, so that the empty list can only come from the
    // disabled canvas.
    group.SetAlpha(1.0f);
    canvas.SetEnabled(false);
    Frame();
    EXPECT_TRUE(list.IsEmpty());
}

TEST_F(FrameRendererTest, FillAmountAndMasksCutTheImage)
{
    Canvas& canvas = MakeCanvas("Canvas");
    Image& bar = MakeImage(canvas.GetTransform(), "Bar", {0, 400}, {400, 40}, Color::Red());
    bar.SetType(ImageType::Filled);
    bar.SetFillMethod(FillMethod::Horizontal);
    bar.SetFillAmount(0.25f);

    SceneObject& viewport = world.CreateObject("Viewport", &canvas.GetTransform());
    WindowTest::Place(viewport, {0.5f, 0.5f}, {0, -400}, {200, 200});
    viewport.AddComponent<RectMask>();
    MakeImage(viewport.GetTransform(), "Content", {100, 0}, {200, 400}, Color::Blue());

    Frame();
    const auto red = ItemsOf(Color::Red());
    ASSERT_EQ(red.size(), 1u);
    // 400x40 units are 200x20 pixels; a quarter of it shows, from the left edge.
    EXPECT_NEAR(Area(red[0]->triangles), 200.0f * 20.0f * 0.25f, 0.5f);
    // The whole bar would run from 170 to 370; a quarter of its 200 pixels ends at 220.
    EXPECT_NEAR(Bounds(*red[0]).low.x, 170.0f, 1e-2f);
    EXPECT_NEAR(Bounds(*red[0]).high.x, 220.0f, 1e-2f);

    const auto blue = ItemsOf(Color::Blue());
    ASSERT_EQ(blue.size(), 1u);
    // The content (200x400 units, shifted right by half the mask) keeps only the mask's right half.
    EXPECT_NEAR(Area(blue[0]->triangles), 50.0f * 100.0f, 0.5f);
    const Box box = Bounds(*blue[0]);
    // The mask covers x from 220 to 320. The content is 100 pixels wide and centred 50 pixels to
    // the right, so it spans 270 to 370 and is cut at 320; its 200 pixels of height are cut to the
    // mask's 100.
    EXPECT_NEAR(box.low.x, 270.0f, 1e-2f);
    EXPECT_NEAR(box.high.x, 320.0f, 1e-2f);

    // An empty fill adds no item at all, not one with zero area.
    bar.SetFillAmount(0.0f);
    Frame();
    EXPECT_TRUE(ItemsOf(Color::Red()).empty());
}

TEST_F(FrameRendererTest, HeldAndUnusableWidgetsLookIt)
{
    Canvas& canvas = MakeCanvas("Canvas");
    Image& image = MakeImage(canvas.GetTransform(), "Button", {}, {200, 100}, Color::White());
    auto& button = image.Owner().AddComponent<Button>();

    Frame();
    EXPECT_EQ(ItemsOf(Color::White()).size(), 1u);

    button.SetInteractable(false);
    Frame();
    // The white image takes on the button's state colour. Unusable and held share the same grey
    // here and differ only in alpha, 0.5 against 1.
    EXPECT_EQ(ItemsOf(Color(0.78f, 0.78f, 0.78f, 0.5f)).size(), 1u);

    button.SetInteractable(true);
    PointerEvent press;
    // No release follows, so the button is still held when the next frame is built.
    button.OnPointerDown(press);
    Frame();
    EXPECT_EQ(ItemsOf(Color(0.78f, 0.78f, 0.78f, 1.0f)).size(), 1u);
}

TEST_F(FrameRendererTest, LabelsRenderAtTheirScaledPixelSize)
{
    Canvas& canvas = MakeCanvas("Canvas");
    SceneObject& panel = world.CreateObject("Panel", &canvas.GetTransform());
    panel.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    // The colour tag splits the text into two runs, and each becomes a text item of its own. The
    // tags themselves are not drawn, and the space after "Hi" stays with the first run.
    Label& label = WindowTest::AddLabel(world, panel.GetTransform(), "Label",
                                        "Hi <color=#FF0000>there</color>", 64.0f, {800.0f, 200.0f});
    label.SetColor(Color(1, 1, 1, 1));
    const Sprite* coin =
        WindowTest::TestSprite("WindowTestCoin", SpriteShape::Circle, Color(1, 0.8f, 0.2f), "$");
    Image& icon = MakeImage(canvas.GetTransform(), "Coin", {0, 300}, {100, 100}, Color::White());
    icon.SetSprite(coin);

    Frame();
    std::vector<TextKey> keys;
    std::vector<Color> colours;
    for (const DrawItem& item : list.Items()) {
        // The coin's circle is a flat item and is passed over here; only its "$" glyph counts,
        // after the two runs of the label.
        if (item.text) {
            keys.push_back(*item.text);
            colours.push_back(item.triangles.front().color);
        }
    }
    ASSERT_EQ(keys.size(), 3u);
    // Font size 64 on a half-scale canvas renders at 32 pixels; the glyph is 0.6 of the 50-pixel icon.
    EXPECT_EQ(keys[0], (TextKey{"Hi ", 32, false, false}));
    EXPECT_EQ(keys[1], (TextKey{"there", 32, false, false}));
    EXPECT_EQ(colours[0], Color(1, 1, 1, 0.5f));
    // The tag replaces the label's white with red, but the group's alpha of 0.5 still applies to
    // it.
    EXPECT_EQ(colours[1], Color(1, 0, 0, 0.5f));
    EXPECT_EQ(keys[2], (TextKey{"$", 30, false, false}));
}

} // namespace
