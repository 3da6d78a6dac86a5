// TileBase: one floor piece of the ring. It has an outline that can glow, a collider that is on only
// while the tile may be tapped (so only an outlined tile can be tapped), a facing direction along the ring
// that the hero copies when he stands on it, and at most one action tile, created on the first data it is
// given and reused after.
//
// Default and current data are equal except between a double (DoubleActionTile: twice the default value,
// never more, for every kind but Trap and Home) and the next reset (ResetTile). A reset does nothing when
// the current value equals the default, so a tile whose default value is 0 keeps its doubled look. A kind
// without an ActionTileData record shows with an empty prefix and a clear colour.
//
// The tile's colours live in its property block ("_BaseColor" from the kind's record, "_OutlineColor");
// Highlight also writes the outline to the renderer's own material, never to the material the tiles share.
#pragma once

#include "engine/render/PropertyBlock.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "game/Fwd.h"
#include "game/managements/core/ISetuppable.h"
#include "game/managements/gameplay/board/ActionTileData.h"
#include "game/managements/gameplay/board/TilesData.h"

#include <string>
#include <vector>

namespace Engine {
class BoxCollider;
class ShapeRenderer;
} // namespace Engine

namespace Managements::Gameplay {

class ActionTileBase;
class TileDoubleAnimation;

class TileBase final : public Engine::Component, public Managements::Core::ISetuppable
{
public:
    static constexpr const char* OUTLINE_COLOR = "_OutlineColor";
    static constexpr const char* BASE_COLOR = "_BaseColor";

    struct SceneReferences
    {
        Engine::SceneObject* directionRoot = nullptr;
        Engine::BoxCollider* collider = nullptr;
        Engine::ShapeRenderer* meshRenderer = nullptr;
        std::string actionTileTemplate;
        std::string doubleAnimationTemplate;
        std::vector<ActionTileData> actionTileData;
    };
    // Scene wiring (the tile template).
    void SetSceneReferences(SceneReferences references);

    void Initialize(IServiceProvider* serviceProvider) override;
    void Setup() override {}

    void GenerateActionTile(const TilesData& data);
    void DoubleActionTile();
    void ResetTile();
    void SetRotation(Engine::Quaternion rotation);
    void Highlight(Engine::Color color, bool enable);
    void ResetColor();
    void Test();

    Engine::Quaternion TargetRotation = Engine::Math::Identity();
    TilesData CurrentTileData;
    TilesData DefaultTileData;
    float Value() const { return CurrentTileData.Value; }

    // Null until the tile is given its first data.
    ActionTileBase* ActionTile() const { return _actionTileObject.Get(); }
    bool IsColliderOn() const;
    bool HasDoubleAnimation() const { return _generatedTileDoubleAnimation.Get() != nullptr; }
    Engine::Color OutlineColor() const;

private:
    void ApplyPropertyBlock();

    std::string _doubleAnimationTemplate;
    std::string _actionTileTemplate;
    Engine::Ref<Engine::SceneObject> _directionRoot;
    Engine::Ref<Engine::BoxCollider> _collider;
    std::vector<ActionTileData> _actionTileData;
    Engine::Ref<Engine::ShapeRenderer> _meshRenderer;
    Engine::Ref<TileDoubleAnimation> _generatedTileDoubleAnimation;
    Services::Abstraction::ITileService* _tileService = nullptr;
    Voskari::ResourceDomain::Abstraction::ISpriteDatabase* _spriteDatabase = nullptr;
    Engine::Color _startOutlineColor;
    Engine::Ref<ActionTileBase> _actionTileObject;
    Engine::PropertyBlock _propertyBlock;
    ActionTileData _actionTile;
};

} // namespace Managements::Gameplay
