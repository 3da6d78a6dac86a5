// The localization service and its label: which table a lookup reads (the fallbacks), what a switch keeps
// when a file is missing or damaged, and which labels follow a change of language across containers.
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "game/common/extensions/EventExtension.h"
#include "game/managements/core/MainManager.h"
#include "game/systems/localization/LocalizationSystem.h"
#include "game/systems/localization/LocalizeText.h"
#include "support/CoreTestWorld.h"
#include "support/GivenServices.h"
#include "support/UtilTempFolder.h"
#include "voskari/event_system/core/EventSystem.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using Common::Enums::ELanguage;
using Engine::LogLevel;
using Managements::Core::MainManager;
using Systems::Localization::ILocalization;
using Systems::Localization::LocalizationSystem;
using Systems::Localization::LocalizeText;

// Runs the localization service on a temporary asset folder with a small English and a small
// French file. The label tests add scene objects that find the service through the global
// provider.
class LocalizationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(_assets.Path() / "localization");
        Engine::Resources::SetAssetFolder(_assets.Path());
        // The preferences are shared by the whole process, so a language chosen in one test would
        // otherwise be the starting language of the next. TearDown deletes the key again for the
        // same reason.
        Engine::Preferences::Shared().DeleteKey(LocalizationSystem::LANGUAGE_PREFERENCE);
        // The key greeting appears twice to show that the later entry wins, and the text of bad
        // asks for argument {1}, which a single argument cannot fill.
        Write("English",
              R"({"Entries":[{"Key":"greeting","Value":"Hello"},{"Key":"level","Value":"Level {0}"},
                                        {"Key":"greeting","Value":"Hi"},{"Key":"bad","Value":"Broken {1}"}]})");
        Write("French",
              R"({"Entries":[{"Key":"greeting","Value":"Salut"},{"Key":"level","Value":"Niveau {0}"}]})");
    }
    void TearDown() override
    {
        // A container made in a test body is already gone by now, while the world and its labels
        // are not. The provider would still hand out pointers to the destroyed services.
        MainManager::SetServiceProvider(nullptr);
        Engine::Resources::ResetAssetFolder();
        Engine::Preferences::Shared().DeleteKey(LocalizationSystem::LANGUAGE_PREFERENCE);
    }

    void Write(const std::string& language, const std::string& text)
    {
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement and can be read at once.
        std::ofstream(_assets.Path() / "localization" / ("Localization_" + language + ".json")) << text;
    }

    // A container of its own: a bus and a localization service, made current.
    struct Container
    {
        // Declared before the localization service, which is given its address, and so destroyed
        // after it.
        Voskari::EventDomain::Core::EventSystem bus;
        std::unique_ptr<LocalizationSystem> localization = std::make_unique<LocalizationSystem>(&bus);
        std::shared_ptr<GameTest::GivenServices> provider = GameTest::GivenServices::Make();

        Container()
        {
            // The provider is given plain pointers while the container keeps the ownership. A test
            // makes the container current by passing this provider to MainManager.
            provider->Add<ILocalization>(localization.get());
            provider->Add<Voskari::EventDomain::Abstraction::IEvent>(&bus);
        }
    };

    // Creates a label on its own scene object. The tests step the world once before they read the
    // text.
    Engine::Label& MakeLabel(const std::string& key, std::vector<std::string> arguments = {})
    {
        Engine::SceneObject& object = _world.GetWorld().CreateObject("Label");
        Engine::Label& label = object.AddComponent<Engine::Label>();
        LocalizeText::Show(&label, key, std::move(arguments));
        return label;
    }

    TestSupport::TempFolder _assets;
    Engine::Testing::CoreTestWorld _world;
};

TEST_F(LocalizationTest, LookupsReadTheLaterEntryAndGiveAMissingKeyBackWithOneWarning)
{
    Engine::LogCapture log;
    Voskari::EventDomain::Core::EventSystem bus;
    LocalizationSystem localization(&bus);
    EXPECT_EQ(localization.CurrentLanguage(), ELanguage::English);
    EXPECT_EQ(localization.GetText("greeting"), "Hi");
    EXPECT_EQ(localization.GetText("nowhere"), "nowhere");
    EXPECT_EQ(localization.GetText("nowhere"), "nowhere");
    const auto lines = log.Lines();
    // The missing key was looked up twice, yet the log may hold its warning only once.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const Engine::LogLine& line) {
                                return line.text.find("Missing localization key: nowhere") !=
                                       std::string::npos;
                            }),
              1);
    // A text whose format does not fit its arguments is shown as it stands.
    EXPECT_EQ(LocalizeText::Text(&localization, "bad", {"x"}), "Broken {1}");
    EXPECT_EQ(LocalizeText::Text(&localization, "level", {"3"}), "Level 3");
}

