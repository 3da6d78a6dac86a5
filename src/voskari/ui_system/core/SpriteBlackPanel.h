// SpriteBlackPanel: the dimming panel as a black sprite in the world, with the fading rules of
// ImageBlackPanel (BlackPanelFade.h) but no stored lengths: each fade is given its length in seconds.
//
//   Initialization  names the panel, takes its sprite renderer, deactivates it and sets alpha 0; it stays
//                   where it is (world sprites are ordered by SetSortingOrder, not by their parent)
//   ShowIn(s)       moves it to the last sibling, fades to 0.75 in s seconds from alpha 0, runs a pending
//                   fade-out callback at once, and activates it
//   FadeOut(s, cb)  fades to 0 in s seconds from full alpha, then runs cb and deactivates
//   DisableScreen   stops at once: inactive, alpha 0 (a pending callback is neither run nor cleared)
//   SetAlpha        sets the alpha at once, leaving a running fade to carry on from there
// A length of 0 or less fades in one frame. The fade advances with scaled frame time. Without a sprite
// renderer on its object the panel's alpha reads 0 and setting it does nothing.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "voskari/ui_system/core/BlackPanelFade.h"

#include <string>

namespace Voskari::UIDomain::Core {

class SpriteBlackPanel final : public Engine::Component
{
public:
    using Action = BlackPanelFade::Action;

    void Initialization(const std::string& name);
    void DisableScreen();
    void ShowIn(float second);
    void FadeOut(float second, Action fadeOutDone);
    void SetSortingOrder(int sortOrder);
    void SetAlpha(float alpha);

    bool Activation() const { return Owner().ActiveSelf(); }
    void SetActivation(bool active) { Owner().SetActive(active); }
    float Alpha() const;
    // Alpha units per second; 0 while no fade runs.
    float FadeSpeed() const { return _fade.FadeSpeed(); }

protected:
    void Update() override;

private:
    float _maxAlpha = 0.75f;
    Engine::Ref<Engine::SpriteRenderer> _blackSprite;
    BlackPanelFade _fade; // the target alpha, the speed and a pending fade-out callback
};

} // namespace Voskari::UIDomain::Core
