#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScriptedInput.h"
#include "game/common/extensions/EventExtension.h"
#include "game/services/abstraction/ILevelService.h"
#include "game/templates/MetaTemplates.h"
#include "game/templates/UiTemplates.h"
#include "game/ui/screen/ExitToMenuScreen.h"
#include "game/ui/screen/SettingScreen.h"
#include "support/CoreTestWorld.h"
#include "support/GivenServices.h"
#include "support/RecordingScreenStack.h"
#include "voskari/event_system/core/EventSystem.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using System::Audio::EGameplayAudio;
using System::Audio::EUIAudio;
using UI::Screen::ExitToMenuScreen;
using UI::Screen::SettingScreen;
namespace UIA = Voskari::UIDomain::Abstraction;

// Everything the screens do, in order, as one log.
using Journal = std::vector<std::string>;

// The values are public so that a test can preset or read them without a trace, while a change
// made through the setters is journaled.
class GivenSettings final : public Services::Abstraction::Setting::ISettingService
{
public:
    explicit GivenSettings(Journal& journal) : _journal(journal) {}
    bool IsMusicOn() const override { return music; }
    bool IsSfxOn() const override { return sfx; }
    bool IsVibrateOn() const override { return vibrate; }
    void SetMusicValue(bool value) override { Set("music", music, value); }
    void SetSfxValue(bool value) override { Set("sfx", sfx, value); }
    void SetVibrateValue(bool value) override { Set("vibrate", vibrate, value); }
    bool music = true;
    bool sfx = true;
    bool vibrate = false;

private:
    void Set(const char* name, bool& field, bool value)
    {
        // RecordingAudio reads sfx at the moment a sound is requested, so whether a sound is
        // marked muted depends on whether it was asked for before or after this assignment.
        field = value;
        _journal.push_back(fmt::format("store {0}={1}", name, value));
    }
    Journal& _journal;
};

// Records each interface sound with whether sound effects were on when it was asked for.
class RecordingAudio final : public System::Audio::IAudioEffect
{
public:
    // Keeps references to both arguments, so the journal and the settings must outlive this
    // object.
    RecordingAudio(Journal& journal, const GivenSettings& settings) : _journal(journal), _settings(settings)
    {}
    // Gameplay sounds leave no journal entry, and neither do enemy damage sounds.
    Engine::AudioSource* PlaySound(const std::vector<EGameplayAudio>&) override { return nullptr; }
    Engine::AudioSource* PlaySound(const std::vector<EUIAudio>& ids) override
    {
        // Logs the first id of the list; at(0) throws on an empty list, which would fail the test.
        // With sfx off, id 4 gives "sound 4 (muted)".
        _journal.push_back(
            fmt::format("sound {0}{1}", static_cast<int>(ids.at(0)), _settings.sfx ? "" : " (muted)"));
        return nullptr;
    }
    Engine::AudioSource* PlayEnemyDamageSound(std::string_view) override { return nullptr; }

private:
    Journal& _journal;
    const GivenSettings& _settings;
};

// BackToMenu is the one call journaled. inBattle drives both scene queries, so they give opposite
// answers.
class RecordingLevels final : public Services::Abstraction::ILevelService
{
public:
    explicit RecordingLevels(Journal& journal) : _journal(journal) {}
    void LoadGamePlayScene() override {}
    void CloseCurrentLevel() override {}
    const Managements::Core::ILevelsConfig* GetLevelsConfig() const override { return nullptr; }
    void BackToMenu() override { _journal.push_back("back to menu"); }
    bool IsGameplayScene() const override { return inBattle; }
    bool IsMainMenu() const override { return !inBattle; }
    bool inBattle = false;

private:
    Journal& _journal;
};

class SettingScreensTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Registration has to come first, because the tests instantiate the screens by template
        // name.
        Templates::MetaTemplates::Register(world.GetWorld());
        provider->Add<Services::Abstraction::Setting::ISettingService>(&settings);
        provider->Add<System::Audio::IAudioEffect>(&audio);
        provider->Add<Voskari::EventDomain::Abstraction::IEvent>(&events);
        provider->Add<Services::Abstraction::ILevelService>(&levels);
        // The provider is passed as a raw pointer; the fixture's shared_ptr member keeps it alive
        // for the length of the test.
        Voskari::UIDomain::Core::BaseScreenItem::Initialization(&screens, provider.get(), nullptr);
        // The event lands in the same journal as the store calls, so a test can tell that "music
        // event false" follows "store music=false".
        EventExtension::ListenToEvent<EEventType::OnMusicStateChanged>(
            events, EventExtension::Handler<EEventType::OnMusicStateChanged>(
                        [this](bool on) { journal.push_back(fmt::format("music event {0}", on)); }));
    }
    void TearDown() override
    {
        // Runs before the fixture's members are destroyed, so BaseScreenItem is not left pointing
        // at a dead stack or provider.
        Voskari::UIDomain::Core::BaseScreenItem::Initialization(nullptr, nullptr, nullptr);
    }

    // Creates the named screen and takes it through initialization and showing, in that order. The
    // journal is cleared last, so the sound made on opening stays out of what the test compares.
    // The checks are EXPECT because ASSERT needs a function returning void.
    template <class Screen>
    Screen& Open(std::string_view name)
    {
        Engine::SceneObject* object = Engine::Resources::Instantiate(name);
        EXPECT_NE(object, nullptr);
        auto* screen = object->GetComponent<Screen>();
        EXPECT_NE(screen, nullptr);
        screen->OnInitialized();
        screen->OnShow({}, false);
        journal.clear();
        return *screen;
    }

    // Invokes the click listeners directly, without input or hit testing. A failed ASSERT here
    // leaves Tap but not the test that called it.
    static void Tap(Engine::Button* button)
    {
        ASSERT_NE(button, nullptr);
        button->OnClick().Invoke();
    }

    Journal journal;
    Engine::Testing::CoreTestWorld world;
    GivenSettings settings{journal};
    RecordingAudio audio{journal, settings};
    // A call of any kind other than Close is logged as a show, for example "show ExitToMenuScreen
    // canvas=1 act=0".
    GameTest::RecordingScreenStack screens{[this](const GameTest::RecordingScreenStack::Call& call) {
        if (call.kind == GameTest::RecordingScreenStack::Kind::Close)
            journal.push_back(fmt::format("close {0} {1}", call.name, call.showOpenAnimation));
        else
            journal.push_back(fmt::format("show {0} canvas={1} act={2}", call.name,
                                          static_cast<int>(call.canvas), static_cast<int>(call.act)));
    }};
    RecordingLevels levels{journal};
    Voskari::EventDomain::Core::EventSystem events;
    std::shared_ptr<GameTest::GivenServices> provider = GameTest::GivenServices::Make();
};

TEST_F(SettingScreensTest, ShowingPosesEachSwitchAtItsStoredValueWithoutPlayingIt)
{
    // Set before the screen is shown, and different from the default, so a switch that ignored the
    // stored value would be caught. The screen is opened by hand because Open would clear the
    // sound checked below.
    settings.music = false;
    Engine::SceneObject* object = Engine::Resources::Instantiate(Templates::MetaTemplates::SETTING_SCREEN);
    ASSERT_NE(object, nullptr);
    auto& screen = *object->GetComponent<SettingScreen>();
    screen.OnInitialized();
    screen.OnShow({}, false);
    // The single entry also proves that posing the switches stores nothing and raises no music
    // event.
    EXPECT_EQ(journal, Journal{"sound 2"}) << "PopUp";

    struct Case
    {
        UI::Tools::CustomToggle* toggle;
        bool on;
    };
    for (const Case& c : {Case{screen.MusicToggle(), false}, Case{screen.SfxToggle(), true},
                          Case{screen.VibrationToggle(), false}}) {
        ASSERT_NE(c.toggle, nullptr);
        EXPECT_EQ(c.toggle->Value(), c.on);
        auto* animation = c.toggle->Owner().GetComponent<Engine::ClipAnimation>();
        ASSERT_NE(animation, nullptr);
        EXPECT_FALSE(animation->IsPlaying());
        const std::string_view clip = c.on ? UI::Tools::CustomToggle::ENABLE_TOGGLE_ANIMATION
                                           : UI::Tools::CustomToggle::DISABLE_TOGGLE_ANIMATION;
        // A clip that is not playing but stands at its full length was moved straight to its last
        // frame, so the switch shows its final pose at once.
        EXPECT_FLOAT_EQ(animation->Time(clip), animation->ClipLength(clip)) << "posed at the clip's end";
        EXPECT_EQ(c.toggle->Owner().GetTransform().Find("On")->Owner().ActiveSelf(), c.on);
        EXPECT_EQ(c.toggle->Owner().GetTransform().Find("Off")->Owner().ActiveSelf(), !c.on);
    }
}

