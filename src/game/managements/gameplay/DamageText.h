// DamageText: the floating number a health controller shows on every change, taken from the pools under
// "DamageText" and given back after its float. It only shows the text and colour it is given.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Label.h"
#include "voskari/pool_system/abstraction/IPoolable.h"

#include <string>
#include <string_view>

namespace Managements::Gameplay {

class DamageText final : public Engine::Component, public Voskari::PoolDomain::Abstraction::IPoolable
{
public:
    static constexpr std::string_view POOL_NAME = "DamageText";

    std::string PoolName() const override { return std::string(POOL_NAME); }
    void OnPopOut() override {}
    void OnPushBack() override {}

    // The label the number is written into (template data).
    void SetLabel(Engine::Label* label) { _text = Engine::Ref<Engine::Label>(label); }
    // Null when the label is missing or gone.
    Engine::Label* Text() const { return _text.Get(); }

private:
    Engine::Ref<Engine::Label> _text;
};

} // namespace Managements::Gameplay
