#include "engine/device/StandInVibrator.h"

#include "engine/log/Log.h"

namespace Engine::Device {

namespace {

std::unique_ptr<Vibrator>& Slot()
{
    static std::unique_ptr<Vibrator> current = std::make_unique<StandInVibrator>();
    return current;
}

} // namespace

Vibrator& Vibrator::Current()
{
    return *Slot();
}

// Replacing the vibrator destroys the old one, so callers must fetch Current again.
void Vibrator::SetCurrent(std::unique_ptr<Vibrator> vibrator)
{
    Slot() = vibrator ? std::move(vibrator) : std::make_unique<StandInVibrator>();
}

void StandInVibrator::Vibrate(int milliseconds)
{
    _requests.push_back({Kind::Timed, milliseconds, DefaultAmplitude});
    Log::DebugF("Vibrator: vibrate {} ms", milliseconds);
}

void StandInVibrator::VibrateOneShot(int milliseconds, int amplitude)
{
    _requests.push_back({Kind::OneShot, milliseconds, amplitude});
    Log::DebugF("Vibrator: one-shot {} ms at amplitude {}", milliseconds, amplitude);
}

// Only counts the call: requests already recorded stay listed until Clear.
void StandInVibrator::Cancel()
{
    ++_cancelCount;
    Log::Debug("Vibrator: cancel");
}

void StandInVibrator::Clear()
{
    _requests.clear();
    _cancelCount = 0;
}

} // namespace Engine::Device
