// The device's vibrator, as a phone exposes it: whether there is one, a plain timed vibration, a one-shot
// effect with an amplitude (newer systems), and cancel.
//
// `Current()` is the vibrator the game talks to: a StandInVibrator on the desktop and in tests, replaced
// by a phone port's own implementation through SetCurrent. Main thread only.
#pragma once

#include <memory>

namespace Engine::Device {

class Vibrator
{
public:
    // The amplitude that lets the device choose its own strength.
    static constexpr int DefaultAmplitude = -1;

    virtual ~Vibrator() = default;

    virtual bool HasVibrator() const = 0;
    // A plain vibration of that many milliseconds.
    virtual void Vibrate(int milliseconds) = 0;
    // A one-shot effect: milliseconds at an amplitude of 1 to 255, or DefaultAmplitude.
    virtual void VibrateOneShot(int milliseconds, int amplitude = DefaultAmplitude) = 0;
    virtual void Cancel() = 0;

    static Vibrator& Current();
    // Installs the process's vibrator; nullptr puts a fresh stand-in back.
    static void SetCurrent(std::unique_ptr<Vibrator> vibrator);
};

} // namespace Engine::Device
