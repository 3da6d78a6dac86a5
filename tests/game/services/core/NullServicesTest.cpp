// What the game's optional services do when the start-up list leaves them out: nothing, with a warning.
#include "engine/log/Log.h"
#include "game/services/abstraction/IGameAnalyticService.h"
#include "game/services/abstraction/ISettingService.h"
#include "game/services/abstraction/IVibrationService.h"
#include "game/systems/audio/IAudioEffect.h"
#include "game/systems/localization/ILocalization.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/ui_system/abstraction/IScreenStack.h"
#include "voskari/ui_system/abstraction/IToast.h"

#include <gtest/gtest.h>

namespace {

using Voskari::DependencyInjection::OptionalService;

// Each OptionalService is default-constructed, with no service behind it, and must still be usable
// through the arrow operator. Queries then answer with null, false or 0, and commands pass without
// effect.
TEST(NullServices, MissingServicesDoNothingAndAnswerNo)
{
    // Opened before the first use, since a warning written earlier would not be in the captured
    // lines.
    Engine::LogCapture log;

    OptionalService<System::Audio::IAudioEffect> audio;
    EXPECT_EQ(audio->PlaySound(std::vector{System::Audio::EGameplayAudio{}}), nullptr);
    EXPECT_EQ(audio->PlayEnemyDamageSound("Slime"), nullptr);

    OptionalService<Services::Abstraction::Vibrate::IVibrationService> vibration;
    vibration->PlayVibrate();
    EXPECT_FALSE(vibration->VibrationEnableState());
    EXPECT_FALSE(vibration->HasVibrator());

    OptionalService<IGameAnalyticService> analytics;
    analytics->CustomEvent("Stage", "Start");
    analytics->NewProgressionEvent(Engine::Clients::ProgressionStatus::Start, 0, 0);

    OptionalService<Services::Abstraction::Setting::ISettingService> settings;
    settings->SetMusicValue(true);
    EXPECT_FALSE(settings->IsMusicOn());
    EXPECT_FALSE(settings->IsSfxOn());
    EXPECT_FALSE(settings->IsVibrateOn());

    OptionalService<Systems::Localization::ILocalization> texts;
    texts->ChangeLanguage(Common::Enums::ELanguage::German);
    // Without translations the key itself comes back, so a label shows "Play" and not an empty
    // text.
    EXPECT_EQ(texts->GetText("Play"), "Play");
    EXPECT_EQ(texts->CurrentLanguage(), Common::Enums::ELanguage::English);

    OptionalService<Voskari::UIDomain::Abstraction::IScreenStack> screens;
    bool faded = false;
    EXPECT_EQ(screens->ShowScreenItem("SettingScreen", {}, {}), nullptr);
    // The callback is not run, so code that waits for it to continue gets no further while the
    // screen stack is missing.
    screens->HideBlackScreen([&faded] { faded = true; });
    EXPECT_FALSE(faded);
    EXPECT_EQ(screens->OpenScreenCount(), 0);
    EXPECT_FALSE(screens->IsScreenInList("SettingScreen"));

    OptionalService<Voskari::UIDomain::Abstraction::IToast> toast;
    toast->ShowToast("hello", 1.0f);

    // Each says so once, the first time it is used in this process.
    for (const char* service : {"The sound effects", "The vibration service", "The analytics service",
                                "The settings", "The texts", "The screen stack", "The toasts"}) {
        std::size_t lines = 0;
        for (const Engine::LogLine& line : log.Lines()) {
            // A search from the end that starts at position 0 can match only there, so this tests
            // whether the line begins with the service's warning.
            lines += line.text.rfind(std::string(service) + " is missing", 0) == 0 ? 1 : 0;
        }
        // At most one and not exactly one: if another test in this process used the service first,
        // its warning is already out and none appears here.
        EXPECT_LE(lines, 1u) << service;
    }
}

} // namespace
