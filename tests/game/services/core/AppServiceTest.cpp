/*
 * Runs AppService between a real event bus, a real task system and a mocked storage, and watches
 * which storage calls come out. World steps reach the service through the task system, application
 * events reach it through the bus, and storage errors come back through the listener it registers.
 * Make has to run first in a test, since the service connects itself to all three while it is
 * built.
 */
#include "game/services/core/AppService.h"

#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/common/extensions/EventExtension.h"
#include "voskari/event_system/core/EventSystem.h"
#include "voskari/task_system/core/TaskSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Services::Core::AppService;
using ::testing::_;
using ::testing::FloatEq;
using Voskari::StorageSystem::Abstraction::IStorageOperation;

namespace {

class MockStorageOperation : public IStorageOperation
{
public:
    MOCK_METHOD(void, AddLogErrorListener, (ErrorListener listener), (override));
    MOCK_METHOD(void, RemoveLogErrorListener, (const ErrorListener& listener), (override));
    MOCK_METHOD(void, DeletePersistStorage, (const std::string& profileName), (override));
    MOCK_METHOD(Engine::Task<void>, ReloadStorage, (std::function<void()> onDone), (override));
    MOCK_METHOD(bool, ChangePersistStorage, (bool deleteOldFolder), (override));
    MOCK_METHOD(void, StorageUpdate, (float elapsed), (override));
    MOCK_METHOD(void, ForceSave, (), (override));
    MOCK_METHOD(void, BeginSaveGroup, (), (override));
    MOCK_METHOD(void, EndSaveGroup, (), (override));
};

class AppServiceTest : public ::testing::Test
{
protected:
    Engine::World world;
    // A reference to a component that lives in the world, so the world has to be declared first.
    Voskari::TaskDomain::Core::TaskSystem& tasks =
        world.CreateObject("TaskSystem").AddComponent<Voskari::TaskDomain::Core::TaskSystem>();
    Voskari::EventDomain::Core::EventSystem events;
    ::testing::NiceMock<MockStorageOperation> storage;
    // Filled when the service registers its listener; calling it plays the part of a failing
    // storage.
    IStorageOperation::ErrorListener errorListener;

    std::unique_ptr<AppService> Make()
    {
        // The action is set before the service exists because registration happens during
        // construction; set later, errorListener would stay empty.
        ON_CALL(storage, AddLogErrorListener(_))
            .WillByDefault(
                [this](IStorageOperation::ErrorListener listener) { errorListener = std::move(listener); });
        return std::make_unique<AppService>(&events, &tasks, &storage);
    }
};

} // namespace

TEST_F(AppServiceTest, FeedsTheStorageTheScaledDeltaOnceFrameActionsAreOn)
{
    auto service = Make();
    // The service is already built here, yet frames pass it by until the task system's update is
    // enabled.
    EXPECT_CALL(storage, StorageUpdate(_)).Times(0);
    world.Step(0.02f);
    world.Step(0.02f);
    ::testing::Mock::VerifyAndClearExpectations(&storage);

    tasks.EnableUpdate();
    EXPECT_CALL(storage, StorageUpdate(FloatEq(0.02f))).Times(1);
    world.Step(0.02f);
    ::testing::Mock::VerifyAndClearExpectations(&storage);

    // A zero time scale does not stop the calls: both steps still arrive, each with 0.02 * 0 = 0
    // elapsed.
    Engine::Time::SetTimeScale(0.0f);
    EXPECT_CALL(storage, StorageUpdate(FloatEq(0.0f))).Times(2);
    world.Step(0.02f);
    world.Step(0.02f);
}

TEST_F(AppServiceTest, FocusLossAndQuitForceASave)
{
    auto service = Make();
    EXPECT_CALL(storage, ForceSave()).Times(1);
    // The argument is the focus state: false forces one save, while true, further down, forces
    // none.
    EventExtension::BroadcastEvent<EEventType::OnApplicationStateChange>(events, false);
    ::testing::Mock::VerifyAndClearExpectations(&storage);

    EXPECT_CALL(storage, ForceSave()).Times(0);
    EventExtension::BroadcastEvent<EEventType::OnApplicationStateChange>(events, true);
    ::testing::Mock::VerifyAndClearExpectations(&storage);

    EXPECT_CALL(storage, ForceSave()).Times(1);
    EventExtension::BroadcastEvent<EEventType::OnApplicationQuit>(events);
}

TEST_F(AppServiceTest, StorageErrorsBecomeErrorLines)
{
    auto service = Make();
    // Checked with ASSERT because the listener is called directly below.
    ASSERT_FALSE(errorListener.IsEmpty());
    Engine::LogCapture log;
    errorListener(std::string("Could not replace HDM.bin: No space left on device"));
    EXPECT_TRUE(log.Contains("Could not replace HDM.bin", Engine::LogLevel::Error));
}
