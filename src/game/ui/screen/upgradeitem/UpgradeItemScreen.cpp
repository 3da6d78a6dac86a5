/*
 * Sorts the tile service's rows into groups by type, creates one group object for each, and
 * refreshes them whenever the screen is shown. SetParts has to run before OnInitialized, which
 * reads the button, template name and root once. Data flows from the service through the local
 * group list into each UpgradeItemGroup, which creates its own items; after that OnShow only
 * refills what exists and creates nothing.
 */
#include "game/ui/screen/upgradeitem/UpgradeItemScreen.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "game/services/abstraction/ITileService.h"
#include "game/ui/screen/upgradeitem/UpgradeItemGroup.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace UI::Screen::Upgrade {

using BoardRow = Tabulor::Generated::StageboardinitializerRow;
using Voskari::DependencyInjection::Extensions::GetService;

void UpgradeItemScreen::SetParts(const Parts& parts)
{
    _closeButton = Engine::Ref<Engine::Button>(parts.closeButton);
    _groupTemplate = parts.groupTemplate;
    _root = Engine::Ref<Engine::SceneObject>(parts.root);
}

void UpgradeItemScreen::OnInitialized()
{
    BaseScreenItem::OnInitialized();
    if (Engine::Button* button = _closeButton.Get()) {
        button->OnClick().AddListener(Engine::Delegate<void()>(this, &UpgradeItemScreen::OnCloseClicked));
    }
    IServiceProvider* provider = ServiceProvider();
    _tileService = provider != nullptr ? GetService<Services::Abstraction::ITileService>(provider) : nullptr;
    // Without a provider or tile service the screen still has its close button wired, but no
    // groups.
    if (_tileService == nullptr) {
        return;
    }
    // A vector of pairs keeps the order in which types first appear, which a sorted map would
    // lose. Rows of types B, A, B become B with the first and third rows, then A with the second.
    std::vector<std::pair<std::string, std::vector<BoardRow>>> groups;
    for (const BoardRow& row : _tileService->GetAllTileItemsData()) {
        auto found = std::find_if(groups.begin(), groups.end(),
                                  [&row](const auto& group) { return group.first == row.type; });
        if (found == groups.end()) {
            groups.emplace_back(row.type, std::vector<BoardRow>{});
            // Adding to the vector can move its elements and invalidate the iterator, so it is
            // taken again from the new last group.
            found = std::prev(groups.end());
        }
        found->second.push_back(row);
    }
    Engine::SceneObject* root = _root.Get();
    if (root == nullptr) {
        Engine::Log::Error("The item upgrade screen has no root for its groups; it shows none");
        return;
    }
    for (const auto& [title, rows] : groups) {
        Engine::SceneObject* object =
            GetWorld().Templates().Instantiate(_groupTemplate, &root->GetTransform());
        UpgradeItemGroup* group = object != nullptr ? object->GetComponent<UpgradeItemGroup>() : nullptr;
        if (group == nullptr) {
            if (object != nullptr) {
                GetWorld().Destroy(*object);
            }
            Engine::Log::ErrorF(
                "The item group template \"{0}\" is missing or carries no UpgradeItemGroup; the "
                "item upgrade screen shows no groups",
                _groupTemplate);
            // Stops at the first failure, since every group uses the same template; this also
            // keeps the log to one message.
            return;
        }
        // The group hands this provider on to its items while SetData creates them, so it has to
        // be set before.
        group->Initialize(provider);
        group->SetData(title, rows);
        upgradeItemGroups.emplace_back(group);
    }
}

void UpgradeItemScreen::OnShow(Action onClose, bool showAnimation)
{
    BaseScreenItem::OnShow(std::move(onClose), showAnimation);
    // The items were filled when the groups were made, so they are read again here to pick up
    // stars or targets that changed since.
    for (UpgradeItemGroup* group : Groups()) {
        group->UpdateData();
    }
}

std::vector<UpgradeItemGroup*> UpgradeItemScreen::Groups() const
{
    std::vector<UpgradeItemGroup*> groups;
    for (const auto& group : upgradeItemGroups) {
        if (UpgradeItemGroup* alive = group.Get()) {
            groups.push_back(alive);
        }
    }
    return groups;
}

void UpgradeItemScreen::OnCloseClicked()
{
    // Without a screen stack the click does nothing.
    if (Voskari::UIDomain::Abstraction::IScreenStack* stack = ScreenHandler()) {
        stack->CloseScreen(std::string(SCREEN_NAME), true);
    }
}

} // namespace UI::Screen::Upgrade
