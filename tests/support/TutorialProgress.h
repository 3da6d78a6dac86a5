// TutorialProgress: puts the tutorial state of a data folder in place before a game starts there.
//   AfterTheTutorials(folder)  as a player who has been through the tutorial chain leaves it: every step of
//                              "TutorialDataCollection" done (in the shared preferences) and "UpgradeKey" in
//                              "AID.bin" - the splash hands over to the menu and the upgrade tab is open.
//   FirstLaunch()              no tutorial progress in the shared preferences (a fresh installation).
// The shared preferences stay in memory (no file), as in every test that does not open one.
#pragma once

#include "engine/assets/Resources.h"
#include "engine/json/Json.h"
#include "engine/prefs/Preferences.h"
#include "game/managements/core/MainConfiguration.h"
#include "game/managements/handlers/DefaultJsonHandler.h"
#include "game/services/core/TutorialService.h"
#include "game/tutorials/ActivatedItemsDataModel.h"
#include "game/tutorials/TutorialDataCollection.h"
#include "game/tutorials/TutorialPersistData.h"
#include "voskari/storage_system/core/FileHandler.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace GameTest {

inline void FirstLaunch()
{
    Engine::Preferences::Shared().Close();
}

inline void AfterTheTutorials(const std::filesystem::path& dataFolder)
{
    FirstLaunch();
    auto text = Engine::Resources::LoadText("data/TutorialDataCollection.json");
    ASSERT_TRUE(text) << text.ErrorMessage();
    auto chain = Engine::Json::Read<Tutorials::TutorialDataCollection>(*text);
    ASSERT_TRUE(chain) << chain.ErrorMessage();
    Tutorials::TutorialPersistData progress;
    for (const auto& step : chain->TutorialData) {
        progress.TutorialDoneIds.push_back(step.Name);
    }
    Engine::Preferences::Shared().SetString(Services::Core::TutorialService::PREFS_KEY,
                                            Engine::Json::Write(progress));

    Managements::Core::MainConfiguration configuration;
    const auto& storageConfig =
        static_cast<const Voskari::StorageSystem::Abstraction::IStorageConfig&>(configuration);
    Managements::Handlers::DefaultJsonHandler json;
    Voskari::StorageSystem::Core::FileHandler files{&json, nullptr};
    const std::filesystem::path folder = dataFolder / (storageConfig.PersistStorageName() + "_Storage");
    std::filesystem::create_directories(folder);
    auto written = files.SaveStringData(
        R"({"_activatedIs":["UpgradeKey"]})",
        (folder / std::string(Tutorials::ActivatedItemsDataModel::FILE_NAME)).string(), storageConfig.Key());
    ASSERT_TRUE(written) << written.ErrorMessage();
}

} // namespace GameTest
