#include "voskari/ui_system/core/ImageBlackPanel.h"

#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Voskari::UIDomain::Core {

namespace {
constexpr float kMinimumSpeed = 0.01f;
constexpr float kCloseEnough = 0.01f;
} // namespace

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
    _fadeSpeed = 0.0f;
    Owner().SetActive(false);
    SetAlpha(0.0f);
}

void ImageBlackPanel::ShowIn()
{
    GetTransform().SetAsLastSibling();
    _targetAlpha = _maxAlpha;
    _fadeSpeed = (_targetAlpha - Alpha()) / _fadeInLength;
    if (Action done = std::exchange(_fadeOutDone, Action()); done) {
        done();
    }
    _fadeSpeed = std::max(_fadeSpeed, kMinimumSpeed);
    Owner().SetActive(true);
}

void ImageBlackPanel::FadeOut(Action fadeOutDone)
{
    _targetAlpha = 0.0f;
    _fadeSpeed = std::max(Alpha() / _fadeOutLength, kMinimumSpeed);
    _fadeOutDone = std::move(fadeOutDone);
}

void ImageBlackPanel::Update()
{
    if (_fadeSpeed <= 0.0f) {
        return;
    }
    const float alpha = Alpha();
    const float distance = _targetAlpha - alpha;
    if (std::fabs(distance) > kCloseEnough) {
        const float step = GetWorld().Clock().DeltaTime() * _fadeSpeed;
        SetAlpha(std::fabs(distance) <= step ? _targetAlpha : alpha + (distance > 0.0f ? step : -step));
        return;
    }
    _fadeSpeed = 0.0f;
    SetAlpha(_targetAlpha);
    if (_targetAlpha == 0.0f) {
        if (Action done = std::exchange(_fadeOutDone, Action()); done) {
            done();
        }
        Owner().SetActive(false);
    }
}

} // namespace Voskari::UIDomain::Core
