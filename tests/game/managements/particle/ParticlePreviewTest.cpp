// Particle previews: the service's lookups and its refusal of a second rig under one key, the manager
// switching its rigs off at start-up, two previewers sharing one rig and texture, and the ambient particle
// coming and going at seeded random intervals.
#include "engine/anim/ParticleEffect.h"
#include "engine/camera/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RawImage.h"
#include "game/managements/core/MainManager.h"
#include "game/managements/particle/ParticleManager.h"
#include "game/managements/particle/ParticlePreviewer.h"
#include "game/managements/particle/RandomParticleActivator.h"
#include "game/services/core/ParticlePreviewService.h"
#include "support/CoreTestWorld.h"
#include "support/GivenServices.h"

#include <gtest/gtest.h>

namespace {

using Managements::Particle::EParticleType;
using Managements::Particle::ParticleToRenderTexture;

// Builds a rig under an inactive root, so that the particle, the camera and the key are in place
// before the component wakes. The rig belongs to the world; the caller gets a reference that is
// good until the object is destroyed.
ParticleToRenderTexture& MakeRig(Engine::World& world, EParticleType type)
{
    Engine::SceneObject& root = world.CreateObject("Rig");
    root.SetActive(false); // set up before it wakes, as a scene's rig is
    Engine::SceneObject& particle = Engine::SceneObject::Create("Particle", &root.GetTransform());
    particle.AddComponent<Engine::ParticleEffect>();
    Engine::SceneObject& cameraObject = Engine::SceneObject::Create("RigCamera", &root.GetTransform());
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetProjection(Engine::Projection::Orthographic);
    // The row arithmetic in the manager test depends on this size: a view is 2 * 3 = 6 units high.
    camera.SetOrthographicSize(3.0f);
    auto& rig = root.AddComponent<ParticleToRenderTexture>();
    rig.SetParts(type, &particle, &camera);
    root.SetActive(true);
    return rig;
}

TEST(ParticlePreview, LooksRigsUpByKeyAndRefusesASecondRigUnderOneKey)
{
    Engine::Testing::CoreTestWorld world;
    Services::Core::ParticlePreviewService service;
    // Both rigs have the same type, but making them registers nothing in this service, which no
    // provider hands out here; the test chooses the keys itself.
    ParticleToRenderTexture& confetti = MakeRig(world.GetWorld(), EParticleType::Confetti);
    ParticleToRenderTexture& again = MakeRig(world.GetWorld(), EParticleType::Confetti);

    EXPECT_TRUE(service.Register("Confetti", confetti));
    // A refusal is reported by the return value, and the entry already there is not replaced.
    EXPECT_FALSE(service.Register("Confetti", again));
    EXPECT_EQ(service.GetRenderTexture("Confetti"), &confetti) << "the first rig stays";
    // A blank or unregistered key gives null, so callers must check the result before use.
    for (const char* key : {"", "   ", "Sparkles"}) {
        EXPECT_EQ(service.GetRenderTexture(key), nullptr) << "'" << key << "'";
    }
    service.Unregister("Confetti");
    EXPECT_EQ(service.GetRenderTexture("Confetti"), nullptr);

    // Unregister has freed the key, so the rig refused before is accepted now.
    EXPECT_TRUE(service.Register("Confetti", again));
    // Destroyed without being unregistered and without a frame in between: the service has to
    // notice the dead object at the lookup itself.
    Engine::Destroy(&again.Owner());
    EXPECT_EQ(service.GetRenderTexture("Confetti"), nullptr) << "a destroyed rig is not handed out";
}

TEST(ParticlePreview, TheManagerSwitchesItsRigsOffAndPreviewersShareARigAndItsTexture)
{
    Engine::Testing::CoreTestWorld world;
    Services::Core::ParticlePreviewService service;
    auto provider = GameTest::GivenServices::Make();
    // The service is handed over as a pointer to a local, so the provider must not be used after
    // this test ends.
    provider->Add<Services::Abstraction::IParticlePreviewService>(&service);
    ParticleToRenderTexture& sparkles = MakeRig(world.GetWorld(), EParticleType::Sparkles);
    ParticleToRenderTexture& light = MakeRig(world.GetWorld(), EParticleType::LightParticle);
    // The key is the name of the enum value, and the lookups further down use the same text.
    EXPECT_EQ(sparkles.ParticleId(), "Sparkles");
    // The camera was configured when the rig woke in MakeRig; the manager does not exist yet.
    EXPECT_EQ(sparkles.TargetCamera()->Clear(), Engine::ClearMode::DepthOnly);
    EXPECT_EQ(sparkles.TargetCamera()->TargetDisplay(), 1);

    Engine::SceneObject& managerObject = world.GetWorld().CreateObject("Particles");
    auto& manager = managerObject.AddComponent<Managements::Particle::ParticleManager>();
    manager.SetRigs({&sparkles, &light});
    manager.SetSpacing(1.0f, Engine::Vector3(100.0f, 0.0f, 0.0f));
    // The light rig is second in the row: 100 from the given vector plus one view of 2 * 3.0 makes
    // 106, and a spacing of 1.0 adds nothing to that.
    manager.ArrangeCamerasInRow();
    EXPECT_FLOAT_EQ(light.GetTransform().Position().x, 106.0f) << "twice the orthographic size along";
    // Registers the rigs with the provider's service and then leaves them idle: particle inactive,
    // camera disabled, and no texture until a previewer wants one.
    manager.Initialize(provider.get());
    EXPECT_EQ(service.GetRenderTexture("Sparkles"), &sparkles);
    EXPECT_FALSE(sparkles.Owner().GetTransform().Find("Particle")->Owner().ActiveSelf());
    EXPECT_FALSE(sparkles.TargetCamera()->IsEnabled()) << "an idle rig's camera films nothing";
    EXPECT_EQ(sparkles.RenderTexture(), nullptr);

    // The manager was given its provider directly, but the previewers receive just a type and an
    // image, so the shared provider has to be set before they are switched on.
    Managements::Core::MainManager::SetServiceProvider(provider);
    Engine::SceneObject& first = world.GetWorld().CreateObject("PreviewA");
    first.SetActive(false);
    auto& imageA = first.AddComponent<Engine::RawImage>();
    first.AddComponent<Managements::Particle::ParticlePreviewer>().SetParts(EParticleType::Sparkles, &imageA);
    // Waking is what starts the preview, so the type and image are set while the object is still
    // inactive.
    first.SetActive(true);
    Engine::SceneObject& second = world.GetWorld().CreateObject("PreviewB");
    second.SetActive(false);
    auto& imageB = second.AddComponent<Engine::RawImage>();
    second.AddComponent<Managements::Particle::ParticlePreviewer>().SetParts(EParticleType::Sparkles, &imageB);
    second.SetActive(true);

    // Checked first because the lines below read the texture's size and name through this pointer.
    ASSERT_NE(imageA.Texture(), nullptr);
    EXPECT_EQ(imageA.Texture(), imageB.Texture());
    EXPECT_EQ(imageA.Texture()->Width(), 512);
    EXPECT_EQ(imageA.Texture()->Name(), "RuntimeRT_512");
    // The rig's camera draws into the very texture both images show, so one camera serves the two
    // previews.
    EXPECT_EQ(sparkles.TargetCamera()->TargetTexture(), imageA.Texture());
    EXPECT_TRUE(sparkles.Owner().GetTransform().Find("Particle")->Owner().ActiveSelf());
    EXPECT_EQ(light.RenderTexture(), nullptr) << "the other rig stays off";
    // The provider is static and still points at the local service, so it is cleared before later
    // tests can reach it.
    Managements::Core::MainManager::SetServiceProvider(nullptr);
}

TEST(ParticlePreview, TheAmbientParticleComesAndGoesWithinTwoToTwentySeconds)
{
    Engine::Testing::CoreTestWorld world;
    Engine::SceneObject& object = world.GetWorld().CreateObject("Ambient");
    object.SetActive(false);
    auto& particle = object.AddComponent<Engine::ParticleEffect>();
    // With looping and play on awake the effect would run by itself; the activator has to stop it
    // on waking for the check below to hold.
    particle.MutableSettings().looping = true;
    particle.MutableSettings().playOnAwake = true;
    object.AddComponent<Managements::Particle::RandomParticleActivator>().SetParticle(&particle);
    object.SetActive(true);
    EXPECT_FALSE(particle.IsEmitting()) << "stopped when it wakes";

    // 60 s in 0.02 s frames: each wait lasts 2 to 20 s, so the particle starts and stops at least once,
    // and never changes state sooner than 2 s after the last change.
    int changes = 0;
    int framesSinceChange = 0;
    // Matches the stopped state checked above, so the first wait is measured from the start of the
    // loop.
    bool emitting = false;
    for (int frame = 0; frame < 3000; ++frame) {
        world.Step(1);
        ++framesSinceChange;
        if (particle.IsEmitting() != emitting) {
            emitting = particle.IsEmitting();
            // 2 s are 100 frames and 20 s are 1000; the bounds allow one frame more on either side
            // for rounding.
            EXPECT_GE(framesSinceChange, 99) << "frame " << frame;
            EXPECT_LE(framesSinceChange, 1001) << "frame " << frame;
            framesSinceChange = 0;
            ++changes;
        }
    }
    // Even two waits of the full 20 s end at 40 s, well within the 60 s played.
    EXPECT_GE(changes, 2);

    object.GetComponent<Managements::Particle::RandomParticleActivator>()->SetEnabled(false);
    // The cycle may be stopped in either state, so the current one is taken as the reference.
    const bool frozen = particle.IsEmitting();
    // 1100 frames are 22 s, longer than the longest wait, so a cycle still running would have
    // changed the state by then.
    world.Step(1100);
    EXPECT_EQ(particle.IsEmitting(), frozen) << "disabled: the cycle has stopped";
}

} // namespace
