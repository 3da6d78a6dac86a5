// ImageBlackPanel: the dimming panel, a full-screen black image behind the top screen that dims, fading
// its alpha each frame (scaled time) towards a target at a computed speed.
//
//   ShowIn      moves the panel above everything then present (the next screen shown goes above it),
//               fades to TargetAlpha (0.75) in _fadeInLength (0.15 s) from alpha 0, runs a pending
//               fade-out callback at once, and activates the panel
//   FadeOut     fades to 0 in _fadeOutLength (0.15 s) from full alpha, then runs the callback and
//               deactivates; a later FadeOut replaces the callback without running it
//   DisableScreen  stops at once: inactive, alpha 0 (a pending callback is neither run nor cleared)
// A fade runs at least 0.01 alpha per second; within 0.01 of its target it lands there and ends
// (BlackPanelFade.h, shared with SpriteBlackPanel).
// Setting Activation false hides the panel at once and leaves alpha and speed as they are.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "voskari/ui_system/core/BlackPanelFade.h"

#include <string>

namespace Voskari::UIDomain::Core {

class ImageBlackPanel final : public Engine::Component
{
public:
    using Action = BlackPanelFade::Action;

    // Names the panel, takes its image, deactivates it and puts it under parent (keeping its local
    // placement) as the first child, at alpha 0.
    void Initialization(const std::string& name, Engine::Transform* parent);
    void DisableScreen();
    void ShowIn();
    void FadeOut(Action fadeOutDone);

    bool Activation() const { return Owner().ActiveSelf(); }
    void SetActivation(bool active) { Owner().SetActive(active); }
    float TargetAlpha() const { return _maxAlpha; }
    void SetTargetAlpha(float alpha) { _maxAlpha = alpha; }
    Engine::Transform* TransformRef() const { return _transformRef; }
    float Alpha() const;
    // Alpha units per second; 0 while no fade runs.
    float FadeSpeed() const { return _fade.FadeSpeed(); }

protected:
    void Update() override;

private:
    void SetAlpha(float alpha);

    float _fadeInLength = 0.15f;
    float _fadeOutLength = 0.15f;
    float _maxAlpha = 0.75f;
    Engine::Ref<Engine::Image> _blackImage;
    BlackPanelFade _fade; // the target alpha, the speed and a pending fade-out callback
    Engine::Transform* _transformRef = nullptr;
};

} // namespace Voskari::UIDomain::Core
