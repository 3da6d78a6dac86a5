/*
 * Fills one choice card from a slot and carries out the choice when its button is tapped. SetData
 * stores slot, value and completion in the card and draws them. Action later works from that
 * stored state alone, so what is applied is what was last shown. Parts must be set before
 * Initialize, since that is the one time the button is bound. A tap applies the slot's effect
 * first, then runs the completion, then sends the analytics event.
 */
#include "game/ui/screen/perk/PerkItemUI.h"

#include "engine/anim/InstancePool.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/common/Numeric.h"
#include "game/managements/gameplay/board/TileBase.h"
#include "game/systems/audio/IAudioEffect.h"
#include "game/common/extensions/EventExtension.h"
#include "game/managements/gameplay/board/TileExtension.h"
#include "game/services/core/PerkService.h"
#include "game/systems/localization/LocalizeText.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

#include <fmt/format.h>

namespace UI::Screen {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Voskari::DependencyInjection::Extensions::GetService;

namespace {

// GetFormattedText searches for this exact, case-sensitive text in the localized description, so
// translations must keep it unchanged.
constexpr std::string_view VALUE_MARK = "{value}";

// Gives the stat part of the analytics name, so an attack card is reported as "attackStat".
// Renaming a string here changes what is reported. The switch has no default, which lets the
// compiler warn when a new enumerator is not listed. Such a value would fall through to "None".
std::string_view StatTypeName(Common::Enums::EStatType type)
{
    switch (type) {
    case Common::Enums::EStatType::attack: return "attack";
    case Common::Enums::EStatType::health: return "health";
    case Common::Enums::EStatType::coin: return "coin";
    case Common::Enums::EStatType::None: break;
    }
    return "None";
}

} // namespace

void PerkItemUI::SetParts(const Parts& parts)
{
    _button = Engine::Ref<Engine::Button>(parts.button);
    _abilityImage = Engine::Ref<Engine::Image>(parts.abilityImage);
    _backgroundImage = Engine::Ref<Engine::Image>(parts.backgroundImage);
    _title = Engine::Ref<Engine::Label>(parts.title);
    _description = Engine::Ref<Engine::Label>(parts.description);
}

void PerkItemUI::Initialize(IServiceProvider* provider)
{
    // PerkScreen calls Initialize each time it deals cards. Without this guard each deal would add
    // another listener, and one tap would run Action several times.
    if (_isInitialized) {
        return;
    }
    // The flag is set whatever the provider is, so the first call must already carry the real one.
    // Later calls return before any service is resolved.
    _isInitialized = true;
    if (provider != nullptr) {
        _perkService = GetService<Services::Abstraction::IPerkService>(provider);
        _tileService = GetService<Services::Abstraction::ITileService>(provider);
        _analytics = GetService<IGameAnalyticService>(provider);
        _event = GetService<Voskari::EventDomain::Abstraction::IEvent>(provider);
        _audioEffect = GetService<System::Audio::IAudioEffect>(provider);
    }
    if (Engine::Button* button = _button.Get()) {
        button->OnClick().AddListener(Engine::Delegate<void()>(this, &PerkItemUI::Action));
    }
}

std::string PerkItemUI::GetFormattedText(const std::string& text, float value)
{
    std::string formatted = text;
    const std::string shown = fmt::format("{}", value);
    // The search resumes behind the inserted number, so inserted text is never scanned again and
    // the loop ends. With "+{value} HP" and 5, the mark is found at 1, its seven characters become
    // "5", and the next search starts at 2. Text without the mark comes back unchanged.
    for (std::size_t at = formatted.find(VALUE_MARK); at != std::string::npos;
         at = formatted.find(VALUE_MARK, at + shown.size())) {
        formatted.replace(at, VALUE_MARK.size(), shown);
    }
    return formatted;
}

PerkItemUI::CardStyle PerkItemUI::StyleFor(CardKind kind)
{
    // Each kind has a card of its own colour, every one dark enough for light text.
    const Engine::Color white = Engine::Color::White();
    const Engine::Color whiteSoft(0.92f, 0.94f, 1.0f, 1.0f);
    switch (kind) {
    case CardKind::Tile:
        return {"CardTile", white, whiteSoft};
    case CardKind::Stat:
        return {"CardStat", white, whiteSoft};
    case CardKind::Perk:
        return {"CardPerk", white, whiteSoft};
    case CardKind::None:
        break;
    }
    // Reached for None and for a value outside the enum. SetData starts from this look, so an
    // empty slot is drawn on the plain "Panel" background.
    return {"Panel", white, whiteSoft};
}

void PerkItemUI::SetData(const PerkCardSlot& slot, float value, std::function<void()> onComplete)
{
    // Stored before anything is drawn, because the data pointer below is taken from the member and
    // not from the parameter.
    _slot = slot;
    _value = value;
    _onComplete = std::move(onComplete);
    const Services::Data::CommonData* data = nullptr;
    CardStyle style = StyleFor(CardKind::None);
    // The first filled entry wins, in the order tile, stat, perk. Action and PerkScreen::ValueOf
    // test in the same order. All three must agree, or a card could show one entry with the value
    // or effect of another.
    if (_slot.tile) {
        data = &_slot.tile->data;
        style = StyleFor(CardKind::Tile);
    } else if (_slot.stat) {
        data = &_slot.stat->data;
        style = StyleFor(CardKind::Stat);
    } else if (_slot.perk) {
        data = &_slot.perk->data;
        style = StyleFor(CardKind::Perk);
    }
    if (Engine::Image* image = _abilityImage.Get()) {
        // An empty slot gets the "Blank" sprite, so the picture of the card's previous entry does
        // not remain.
        image->SetSprite(data != nullptr ? std::string_view(data->Sprite) : std::string_view("Blank"));
    }
    if (Engine::Image* image = _backgroundImage.Get()) {
        image->SetSprite(style.background);
    }
    // The card texts are text keys of the language files.
    if (data != nullptr) {
        Systems::Localization::LocalizeText::Show(_title.Get(), data->Title);
    } else {
        Systems::Localization::LocalizeText::ShowPlain(_title.Get(), std::string());
    }
    if (Engine::Label* label = _title.Get()) {
        label->SetColor(style.title);
    }
    if (Engine::Label* label = _description.Get()) {
        label->SetColor(style.description);
    }
    // The description is translated first and the number put in afterwards, because the mark is
    // part of the translated text. The result is therefore shown as plain text and not as a key.
    Systems::Localization::LocalizeText::ShowPlain(
        _description.Get(),
        data != nullptr
            ? GetFormattedText(Systems::Localization::LocalizeText::Text(data->Description), value)
            : std::string());
}

// Clears only the stored choice. The sprites and texts stay as they were until the next SetData,
// which is why PerkScreen hides the card before calling this.
void PerkItemUI::ResetData()
{
    _slot = PerkCardSlot{};
    _value = 0.0f;
    _onComplete = nullptr;
}

void PerkItemUI::ShowPlacedTile(Managements::Gameplay::TileBase& tile)
{
    Engine::Transform& transform = tile.GetTransform();
    // The burst is spawned without a parent at the tile's position, so the tile's scaling from 0
    // does not affect it. If none can be spawned, the tile still scales in and the sound still
    // plays.
    if (Engine::SceneObject* particle = Engine::InstancePool::Spawn(
            CHANGE_TILE_ACTION_PARTICLE, transform.Position(), Engine::Math::Identity(), nullptr)) {
        if (auto* effect = particle->GetComponent<Engine::ParticleEffect>()) {
            effect->Play();
        }
        Engine::InstancePool::Despawn(*particle, PARTICLE_LIFETIME, true);
    }
    // Running tweens are ended before the scale is set, otherwise an older one could go on writing
    // its own scale over the new animation.
    Engine::Tweens::Kill(transform);
    transform.SetLocalScale(Engine::Vector3(0.0f));
    Engine::Tweens::Scale(transform, 1.0f, TILE_SCALE_DURATION).SetEase(Engine::Ease::OutBack);
    _audioEffect->PlaySound({System::Audio::EGameplayAudio::OnChangeTileAction});
}

void PerkItemUI::Action()
{
    std::string first;
    std::string second = "default";
    if (_slot.tile) {
        const Managements::Gameplay::ETileType type = _slot.tile->TileType;
        if (_tileService != nullptr) {
            if (Managements::Gameplay::ITileCreator* creator = _tileService->TileCreator()) {
                // A null result means no tile was placed. The effect is then skipped, but the
                // completion and the analytics event still follow.
                if (Managements::Gameplay::TileBase* tile =
                        creator->SetAnActionTile(Managements::Gameplay::TilesData(_value, type))) {
                    ShowPlacedTile(*tile);
                }
            }
        }
        first = "ChooseEnhancement";
        second = fmt::format("{0}Tile", Managements::Gameplay::TileExtension::MemberName(type));
    } else if (_slot.stat) {
        const Common::Enums::EStatType type = _slot.stat->StatType;
        EventExtension::BroadcastEvent<EEventType::OnChooseStatPerk>(*_event, type,
                                                                     Common::Numeric::TruncateToInt(_value));
        first = "ChooseEnhancement";
        second = fmt::format("{0}Stat", StatTypeName(type));
    } else if (_slot.perk) {
        const Common::Enums::EPerkType type = _slot.perk->PerkType;
        EventExtension::BroadcastEvent<EEventType::OnPerkAbilityChoosed>(*_event, type);
        // The perk is applied before the completion runs. PerkScreen's completion broadcasts
        // OnPerkChosen, on which PerkVisualIndicator reads the perk service, so applying it later
        // would leave the icons one choice behind.
        if (_perkService != nullptr) {
            _perkService->ApplyPerk(type);
        }
        first = "ChoosePerk";
        second = std::string(Services::Core::PerkService::PerkTypeName(type));
    }
    // The completion may close the screen; the names are kept in locals for the event after it.
    const std::function<void()> onComplete = _onComplete;
    // The function and the service handle are copied as well. The completion may lead to SetData
    // or ResetData on this card, and replacing _onComplete while it is being called would destroy
    // the running function.
    const Voskari::DependencyInjection::OptionalService<IGameAnalyticService> analytics = _analytics;
    if (onComplete) {
        onComplete();
    }
    analytics->CustomEvent(first, second);
}

} // namespace UI::Screen
