// A stage card as the menu's list builds it, with the longest name the stages have and the tick of a
// passed stage: everything fits the card at both window sizes and the tick stays clear of the name.
#include "engine/scene/SceneObject.h"
#include "engine/assets/Resources.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Label.h"
#include "game/templates/MenuTemplates.h"
#include "game/templates/BattleEndTemplates.h"
#include "support/CoreTestWorld.h"

#include <gtest/gtest.h>

#if __has_include(<SDL_ttf.h>)
#include "support/LayoutFit.h"

namespace {

// The card is built from its template under a scaling canvas and measured with a real font, so the
// test is skipped where that font is not installed. For each name and window size the layout is
// brought up to date first, then the whole card is checked for faults and each box of the name is
// compared with the tick's.
TEST(AreaCardFitTest, ThePassedStagesTickStaysClearOfTheLongestNameAndEverythingFitsTheCard)
{
    auto font = Testing::FontForLayout();
    if (font == nullptr) {
        GTEST_SKIP() << "the window's font is not installed";
    }
    Engine::Testing::CoreTestWorld test;
    Templates::BattleEndTemplates::Register(test.GetWorld());
    Templates::MenuTemplates::Register(test.GetWorld());
    Engine::SceneObject& canvasObject = test.GetWorld().CreateObject("Canvas");
    canvasObject.AddComponent<Engine::Canvas>().SetRenderMode(Engine::RenderMode::ScreenOverlay);
    auto& scaler = canvasObject.AddComponent<Engine::CanvasScaler>();
    scaler.SetMode(Engine::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(Engine::Vector2(1080.0f, 1920.0f));
    Engine::SceneObject* card =
        Engine::Resources::Instantiate(Templates::MenuTemplates::AREA_ITEM, &canvasObject.GetTransform());
    ASSERT_NE(card, nullptr);
    Engine::Transform* nameAt = card->GetTransform().Find("LevelName");
    Engine::Transform* tickAt = card->GetTransform().Find("Done");
    ASSERT_NE(nameAt, nullptr);
    ASSERT_NE(tickAt, nullptr);
    Engine::SceneObject* name = &nameAt->Owner();
    Engine::SceneObject* tick = &tickAt->Owner();
    tick->SetActive(true);
    // Character count does not settle which name is wider in a proportional font, so both are
    // tried.
    for (const char* longest : {"9.Crystal Depths", "10.Dragon Spire"}) {
        name->GetComponent<Engine::Label>()->SetText(longest);
        // The first size is exactly half the 1080 x 1920 reference and the second equals it, so
        // the proportions stay the same and only the scale changes.
        for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
            Engine::Screen::SetSize(width, height);
            // No frame is stepped here, so without this call the boxes would still belong to the
            // previous size or name.
            Engine::Canvas::ForceUpdateCanvases();
            EXPECT_EQ(Testing::LayoutFaults(*card, *font), std::vector<std::string>{}) << longest;
            const Testing::LayoutBox badge = Testing::WorldBox(*tick->GetComponent<Engine::RectTransform>());
            for (const Testing::LayoutBox& text : Testing::TextBoxes(*name->GetComponent<Engine::Label>(), *font)) {
                EXPECT_FALSE(text.Overlaps(badge)) << longest << " at " << width << "x" << height;
            }
        }
    }
    // The screen size is set on the class and would otherwise carry over into later tests.
    Engine::Screen::Reset();
}

} // namespace
#endif
