/*
 * Lays tiles around the border of a rectangle and decides which of them receive action tiles.
 * Create registers the new creator and runs Build, which subscribes to the battle events, makes
 * the tiles in ring order and prepares the shuffled list of indices. Placement then walks that
 * list, while loading a record goes straight to the stored indices. Position in the tile list is
 * the ring index throughout, so the order in which Build creates cells determines neighbours, the
 * home index and recorded positions.
 */
#include "game/managements/gameplay/board/TileCreator.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/common/extensions/EventExtension.h"
#include "game/managements/gameplay/board/ActionTileBase.h"
#include "game/managements/gameplay/board/TileBase.h"
#include "game/services/abstraction/ITileService.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/event_system/abstraction/IEvent.h"

#include <algorithm>
#include <utility>

namespace Managements::Gameplay {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Voskari::DependencyInjection::Extensions::GetService;

namespace {

// Home counts as empty here so that the tiles beside it can pass the neighbour test; the home tile
// itself is protected only by its index being absent from the placement list. A missing tile
// counts as not empty, so it is never picked.
bool IsEmptyKind(const TileBase* tile)
{
    if (tile == nullptr) {
        return false;
    }
    const ActionTileBase* actionTile = tile->ActionTile();
    return actionTile == nullptr || actionTile->TileType == ETileType::Blank ||
           actionTile->TileType == ETileType::Home;
}

// For k from the length down to 2: swap the entry at a uniform r in [0, k) with the one at k - 1.
void Shuffle(std::vector<int>& values)
{
    Engine::Random& random = Engine::Random::Shared();
    for (int k = static_cast<int>(values.size()); k >= 2; --k) {
        const int r = random.Range(0, k);
        std::swap(values[static_cast<std::size_t>(r)], values[static_cast<std::size_t>(k - 1)]);
    }
}

} // namespace

std::shared_ptr<TileCreator> TileCreator::Create(int rowCount, int columnCount, std::string tileTemplate,
                                                 IServiceProvider* serviceProvider, Engine::Transform& parent,
                                                 const Engine::Component& owner)
{
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<TileCreator> creator(new TileCreator());
    creator->_serviceProvider = serviceProvider;
    creator->_tileTemplate = std::move(tileTemplate);
    if (serviceProvider != nullptr) {
        creator->_tileService = GetService<Services::Abstraction::ITileService>(serviceProvider);
        creator->_eventService = GetService<Voskari::EventDomain::Abstraction::IEvent>(serviceProvider);
    }
    if (creator->_tileService != nullptr) {
        // The creator has no size and no tiles at this point; the ring appears only once Build has
        // run.
        creator->_tileService->RegisterTileCreator(creator);
    }
    creator->rows = rowCount;
    creator->columns = columnCount;
    creator->Build(parent, owner);
    return creator;
}

void TileCreator::Build(Engine::Transform& parent, const Engine::Component& owner)
{
    _parent = &parent;
    // Tied to the board component: once the board goes, the bus skips these.
    TileCreator* self = this;
    EventExtension::ListenToEvent<EEventType::OnDicePaired>(
        *_eventService,
        EventExtension::Handler<EEventType::OnDicePaired>::Bound(&owner, [self] { self->DoubleAllTiles(); }));
    EventExtension::ListenToEvent<EEventType::OnEnemyTurnStart>(
        *_eventService,
        EventExtension::Handler<EEventType::OnEnemyTurnStart>::Bound(&owner, [self] { self->ResetTiles(); }));
    EventExtension::ListenToEvent<EEventType::OnEnemyDie>(
        *_eventService,
        EventExtension::Handler<EEventType::OnEnemyDie>::Bound(&owner, [self] { self->ResetTiles(); }));
    // Needs rows and columns, and must precede the first CreateTile, which adds it to each
    // position.
    _offset = CalculateOffset(_tileXSize, _tileZSize);

    // The four loops walk the border without visiting a cell twice. With 3 rows and 4 columns they
    // make 4 tiles for row 0, then (1, 3), then 4 tiles for row 2 from column 3 down to 0, then
    // (1, 0): 10 in all, with home at index 8.
    if (rows >= 1 && columns >= 1) {
        for (int j = 0; j < columns; ++j) {
            CreateTile(0, j);
        }
        for (int i = 1; i <= rows - 2; ++i) {
            CreateTile(i, columns - 1);
        }
        // With a single row, the first loop has already made it, and going back along it would
        // double every tile. The columns test below does the same for a single column.
        if (rows >= 2) {
            for (int j = columns - 1; j >= 0; --j) {
                CreateTile(rows - 1, j);
            }
        }
        if (columns >= 2) {
            for (int i = rows - 2; i >= 1; --i) {
                CreateTile(i, 0);
            }
        }
    }
    // Counted from the tiles really made, since a cell whose template fails adds none.
    TileCount = static_cast<int>(_tiles.size());

    _tileIndexes.clear();
    for (int index = 0; index < TileCount; ++index) {
        _tileIndexes.push_back(index);
    }
    Shuffle(_tileIndexes);
    // Removing the home index keeps the shuffled order of the rest. Doing it before the shuffle
    // would change the number of draws, and so the board a given seed produces.
    std::erase(_tileIndexes, HomeTileIndex);
    // CreateTile uses the parent, so it can run only during Build.
    _parent = nullptr;
}

void TileCreator::CreateTile(int row, int column)
{
    Engine::World& world = _parent->Owner().GetWorld();
    Engine::SceneObject* made = world.Templates().Instantiate(_tileTemplate, _parent);
    TileBase* tile = made != nullptr ? made->GetComponentInChildren<TileBase>(true) : nullptr;
    if (tile == nullptr) {
        Engine::Log::ErrorF("The tile template {0} holds no TileBase", _tileTemplate);
        if (made != nullptr) {
            // Remove the useless instance, so that no object without a TileBase stays on the
            // board.
            Engine::Destroy(made);
        }
        return;
    }
    // Must come before the Home data below: it clears the tile's property block and fetches the
    // sprite database that the new action tile needs.
    tile->Initialize(_serviceProvider);
    // World space, while the board root still has its scene pose.
    made->GetTransform().SetPosition(Engine::Vector3(_tileXSize * static_cast<float>(row) + _offset.x, 0.0f,
                                                     _tileZSize * static_cast<float>(column) + _offset.y));
    tile->SetRotation(GetEdgeRotation(row, column));
    _tiles.emplace_back(tile);
    if (row == rows - 1 && column == 0) {
        _homeTile = tile;
        // Taken from the list rather than computed from the size, so it still matches the tile if
        // an earlier cell failed.
        HomeTileIndex = static_cast<int>(_tiles.size()) - 1;
        tile->GenerateActionTile(TilesData(0.0f, ETileType::Home));
    }
}

Engine::Quaternion TileCreator::GetEdgeRotation(int row, int column) const
{
    float degrees = 0.0f;
    // Each test leaves out the corner where its side ends, so a corner faces along the side that
    // starts there. With 3 rows and 4 columns, (0, 3) fails the first test and gets 90, and the
    // home cell (2, 0) falls through to -90.
    if (row == 0 && column < columns - 1) {
        degrees = 0.0f; // corner (0, 0) and row 0
    } else if (column == columns - 1 && row < rows - 1) {
        degrees = 90.0f; // corner (0, columns - 1) and the last column
    } else if (row == rows - 1 && column > 0) {
        degrees = 180.0f; // corner (rows - 1, columns - 1) and the last row
    } else {
        degrees = -90.0f; // corner (rows - 1, 0) and column 0
    }
    return Engine::Math::AngleAxis(degrees, Engine::Math::Up);
}

Engine::Vector2 TileCreator::CalculateOffset(float tileXSize, float tileZSize) const
{
    // Half the distance between the first and last cell, negated, which centres the grid on 0.
    // Three rows give 2.25 x -2 x 0.5 = -2.25, so the rows lie at -2.25, 0 and 2.25.
    return Engine::Vector2(tileXSize * static_cast<float>(1 - rows) * 0.5f,
                           tileZSize * static_cast<float>(1 - columns) * 0.5f);
}

std::vector<TileBase*> TileCreator::Tiles() const
{
    std::vector<TileBase*> tiles;
    tiles.reserve(_tiles.size());
    for (const auto& tile : _tiles) {
        tiles.push_back(tile.Get());
    }
    return tiles;
}

TileBase* TileCreator::GetTileBuyIndex(int index) const
{
    if (index < 0 || index >= static_cast<int>(_tiles.size())) {
        return nullptr;
    }
    return _tiles[static_cast<std::size_t>(index)].Get();
}

bool TileCreator::IsTileEmpty(int index) const
{
    return IsEmptyKind(GetTileBuyIndex(index));
}

bool TileCreator::IsSafeToPlace(int index) const
{
    if (TileCount <= 0) {
        return false;
    }
    // Adding TileCount before subtracting 1 keeps the left side of the remainder from going
    // negative: in a ring of 10, index 0 has 9 as its previous tile, and index 9 has 0 as its
    // next.
    const int previous = (index + TileCount - 1) % TileCount;
    const int next = (index + 1) % TileCount;
    return IsTileEmpty(index) && IsTileEmpty(previous) && IsTileEmpty(next);
}

TileBase* TileCreator::SetAnActionTile(const TilesData& data)
{
    auto found = std::find_if(_tileIndexes.begin(), _tileIndexes.end(),
                              [this](int index) { return IsSafeToPlace(index); });
    // No spot with empty neighbours is left, so accept one next to an occupied tile rather than
    // refuse the placement.
    if (found == _tileIndexes.end()) {
        found = std::find_if(_tileIndexes.begin(), _tileIndexes.end(),
                             [this](int index) { return IsTileEmpty(index); });
    }
    if (found == _tileIndexes.end()) {
        return nullptr;
    }
    // Not null: both searches accept an index only if its tile exists.
    TileBase* tile = GetTileBuyIndex(*found);
    tile->GenerateActionTile(data);
    if (_tileService != nullptr) {
        _tileService->AddNewTile(data, *found);
    }
    return tile;
}

bool TileCreator::isThereAnyEmptyTile() const
{
    return std::any_of(_tiles.begin(), _tiles.end(), [](const Engine::Ref<TileBase>& handle) {
        const TileBase* tile = handle.Get();
        if (tile == nullptr) {
            return false;
        }
        const ActionTileBase* actionTile = tile->ActionTile();
        // Unlike IsEmptyKind, Home is not accepted, because no action tile can be placed there.
        return actionTile == nullptr || actionTile->TileType == ETileType::Blank;
    });
}

void TileCreator::FillActionTiles(const std::vector<TilesData>& bag)
{
    if (_tileService != nullptr) {
        // Has to come first, since each placement below adds its own record and a later clear
        // would erase them.
        _tileService->ClearTiles();
    }
    if (bag.empty() || TileCount < static_cast<int>(bag.size())) {
        return;
    }
    for (const TilesData& data : bag) {
        SetAnActionTile(data);
    }
}

void TileCreator::LoadTiles()
{
    if (_tileService == nullptr) {
        return;
    }
    for (int index = 0; index < TileCount; ++index) {
        if (auto record = _tileService->LoadActionTileData(index)) {
            if (TileBase* tile = GetTileBuyIndex(index)) {
                // Bypasses SetAnActionTile, which would choose a spot itself and record the tile
                // again.
                tile->GenerateActionTile(record->TileData);
            }
        }
    }
}

void TileCreator::DoubleAllTiles()
{
    for (const auto& handle : _tiles) {
        if (TileBase* tile = handle.Get()) {
            tile->DoubleActionTile();
        }
    }
}

void TileCreator::ResetTiles()
{
    for (const auto& handle : _tiles) {
        if (TileBase* tile = handle.Get()) {
            tile->ResetTile();
        }
    }
}

} // namespace Managements::Gameplay
