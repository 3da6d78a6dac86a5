// AndroidVibration: the vibrator handler over the device's vibrator (Engine::Device::Vibrator) and the
// system's API level (Engine::Device::OsVersion).
//
// A timed vibration above API level 25 is a one-shot effect of that length at the default amplitude;
// at level 25 or below (and off the phone system, level 0) a plain vibration of that length. The pop is
// 50 ms, the peek 100 ms; the "nope" pattern is a waveform without repetition (played as its total length
// on the device's vibrator, which has no waveforms).
//
// ApiLevel reads the level from a system description: 0 when it is not the phone system's; otherwise the
// digits that follow "API-" (at most two), and 0 when there are none. It never throws.
#pragma once

#include "game/services/core/haptic/IVibrationOsHandler.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Services::Core::Haptic {

class AndroidVibration final : public IVibrationOsHandler
{
public:
    static constexpr int POP_MILLISECONDS = 50;
    static constexpr int PEEK_MILLISECONDS = 100;
    static constexpr std::array<std::int64_t, 4> NOPE_PATTERN = {0, 50, 50, 50};

    AndroidVibration();

    void VibratePop() override { Vibrate(POP_MILLISECONDS); }
    void VibratePeek() { Vibrate(PEEK_MILLISECONDS); }
    void VibrateNope();
    void Cancel() override;
    bool HasVibrator() const override;

    int ApiLevelInUse() const { return _apiLevel; }
    static int ApiLevel(bool isAndroid, std::string_view description);

private:
    void Vibrate(int milliseconds);

    int _apiLevel = 0;
};

} // namespace Services::Core::Haptic
