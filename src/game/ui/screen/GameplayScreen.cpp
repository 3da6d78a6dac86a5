/*
 * Keeps the top bar and the coin-flight effect as Refs and, on initialisation, hands both the
 * provider from the screen base; SetParts has to run first, because OnInitialized reads the parts
 * once.
 */
#include "game/ui/screen/GameplayScreen.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/ui/screen/topbar/HUD.h"
#include "game/ui/screen/topbar/HUDRewardEffect.h"

namespace UI::Screen {

void GameplayScreen::SetParts(TopBar::HUD* hud, TopBar::HUDRewardEffect* hudRewardEffect)
{
    _hud = Engine::Ref<TopBar::HUD>(hud);
    _hudRewardEffect = Engine::Ref<TopBar::HUDRewardEffect>(hudRewardEffect);
}

void GameplayScreen::OnInitialized()
{
    BaseScreenItem::OnInitialized();
    IServiceProvider* provider = ServiceProvider();
    if (provider == nullptr) {
        return;
    }
    if (TopBar::HUD* hud = _hud.Get()) {
        hud->Initialize(provider);
    }
    if (TopBar::HUDRewardEffect* effect = _hudRewardEffect.Get()) {
        effect->OnInitialized(provider);
        // The canvas search starts at the parent, so a Canvas on the screen's own object is not
        // considered.
        Engine::Transform* parent = GetTransform().Parent();
        if (parent != nullptr) {
            if (auto* canvas = parent->Owner().GetComponentInParent<Engine::Canvas>(true)) {
                effect->SetCanvas(canvas);
            }
        }
    }
}

} // namespace UI::Screen
