// ActionTileBase: the part of a board tile that names its kind and value: the kind's icon (the persistent
// sprite named after the kind's member name, "Attack", "Coin", ...) and a label lying on the tile.
//
// The label reads, for a kind other than Blank, the kind's upper-case name with its first character
// capitalised, a blank and the value text; the value text is the record's prefix followed by the value in
// the invariant shortest form ("2", "2.5"), and is empty for a value of 0. A Blank tile has no label.
// PlayAnimaiton pulses the label to 1.1 x the action tile's own scale, back and forth without end, until
// StopAnimation puts it back to the scale it had at initialisation.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/managements/gameplay/board/ActionTileData.h"
#include "game/managements/gameplay/board/TilesData.h"
#include "voskari/resource_system/abstraction/ISpriteDatabase.h"

#include <string>
#include <string_view>

namespace Engine {
class Label;
class SpriteRenderer;
} // namespace Engine

namespace Managements::Gameplay {

class ActionTileBase final : public Engine::Component
{
public:
    using ISpriteDatabase = Voskari::ResourceDomain::Abstraction::ISpriteDatabase;

    ETileType TileType = ETileType::Blank;

    // Scene wiring (the action-tile template).
    void SetSceneReferences(Engine::Label* typeText, Engine::SpriteRenderer* spriteRenderer);

    // Keeps the sprite database (borrowed: a service of the container) and the label's start scale.
    void Initialize(ISpriteDatabase* spriteDatabase);
    void SetData(const TilesData& data, const ActionTileData& record);
    void PlayAnimaiton();
    void StopAnimation();
    static std::string CapitalizeFirst(std::string_view text);

    // What the label shows now, and its local scale (1 at rest, up to 1.1 while it pulses).
    std::string LabelText() const;
    Engine::Vector3 LabelScale() const;
    const Engine::SpriteRenderer* Icon() const { return _spriteRenderer.Get(); }

private:
    Engine::Ref<Engine::Label> _typeText;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    ISpriteDatabase* _spriteDatabase = nullptr;
    Engine::Vector3 _textStartScale{1.0f};
    Engine::Sequence _sequence;
};

} // namespace Managements::Gameplay
