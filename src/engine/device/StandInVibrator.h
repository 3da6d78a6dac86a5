// A vibrator for machines without one: it keeps every request (for tests and the developer's eye) and
// logs it at debug level. It reports a vibrator present unless told otherwise, so the game's haptic
// paths run on the desktop too.
#pragma once

#include "engine/device/Vibrator.h"

#include <vector>

namespace Engine::Device {

class StandInVibrator final : public Vibrator
{
public:
    enum class Kind
    {
        Timed,
        OneShot,
    };

    struct Request
    {
        Kind kind;
        int milliseconds;
        int amplitude; // DefaultAmplitude for a timed vibration
    };

    explicit StandInVibrator(bool hasVibrator = true) : _hasVibrator(hasVibrator) {}

    bool HasVibrator() const override { return _hasVibrator; }
    void Vibrate(int milliseconds) override;
    void VibrateOneShot(int milliseconds, int amplitude = DefaultAmplitude) override;
    void Cancel() override;

    void SetHasVibrator(bool hasVibrator) { _hasVibrator = hasVibrator; }
    const std::vector<Request>& Requests() const { return _requests; }
    int CancelCount() const { return _cancelCount; }
    void Clear();

private:
    bool _hasVibrator;
    std::vector<Request> _requests;
    int _cancelCount = 0;
};

} // namespace Engine::Device
