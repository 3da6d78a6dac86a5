// TutorialArrow: the world arrow a mission's guidance hangs over its target (pooled behaviour, key
// "TutorialArrow"). Show places it at the target's position plus its offset and activates it; while it has
// a target it follows it every frame; Hide deactivates it. A target whose object has gone leaves the arrow
// where it was.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TransformRef.h"
#include "voskari/pool_system/abstraction/IPoolable.h"

#include <string>
#include <string_view>

namespace Managements::Gameplay::Mission {

class TutorialArrow final : public Engine::Component, public Voskari::PoolDomain::Abstraction::IPoolable
{
public:
    static constexpr std::string_view POOL_NAME = "TutorialArrow";

    std::string PoolName() const override { return std::string(POOL_NAME); }
    void OnPopOut() override {}
    void OnPushBack() override { _target = {}; }

    void SetOffset(Engine::Vector3 offset) { _offset = offset; }
    Engine::Vector3 Offset() const { return _offset; }
    Engine::Transform* Target() const { return _target.Get(); }

    void Show(Engine::Transform* target);
    void Hide();

protected:
    void LateUpdate() override;

private:
    void Follow();

    Engine::Vector3 _offset{0.0f, 2.0f, 0.0f};
    Engine::TransformRef _target;
};

} // namespace Managements::Gameplay::Mission
