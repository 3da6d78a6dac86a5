// BoardTestScene: a fresh headless world (fixed seed) with the battle's board and dice templates, a real
// event bus, a tile service over a recording storage, the recording wave service (its board size, stage
// and environment as a test sets them), a location registry and a provider handing them out. Nothing is
// saved to disk.
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/services/abstraction/IWaveService.h"
#include "game/services/core/LocationService.h"
#include "game/services/core/TileService.h"
#include "game/services/data/TileDataModel.h"
#include "game/templates/GameplayTemplates.h"
#include "morvessa/stageboardinitializer/generated/StageboardinitializerCollection.h"
#include "support/BattleTestDoubles.h"
#include "support/CoreTestWorld.h"
#include "voskari/event_system/core/EventSystem.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace BoardTest {

class BoardTestScene
{
public:
    explicit BoardTestScene(std::uint64_t seed = 12345) : core(seed)
    {
        Templates::GameplayTemplates::Register(core.GetWorld());
        storage.makeFresh = [] { return std::make_shared<Services::Data::TileDataModel>(); };
        tileService = std::make_unique<Services::Core::TileService>(&storageOperation, &storage);
        provider->Add<Voskari::EventDomain::Abstraction::IEvent>(&events);
        provider->Add<Services::Abstraction::IWaveService>(&waves);
        provider->Add<Services::Abstraction::ITileService>(tileService.get());
        provider->Add<Services::Abstraction::ILocationService>(&location);
    }

    // Builds the tile service's bags from rows (stage, type, value, count).
    void SetSheet(std::vector<Tabulor::Generated::StageboardinitializerRow> rows)
    {
        sheet.SetItems(std::move(rows));
        tileService->BuildFromSheet(&sheet);
    }
    static Tabulor::Generated::StageboardinitializerRow Row(int stage, std::string type, float value, int count)
    {
        Tabulor::Generated::StageboardinitializerRow row;
        row.stage = stage;
        row.type = std::move(type);
        row.value = value;
        row.count = count;
        return row;
    }

    const Services::Data::TileDataModel& Record() const { return *tileService->Model(); }

    Engine::Testing::CoreTestWorld core;
    Voskari::EventDomain::Core::EventSystem events;
    BattleTest::FakeWaveService waves;
    BattleTest::FakeStorage storage;
    BattleTest::FakeStorageOperation storageOperation;
    Services::Core::LocationService location;
    Tabulor::Generated::StageboardinitializerCollection sheet;
    std::unique_ptr<Services::Core::TileService> tileService;
    std::shared_ptr<BattleTest::FakeProvider> provider = std::make_shared<BattleTest::FakeProvider>();
};

} // namespace BoardTest