TEST_F(SettingScreensTest, EachSwitchStoresItsValueWithItsSoundInOrder)
{
    auto& screen = Open<SettingScreen>(Templates::MetaTemplates::SETTING_SCREEN);
    struct Case
    {
        const char* what;
        UI::Tools::CustomToggle* toggle;
        Journal expected;
    };
    // The rows share one screen and run in order, each from the state the previous one left. Music
    // goes from true to false and back. The sound is requested before the value is stored, so
    // "sound off" is still heard while "sound on" is logged as muted.
    const Case cases[] = {
        {"music off", screen.MusicToggle(), {"sound 4", "store music=false", "music event false"}},
        {"music on", screen.MusicToggle(), {"sound 4", "store music=true", "music event true"}},
        // Switching sounds off still clicks; switching them on is silent.
        {"sound off", screen.SfxToggle(), {"sound 4", "store sfx=false"}},
        {"sound on", screen.SfxToggle(), {"sound 4 (muted)", "store sfx=true"}},
        {"vibration on", screen.VibrationToggle(), {"sound 3", "store vibrate=true"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        // Read before the tap, since both the expected new value and the expected clip depend on
        // it: true before means the disable clip must be playing afterwards.
        const bool before = c.toggle->Value();
        Tap(c.toggle->GetButton());
        EXPECT_EQ(journal, c.expected);
        EXPECT_EQ(c.toggle->Value(), !before);
        auto* animation = c.toggle->Owner().GetComponent<Engine::ClipAnimation>();
        EXPECT_TRUE(animation->IsPlaying(before ? UI::Tools::CustomToggle::DISABLE_TOGGLE_ANIMATION
                                                : UI::Tools::CustomToggle::ENABLE_TOGGLE_ANIMATION));
    }
}

TEST_F(SettingScreensTest, ASwitchGivenANewListenerReportsEachTapOnceToItAlone)
{
    auto& screen = Open<SettingScreen>(Templates::MetaTemplates::SETTING_SCREEN);
    UI::Tools::CustomToggle& toggle = *screen.MusicToggle();
    std::vector<bool> heard;
    // The screen attached its own listener while opening. This one must take its place, so the tap
    // yields one value in heard and no sound, store or event in the journal.
    toggle.AddListener([&heard](bool value) { heard.push_back(value); });
    journal.clear();
    const bool before = toggle.Value();
    Tap(toggle.GetButton());
    EXPECT_EQ(toggle.Value(), !before) << "flipped once";
    EXPECT_EQ(heard, std::vector<bool>{!before});
    EXPECT_EQ(journal, Journal{}) << "the screen's listener was replaced";
}

TEST_F(SettingScreensTest, ButtonsCloseOrLeadToTheExitConfirmationAndOnToTheMenu)
{
    auto& settingScreen = Open<SettingScreen>(Templates::MetaTemplates::SETTING_SCREEN);
    Tap(settingScreen.CloseButton());
    Tap(settingScreen.PlayButton());
    Tap(settingScreen.HomeButton());
    // The close and play buttons leave the same two entries, while the home button shows the
    // confirmation without closing the settings. The extra parentheses keep the commas inside the
    // braces from splitting the macro's arguments.
    EXPECT_EQ(journal, (Journal{"sound 3", "close SettingScreen true", "sound 3", "close SettingScreen true",
                                "show ExitToMenuScreen canvas=1 act=0"}));

    // Open empties the journal, so the second comparison starts afresh.
    auto& exitScreen = Open<ExitToMenuScreen>(Templates::MetaTemplates::EXIT_TO_MENU_SCREEN);
    Tap(exitScreen.StayButton());
    Tap(exitScreen.ExitButton());
    EXPECT_EQ(journal, (Journal{"sound 3", "close ExitToMenuScreen true", "sound 3", "back to menu"}));
}

TEST_F(SettingScreensTest, TheExitConfirmationSaysWhatLeavingDoesWhereItWasOpened)
{
    struct Case
    {
        bool inBattle;
        const char* question;
        const char* hint;
    };
    // The battle case comes again after the menu case, so wording carried over from an earlier
    // opening would show up in either direction.
    for (const Case& c : {Case{true, "Leave the battle?", "The stage starts over."},
                          Case{false, "Reload the menu?", "Your progress is kept."},
                          Case{true, "Leave the battle?", "The stage starts over."}}) {
        SCOPED_TRACE(c.inBattle ? "in a battle" : "in the menu");
        // Set before Open, which runs the initialization and showing during which the screen can
        // ask where it is.
        levels.inBattle = c.inBattle;
        auto& exitScreen = Open<ExitToMenuScreen>(Templates::MetaTemplates::EXIT_TO_MENU_SCREEN);
        ASSERT_NE(exitScreen.QuestionText(), nullptr);
        ASSERT_NE(exitScreen.HintText(), nullptr);
        EXPECT_EQ(exitScreen.QuestionText()->Text(), c.question);
        EXPECT_EQ(exitScreen.HintText()->Text(), c.hint);
    }
}

TEST_F(SettingScreensTest, APlayersTapReachesTheButtonsOnACanvasThatTakesNoTapsItself)
{
    // The fixture registers only the meta templates; the canvas template used here comes from this
    // set.
    Templates::UiTemplates::Register(world.GetWorld());
    world.GetWorld().CreateObject("UIEventSystem").AddComponent<Engine::EventSystem>();
    Engine::SceneObject* canvas = Engine::Resources::Instantiate(Templates::UiTemplates::SCREEN_CANVAS);
    ASSERT_NE(canvas, nullptr);
    // The screen is created as a child of the canvas, so the press has to reach its button through
    // that canvas.
    Engine::SceneObject* object =
        Engine::Resources::Instantiate(Templates::MetaTemplates::SETTING_SCREEN, &canvas->GetTransform());
    ASSERT_NE(object, nullptr);
    auto& screen = *object->GetComponent<SettingScreen>();
    screen.OnInitialized();
    screen.OnShow({}, false);
    world.Step(2);
    journal.clear();

    // The button is found by its object name, and a press that cannot be delivered stops the test
    // here instead of showing up as an empty journal.
    ASSERT_TRUE(Engine::ScriptedInput::Press(world.GetWorld(), "HomeButton"));
    world.Step(3);
    // The same entry a direct Tap on the home button gives, and just once, so one press opens one
    // confirmation.
    EXPECT_EQ(journal, Journal{"show ExitToMenuScreen canvas=1 act=0"});
}

} // namespace
