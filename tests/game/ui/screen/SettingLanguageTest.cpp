// The settings' language control: each button switches the language through the localization service,
// every label on screen follows at once, and the button of the current language is marked.
#include "engine/assets/Resources.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/managements/core/MainManager.h"
#include "game/systems/localization/LocalizationSystem.h"
#include "game/templates/MetaTemplates.h"
#include "game/ui/screen/SettingScreen.h"
#include "support/CoreTestWorld.h"
#include "support/GivenServices.h"
#include "voskari/event_system/core/EventSystem.h"
#include "voskari/ui_system/core/BaseScreenItem.h"

#include <gtest/gtest.h>

namespace {

using Common::Enums::ELanguage;
using Systems::Localization::LocalizationSystem;

TEST(SettingLanguageTest, EachChoiceSwitchesTheLanguageAndTheScreensTextsFollow)
{
    // Preferences::Shared() outlives a single test, so a language left there by another run could
    // change the starting texts. The key goes before LocalizationSystem is constructed, and the
    // title is then expected to start as "Settings".
    Engine::Preferences::Shared().DeleteKey(LocalizationSystem::LANGUAGE_PREFERENCE);
    Engine::Testing::CoreTestWorld world;
    Templates::MetaTemplates::Register(world.GetWorld());
    Voskari::EventDomain::Core::EventSystem events;
    // Holds a pointer to events, so events is declared first and destroyed after it.
    LocalizationSystem localization(&events);
    auto provider = GameTest::GivenServices::Make();
    provider->Add<Systems::Localization::ILocalization>(&localization);
    provider->Add<Voskari::EventDomain::Abstraction::IEvent>(&events);
    Managements::Core::MainManager::SetServiceProvider(provider);
    Voskari::UIDomain::Core::BaseScreenItem::Initialization(nullptr, provider.get(), nullptr);

    Engine::SceneObject* object = Engine::Resources::Instantiate(Templates::MetaTemplates::SETTING_SCREEN);
    ASSERT_NE(object, nullptr);
    auto* screen = object->GetComponent<UI::Screen::SettingScreen>();
    screen->OnInitialized();
    screen->OnShow({}, false);
    world.Step();
    const Engine::Label* title =
        object->GetTransform().Find("Panel/Title")->Owner().GetComponent<Engine::Label>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Text(), "Settings");

    // choice is the button index, kept apart from the enum value. English comes last, so every row
    // changes the language in force, the return to the starting one is covered too, and the loop
    // ends on English.
    const struct
    {
        int choice;
        ELanguage language;
        const char* title;
    } choices[] = {{1, ELanguage::French, "Paramètres"},
                   {2, ELanguage::German, "Einstellungen"},
                   {0, ELanguage::English, "Settings"}};
    for (const auto& c : choices) {
        SCOPED_TRACE(c.choice);
        screen->LanguageButton(c.choice)->OnClick().Invoke();
        EXPECT_EQ(localization.CurrentLanguage(), c.language);
        EXPECT_EQ(title->Text(), c.title);
        EXPECT_EQ(Engine::Preferences::Shared().GetInt(LocalizationSystem::LANGUAGE_PREFERENCE),
                  static_cast<int>(c.language));
        // Exactly one button may carry the mark. With choice 1, buttons 0 and 2 must show "Button"
        // and button 1 "ButtonGreen", so a mark left behind on the previous choice fails here.
        for (int other = 0; other < 3; ++other) {
            const Engine::Sprite* face =
                screen->LanguageButton(other)->Owner().GetComponent<Engine::Image>()->GetSprite();
            ASSERT_NE(face, nullptr);
            EXPECT_EQ(face->name, other == c.choice ? "ButtonGreen" : "Button");
        }
    }
    // The buttons are numbered 0 to 2, so 3 is one past the end. Such an index must leave the
    // language as the loop left it.
    screen->OnLanguageChanged(3);
    EXPECT_EQ(localization.CurrentLanguage(), ELanguage::English);

    // Both registrations lead to services that are locals of this test, so they are cleared before
    // those locals are destroyed.
    Voskari::UIDomain::Core::BaseScreenItem::Initialization(nullptr, nullptr, nullptr);
    Managements::Core::MainManager::SetServiceProvider(nullptr);
    Engine::Preferences::Shared().DeleteKey(LocalizationSystem::LANGUAGE_PREFERENCE);
}

} // namespace
