/*
 * Builds the upgrade page as a tree of widgets and hands pointers to the changing ones to the
 * components that drive them. AddUpgradeHeroPage goes from the totals through the preview and the
 * item entries to the popup, collecting the pointers in a Parts value that it passes to
 * UpgradeHeroScreen::Configure at the end. Popup does the same on a smaller scale for
 * UpgradeItemPopup. The preview rig stands apart from the page's tree, and a render texture shared
 * by its camera and the page's raw image joins the two.
 */
#include "game/templates/UpgradeTemplates.h"

#include "engine/camera/Camera.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/systems/localization/LocalizeText.h"
#include "game/templates/HeroTemplates.h"
#include "game/templates/WidgetLayout.h"
#include "game/ui/screen/upgrade/UpgradeHeroScreen.h"

#include <string>
#include <utility>

namespace Templates {

namespace {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;
using UI::Screen::Upgrade::UpgradeButtonEntry;
using UI::Screen::Upgrade::UpgradeHeroScreen;
using UI::Screen::Upgrade::UpgradeItemPopup;

// Where the preview stands: far above the board, behind every battle camera that looks down on it.
constexpr Vector3 PREVIEW_POSITION{0.0f, 5000.0f, 0.0f};
constexpr Color PREVIEW_BACKGROUND{0.16f, 0.19f, 0.29f, 1.0f};
// Below the menu's top bar (coin counter and settings), which lies over the top of the page.
constexpr float TOTALS_FROM_TOP = 230.0f;
constexpr Color TEXT_DARK{0.13f, 0.14f, 0.2f, 1.0f};
constexpr Color TEXT_GREEN{0.45f, 0.92f, 0.5f, 1.0f};

// The items the page offers, in display order; their ids are the catalogue's.
struct ItemSlot
{
    // The spelling, case included, goes unchanged into the entry's ItemID and its button's name:
    // "weapon" gives "UpgradeItem_weapon".
    const char* id;
    const char* title;
};
// The titles are text keys.
constexpr ItemSlot ITEMS[] = {{"weapon", "upgrade.bow"}, {"Armor", "upgrade.armor"}};

// Anchor points as fractions of the parent, with y growing upwards. An offset from TOP is
// therefore negative to move down into the page, and one from BOTTOM is positive to move up.
const Vector2 CENTER(0.5f, 0.5f);
const Vector2 TOP(0.5f, 1.0f);
const Vector2 BOTTOM(0.5f, 0.0f);

using Layout::Place;

using Layout::Stretch;

using Layout::Child;

using Layout::Picture;
using Layout::PictureButton;
using Layout::Text;

// A total: a dark plate with the stat's picture and its number.
Engine::Label& Total(Engine::SceneObject& page, std::string name, std::string_view sprite, float x,
                     Engine::SceneObject*& widget)
{
    // The picture's owner is the plate object, so the icon and the number made below become its
    // children and are shown, hidden and moved with it.
    Engine::SceneObject& plate =
        Picture(page, name, "UpgradeStatPlate", TOP, Vector2(x, -TOTALS_FROM_TOP), Vector2(400.0f, 130.0f)).Owner();
    Picture(plate, "Icon", sprite, CENTER, Vector2(-120.0f, 0.0f), Vector2(100.0f, 100.0f));
    // The caller gets two handles: the plate through this out parameter, to switch the whole total
    // on or off, and the number's label as the result, to change its text.
    widget = &plate;
    return Text(plate, "Value", "0", CENTER, Vector2(50.0f, 0.0f), Vector2(240.0f, 110.0f), 68.0f);
}

// Builds one item button with its decorations as children and returns the handles the screen needs
// to update them. The lock, the unlock text and the badge start hidden, so until the screen says
// otherwise an entry looks like an unlocked item with no upgrade on offer.
UpgradeButtonEntry Entry(Engine::SceneObject& page, const ItemSlot& slot, float x)
{
    UpgradeButtonEntry entry;
    entry.ItemID = slot.id;
    Engine::Button& button =
        PictureButton(page, std::string(UpgradeTemplates::ENTRY_BUTTON_PREFIX) + slot.id, "UpgradeItemFrame",
                      BOTTOM, Vector2(x, 300.0f), Vector2(400.0f, 440.0f));
    Engine::SceneObject& frame = button.Owner();
    Systems::Localization::LocalizeText::Localized(
        Text(frame, "Title", "", CENTER, Vector2(0.0f, 170.0f), Vector2(360.0f, 70.0f), 50.0f, TEXT_DARK),
        slot.title);
    Engine::Image& icon = Picture(frame, "Icon", "", CENTER, Vector2(0.0f, 20.0f), Vector2(220.0f, 220.0f));
    // The level label and the unlock label below are centred on the same spot, (0, -160), so only
    // one of them should be active at a time. The lock likewise sits on the icon's position, (0,
    // 20), and covers its middle.
    Engine::Label& level =
        Text(frame, "Level", "Level 1", CENTER, Vector2(0.0f, -160.0f), Vector2(360.0f, 80.0f), 54.0f, TEXT_DARK);
    Engine::SceneObject& lock =
        Picture(frame, "Lock", "UpgradeLock", CENTER, Vector2(0.0f, 20.0f), Vector2(150.0f, 150.0f)).Owner();
    lock.SetActive(false);
    Engine::Label& unlock = Text(frame, "UnlockLevel", "", CENTER, Vector2(0.0f, -160.0f), Vector2(380.0f, 80.0f),
                                 44.0f, Color{0.75f, 0.2f, 0.16f, 1.0f});
    // A label is hidden through its owner object; the reference stored in the entry is to the
    // label, so the screen has to go through the owner as well to show it.
    unlock.Owner().SetActive(false);
    Engine::SceneObject& badge =
        Picture(frame, "Badge", "UpgradeBadge", CENTER, Vector2(160.0f, 180.0f), Vector2(90.0f, 90.0f)).Owner();
    badge.SetActive(false);

    entry.Button = Engine::Ref<Engine::Button>(&button);
    entry.IconImage = Engine::Ref<Engine::Image>(&icon);
    entry.LevelText = Engine::Ref<Engine::Label>(&level);
    entry.LockIcon = Engine::Ref<Engine::SceneObject>(&lock);
    entry.UpgradeIcon = Engine::Ref<Engine::SceneObject>(&badge);
    entry.UnlockLevelText = Engine::Ref<Engine::Label>(&unlock);
    return entry;
}

// Builds the popup's widgets under a root that covers the page, then configures the component with
// them. The root is left active here; its address goes into the parts as popupRoot, which lets the
// component switch the whole popup at once.
UpgradeItemPopup& Popup(Engine::SceneObject& page)
{
    Engine::SceneObject& root = Child(page, "UpgradeItemPopup");
    Stretch(root);
    auto& dim = root.AddComponent<Engine::Image>();
    dim.SetColor(Color{0.0f, 0.0f, 0.0f, 0.65f});
    // The dimmer takes the taps that would otherwise reach the item buttons behind the popup.
    dim.SetRaycastTarget(true);

    Engine::SceneObject& panel =
        Picture(root, "Panel", "Panel", CENTER, Vector2(0.0f, 40.0f), Vector2(900.0f, 1080.0f)).Owner();
    // Picture does not turn taps on, so the panel asks for them itself. A tap on its empty area
    // then ends at the panel and does not fall through to the dimmer.
    panel.GetComponent<Engine::Image>()->SetRaycastTarget(true);
    UpgradeItemPopup::Parts parts;
    parts.popupRoot = &root;
    parts.popupCloseButton =
        &PictureButton(panel, std::string(UpgradeTemplates::POPUP_CLOSE_BUTTON), "CloseButton", CENTER,
                       Vector2(380.0f, 470.0f), Vector2(120.0f, 120.0f));
    Engine::Image& icon = Picture(panel, "Icon", "", CENTER, Vector2(0.0f, 280.0f), Vector2(240.0f, 240.0f));
    parts.iconImage = &icon;
    // The same widget is passed twice: as an image whose sprite can be changed and as an object
    // that can be switched on and off.
    parts.iconObject = &icon.Owner();
    parts.itemNameText = &Text(panel, "Name", "", CENTER, Vector2(0.0f, 110.0f), Vector2(820.0f, 90.0f), 66.0f);
    parts.levelText = &Text(panel, "Level", "", CENTER, Vector2(0.0f, 30.0f), Vector2(600.0f, 70.0f), 50.0f);
    Engine::Label& description = Text(panel, "Description", "", CENTER, Vector2(0.0f, -70.0f),
                                      Vector2(800.0f, 120.0f), 40.0f, Color{0.8f, 0.82f, 0.9f, 1.0f});
    // Wrapping lets a long description break into lines within its 800-wide box.
    description.SetWordWrap(true);
    parts.descriptionText = &description;
    parts.statTypeText = &Text(panel, "StatType", "HP:", CENTER, Vector2(-240.0f, -190.0f),
                               Vector2(240.0f, 90.0f), 56.0f);
    parts.currentStatValueText = &Text(panel, "CurrentValue", "0", CENTER, Vector2(-50.0f, -190.0f),
                                       Vector2(160.0f, 90.0f), 60.0f);
    parts.arrowObject =
        &Picture(panel, "Arrow", "UpgradeArrow", CENTER, Vector2(80.0f, -190.0f), Vector2(90.0f, 70.0f)).Owner();
    parts.nextStatValueText = &Text(panel, "NextValue", "0", CENTER, Vector2(220.0f, -190.0f),
                                    Vector2(180.0f, 90.0f), 60.0f, TEXT_GREEN);
    Engine::Button& action = PictureButton(panel, std::string(UpgradeTemplates::ACTION_BUTTON), "ButtonGreen",
                                           CENTER, Vector2(0.0f, -380.0f), Vector2(540.0f, 160.0f));
    parts.upgradeActionButton = &action;
    // The coin and the price below are children of the button, so switching this object off hides
    // all three together.
    parts.upgradeObject = &action.Owner();
    parts.coinObject =
        &Picture(action.Owner(), "Coin", "Coin", CENTER, Vector2(-150.0f, 0.0f), Vector2(90.0f, 90.0f)).Owner();
    parts.priceText = &Text(action.Owner(), "Price", "0", CENTER, Vector2(40.0f, 0.0f), Vector2(260.0f, 110.0f),
                            64.0f);

    // The component sits on the page, not on the popup root, so switching the root off to close
    // the popup leaves the component itself active.
    auto& popup = page.AddComponent<UpgradeItemPopup>();
    popup.Configure(parts);
    return popup;
}

// The preview rig: a spawn point on the preview layer and a camera that draws that layer alone into the
// texture the page shows.
Engine::SceneObject& PreviewRig(Engine::SceneObject& page, Engine::RawImage& image, Engine::SceneObject*& spawnPoint)
{
    // A negative result means that no layer has this name yet. The name is registered only then,
    // so building another page leaves the layer table alone.
    if (Engine::LayerMask::NameToLayer(UpgradeTemplates::PREVIEW_LAYER_NAME) < 0) {
        Engine::LayerMask::SetLayerName(UpgradeTemplates::PREVIEW_LAYER,
                                        std::string(UpgradeTemplates::PREVIEW_LAYER_NAME));
    }
    // Created through the world and not as a child of the page, so the rig keeps clear of the
    // canvas layout. Hiding the page does not hide the rig; it has to be switched separately.
    Engine::SceneObject& rig = page.GetWorld().CreateObject(std::string(UpgradeTemplates::PREVIEW_RIG));
    rig.SetLayer(UpgradeTemplates::PREVIEW_LAYER);
    // The rig must be in place before the camera is aimed: the camera's position is local to the
    // rig, but LookAt is given a world point.
    rig.GetTransform().SetPosition(PREVIEW_POSITION);
    // Shown by the screen while the page is.
    rig.SetActive(false);

    Engine::SceneObject& spawn = Child(rig, "HeroSpawnPoint");
    spawn.SetLayer(UpgradeTemplates::PREVIEW_LAYER);
    // Turned a little off the camera, so that the bow at his side shows.
    spawn.GetTransform().SetLocalEulerAngles(Vector3(0.0f, 150.0f, 0.0f));
    spawnPoint = &spawn;

    Engine::SceneObject& eye = Child(rig, "HeroPreviewCamera");
    eye.SetLayer(UpgradeTemplates::PREVIEW_LAYER);
    // This puts the camera at (0, 5001.5, -4.6) in the world, looking slightly down at (0, 5000.8,
    // 0). A yaw of 180 would turn the spawn point's +z side straight at it; 150 stops 30 degrees
    // short.
    eye.GetTransform().SetLocalPosition(Vector3(0.0f, 1.5f, -4.6f));
    eye.GetTransform().LookAt(PREVIEW_POSITION + Vector3(0.0f, 0.8f, 0.0f));
    auto& camera = eye.AddComponent<Engine::Camera>();
    camera.SetFieldOfView(38.0f);
    // The mask holds this one layer, so a model placed at the spawn point appears in the picture
    // only if its objects are on the preview layer too.
    camera.SetCullingMask(Engine::LayerMask::Of(UpgradeTemplates::PREVIEW_LAYER));
    camera.SetClear(Engine::ClearMode::SolidColor);
    camera.SetBackgroundColor(PREVIEW_BACKGROUND);
    // Width and height are equal to match the square 620 x 620 image that shows the texture, so
    // the hero is not distorted.
    auto texture = Engine::RenderTexture::Make(UpgradeTemplates::PREVIEW_TEXTURE_SIZE,
                                               UpgradeTemplates::PREVIEW_TEXTURE_SIZE, 24);
    texture->SetName("HeroPreviewTexture");
    texture->Create();
    camera.SetTargetTexture(texture);
    // The camera has received its copy of the handle by now; the move gives up the local one, so
    // this has to stay the last use of it.
    image.SetTexture(std::move(texture));
    return rig;
}

} // namespace

Engine::SceneObject& UpgradeTemplates::AddUpgradeHeroPage(Engine::SceneObject& parent)
{
    Engine::SceneObject& page = Child(parent, std::string(PAGE_NAME));
    Stretch(page);
    // Switched off before anything is added, so the screen component is attached to an inactive
    // page and has been configured by the time the page is first shown.
    page.SetActive(false);

    UpgradeHeroScreen::Parts parts;
    parts.totalHpText = &Total(page, "Health", "Health", -220.0f, parts.healthObject);
    parts.totalAttackText = &Total(page, "Attack", "Attack", 220.0f, parts.attackObject);

    Engine::SceneObject& frame =
        Picture(page, "HeroPreviewFrame", "UpgradePreviewFrame", CENTER, Vector2(0.0f, 40.0f), Vector2(660.0f, 660.0f))
            .Owner();
    Engine::SceneObject& imageObject = Child(frame, "HeroPreviewImage");
    auto& image = imageObject.AddComponent<Engine::RawImage>();
    // The 620 square inside the 660 frame leaves a border of 20 on each side.
    Place(imageObject, CENTER, Vector2(0.0f), Vector2(620.0f, 620.0f));
    parts.heroRenderImage = &image;
    // PreviewRig also fills in heroSpawnPoint and gives the image its texture, so the raw image
    // must exist first.
    parts.previewRig = &PreviewRig(page, image, parts.heroSpawnPoint);
    // Only the template's name is passed on; no hero is created while the page is built.
    parts.heroModelTemplate = std::string(HeroTemplates::HERO);

    float x = -220.0f;
    for (const ItemSlot& slot : ITEMS) {
        parts.upgradeEntries.push_back(Entry(page, slot, x));
        // Entries are 400 wide and 440 apart, which leaves a gap of 40: the two items land at -220
        // and 220. A third would be centred at 660, beyond the half width of 540 on the 1080
        // reference, so a longer list needs a new layout.
        x += 440.0f;
    }
    // Built after the totals, the preview and the entries, because it has to lie over them.
    parts.upgradeItemPopup = &Popup(page);
    page.AddComponent<UpgradeHeroScreen>().Configure(std::move(parts));
    return page;
}

// Looks on the given object itself, so pass the page that AddUpgradeHeroPage returned and not its
// parent.
UI::Screen::Upgrade::UpgradeHeroScreen* UpgradeTemplates::Screen(Engine::SceneObject& page)
{
    return page.GetComponent<UpgradeHeroScreen>();
}

} // namespace Templates
