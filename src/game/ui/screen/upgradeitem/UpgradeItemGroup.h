// UpgradeItemGroup: the items of one tile type on the item upgrade screen, under a title.
//   Initialize  keeps the provider and resolves the tile service.
//   SetData     sets the title and makes one UpgradeItem per row from the item template under the items'
//               parent, initialised and filled in row order.
//   UpdateData  fills every item again.
// The item template is named (a registered template whose root carries an UpgradeItem); without it, or
// without an items' parent, no item is made and the group logs it once.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "morvessa/stageboardinitializer/generated/StageboardinitializerRow.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"

#include <string>
#include <vector>

namespace Services::Abstraction {
class ITileService;
} // namespace Services::Abstraction

namespace UI::Screen::Upgrade {

class UpgradeItem;

class UpgradeItemGroup final : public Engine::Component
{
public:
    struct Parts
    {
        Engine::Label* titleText = nullptr;
        std::string itemTemplate;
        Engine::SceneObject* itemsParent = nullptr;
    };

    // Scene set-up.
    void SetParts(const Parts& parts);

    void Initialize(Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider);
    void SetData(const std::string& title,
                 const std::vector<Tabulor::Generated::StageboardinitializerRow>& itemsData);
    void UpdateData();

    Engine::Label* TitleText() const { return _titleText.Get(); }
    // The items that are still there, in row order.
    std::vector<UpgradeItem*> Items() const;

private:
    Engine::Ref<Engine::Label> _titleText;
    std::string _itemTemplate;
    Engine::Ref<Engine::SceneObject> _itemsParent;
    std::vector<Engine::Ref<UpgradeItem>> _upgradeItems;
    Voskari::DependencyInjection::Abstraction::IServiceProvider* _serviceProvider = nullptr;
    Services::Abstraction::ITileService* _tileService = nullptr;
};

} // namespace UI::Screen::Upgrade
