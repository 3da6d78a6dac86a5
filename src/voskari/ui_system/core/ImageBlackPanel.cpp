/*
 * Steps a BlackPanelFade with the world clock each frame and writes the resulting alpha to the
 * cached image. Initialization has to come first: without the image, Alpha reads 0 and SetAlpha
 * does nothing.
 */
#include "voskari/ui_system/core/ImageBlackPanel.h"

#include "engine/scene/World.h"

#include <utility>

namespace Voskari::UIDomain::Core {

void ImageBlackPanel::Initialization(const std::string& name, Engine::Transform* parent)
{
    Owner().SetName(name);
    _blackImage = GetComponent<Engine::Image>();
    _transformRef = &GetTransform();
    Owner().SetActive(false);
    GetTransform().SetParent(parent, false);
    GetTransform().SetAsFirstSibling();
    SetAlpha(0.0f);
}

float ImageBlackPanel::Alpha() const
{
    const Engine::Image* image = _blackImage.Get();
    return image != nullptr ? image->Alpha() : 0.0f;
}

void ImageBlackPanel::SetAlpha(float alpha)
{
    if (Engine::Image* image = _blackImage.Get()) {
        image->SetAlpha(alpha);
    }
}

void ImageBlackPanel::DisableScreen()
{
    _fade.Stop();
    Owner().SetActive(false);
    SetAlpha(0.0f);
}

void ImageBlackPanel::ShowIn()
{
    GetTransform().SetAsLastSibling();
    // The fade starts from the present alpha, so it takes the same time from any level: from 0 the
    // speed is 0.75 / 0.15 = 5 per second, from 0.3 it is 0.45 / 0.15 = 3.
    _fade.BeginIn(Alpha(), _maxAlpha, _fadeInLength);
    Owner().SetActive(true);
}

void ImageBlackPanel::FadeOut(Action fadeOutDone)
{
    _fade.BeginOut(Alpha(), _fadeOutLength, std::move(fadeOutDone));
}

void ImageBlackPanel::Update()
{
    if (_fade.Step(Alpha(), GetWorld().Clock().DeltaTime(), [this](float alpha) { SetAlpha(alpha); })) {
        if (Action done = _fade.TakeFadeOutDone(); done) {
            done();
        }
        Owner().SetActive(false);
    }
}

} // namespace Voskari::UIDomain::Core
