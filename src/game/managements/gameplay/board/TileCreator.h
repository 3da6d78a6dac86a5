// TileCreator: builds the ring of a board and places its action tiles.
//
// The ring runs along the border of a rows x columns rectangle of cells, cell (i, j) being row i (world X,
// 2.25 apart) and column j (world Z, 1.85 apart), centred on the board root: row 0 from column 0 to
// columns - 1, then column columns - 1 from row 1 to rows - 2, then row rows - 1 back to column 0, then
// column 0 back up to row 1. That is 2 x rows + 2 x columns - 4 tiles for rows and columns of at least 2.
// The home tile is cell (rows - 1, 0), ring index 2 x columns + rows - 3; it holds the Home action tile and
// never another one. Tiles are placed in world space while the board root still has its scene pose; the
// board then turns and moves the root, and the ring with it.
//
// Placement order: the ring indices shuffled once per board (the game's seeded generator, so a seed gives
// the same board), without the home index. SetAnActionTile takes the first index in that order whose tile
// and both ring neighbours are empty (no action tile, or a Blank or Home one), else the first whose own
// tile is empty, and records the placement with the tile service (saved at once).
//
// The creator listens to OnDicePaired (double every tile) and to OnEnemyTurnStart and OnEnemyDie (reset
// them). Its listeners are tied to the board component that owns it, so they end with the board. It keeps
// its tiles by handle; a tile destroyed by someone else is skipped.
#pragma once

#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "game/Fwd.h"
#include "game/managements/gameplay/board/ITileCreator.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Component;
class Transform;
} // namespace Engine

namespace Managements::Gameplay {

class TileBase;

class TileCreator final : public ITileCreator
{
public:
    using IServiceProvider = Voskari::DependencyInjection::Abstraction::IServiceProvider;

    static constexpr float TILE_X_SIZE = 2.25f;
    static constexpr float TILE_Z_SIZE = 1.85f;

    // Builds the ring under parent (the board root) from the named tile template and registers the creator
    // with the tile service. owner (the board component) bounds the life of the event listeners.
    static std::shared_ptr<TileCreator> Create(int rows, int columns, std::string tileTemplate,
                                               IServiceProvider* serviceProvider, Engine::Transform& parent,
                                               const Engine::Component& owner);

    TileBase* SetAnActionTile(const TilesData& data) override;
    bool isThereAnyEmptyTile() const override;

    TileBase* HomeTile() const { return _homeTile.Get(); }
    int HomeTileIndex = 0;
    int TileCount = 0;
    int Rows() const { return rows; }
    int Columns() const { return columns; }
    // Ring order; a destroyed tile reads as null.
    std::vector<TileBase*> Tiles() const;
    // Null for an index outside the ring.
    TileBase* GetTileBuyIndex(int index) const;
    const std::vector<int>& TileIndexes() const { return _tileIndexes; }

    // Clears the recorded tiles, then places the bag in its order when it is not empty and fits the ring.
    void FillActionTiles(const std::vector<TilesData>& bag);
    // Gives each ring index its recorded data, if the record has one; the record stays as it is.
    void LoadTiles();
    void DoubleAllTiles();
    void ResetTiles();
    bool IsTileEmpty(int index) const;
    bool IsSafeToPlace(int index) const;
    // The facing along the ring of a cell (i, j): a turn about Y of 0, 90, 180 or -90 degrees.
    Engine::Quaternion GetEdgeRotation(int row, int column) const;
    Engine::Vector2 CalculateOffset(float tileXSize, float tileZSize) const;

    TileCreator(const TileCreator&) = delete;
    TileCreator& operator=(const TileCreator&) = delete;

private:
    TileCreator() = default;

    void Build(Engine::Transform& parent, const Engine::Component& owner);
    void CreateTile(int row, int column);

    float _tileXSize = TILE_X_SIZE;
    float _tileZSize = TILE_Z_SIZE;
    int rows = 0;
    int columns = 0;
    Engine::Vector2 _offset{0.0f};
    Engine::Ref<TileBase> _homeTile;
    std::string _tileTemplate;
    Engine::Transform* _parent = nullptr; // borrowed for the build only
    IServiceProvider* _serviceProvider = nullptr;
    Services::Abstraction::ITileService* _tileService = nullptr;
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _eventService;
    std::vector<int> _tileIndexes;
    std::vector<Engine::Ref<TileBase>> _tiles;
};

} // namespace Managements::Gameplay
