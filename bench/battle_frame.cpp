// One headless frame of a battle with every card and perk effect running, against an empty frame. The game
// starts from its first scene in a fresh data folder (the whole container, the content of stage 1) and
// goes into the battle; then every perk is granted (all six indicator icons up), and every 50 frames a perk
// icon and two stat icons take off for the HUD (each flight lasts 1.3 s, so three to six are always in the
// air) and a ring tile gets the tile card's burst and scale-in, over the battle's own ambient particles.
// Each iteration is one frame. Beside it the limit: a frame of a fresh world with an empty scene.
#include "engine/anim/InstancePool.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/device/DataFolder.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "game/common/extensions/EventExtension.h"
#include "game/managements/core/MainManager.h"
#include "game/managements/gameplay/board/MainBoard.h"
#include "game/managements/gameplay/board/TileBase.h"
#include "game/managements/gameplay/hero/Hero.h"
#include "game/scenes/MainSceneBuilder.h"
#include "game/services/abstraction/IPerkService.h"
#include "game/ui/screen/perk/PerkItemUI.h"
#include "game/ui/screen/perk/PerksAtoBUI.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/event_system/abstraction/IEvent.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace {

namespace fs = std::filesystem;
using Common::Enums::EPerkType;
using Common::Enums::EStatType;
using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;

constexpr int kRetriggerFrames = 50;

class DataFolderHere
{
public:
    DataFolderHere()
    {
        std::string pattern = (fs::temp_directory_path() / "morvessa-bench-XXXXXX").string();
        _made = ::mkdtemp(pattern.data()) != nullptr;
        _path = pattern;
        _previous = Engine::DataFolder::Path();
        if (_made) {
            Engine::DataFolder::SetPath(_path);
        }
    }
    ~DataFolderHere()
    {
        Engine::DataFolder::SetPath(_previous);
        std::error_code ignored;
        if (_made) {
            fs::remove_all(_path, ignored);
        }
    }
    bool Made() const { return _made; }

private:
    bool _made = false;
    fs::path _path;
    fs::path _previous;
};

void StartEffects(Voskari::EventDomain::Abstraction::IEvent& bus, Engine::World& world)
{
    EventExtension::BroadcastEvent<EEventType::OnPerkAbilityChoosed>(bus, EPerkType::HaloArmor);
    EventExtension::BroadcastEvent<EEventType::OnStatIncreased>(bus, EStatType::attack, 1);
    EventExtension::BroadcastEvent<EEventType::OnStatIncreased>(bus, EStatType::health, 1);
    auto* board = world.FindObjectOfType<Managements::Gameplay::MainBoard>();
    if (board == nullptr || board->TileCount() < 2) {
        return;
    }
    // What a tile card does to its tile (see PerkItemUI): the pooled burst and the scale-in.
    Engine::Transform& tile = board->GetTileBuyIndex(1)->GetTransform();
    if (Engine::SceneObject* burst = Engine::InstancePool::Spawn(
            UI::Screen::PerkItemUI::CHANGE_TILE_ACTION_PARTICLE, tile.Position(), Engine::Math::Identity())) {
        if (auto* effect = burst->GetComponent<Engine::ParticleEffect>()) {
            effect->Play();
        }
        Engine::InstancePool::Despawn(*burst, UI::Screen::PerkItemUI::PARTICLE_LIFETIME, true);
    }
    Engine::Tweens::Kill(tile);
    tile.SetLocalScale(Engine::Vector3(0.0f));
    Engine::Tweens::Scale(tile, 1.0f, UI::Screen::PerkItemUI::TILE_SCALE_DURATION).SetEase(Engine::Ease::OutBack);
}

void BM_BattleFrameWithEveryEffect(benchmark::State& state)
{
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Warning);
    DataFolderHere folder;
    if (!folder.Made()) {
        state.SkipWithError("no temporary data folder");
        return;
    }
    Engine::Random::Shared().Seed(3);
    {
        Engine::World world;
        world.MakeCurrent();
        Engine::HeadlessBackend backend(world);
        Scenes::MainSceneBuilder::Register(world);
        world.LoadScene(std::string(Scenes::MainSceneBuilder::SCENE_NAME), Engine::LoadSceneMode::Single);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (world.FindObjectOfType<Managements::Gameplay::Hero>() == nullptr &&
               std::chrono::steady_clock::now() < deadline) {
            backend.StepFrame();
            std::this_thread::yield();
        }
        auto* provider = Managements::Core::MainManager::ServiceProvider();
        using Voskari::DependencyInjection::Extensions::GetService;
        auto* bus = provider != nullptr ? GetService<Voskari::EventDomain::Abstraction::IEvent>(provider) : nullptr;
        auto* perks = provider != nullptr ? GetService<Services::Abstraction::IPerkService>(provider) : nullptr;
        if (bus == nullptr || perks == nullptr || world.FindObjectOfType<Managements::Gameplay::Hero>() == nullptr) {
            state.SkipWithError("the battle did not start");
            return;
        }
        for (EPerkType perk : {EPerkType::ExtraDiceStage, EPerkType::DoubleShootStage, EPerkType::UnseenArrowStage,
                               EPerkType::HaloArmor, EPerkType::MaxHp, EPerkType::HpRegen}) {
            perks->ApplyPerk(perk);
        }
        auto* flights = world.FindObjectOfType<UI::Screen::PerksAtoBUI>();
        std::int64_t frame = 0;
        std::int64_t flying = 0;
        for (auto _ : state) {
            if (frame % kRetriggerFrames == 0) {
                StartEffects(*bus, world);
            }
            backend.StepFrame();
            flying += flights != nullptr ? flights->ActiveFlights() : 0;
            ++frame;
        }
        state.counters["flights_in_air"] = frame > 0 ? static_cast<double>(flying) / static_cast<double>(frame) : 0.0;
    }
    Managements::Core::MainManager::SetServiceProvider(nullptr);
}
BENCHMARK(BM_BattleFrameWithEveryEffect)->MinTime(1.0);

void BM_EmptyFrame(benchmark::State& state)
{
    Engine::World world;
    world.MakeCurrent();
    Engine::HeadlessBackend backend(world);
    world.RegisterScene("Empty", [](Engine::Scene&) {});
    world.LoadScene("Empty", Engine::LoadSceneMode::Single);
    backend.StepFrame();
    for (auto _ : state) {
        backend.StepFrame();
    }
}
BENCHMARK(BM_EmptyFrame);

} // namespace
