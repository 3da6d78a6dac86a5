#include "game/managements/core/DeveloperStage.h"

#include "engine/log/Log.h"
#include "game/services/abstraction/IWaveService.h"

namespace Managements::Core {

std::optional<std::int32_t>& DeveloperStage::Pending()
{
    static std::optional<std::int32_t> pending;
    return pending;
}

void DeveloperStage::Request(std::int32_t stage)
{
    Pending() = stage;
}

void DeveloperStage::ApplyOnce(Services::Abstraction::IWaveService& waveService)
{
    const std::optional<std::int32_t> stage = Pending();
    Pending().reset();
    if (!stage) {
        return;
    }
    const auto stages = static_cast<std::int32_t>(waveService.StageData().size());
    if (*stage < 1 || !waveService.StageData().contains(*stage - 1)) {
        Engine::Log::ErrorF("--stage {0}: the stage sheet has no such stage (it has {1}); the progress is left as it is",
                            *stage, stages);
        return;
    }
    const std::int32_t passed = waveService.PassedStage();
    const std::int32_t wanted = *stage - 1;
    if (passed >= wanted) {
        if (passed > wanted) {
            Engine::Log::WarningF("--stage {0}: the data folder has passed {1} stages already and keeps them",
                                  *stage, passed);
        }
        return;
    }
    // Passing the stage before the wanted one records every stage up to it (and saves at once); the chosen
    // stage is only borrowed for that.
    const std::int32_t chosen = waveService.ChoosedStage();
    waveService.SetChoosedStage(wanted - 1);
    waveService.AddPassedStages();
    waveService.SetChoosedStage(chosen);
    Engine::Log::InfoF("--stage {0}: {1} stages count as passed", *stage, waveService.PassedStage());
}

} // namespace Managements::Core
