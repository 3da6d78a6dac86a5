// TutorialPathPrefab: the line a mission's guidance draws from the player to its target along the
// walkable ground (pooled behaviour, key "TutorialPathPrefab"). Show starts the line fully transparent and
// registers its update as a fixed-step action; each fixed step while it has a target, the line fades in
// by the frame time (to fully opaque), a path is asked over the "Walkable" area, and the line runs
// through the path's corners raised by the height offset (or straight between the two points when the
// path has fewer than two corners). Hide unregisters the update, forgets the target and deactivates.
// Source and target are kept by handle: once either is gone the line stays as it was drawn.
#pragma once

#include "engine/nav/Navigation.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TransformRef.h"
#include "voskari/pool_system/abstraction/IInitializable.h"
#include "voskari/pool_system/abstraction/IPoolable.h"
#include "voskari/task_system/abstraction/IUpdateTask.h"

#include <string>
#include <string_view>

namespace Managements::Gameplay::Mission {

class TutorialPathPrefab final : public Engine::Component,
                                 public Voskari::PoolDomain::Abstraction::IPoolable,
                                 public Voskari::PoolDomain::Abstraction::IInitializable
{
public:
    static constexpr std::string_view POOL_NAME = "TutorialPathPrefab";

    std::string PoolName() const override { return std::string(POOL_NAME); }
    void OnPopOut() override {}
    void OnPushBack() override {}

    // Template data: the line and the height added to every corner.
    void SetLine(Engine::LineRenderer* line, float yOffset);

    void Initialize(Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider) override;
    void Show(Engine::Transform* source, Engine::Transform* target);
    void Hide();
    // One step of the line (what the fixed-step action runs).
    void UpdatePath();

    Engine::LineRenderer* Line() const { return _lineRenderer.Get(); }
    float Alpha() const { return _colorAlpha; }
    bool IsShowing() const { return _target.Get() != nullptr; }

protected:
    void OnDestroy() override;

private:
    void Unregister();

    Engine::Ref<Engine::LineRenderer> _lineRenderer;
    float _yOfsset = 0.2f;
    Voskari::TaskDomain::Abstraction::IUpdateTask* _updateTask = nullptr;
    Engine::NavigationPath _path;
    Engine::TransformRef _source;
    Engine::TransformRef _target;
    int _areaFromName = 0;
    Engine::Color _color = Engine::Color::White();
    float _colorAlpha = 0.0f;
    bool _registered = false;
};

} // namespace Managements::Gameplay::Mission
