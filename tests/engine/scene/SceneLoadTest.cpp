/*
 * Exercises scene loading through World: loads are requested with LoadScene, carried out in a
 * later Step, and reported to a callback and to registered listeners. Scenes supplies the world
 * and two registered builders, and the tests step it to compare root objects, handles and hook
 * lines before and after a load. Order matters throughout, because nothing of a requested scene
 * exists until the world is stepped.
 */
#include "engine/delegate/Delegate.h"
#include "engine/log/Log.h"
#include "engine/scene/HookJournal.h"
#include "engine/scene/World.h"
#include "support/CoreTestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using EngineTests::HookRecorder;
using EngineTests::Journal;
using ::testing::ElementsAre;

namespace {

// Keeps the order of the input, so it can check root order. Each pointer is dereferenced and must
// not be null.
std::vector<std::string> Names(const std::vector<SceneObject*>& objects)
{
    std::vector<std::string> names;
    for (const SceneObject* object : objects) {
        names.push_back(object->Name());
    }
    return names;
}

// Member order counts: the journal comes first so that it outlives the world, and the reference is
// bound after the test world it points into. One builder captures this, so an instance must stay
// where it was made.
struct Scenes
{
    Journal journal;
    Testing::CoreTestWorld test;
    World& world = test.GetWorld();

