/*
 * Fills one upgradeable tile entry from a board row and the tile service, and spends crystals when
 * its button is pressed. SetParts has to run before Initialize, which wires the button, and
 * Initialize before SetData, which reads the services it resolved. SetData stores the row and
 * works out _subtype and _canUpgrade; OnUpgradeClicked relies on both, then goes through
 * UpdateData back into SetData so that the display follows the new state.
 */
#include "game/ui/screen/upgradeitem/UpgradeItem.h"

#include "game/common/enums/ECurrencyType.h"
#include "game/managements/gameplay/board/TileExtension.h"
#include "game/services/abstraction/ICurrencyService.h"
#include "game/services/abstraction/ITileService.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

#include <fmt/format.h>
#include <string>

namespace UI::Screen::Upgrade {

using Common::Enums::ECurrencyType;
using Voskari::DependencyInjection::Extensions::GetService;

void UpgradeItem::SetParts(const Parts& parts)
{
    _itemImage = Engine::Ref<Engine::Image>(parts.itemImage);
    _itemName = Engine::Ref<Engine::Label>(parts.itemName);
    // Both star lists are emptied first, so calling this again replaces the stars instead of
    // adding to them.
    _starsBg.clear();
    for (Engine::SceneObject* star : parts.starsBg) {
        _starsBg.emplace_back(star);
    }
    _starsOn.clear();
    for (Engine::SceneObject* star : parts.starsOn) {
        _starsOn.emplace_back(star);
    }
    _usedProgressFillImage = Engine::Ref<Engine::Image>(parts.usedProgressFillImage);
    _usedProgressText = Engine::Ref<Engine::Label>(parts.usedProgressText);
    Engine::SceneObject* bar = parts.usedProgressBar;
    if (bar == nullptr && parts.usedProgressFillImage != nullptr) {
        bar = &parts.usedProgressFillImage->Owner();
    }
    _usedProgressBar = Engine::Ref<Engine::SceneObject>(bar);
    _upgradeButton = Engine::Ref<Engine::Button>(parts.upgradeButton);
    _upgradeText = Engine::Ref<Engine::Label>(parts.upgradeText);
}

// The services are resolved on each call with a provider, but the click listener is added only
// once, since a second one would run two upgrades per click. The flag is set even when there is no
// button, so a button given later gets no listener.
void UpgradeItem::Initialize(Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider)
{
    if (serviceProvider != nullptr) {
        _tileService = GetService<Services::Abstraction::ITileService>(serviceProvider);
        _currencyService = GetService<Services::Abstraction::Economy::ICurrencyService>(serviceProvider);
    }
    if (_initialized) {
        return;
    }
    _initialized = true;
    if (Engine::Button* button = _upgradeButton.Get()) {
        button->OnClick().AddListener(Engine::Delegate<void()>(this, &UpgradeItem::OnUpgradeClicked));
    }
}

void UpgradeItem::SetData(const Tabulor::Generated::StageboardinitializerRow& itemsRow)
{
    _itemsRow = itemsRow;
    _subtype = Managements::Gameplay::TileExtension::ToTileType(itemsRow.type);
    // Without a tile service, stars and target stay 0, which makes _canUpgrade true; the click
    // handler therefore checks the service itself.
    int stars = 0;
    _nextTargetCount = 0;
    if (_tileService != nullptr) {
        stars = _tileService->GetItemStarsCount(_subtype);
        _nextTargetCount = _tileService->GetNextUsedTarget(_subtype);
        if (Engine::Image* image = _itemImage.Get()) {
            const Engine::Sprite* sprite = _tileService->GetItemSprite(_subtype);
            image->SetSprite(sprite);
            image->SetEnabled(sprite != nullptr);
        }
    }
    if (Engine::Label* name = _itemName.Get()) {
        name->SetText(itemsRow.name);
    }
    // With 2 stars and a target of 0 the item can be upgraded and shows 3 backgrounds and 2 lit
    // stars. With 2 stars and a target of 5 it cannot, and shows 2 of each.
    _canUpgrade = stars <= MAX_UPGRADABLE_STARS && _nextTargetCount <= 0;
    ShowFirst(_starsBg, stars + (_canUpgrade ? 1 : 0));
    ShowFirst(_starsOn, stars);

    const bool atTop = stars > MAX_UPGRADABLE_STARS;
    if (Engine::Button* button = _upgradeButton.Get()) {
        button->SetInteractable(!atTop);
    }
    if (Engine::Label* text = _upgradeText.Get()) {
        text->SetText(std::string(atTop ? MAX_TEXT : UPGRADE_TEXT));
    }
    if (Engine::SceneObject* bar = _usedProgressBar.Get()) {
        bar->SetActive(!atTop);
    }
    // The bar is hidden by now, so its fill and text may keep their earlier values.
    if (atTop) {
        return;
    }
    // A target of 5 fills 0.2 of the bar. The check for a positive target also keeps the division
    // away from zero.
    if (Engine::Image* fill = _usedProgressFillImage.Get()) {
        fill->SetFillAmount(_nextTargetCount > 0 ? 1.0f / static_cast<float>(_nextTargetCount) : 1.0f);
    }
    if (Engine::Label* text = _usedProgressText.Get()) {
        text->SetText(fmt::format("{0}/{1}", 1, _nextTargetCount));
    }
}

void UpgradeItem::UpdateData()
{
    if (_itemsRow) {
        // The copy keeps SetData's reference argument from pointing into _itemsRow, which SetData
        // assigns to.
        const auto row = *_itemsRow;
        SetData(row);
    }
}

// The button stays interactable below the top even while a usage target is pending, so _canUpgrade
// is checked here and such a click does nothing.
void UpgradeItem::OnUpgradeClicked()
{
    if (!_canUpgrade || _tileService == nullptr || _currencyService == nullptr) {
        return;
    }
    const int cost = _tileService->GetItemUpgradeCost(_subtype);
    // A negative cost counts as a refusal and never reaches the currency service.
    if (cost < 0 || !_currencyService->HaveCurrency(ECurrencyType::Crystal, cost)) {
        return;
    }
    // The crystals go only with an upgrade that was made; on the main thread nothing can spend them
    // between the check and the removal.
    if (!_tileService->UpgradeItem(_subtype)) {
        return;
    }
    _currencyService->TryRemoveCurrency(ECurrencyType::Crystal, cost);
    UpdateData();
}

int UpgradeItem::CountActive(const std::vector<Engine::Ref<Engine::SceneObject>>& objects)
{
    int count = 0;
    for (const auto& object : objects) {
        if (const Engine::SceneObject* alive = object.Get(); alive != nullptr && alive->ActiveSelf()) {
            ++count;
        }
    }
    return count;
}

// Sets every living object on or off, so a lower count also hides stars shown earlier. With 5
// objects and a count of 3, indices 0 to 2 show and 3 and 4 hide. The index is cast to int so that
// a negative count hides all of them rather than turning into a huge unsigned number.
void UpgradeItem::ShowFirst(const std::vector<Engine::Ref<Engine::SceneObject>>& objects, int count)
{
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (Engine::SceneObject* object = objects[i].Get()) {
            object->SetActive(static_cast<int>(i) < count);
        }
    }
}

} // namespace UI::Screen::Upgrade
