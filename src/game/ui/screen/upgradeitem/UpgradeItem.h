// UpgradeItem: one tile item of the item upgrade screen: its picture and name, stars, a usage bar and an
// upgrade button paid in crystals.
//   Initialize  resolves the tile and currency services and wires the upgrade button.
//   SetData     keeps the board-sheet row; its `type` text is the tile kind. The tile service gives the
//               stars, the picture (the image is switched off while there is none) and the next usage
//               target. The item can be upgraded with at most
//               MAX_UPGRADABLE_STARS stars and a next target of 0 or less. The first stars (+1 when it can
//               be upgraded) star backgrounds and the first stars lit stars show. Above
//               MAX_UPGRADABLE_STARS stars: the button reads "MAX" and takes no taps, the bar is hidden;
//               otherwise the bar is filled 1 / target (full for a target of 0 or less, which leaves
//               nothing to count) and reads "1/<target>", and the button reads "UPGRADE".
//   Upgrade button  only an item that can be upgraded: with the tile service's cost in crystals on hand,
//               the tile service is asked to upgrade the item, and only an upgrade it applies takes the
//               crystals; then the item is filled again. A refused upgrade costs nothing.
// A missing part is skipped.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/managements/gameplay/board/ETileType.h"
#include "morvessa/stageboardinitializer/generated/StageboardinitializerRow.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Services::Abstraction {
class ITileService;
namespace Economy {
class ICurrencyService;
} // namespace Economy
} // namespace Services::Abstraction

namespace UI::Screen::Upgrade {

class UpgradeItem final : public Engine::Component
{
public:
    static constexpr int MAX_UPGRADABLE_STARS = 4;
    static constexpr std::string_view MAX_TEXT = "MAX";
    static constexpr std::string_view UPGRADE_TEXT = "UPGRADE";

    struct Parts
    {
        Engine::Image* itemImage = nullptr;
        Engine::Label* itemName = nullptr;
        std::vector<Engine::SceneObject*> starsBg;
        std::vector<Engine::SceneObject*> starsOn;
        Engine::Image* usedProgressFillImage = nullptr;
        Engine::Label* usedProgressText = nullptr;
        // Hidden for an item at its top; the fill image's object when not given.
        Engine::SceneObject* usedProgressBar = nullptr;
        Engine::Button* upgradeButton = nullptr;
        Engine::Label* upgradeText = nullptr;
    };

    // Scene set-up.
    void SetParts(const Parts& parts);

    void Initialize(Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider);
    void SetData(const Tabulor::Generated::StageboardinitializerRow& itemsRow);
    void UpdateData();
    void OnUpgradeClicked();

    bool CanUpgrade() const { return _canUpgrade; }
    Managements::Gameplay::ETileType Subtype() const { return _subtype; }
    Engine::Label* ItemName() const { return _itemName.Get(); }
    Engine::Image* UsedProgressFillImage() const { return _usedProgressFillImage.Get(); }
    Engine::Label* UsedProgressText() const { return _usedProgressText.Get(); }
    Engine::SceneObject* UsedProgressBar() const { return _usedProgressBar.Get(); }
    Engine::Button* UpgradeButton() const { return _upgradeButton.Get(); }
    Engine::Label* UpgradeText() const { return _upgradeText.Get(); }
    // How many star backgrounds and lit stars show.
    int ShownStarBackgrounds() const { return CountActive(_starsBg); }
    int ShownStars() const { return CountActive(_starsOn); }

private:
    static int CountActive(const std::vector<Engine::Ref<Engine::SceneObject>>& objects);
    static void ShowFirst(const std::vector<Engine::Ref<Engine::SceneObject>>& objects, int count);

    Engine::Ref<Engine::Image> _itemImage;
    Engine::Ref<Engine::Label> _itemName;
    std::vector<Engine::Ref<Engine::SceneObject>> _starsBg;
    std::vector<Engine::Ref<Engine::SceneObject>> _starsOn;
    Engine::Ref<Engine::Image> _usedProgressFillImage;
    Engine::Ref<Engine::Label> _usedProgressText;
    Engine::Ref<Engine::SceneObject> _usedProgressBar;
    Engine::Ref<Engine::Button> _upgradeButton;
    Engine::Ref<Engine::Label> _upgradeText;

    std::optional<Tabulor::Generated::StageboardinitializerRow> _itemsRow;
    Managements::Gameplay::ETileType _subtype = Managements::Gameplay::ETileType::Blank;
    int _nextTargetCount = 0;
    bool _canUpgrade = false;
    bool _initialized = false;
    Services::Abstraction::ITileService* _tileService = nullptr;
    Services::Abstraction::Economy::ICurrencyService* _currencyService = nullptr;
};

} // namespace UI::Screen::Upgrade