TEST_F(LocalizationTest, ASwitchNeedsAReadableFileAndOnlyThenIsAnnouncedAndRemembered)
{
    // Valid JSON whose Entries is not a list, so the file can be opened but not used. Removing it
    // further down leads to the other error, for a file that is not there.
    Write("German", R"({"Entries": "not a list"})");
    Engine::LogCapture log;
    Container container;
    int announced = 0;
    Common::Extensions::EventExtension::ListenToEvent<Common::Extensions::EEventType::OnLanguageChanged>(
        container.bus,
        Common::Extensions::EventExtension::Handler<Common::Extensions::EEventType::OnLanguageChanged>(
            [&announced](ELanguage) { ++announced; }));

    container.localization->ChangeLanguage(ELanguage::German);
    EXPECT_TRUE(log.Contains("The localization file for German is damaged", LogLevel::Error));
    std::filesystem::remove(_assets.Path() / "localization" / "Localization_German.json");
    container.localization->ChangeLanguage(ELanguage::German);
    EXPECT_TRUE(log.Contains("Localization file not found for German", LogLevel::Error));
    EXPECT_EQ(container.localization->CurrentLanguage(), ELanguage::English);
    // The failed switches must leave the loaded table as it was, not only the language.
    EXPECT_EQ(container.localization->GetText("greeting"), "Hi");
    EXPECT_EQ(announced, 0);
    EXPECT_FALSE(Engine::Preferences::Shared().HasKey(LocalizationSystem::LANGUAGE_PREFERENCE));

    container.localization->ChangeLanguage(ELanguage::French);
    EXPECT_EQ(container.localization->GetText("greeting"), "Salut");
    EXPECT_EQ(announced, 1);
    // The choice is stored as the number of the language, so renumbering ELanguage would change
    // what stored choices mean.
    EXPECT_EQ(Engine::Preferences::Shared().GetInt(LocalizationSystem::LANGUAGE_PREFERENCE), 2);

    // The next start reads the choice back; a stored value that names no language is ignored.
    EXPECT_EQ(LocalizationSystem(nullptr).CurrentLanguage(), ELanguage::French);
    // One value beyond each end of the range. Both must fall back to English with its table
    // loaded.
    for (const int stored : {7, -1}) {
        Engine::Preferences::Shared().SetInt(LocalizationSystem::LANGUAGE_PREFERENCE, stored);
        LocalizationSystem fresh(nullptr);
        EXPECT_EQ(fresh.CurrentLanguage(), ELanguage::English) << stored;
        EXPECT_EQ(fresh.GetText("greeting"), "Hi") << stored;
    }
}

TEST_F(LocalizationTest, LabelsFollowTheLanguageOfTheCurrentContainerAndADestroyedOneIsLeftAlone)
{
    auto first = std::make_unique<Container>();
    MainManager::SetServiceProvider(first->provider);
    Engine::Label& old = MakeLabel("greeting");
    Engine::Label& level = MakeLabel("level", {"4"});
    _world.Step();
    EXPECT_EQ(old.Text(), "Hi");
    EXPECT_EQ(level.Text(), "Level 4");
    first->localization->ChangeLanguage(ELanguage::French);
    EXPECT_EQ(old.Text(), "Salut");
    EXPECT_EQ(level.Text(), "Niveau 4");

    // A return to the menu: a new container replaces the first, which goes.
    auto second = std::make_unique<Container>();
    MainManager::SetServiceProvider(second->provider);
    // The label old had subscribed on the bus that is destroyed here, and it has to survive that.
    first.reset();
    Engine::Label& fresh = MakeLabel("greeting");
    _world.Step();
    // French, although nobody switched the second container: its service read the preference that
    // the first one stored.
    EXPECT_EQ(fresh.Text(), "Salut");
    second->localization->ChangeLanguage(ELanguage::English);
    EXPECT_EQ(fresh.Text(), "Hi");
    // The label from before listens to the new bus from its next enable on.
    old.Owner().SetActive(false);
    old.Owner().SetActive(true);
    EXPECT_EQ(old.Text(), "Hi");
    second->localization->ChangeLanguage(ELanguage::French);
    EXPECT_EQ(old.Text(), "Salut");

    // The label is destroyed and a step is run before the next switch, which must then reach only
    // the label that is left.
    Engine::Destroy(&fresh.Owner());
    _world.Step();
    second->localization->ChangeLanguage(ELanguage::English);
    EXPECT_EQ(old.Text(), "Hi");
}

TEST_F(LocalizationTest, WithoutAServiceALabelShowsTheEnglishFile)
{
    // Leaves the temporary folder for the default one, and no provider is set. The test therefore
    // depends on the game's own English file holding this key with this text.
    Engine::Resources::ResetAssetFolder();
    Engine::Label& label = MakeLabel("settings.title");
    _world.Step();
    EXPECT_EQ(label.Text(), "Settings");
}

} // namespace
