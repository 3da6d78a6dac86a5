// EnvironmentManager: at set-up, activates the listed environment items of the chosen stage's environment
// type and deactivates the others. A stage without an environment type keeps the items as the scene has
// them.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Fwd.h"
#include "game/managements/core/EnvironmentItem.h"
#include "game/managements/core/ISetuppable.h"

#include <vector>

namespace Managements::Core {

class EnvironmentManager final : public Engine::Component, public ISetuppable
{
public:
    void SetEnvironmentItems(std::vector<EnvironmentItem*> items);

    void Initialize(IServiceProvider* serviceProvider) override;
    void Setup() override;

private:
    Services::Abstraction::IWaveService* _waveService = nullptr;
    std::vector<Engine::Ref<EnvironmentItem>> _environmentItems;
};

} // namespace Managements::Core
