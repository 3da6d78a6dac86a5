// The null objects of the game's optional services: sound effects, vibration, analytics, settings and texts.
#include "game/services/abstraction/IGameAnalyticService.h"
#include "game/services/abstraction/ISettingService.h"
#include "game/services/abstraction/IVibrationService.h"
#include "game/systems/audio/IAudioEffect.h"
#include "game/systems/localization/ILocalization.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"

namespace {

using Voskari::DependencyInjection::NullObjectNote;

// Accepts every sound request and plays nothing. Callers get a null AudioSource, so they must
// check the result before using it.
class NullAudioEffect final : public System::Audio::IAudioEffect
{
public:
    Engine::AudioSource* PlaySound(const std::vector<System::Audio::EGameplayAudio>&) override { return Say(); }
    Engine::AudioSource* PlaySound(const std::vector<System::Audio::EUIAudio>&) override { return Say(); }
    Engine::AudioSource* PlayEnemyDamageSound(std::string_view) override { return Say(); }

private:
    // Shared by the three play methods, so each reports through the note and gives the same null
    // answer.
    Engine::AudioSource* Say()
    {
        _note.Say();
        return nullptr;
    }
    NullObjectNote _note{"The sound effects", "nothing is played"};
};

// The two queries answer false without a note, so asking whether vibration is possible stays
// quiet; only the play and cancel requests are reported.
class NullVibration final : public Services::Abstraction::Vibrate::IVibrationService
{
public:
    bool VibrationEnableState() const override { return false; }
    void PlayVibrate() override { _note.Say(); }
    void Cancel() override { _note.Say(); }
    bool HasVibrator() const override { return false; }

private:
    NullObjectNote _note{"The vibration service", "the device does not vibrate"};
};

// Event arguments are dropped unread: each overload, whatever its number of names or values, ends
// in the same note. Nothing is queued, so events sent here do not turn up later in another
// service.
class NullAnalytics final : public IGameAnalyticService
{
public:
    void CustomEvent(std::string_view) override { _note.Say(); }
    void CustomEvent(std::string_view, std::string_view) override { _note.Say(); }
    void CustomEvent(std::string_view, std::string_view, std::string_view) override { _note.Say(); }
    void CustomEvent(std::string_view, std::string_view, std::string_view, std::string_view) override
    {
        _note.Say();
    }
    void CustomEvent(std::string_view, float) override { _note.Say(); }
    void CustomEvent(std::string_view, std::string_view, float) override { _note.Say(); }
    void CustomEvent(std::string_view, std::string_view, std::string_view, std::string_view, float) override
    {
        _note.Say();
    }
    void CustomEvent(std::string_view, std::string_view, std::string_view, float) override { _note.Say(); }
    void NewProgressionEvent(Engine::Clients::ProgressionStatus, int, int) override { _note.Say(); }

private:
    NullObjectNote _note{"The analytics service", "no event is sent"};
};

// Setters discard their value: after SetMusicValue(true), IsMusicOn still answers false. Reading
// is reported as well as writing.
class NullSettings final : public Services::Abstraction::Setting::ISettingService
{
public:
    bool IsMusicOn() const override { return Off(); }
    bool IsSfxOn() const override { return Off(); }
    bool IsVibrateOn() const override { return Off(); }
    void SetMusicValue(bool) override { _note.Say(); }
    void SetSfxValue(bool) override { _note.Say(); }
    void SetVibrateValue(bool) override { _note.Say(); }

private:
    // Const because the getters that use it are, so the note has to be usable from a const object.
    bool Off() const
    {
        _note.Say();
        return false;
    }
    NullObjectNote _note{"The settings", "music, sound effects and vibration read off and are not kept"};
};

// Keeps no texts and no current language, so ChangeLanguage leaves CurrentLanguage at English
// whatever is asked for.
class NullLocalization final : public Systems::Localization::ILocalization
{
public:
    std::string GetText(const std::string& key) override
    {
        _note.Say();
        // A key such as "menu_play" comes back as "menu_play", so the result is empty only for an
        // empty key.
        return key;
    }
    void ChangeLanguage(Common::Enums::ELanguage) override { _note.Say(); }
    Common::Enums::ELanguage CurrentLanguage() const override { return Common::Enums::ELanguage::English; }

private:
    NullObjectNote _note{"The texts", "every key is shown as it is and the language stays English"};
};

} // namespace

// Gives the one shared instance, built on the first call and kept until the program ends. Callers
// may hold the reference for that long but do not own the object. The other Null functions below
// work the same way.
System::Audio::IAudioEffect& System::Audio::IAudioEffect::Null()
{
    static NullAudioEffect effects;
    return effects;
}

Services::Abstraction::Vibrate::IVibrationService& Services::Abstraction::Vibrate::IVibrationService::Null()
{
    static NullVibration vibration;
    return vibration;
}

IGameAnalyticService& IGameAnalyticService::Null()
{
    static NullAnalytics analytics;
    return analytics;
}

Services::Abstraction::Setting::ISettingService& Services::Abstraction::Setting::ISettingService::Null()
{
    // Sharing one object between all callers mixes nothing up, since it stores no setting.
    static NullSettings settings;
    return settings;
}

Systems::Localization::ILocalization& Systems::Localization::ILocalization::Null()
{
    static NullLocalization texts;
    return texts;
}
