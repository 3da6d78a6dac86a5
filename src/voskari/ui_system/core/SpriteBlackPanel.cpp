/*
 * Dims the world by rewriting the alpha of one sprite's colour, while the fade arithmetic sits in
 * the BlackPanelFade member. Update hands that member the current alpha and the frame time, and
 * gets each new alpha back through SetAlpha. Initialization has to run first, because the renderer
 * is fetched there.
 */
#include "voskari/ui_system/core/SpriteBlackPanel.h"

#include "engine/scene/World.h"

#include <utility>

namespace Voskari::UIDomain::Core {

void SpriteBlackPanel::Initialization(const std::string& name)
{
    Owner().SetName(name);
    _blackSprite = GetComponent<Engine::SpriteRenderer>();
    Owner().SetActive(false);
    SetAlpha(0.0f);
}

float SpriteBlackPanel::Alpha() const
{
    const Engine::SpriteRenderer* sprite = _blackSprite.Get();
    return sprite != nullptr ? sprite->GetColor().a : 0.0f;
}

void SpriteBlackPanel::SetAlpha(float alpha)
{
    if (Engine::SpriteRenderer* sprite = _blackSprite.Get()) {
        // The whole colour is read and written back so that its red, green and blue are kept.
        Engine::Color color = sprite->GetColor();
        color.a = alpha;
        sprite->SetColor(color);
    }
}

void SpriteBlackPanel::SetSortingOrder(int sortOrder)
{
    if (Engine::SpriteRenderer* sprite = _blackSprite.Get()) {
        sprite->SetSortingOrder(sortOrder);
    }
}

void SpriteBlackPanel::DisableScreen()
{
    // Without this stop, a fade still running would move the alpha off 0 once the panel is active
    // again.
    _fade.Stop();
    Owner().SetActive(false);
    SetAlpha(0.0f);
}

void SpriteBlackPanel::ShowIn(float second)
{
    GetTransform().SetAsLastSibling();
    _fade.BeginIn(Alpha(), _maxAlpha, second);
    Owner().SetActive(true);
}

void SpriteBlackPanel::FadeOut(float second, Action fadeOutDone)
{
    _fade.BeginOut(Alpha(), second, std::move(fadeOutDone));
}

void SpriteBlackPanel::Update()
{
    if (_fade.Step(Alpha(), GetWorld().Clock().DeltaTime(), [this](float alpha) { SetAlpha(alpha); })) {
        // The callback runs while the panel is still active; with none pending, the panel is just
        // deactivated.
        if (Action done = _fade.TakeFadeOutDone(); done) {
            done();
        }
        Owner().SetActive(false);
    }
}

} // namespace Voskari::UIDomain::Core
