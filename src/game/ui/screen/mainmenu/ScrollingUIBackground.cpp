/*
 * Drifts an image's texture by shifting the offset of a material that belongs to this object
 * alone. Initialize makes that copy and registers UpdateOffset, which adds each frame's step to
 * the stored offset and writes it to the copy. SetParts has to come first, since Initialize takes
 * the image from it.
 */
#include "game/ui/screen/mainmenu/ScrollingUIBackground.h"

#include "engine/time/Time.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace UI::Screen::MainMenu {

void ScrollingUIBackground::SetParts(Engine::Image* image, float speed, Engine::Vector2 direction)
{
    _image = Engine::Ref<Engine::Image>(image);
    _speed = speed;
    _direction = direction;
}

void ScrollingUIBackground::Initialize(IServiceProvider* serviceProvider)
{
    if (Engine::Image* image = _image.Get()) {
        const auto& shared = image->GetMaterial();
        _runtimeMat = shared != nullptr ? std::make_shared<Engine::Material>(*shared)
                                        : std::make_shared<Engine::Material>();
        image->SetMaterial(_runtimeMat);
    }
    // A repeated Initialize renews the material but does not register the step again.
    if (serviceProvider == nullptr || _registered) {
        return;
    }
    _updateTask = Engine::Ref<Voskari::TaskDomain::Abstraction::IUpdateTask>(
        Voskari::DependencyInjection::Extensions::GetService<Voskari::TaskDomain::Abstraction::IUpdateTask>(
            serviceProvider));
    if (auto* updateTask = _updateTask.Get()) {
        updateTask->RegisterUpdateTask(
            Voskari::TaskDomain::Abstraction::IUpdateTask::Action(this, &ScrollingUIBackground::UpdateOffset));
        _registered = true;
    }
}

void ScrollingUIBackground::UpdateOffset()
{
    Engine::Vector2 direction = _direction;
    const float length = glm::length(direction);
    // Direction (3, 4) becomes (0.6, 0.8), so at speed 0.5 a 0.1 s frame adds (0.03, 0.04).
    direction = length <= 1e-5f ? Engine::Vector2(0.0f) : direction / length;
    _offset += direction * _speed * Engine::Time::DeltaTime();
    // Keeps the offset small, so that float precision does not fade over a long run: 1.01 becomes
    // 0.01.
    _offset.x = std::fmod(_offset.x, 1.0f);
    _offset.y = std::fmod(_offset.y, 1.0f);
    if (_runtimeMat != nullptr) {
        _runtimeMat->SetMainTextureOffset(_offset);
    }
}

} // namespace UI::Screen::MainMenu
