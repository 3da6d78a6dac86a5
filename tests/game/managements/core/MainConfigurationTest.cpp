/*
 * Reads the storage and resource settings through the interfaces that MainConfiguration
 * implements, and checks that its storage path is looked up at each call.
 */
#include "game/managements/core/MainConfiguration.h"

#include "engine/device/DataFolder.h"
#include "game/managements/core/StorageSecrets.h"

#include <gtest/gtest.h>

namespace {

using Managements::Core::MainConfiguration;
using Managements::Core::StorageSecrets;

TEST(MainConfigurationTest, StorageAndResourceValues)
{
    const MainConfiguration configuration;
    const Voskari::StorageSystem::Abstraction::IStorageConfig& storage = configuration;
    const Voskari::ResourceDomain::Abstraction::IResourceConfig& resources = configuration;

    EXPECT_EQ(storage.SavingInterval(), 15);
    EXPECT_EQ(storage.PersistStorageName(), "0");
    EXPECT_EQ(storage.Key(), StorageSecrets::Key());
    EXPECT_EQ(storage.Key().size(), 24u);
    EXPECT_EQ(storage.IV(), StorageSecrets::IV());
    EXPECT_EQ(storage.IV().size(), 16u);
    EXPECT_EQ(resources.ShiftCount(), 3);
    EXPECT_FALSE(resources.IsPreloadBundles());
    EXPECT_EQ(configuration.RoutineComponent(), nullptr) << "nothing injected yet";
}

TEST(MainConfigurationTest, StorageDataPathFollowsTheDataFolderAtEachCall)
{
    const MainConfiguration configuration;
    const Voskari::StorageSystem::Abstraction::IStorageConfig& storage = configuration;
    // The data folder is shared by the whole process, so the old path is kept and put back. The
    // configuration exists before the change, so a path stored at construction would fail the
    // first check. EXPECT does not leave the test on failure, so the restore is still reached.
    const auto before = Engine::DataFolder::Path();
    Engine::DataFolder::SetPath("/tmp/morvessa-config-test");
    EXPECT_EQ(storage.StorageDataPath(), "/tmp/morvessa-config-test");
    Engine::DataFolder::SetPath(before);
    EXPECT_EQ(storage.StorageDataPath(), before.string());
}

} // namespace