    Scenes()
    {
        // Registration order sets the build index: Menu becomes 0 and Battle 1, which the tests
        // rely on when they load by SceneNameAt(0).
        world.RegisterScene("Menu", [this](Scene& scene) {
            auto& root = scene.GetWorld().CreateObject("MenuRoot");
            root.AddComponent<HookRecorder>(journal, "menu");
            root.SetTag("MainCanvas");
        });
        world.RegisterScene("Battle", [](Scene& scene) {
            World& w = scene.GetWorld();
            w.CreateObject("Board");
            w.CreateObject("Hero");
            w.CreateObject("Enemies");
        });
    }
};

TEST(SceneLoad, AdditiveLoadCompletesInALaterFrameWithRootsInOrder)
{
    Scenes s;
    s.world.LoadScene("Menu");
    s.test.Step();
    std::vector<std::string> loadedRoots;
    // Not a frame number, so a callback that never ran cannot pass for one that did.
    std::int64_t loadedInFrame = -1;
    s.world.LoadScene("Battle", LoadSceneMode::Additive, [&](Scene& scene) {
        loadedRoots = Names(scene.RootObjects());
        loadedInFrame = s.world.Clock().FrameCount();
    });
    // The request alone creates nothing; the scene shows up after the next Step.
    EXPECT_EQ(s.world.FindScene("Battle"), nullptr);
    s.test.Step();
    EXPECT_THAT(loadedRoots, ElementsAre("Board", "Hero", "Enemies"));
    // Menu took the first frame, so Battle arrives in the second.
    EXPECT_EQ(loadedInFrame, 2);
    EXPECT_EQ(s.world.ActiveScene()->Name(), "Menu")
        << "an additive load does not take over the active scene";
    EXPECT_EQ(s.world.LoadedScenes().size(), 2u);
    EXPECT_EQ(s.world.FindScene("Battle")->BuildIndex(), 1);
    EXPECT_EQ(s.world.SceneNameAt(0), "Menu");
    EXPECT_NE(s.world.FindByName("Hero"), nullptr);
    EXPECT_EQ(s.world.FindWithTag("MainCanvas")->Name(), "MenuRoot");
}

TEST(SceneLoad, LoadingTheFirstSceneAnewDestroysAllButWhatIsKept)
{
    Scenes s;
    s.world.LoadScene("Menu");
    s.test.Step();
    s.world.LoadScene("Battle", LoadSceneMode::Additive);
    s.test.Step();
    auto& splash = s.world.CreateObject("Splash");
    splash.AddComponent<HookRecorder>(s.journal, "splash");
    // Takes Splash out of reach of the Single load below, which destroys the objects of both
    // loaded scenes.
    KeepAcrossLoads(splash);
    Ref<SceneObject> hero(s.world.FindByName("Hero"));
    Ref<SceneObject> oldMenu(s.world.FindByName("MenuRoot"));
    s.journal.Clear();

    s.world.LoadScene(s.world.SceneNameAt(0), LoadSceneMode::Single);
    s.test.Step();
    EXPECT_FALSE(hero);
    // A new MenuRoot exists by now, but the handle belongs to the old object and does not pass
    // over to its namesake.
    EXPECT_FALSE(oldMenu);
    EXPECT_TRUE(Ref<SceneObject>(s.world.FindByName("Splash")));
    // Splash survives without being counted among the new scene's roots.
    EXPECT_THAT(Names(s.world.LoadedScenes().front()->RootObjects()), ElementsAre("MenuRoot"));
    EXPECT_EQ(s.world.LoadedScenes().size(), 1u);
    EXPECT_EQ(s.world.ActiveScene()->Name(), "Menu");
    // The old menu said goodbye before the new one woke; the kept object saw nothing.
    EXPECT_THAT(s.journal.lines,
                ElementsAre("splash.Start", "menu.FixedUpdate", "splash.FixedUpdate", "menu.Update",
                            "splash.Update", "menu.LateUpdate", "splash.LateUpdate", "menu.OnDisable",
                            "menu.OnDestroy", "menu.Awake", "menu.OnEnable"));
}

TEST(SceneLoad, UnknownSceneIsAnErrorAndLoadsNothing)
{
    Scenes s;
    // Opened before the request, so the error is caught whether it is logged by LoadScene or by
    // the Step.
    LogCapture capture;
    bool called = false;
    s.world.LoadScene("Nowhere", LoadSceneMode::Additive, [&](Scene&) { called = true; });
    s.test.Step();
    EXPECT_FALSE(called);
    EXPECT_TRUE(capture.Contains("Nowhere", LogLevel::Error));
    EXPECT_TRUE(s.world.LoadedScenes().empty());
}

class LevelFactory : public Component
{
public:
    std::vector<std::string> seen;
    void OnSceneLoaded(Scene& scene) { seen.push_back(scene.Name()); }
};

TEST(SceneLoad, ListenersAreRemovedByEqualityAndSkippedAndDroppedOnceDead)
{
    Scenes s;
    auto& factory = s.world.CreateObject("factory").AddComponent<LevelFactory>();
    // The Menu load replaces what is there; unless kept, the factory would be destroyed before its
    // listener could hear of the scene.
    KeepAcrossLoads(factory.Owner());
    s.world.AddSceneLoadedListener(Delegate<void(Scene&)>(&factory, &LevelFactory::OnSceneLoaded));
    s.world.LoadScene("Menu");
    s.test.Step();
    // Builds a second delegate from the same object and method. Removal must match on those two,
    // not on the identity of the delegate that was added.
    s.world.RemoveSceneLoadedListener(Delegate<void(Scene&)>(&factory, &LevelFactory::OnSceneLoaded));
    s.world.LoadScene("Battle", LoadSceneMode::Additive);
    s.test.Step();
    EXPECT_THAT(factory.seen, ElementsAre("Menu"));

    auto& doomed = s.world.CreateObject("doomed").AddComponent<LevelFactory>();
    s.world.AddSceneLoadedListener(Delegate<void(Scene&)>(&doomed, &LevelFactory::OnSceneLoaded));
    // Leaves a registered listener whose target is already marked when the load reports.
    Destroy(&doomed.Owner());
    s.world.LoadScene("Battle", LoadSceneMode::Additive);
    s.test.Step(); // the dead listener is skipped: no crash, no call
    // The factory's listener was removed by hand, so zero also requires that the dead one was
    // discarded by the load.
    EXPECT_EQ(s.world.SceneLoadedListenerCount(), 0u) << "and dropped";
}

TEST(SceneLoad, FindsAcrossScenesHonourTheInactiveFlag)
{
    Scenes s;
    s.world.LoadScene("Menu");
    s.test.Step();
    s.world.FindByName("MenuRoot")->SetActive(false);
    // The component itself is still enabled; it is hidden because its object is inactive.
    EXPECT_EQ(s.world.FindObjectOfType<HookRecorder>(), nullptr);
    EXPECT_NE(s.world.FindObjectOfType<HookRecorder>(true), nullptr);
    EXPECT_EQ(s.world.FindWithTag("MainCanvas"), nullptr);
    EXPECT_EQ(s.world.FindObjectsOfType<HookRecorder>(true).size(), 1u);
}

} // namespace
