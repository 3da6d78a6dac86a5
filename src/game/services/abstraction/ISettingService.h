// ISettingService: the player's three switches (music, sound effects, vibration), kept in the saved model
// "SetDmo.bin". A write marks the model changed; it reaches the file at the next periodic or forced save.
// The service announces nothing itself (the settings screen broadcasts OnMusicStateChanged). All three are
// on for a new player. Main thread.
#pragma once

namespace Services::Abstraction::Setting {

class ISettingService
{
public:
    virtual ~ISettingService() = default;

    // The settings used where none were given (see Voskari::DependencyInjection::OptionalService): all three
    // switches read off (so nothing plays or vibrates), writes are dropped, and it says once in the log that
    // the settings are missing.
    static ISettingService& Null();

    virtual bool IsMusicOn() const = 0;
    virtual bool IsSfxOn() const = 0;
    virtual bool IsVibrateOn() const = 0;
    virtual void SetMusicValue(bool value) = 0;
    virtual void SetSfxValue(bool value) = 0;
    virtual void SetVibrateValue(bool value) = 0;
};

} // namespace Services::Abstraction::Setting
