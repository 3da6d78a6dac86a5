// UpgradeHeroScreen: the main menu's upgrade tab page: the hero's total health and attack, a preview of the
// hero under the spawn point, one button per upgradeable item (icon, level, lock, unlock text, affordable
// badge) and the item popup. It lives in the menu's scene; the tab controller initialises it and shows it
// whenever the tab is selected. It never assumes the screen stack holds it.
//
//  - OnShow builds the preview once (kept until the close button), refreshes the page and announces
//    OnUpgradeScreenOpened.
//  - The refresh (UpdateMainScreenUI) recomputes the hero's stats through the hero service and shows its
//    maximum health and attack; each entry reads "Level {c+1}"; an entry whose current level's MinStage is
//    above the passed stages is locked (dead button, lock, "Unlock Stage. {MinStage}"); an unlocked entry
//    whose next level's MinStage is above them opens but shows "Unlock Stage. {that MinStage}" in place of
//    its level; the badge shows on an unlocked entry whose next level is affordable and reached.
//  - A tap opens the popup unless the item is locked. The popup refreshes the page only when it closes after
//    a purchase; then the stats are recomputed and the widget of the item's kind pulses.
//  - The close button destroys the preview and asks the screen stack (when there is one) to close the screen
//    by name.
// The preview: the hero template under the spawn point, on its layer, its Hero initialised in the preview
// role (it wears the gear of the levels bought and registers with no service and answers no event: the menu
// stays alive, hidden, under the battle). After a purchase, when the popup closes, it puts its gear on again
// with the upgrade particle at the bought item. A failure to set it up is a warning; the page stays usable.
// A preview camera draws that layer into a render texture shown by the raw image. The preview's rig is active only
// while the page is: a hidden page leaves no camera or hero in the scene's active objects. Services are
// borrowed from the screens' shared provider; every subscription and tween ends with this object.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "game/Fwd.h"
#include "game/ui/screen/upgrade/UpgradeButtonEntry.h"
#include "game/ui/screen/upgrade/UpgradeItemPopup.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/ui_system/core/BaseScreenItem.h"

#include <string>
#include <string_view>
#include <vector>

namespace Managements::Gameplay {
class Hero;
} // namespace Managements::Gameplay

namespace UI::Screen::Upgrade {

class UpgradeHeroScreen final : public Voskari::UIDomain::Core::BaseScreenItem
{
public:
    static constexpr std::string_view SCREEN_NAME = "UpgradeHeroScreen";
    static constexpr std::string_view ARROW_ITEM_ID = "weapon";
    static constexpr float STAT_PULSE_DELAY = 0.1f;
    static constexpr float STAT_PULSE_UP_SECONDS = 0.2f;
    static constexpr float STAT_PULSE_DOWN_SECONDS = 0.1f;
    static constexpr float STAT_PULSE_SCALE = 1.35f;

    struct Parts
    {
        Engine::Button* closeButton = nullptr;
        std::vector<UpgradeButtonEntry> upgradeEntries;
        Engine::RawImage* heroRenderImage = nullptr;
        // Template name of the preview model; empty: no preview.
        std::string heroModelTemplate;
        Engine::SceneObject* heroSpawnPoint = nullptr;
        // The preview's own root object (spawn point and camera) outside the canvas; destroyed with the
        // screen. Null when the spawn point lives inside the page.
        Engine::SceneObject* previewRig = nullptr;
        Engine::SceneObject* attackObject = nullptr;
        Engine::SceneObject* healthObject = nullptr;
        Engine::Label* totalHpText = nullptr;
        Engine::Label* totalAttackText = nullptr;
        UpgradeItemPopup* upgradeItemPopup = nullptr;
    };

    std::string ScreenName() const override { return std::string(SCREEN_NAME); }

    // Scene set-up.
    void Configure(Parts parts);

    void OnInitialized() override;
    void OnShow(Action onClose, bool showAnimation) override;

    // The "weapon" entry's button (null without one).
    Engine::Transform* GetArrowButton() const;
    // The popup's upgrade button (null without the popup).
    Engine::Transform* GetUpgradeButtonTransform() const;

    void UpdateMainScreenUI();
    void OnItemClicked(const std::string& itemID);

    // Read by tests and scripts.
    const std::vector<UpgradeButtonEntry>& Entries() const { return _upgradeEntries; }
    UpgradeItemPopup* Popup() const { return _upgradeItemPopup.Get(); }
    Engine::SceneObject* CurrentHeroInstance() const { return _currentHeroInstance.Get(); }
    Engine::Label* TotalHpText() const { return _totalHpText.Get(); }
    Engine::Label* TotalAttackText() const { return _totalAttackText.Get(); }
    Engine::Button* CloseButton() const { return _closeButton.Get(); }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetupHeroPreview();
    // The preview model's Hero, or null.
    Managements::Gameplay::Hero* PreviewHero() const;
    void OnUpgradeCompleted();
    void OnCloseClicked();
    void PulseStat(Engine::SceneObject* widget, Engine::Label* label);

    Engine::Ref<Engine::Button> _closeButton;
    std::vector<UpgradeButtonEntry> _upgradeEntries;
    Engine::Ref<Engine::RawImage> _heroRenderImage;
    std::string _heroModelTemplate;
    Engine::Ref<Engine::SceneObject> _heroSpawnPoint;
    Engine::Ref<Engine::SceneObject> _previewRig;
    Engine::Ref<Engine::SceneObject> _attackObject;
    Engine::Ref<Engine::SceneObject> _healthObject;
    Engine::Ref<Engine::Label> _totalHpText;
    Engine::Ref<Engine::Label> _totalAttackText;
    Engine::Ref<UpgradeItemPopup> _upgradeItemPopup;

    Services::Abstraction::IHeroUpgradeService* _heroUpgradeService = nullptr;
    Services::Abstraction::IHeroService* _heroService = nullptr;
    Services::Abstraction::IWaveService* _waveService = nullptr;
    Services::Abstraction::Economy::ICurrencyService* _currencyService = nullptr;
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
    Voskari::TaskDomain::Abstraction::ITaskRunner* _taskRunner = nullptr;
    Voskari::DependencyInjection::OptionalService<System::Audio::IAudioEffect> _audioEffect;
    Engine::Ref<Engine::SceneObject> _currentHeroInstance;
};

} // namespace UI::Screen::Upgrade
