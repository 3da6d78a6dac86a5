/*
 * Builds a titled list of items by instantiating a template once per row, and later refreshes
 * those items in place. SetParts and Initialize have to run before SetData, which uses the
 * template name, the parent and the provider they store. The created items are held through
 * references that are checked on each use, so an item destroyed elsewhere drops out of Items and
 * UpdateData.
 */
#include "game/ui/screen/upgradeitem/UpgradeItemGroup.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "game/services/abstraction/ITileService.h"
#include "game/ui/screen/upgradeitem/UpgradeItem.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

namespace UI::Screen::Upgrade {

using Voskari::DependencyInjection::Extensions::GetService;

void UpgradeItemGroup::SetParts(const Parts& parts)
{
    _titleText = Engine::Ref<Engine::Label>(parts.titleText);
    _itemTemplate = parts.itemTemplate;
    _itemsParent = Engine::Ref<Engine::SceneObject>(parts.itemsParent);
}

void UpgradeItemGroup::Initialize(
    Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider)
{
    _serviceProvider = serviceProvider;
    _tileService = serviceProvider != nullptr
                       ? GetService<Services::Abstraction::ITileService>(serviceProvider)
                       : nullptr;
}

void UpgradeItemGroup::SetData(const std::string& title,
                               const std::vector<Tabulor::Generated::StageboardinitializerRow>& itemsData)
{
    if (Engine::Label* label = _titleText.Get()) {
        label->SetText(title);
    }
    Engine::SceneObject* parent = _itemsParent.Get();
    // An empty row list may pass without a parent, because the loop that dereferences it then
    // never runs.
    if (parent == nullptr && !itemsData.empty()) {
        Engine::Log::ErrorF("The item group {0} has no parent for its items; they are not shown", title);
        return;
    }
    bool missingTemplate = false;
    for (const auto& row : itemsData) {
        Engine::SceneObject* object =
            GetWorld().Templates().Instantiate(_itemTemplate, &parent->GetTransform());
        UpgradeItem* item = object != nullptr ? object->GetComponent<UpgradeItem>() : nullptr;
        // An instance without the component is destroyed, or it would stay under the parent as an
        // entry nobody fills. The flag delays the log until after the loop, so ten failing rows
        // give one message.
        if (item == nullptr) {
            if (object != nullptr) {
                GetWorld().Destroy(*object);
            }
            missingTemplate = true;
            continue;
        }
        // Initialize comes first because SetData takes the stars, sprite and target from the tile
        // service resolved there.
        item->Initialize(_serviceProvider);
        item->SetData(row);
        _upgradeItems.emplace_back(item);
    }
    if (missingTemplate) {
        Engine::Log::ErrorF(
            "The item template \"{0}\" is missing or carries no UpgradeItem; the items of {1} "
            "are not shown",
            _itemTemplate, title);
    }
}

void UpgradeItemGroup::UpdateData()
{
    for (UpgradeItem* item : Items()) {
        item->UpdateData();
    }
}

// Returns a fresh list of plain pointers, skipping items that no longer exist; the pointers are
// meant for immediate use, not for keeping.
std::vector<UpgradeItem*> UpgradeItemGroup::Items() const
{
    std::vector<UpgradeItem*> items;
    for (const auto& item : _upgradeItems) {
        if (UpgradeItem* alive = item.Get()) {
            items.push_back(alive);
        }
    }
    return items;
}

} // namespace UI::Screen::Upgrade
