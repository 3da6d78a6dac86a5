// The haptic pop: gated by the settings' switch, a one-shot effect on newer systems and a plain vibration
// on older ones, and the API level read from the system's description without ever throwing.
#include "game/services/core/VibrationService.h"

#include "engine/device/StandInOsVersion.h"
#include "engine/device/StandInVibrator.h"
#include "game/services/abstraction/ISettingService.h"
#include "game/services/core/haptic/AndroidVibration.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using Engine::Device::StandInVibrator;
using Services::Core::Haptic::AndroidVibration;
using Services::Core::Haptic::VibrationService;

// Settings reduced to the one switch that matters here: vibration is stored, while music and
// effects are constant and ignore writes.
class Switches final : public Services::Abstraction::Setting::ISettingService
{
public:
    bool vibrate = true;
    bool IsMusicOn() const override { return true; }
    bool IsSfxOn() const override { return true; }
    bool IsVibrateOn() const override { return vibrate; }
    void SetMusicValue(bool) override {}
    void SetSfxValue(bool) override {}
    void SetVibrateValue(bool value) override { vibrate = value; }
};

class VibrationServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto vibrator = std::make_unique<StandInVibrator>();
        // The raw pointer is taken before ownership moves to the device layer. It lets the tests
        // read the recorded requests and stays valid until TearDown replaces the vibrator.
        _vibrator = vibrator.get();
        Engine::Device::Vibrator::SetCurrent(std::move(vibrator));
    }
    void TearDown() override
    {
        Engine::Device::Vibrator::SetCurrent(nullptr);
        Engine::Device::OsVersion::SetCurrent(nullptr);
    }

    StandInVibrator* _vibrator = nullptr;
};

// The cases sit on both sides of the limit: 26 gives a one-shot, 25 a timed vibration. Level 0,
// the answer when no level can be read, falls on the older side.
TEST_F(VibrationServiceTest, APopIsAOneShotFromLevel26AndAPlainVibrationBelowOnlyWhileTheSwitchIsOn)
{
    const struct
    {
        int apiLevel;
        StandInVibrator::Kind kind;
    } cases[] = {{33, StandInVibrator::Kind::OneShot},
                 {26, StandInVibrator::Kind::OneShot},
                 {25, StandInVibrator::Kind::Timed},
                 {0, StandInVibrator::Kind::Timed}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.apiLevel);
        // Installed before the service is built, so the service meets this system version from its
        // construction on.
        Engine::Device::OsVersion::SetCurrent(std::make_unique<Engine::Device::StandInOsVersion>(
            "Android OS 13 / API-" + std::to_string(c.apiLevel) + " (TQ3A)", c.apiLevel));
        // The vibrator is shared by the cases; clearing it lets each one expect exactly one
        // request.
        _vibrator->Clear();
        Switches switches;
        VibrationService service(&switches);
        EXPECT_TRUE(service.VibrationEnableState());
        service.PlayVibrate();
        ASSERT_EQ(_vibrator->Requests().size(), 1u);
        EXPECT_EQ(_vibrator->Requests()[0].kind, c.kind);
        EXPECT_EQ(_vibrator->Requests()[0].milliseconds, 50);
        EXPECT_EQ(_vibrator->Requests()[0].amplitude, Engine::Device::Vibrator::DefaultAmplitude);

        // The switch is flipped after the service was built, which proves that it is read at each
        // call and not remembered. Cancel is gated by it too, while HasVibrator still answers
        // true.
        switches.vibrate = false;
        service.PlayVibrate();
        service.Cancel();
        EXPECT_EQ(_vibrator->Requests().size(), 1u);
        EXPECT_EQ(_vibrator->CancelCount(), 0);
        EXPECT_TRUE(service.HasVibrator());
    }
    // Without the settings service the switch reads off.
    VibrationService unset(nullptr);
    // The one request left is that of the last case, so an unchanged count means nothing was
    // played.
    unset.PlayVibrate();
    EXPECT_EQ(_vibrator->Requests().size(), 1u);
}

// At most two digits are read, so API-340 gives 34, and a single digit as in API-9 is enough.
// Missing digits or an empty text give 0, and so does another system even when its text contains
// API-33.
TEST(AndroidVibrationTest, TheApiLevelIsTheDigitsAfterApiOnThePhoneSystemOnly)
{
    const struct
    {
        bool android;
        const char* description;
        int level;
    } cases[] = {
        {true, "Android OS 13 / API-33 (TQ3A.230901.001)", 33},
        {true, "Android OS 7.1 / API-25", 25},
        {true, "Android OS 4 / API-9 (x)", 9},
        {true, "Android OS / API-", 0},
        {true, "Android OS / API-xx", 0},
        {true, "Android OS 14 / API-340", 34},
        {true, "", 0},
        {false, "Linux 6.1.0 API-33", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AndroidVibration::ApiLevel(c.android, c.description), c.level) << c.description;
    }
}

} // namespace
