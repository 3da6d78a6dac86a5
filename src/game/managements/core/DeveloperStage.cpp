/*
 * Carries a stage number from launch to the first start-up that has a wave service. Request stores
 * the number in a static slot and rewrites the tutorial progress in the preferences; ApplyOnce
 * empties the slot and raises the passed count through the wave service's own calls. Request must
 * run first, or ApplyOnce finds the slot empty and returns.
 */
#include "game/managements/core/DeveloperStage.h"

#include "engine/assets/Resources.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/services/abstraction/ITutorialService.h"
#include "game/services/abstraction/IWaveService.h"
#include "game/services/core/TutorialService.h"
#include "game/tutorials/TutorialDataCollection.h"
#include "game/tutorials/TutorialPersistData.h"

#include <string>

namespace Managements::Core {

std::optional<std::int32_t>& DeveloperStage::Pending()
{
    static std::optional<std::int32_t> pending;
    return pending;
}

void DeveloperStage::Request(std::int32_t stage)
{
    // Stored before the tutorial data is read, so a failure there still leaves the stage request
    // in place.
    Pending() = stage;
    auto text = Engine::Resources::LoadText(std::string(::Tutorials::TutorialDataCollection::ASSET_NAME));
    auto chain = text ? Engine::Json::Read<::Tutorials::TutorialDataCollection>(*text)
                      : Engine::Result<::Tutorials::TutorialDataCollection>::Fail(text.ErrorMessage());
    if (!chain) {
        Engine::Log::WarningF("--stage {0}: the tutorial chain could not be read ({1}); its tutorials stay", stage,
                              chain.ErrorMessage());
        return;
    }
    ::Tutorials::TutorialPersistData done;
    done.IsBasicTutorialDone = true;
    for (const auto& step : chain->TutorialData) {
        done.TutorialDoneIds.push_back(step.Name);
    }
    Engine::Preferences& preferences = Engine::Preferences::Shared();
    // The whole record is written over the key, with each step of the chain listed as done by its
    // name.
    preferences.SetString(std::string(Services::Core::TutorialService::PREFS_KEY), Engine::Json::Write(done));
    if (auto saved = preferences.Save(); !saved) {
        Engine::Log::WarningF("--stage {0}: the tutorial progress could not be saved ({1})", stage,
                              saved.ErrorMessage());
    }
}

void DeveloperStage::ApplyOnce(Services::Abstraction::IWaveService& waveService,
                               Services::Abstraction::ITutorialService* tutorialService)
{
    const std::optional<std::int32_t> stage = Pending();
    // Emptied before the checks below, so a refused request is not tried again at the next
    // start-up.
    Pending().reset();
    if (!stage) {
        return;
    }
    if (tutorialService != nullptr && !tutorialService->GetUnlockedItem("UpgradeKey")) {
        tutorialService->SaveUnlockedItem("UpgradeKey");
    }
    const auto stages = static_cast<std::int32_t>(waveService.StageData().size());
    // Stages are counted from 1 here but keyed from 0 in the sheet: a request for 5 needs key 4.
    if (*stage < 1 || !waveService.StageData().contains(*stage - 1)) {
        Engine::Log::ErrorF("--stage {0}: the stage sheet has no such stage (it has {1}); the progress is left as it is",
                            *stage, stages);
        return;
    }
    const std::int32_t passed = waveService.PassedStage();
    const std::int32_t wanted = *stage - 1;
    // Stage N needs N - 1 stages passed. A request for stage 1 wants 0, so it ends here and the
    // code below does not choose stage -1.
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
    // For a request of 5, wanted is 4 and the stage chosen here is key 3, the fourth stage;
    // passing it brings the count to 4. The player's own choice is put back afterwards.
    waveService.SetChoosedStage(wanted - 1);
    waveService.AddPassedStages();
    waveService.SetChoosedStage(chosen);
    Engine::Log::InfoF("--stage {0}: {1} stages count as passed", *stage, waveService.PassedStage());
}

} // namespace Managements::Core
