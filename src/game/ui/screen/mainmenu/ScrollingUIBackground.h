// ScrollingUIBackground: an interface picture whose texture drifts: Initialize gives the image a private
// copy of its material and registers a per-frame action that moves the copy's main-texture offset by
// direction (normalised; a length up to 1e-5 counts as none) x speed x frame time, each component kept as
// its remainder modulo 1 (with the dividend's sign). The action is unregistered when the object goes.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/task_system/abstraction/IUpdateTask.h"

#include <memory>

namespace UI::Screen::MainMenu {

class ScrollingUIBackground final : public Engine::Component
{
public:
    using IServiceProvider = Voskari::DependencyInjection::Abstraction::IServiceProvider;

    // Scene set-up.
    void SetParts(Engine::Image* image, float speed, Engine::Vector2 direction);

    void Initialize(IServiceProvider* serviceProvider);
    Engine::Vector2 Offset() const { return _offset; }
    const Engine::Material* RuntimeMaterial() const { return _runtimeMat.get(); }

    // One frame's step (the registered action).
    void UpdateOffset();

private:
    float _speed = 1.0f;
    Engine::Vector2 _direction{1.0f, 0.0f};
    Engine::Ref<Engine::Image> _image;
    std::shared_ptr<Engine::Material> _runtimeMat;
    Engine::Vector2 _offset{0.0f};
    // By handle: the update lists belong to a scene component that the world may destroy first.
    Engine::Ref<Voskari::TaskDomain::Abstraction::IUpdateTask> _updateTask;
    bool _registered = false;
};

} // namespace UI::Screen::MainMenu
