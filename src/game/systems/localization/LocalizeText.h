// LocalizeText: the label component that shows the text of its key in the current language and follows a
// change of language.
//
// The label is the one set with SetLabel, else the label on the same object (found when the component
// wakes). A key may come with arguments: the text is then a format with "{0}", "{1}", ... that the
// arguments fill in ("Level {0}" with "3"); a translated text whose format does not fit its arguments is
// shown as it stands, with an error logged once per text.
//
// The services are looked up each time the component is enabled, from the current provider
// (MainManager::ServiceProvider): the localization service for the text and the event bus for
// OnLanguageChanged. The component holds that container only weakly: once a new start-up has replaced it,
// the next enable listens to the new bus instead, and a container that is gone is never touched. A
// destroyed label is never refreshed again (the bus ends its subscription with it).
//
// Without a localization service (a scene built without the container) the text comes from the English
// language file (read once, at the first such lookup), so what is shown is still the game's English text.
// Main thread.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Label.h"
#include "game/common/enums/ELanguage.h"
#include "game/systems/localization/ILocalization.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/event_system/abstraction/IEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace Systems::Localization {

class LocalizeText final : public Engine::Component
{
public:
    // Gives the label's object a LocalizeText (or takes the one it has), sets its key and arguments and
    // shows the text at once. Null label: nothing.
    static LocalizeText* Show(Engine::Label* label, std::string key, std::vector<std::string> arguments = {});
    // Puts a plain text on a label that may have shown a key: the label stops following that key.
    static void ShowPlain(Engine::Label* label, std::string text);
    // Show for a label a builder has just made; gives the label back.
    static Engine::Label& Localized(Engine::Label& label, std::string key);

    // The text of a key (formatted with the arguments) from the current provider's localization service,
    // or from the English file without one.
    static std::string Text(const std::string& key, const std::vector<std::string>& arguments = {});
    // The same with a given service (null: the English file).
    static std::string Text(ILocalization* localization, const std::string& key,
                            const std::vector<std::string>& arguments);

    void SetLabel(Engine::Label* label) { _text = Engine::Ref<Engine::Label>(label); }
    const std::string& Key() const { return _key; }
    // Sets the key and arguments; the label follows when the component is enabled (at once when it is).
    void SetKey(std::string key, std::vector<std::string> arguments = {});
    const std::vector<std::string>& Arguments() const { return _arguments; }

    // Sets the label to the key's text now.
    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnLanguageChanged(Common::Enums::ELanguage language);
    void Bind();
    void Unbind();

    std::string _key;
    std::vector<std::string> _arguments;
    Engine::Ref<Engine::Label> _text;

    std::weak_ptr<Voskari::DependencyInjection::Abstraction::IServiceProvider> _provider;
    Voskari::DependencyInjection::OptionalService<ILocalization> _localization;
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
};

} // namespace Systems::Localization
