/*
 * Checks the music, effects and vibration switches over a real save file and over no storage at
 * all. A first launch reads them all as on, a change survives a restart through the saved record,
 * and a service without storage answers off and ignores writes.
 */
#include "game/services/core/SettingService.h"

#include "support/GameStorageWorld.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using Services::Core::Setting::SettingService;

TEST(SettingServiceTest, AFirstLaunchHasEverySwitchOnAndAChangeIsReadBackAfterASave)
{
    GameTest::StorageWorld storage;
    auto service = std::make_unique<SettingService>(&storage.Storage());
    storage.AwaitLoads();
    EXPECT_TRUE(service->IsMusicOn());
    EXPECT_TRUE(service->IsSfxOn());
    EXPECT_TRUE(service->IsVibrateOn());
    storage.Storage().ForceSave();
    EXPECT_EQ(storage.SavedText("SetDmo.bin"),
              R"({"_soundEffectIsOn":true,"_musicIsOn":true,"_vibrateIsOn":true})");

    // Two of the three switches change, so the music checks show that a setter leaves its
    // neighbours alone.
    service->SetSfxValue(false);
    service->SetVibrateValue(false);
    EXPECT_FALSE(service->IsSfxOn());
    EXPECT_TRUE(service->IsMusicOn());
    storage.Storage().ForceSave();

    service.reset();
    storage.Restart();
    service = std::make_unique<SettingService>(&storage.Storage());
    storage.AwaitLoads();
    EXPECT_FALSE(service->IsSfxOn());
    EXPECT_TRUE(service->IsMusicOn());
    EXPECT_FALSE(service->IsVibrateOn());
}

TEST(SettingServiceTest, WithoutStorageEverySwitchIsOffAndWritesDoNothing)
{
    SettingService service(nullptr);
    // Turning a switch on is the telling write here, since off is already the answer without
    // storage.
    service.SetMusicValue(true);
    EXPECT_FALSE(service.IsMusicOn());
    EXPECT_FALSE(service.IsSfxOn());
    EXPECT_FALSE(service.IsVibrateOn());
}

} // namespace
