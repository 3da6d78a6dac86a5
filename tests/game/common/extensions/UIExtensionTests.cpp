/*
 * Checks when the camera must stop moving while screens are open. A stubbed screen stack reports a
 * top screen and an open count, and IsFreezeCameraMovement has to derive its answer from those two
 * values. No real screen or canvas is built.
 */
#include "game/common/extensions/UIExtension.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Common::Extensions::UIExtension;
using Voskari::UIDomain::Abstraction::ECanvasType;
using Voskari::UIDomain::Abstraction::EPreviousScreenAct;
using Voskari::UIDomain::Abstraction::IScreenItem;
using Voskari::UIDomain::Abstraction::IScreenStack;

// HasBlackScreen is the one answer a test can choose; the other members are there to satisfy the
// interface and return fixed values or do nothing.
class FakeScreen final : public IScreenItem
{
public:
    explicit FakeScreen(bool dims) : _dims(dims) {}
    bool HasBlackScreen() const override { return _dims; }
    std::string ScreenName() const override { return "Fake"; }
    bool HasLogEvent() const override { return false; }
    float CloseAnimationDuration() const override { return 0.0f; }
    float OpenAnimationDuration() const override { return 0.0f; }
    bool IsDestroy() const override { return false; }
    void SetIsDestroy(bool) override {}
    void SetActivation(bool) override {}
    void OnInitialized() override {}
    void OnShow(Action, bool) override {}
    void OnClose(float) override {}
    void OnHide(bool, float) override {}
    void OnRequestCloseScreen(bool, bool) override {}

private:
    bool _dims;
};

class StackStub : public IScreenStack
{
public:
    MOCK_METHOD(IScreenItem*, LastScreen, (), (const, override));
    MOCK_METHOD(int, OpenScreenCount, (), (const, override));
    MOCK_METHOD(void, ShowScreen, (const std::string&, ECanvasType, EPreviousScreenAct, Action), (override));
    MOCK_METHOD(IScreenItem*, ShowScreenItem, (const std::string&, ECanvasType, EPreviousScreenAct, Action),
                (override));
    MOCK_METHOD(void, CloseScreen, (const std::string&, bool), (override));
    MOCK_METHOD(Engine::Transform*, ShowBlackScreen, (), (override));
    MOCK_METHOD(void, HideBlackScreen, (Action), (override));
    MOCK_METHOD(void, ClearScreens, (bool), (override));
    MOCK_METHOD(bool, IsScreenInList, (const std::string&), (const, override));
    MOCK_METHOD(IScreenItem*, FindScreenItemInStack, (const std::string&), (const, override));
    MOCK_METHOD(void, SetBackLockState, (bool), (override));
};

TEST(UIExtensionTest, TheCameraHoldsStillUnderADimmingTopScreenOrStackedScreens)
{
    FakeScreen dimming(true), plain(false);
    struct Case
    {
        IScreenItem* top;
        int open;
        bool freeze;
    };
    // Either condition is enough: a dimming top screen freezes at a count of 1, and a plain one
    // freezes once the count reaches 2. The first row has no top screen at all, so the null
    // pointer has to be handled before the screen is asked whether it dims.
    const Case cases[] = {{nullptr, 0, false}, {&plain, 1, false}, {&dimming, 1, true}, {&plain, 2, true}};
    for (const Case& c : cases) {
        ::testing::NiceMock<StackStub> stack;
        // ON_CALL sets an answer without demanding a call, so the helper may read the two values
        // in either order or skip one once the other has decided.
        ON_CALL(stack, LastScreen()).WillByDefault(::testing::Return(c.top));
        ON_CALL(stack, OpenScreenCount()).WillByDefault(::testing::Return(c.open));
        EXPECT_EQ(UIExtension::IsFreezeCameraMovement(stack), c.freeze) << c.open;
    }
}

} // namespace
