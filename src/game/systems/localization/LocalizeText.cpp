/*
 * Ties a label to a localization key and rewrites its text when the language changes. Enabling the
 * component runs Bind, which picks the services and subscribes to OnLanguageChanged, and then
 * Refresh, which sends key and arguments through Text and Format to the label. An empty key means
 * the component leaves its label alone; ShowPlain relies on that.
 */
#include "game/systems/localization/LocalizeText.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/common/extensions/EventExtension.h"
#include "game/managements/core/MainManager.h"
#include "game/systems/localization/LocalizationTable.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

#include <fmt/args.h>
#include <fmt/format.h>
#include <set>

namespace Systems::Localization {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Voskari::DependencyInjection::Extensions::GetService;

namespace {

std::string Format(const std::string& text, const std::vector<std::string>& arguments)
{
    // Without arguments the text is not parsed as a format, so braces in it are shown literally.
    if (arguments.empty()) {
        return text;
    }
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const std::string& argument : arguments) {
        store.push_back(argument);
    }
    // Texts come from data files, so a mismatch appears only at run time: "{0}/{1}" with the
    // single argument "3" throws here and is shown as "{0}/{1}". Surplus arguments do not throw.
    try {
        return fmt::vformat(text, store);
    } catch (const fmt::format_error& error) {
        // Shared by all labels, so a text shown in many places or refreshed often is logged once.
        static std::set<std::string, std::less<>> reported;
        if (reported.insert(text).second) {
            Engine::Log::ErrorF("The text \"{0}\" does not fit its {1} argument(s): {2}", text,
                                arguments.size(), error.what());
        }
        return text;
    }
}

} // namespace

std::string LocalizeText::Text(ILocalization* localization, const std::string& key,
                               const std::vector<std::string>& arguments)
{
    const std::string text =
        localization != nullptr ? localization->GetText(key) : LocalizationTable::English().Get(key);
    return Format(text, arguments);
}

std::string LocalizeText::Text(const std::string& key, const std::vector<std::string>& arguments)
{
    ILocalization* localization = nullptr;
    if (auto* provider = Managements::Core::MainManager::ServiceProvider()) {
        localization = GetService<ILocalization>(provider);
    }
    return Text(localization, key, arguments);
}

LocalizeText* LocalizeText::Show(Engine::Label* label, std::string key, std::vector<std::string> arguments)
{
    if (label == nullptr) {
        return nullptr;
    }
    Engine::SceneObject& owner = label->Owner();
    LocalizeText* localize = owner.GetComponent<LocalizeText>();
    if (localize == nullptr) {
        localize = &owner.AddComponent<LocalizeText>();
    }
    // The label must be set before the key, since SetKey may refresh at once. The explicit Refresh
    // afterwards covers a component that is not active and enabled, for which SetKey only stores
    // the values.
    localize->SetLabel(label);
    localize->SetKey(std::move(key), std::move(arguments));
    localize->Refresh();
    return localize;
}

void LocalizeText::ShowPlain(Engine::Label* label, std::string text)
{
    if (label == nullptr) {
        return;
    }
    // The component stays on the object with an empty key, so a later language change does not
    // overwrite the plain text and a later Show can reuse it.
    if (auto* localize = label->Owner().GetComponent<LocalizeText>()) {
        localize->SetKey(std::string());
    }
    label->SetText(std::move(text));
}

Engine::Label& LocalizeText::Localized(Engine::Label& label, std::string key)
{
    Show(&label, std::move(key));
    return label;
}

void LocalizeText::SetKey(std::string key, std::vector<std::string> arguments)
{
    _key = std::move(key);
    _arguments = std::move(arguments);
    if (IsActiveAndEnabled()) {
        Refresh();
    }
}

void LocalizeText::Awake()
{
    // A label already given through SetLabel is kept.
    if (_text.Get() == nullptr) {
        _text = Engine::Ref<Engine::Label>(Owner().GetComponent<Engine::Label>());
    }
}

void LocalizeText::OnEnable()
{
    // Bind comes first so that the text is taken from the current container, not from one bound at
    // an earlier enable.
    Bind();
    Refresh();
}

void LocalizeText::Bind()
{
    auto* current = Managements::Core::MainManager::ServiceProvider();
    const auto bound = _provider.lock();
    // Already bound to this container: subscribing again would add a second listener. A container
    // that is gone locks to null, so a new one at the same address is not mistaken for it.
    if (current != nullptr && bound.get() == current) {
        return;
    }
    Unbind();
    if (current == nullptr) {
        return;
    }
    _provider = current->weak_from_this();
    _localization = GetService<ILocalization>(current);
    _event = GetService<Voskari::EventDomain::Abstraction::IEvent>(current);
    EventExtension::ListenToEvent<EEventType::OnLanguageChanged, &LocalizeText::OnLanguageChanged>(*_event,
                                                                                                   this);
}

// _provider is reset last because it decides whether the bus may still be touched. Disabling does
// not come through here, so a disabled component keeps listening.
void LocalizeText::Unbind()
{
    // The bus of a container that is gone went with it, and this component's listener with the bus.
    if (_provider.lock() != nullptr) {
        EventExtension::RemoveEventListener<EEventType::OnLanguageChanged, &LocalizeText::OnLanguageChanged>(
            *_event, this);
    }
    _provider.reset();
    _localization = nullptr;
    _event = nullptr;
}

void LocalizeText::OnLanguageChanged(Common::Enums::ELanguage /*language*/)
{
    Refresh();
}

void LocalizeText::Refresh()
{
    Engine::Label* label = _text.Get();
    if (label == nullptr || _key.empty()) {
        return;
    }
    // The service of the container bound at the last enable while it lives, else the current one's; with
    // neither, Text falls back to the English file (not to the key as the missing service's stand-in would).
    ILocalization* localization =
        _provider.lock() != nullptr && _localization.IsGiven() ? _localization.Pointer() : nullptr;
    // Reached, for example, when Show is used on an object that has not been enabled yet, or when
    // the bound container is gone and no enable has followed.
    if (localization == nullptr) {
        if (auto* current = Managements::Core::MainManager::ServiceProvider()) {
            localization = GetService<ILocalization>(current);
        }
    }
    label->SetText(Text(localization, _key, _arguments));
}

} // namespace Systems::Localization
