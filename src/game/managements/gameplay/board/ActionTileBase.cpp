/*
 * Draws an action tile's icon and caption and pulses the caption on request. SetSceneReferences
 * must come before Initialize, which records the label's resting scale, and Initialize before
 * SetData, which looks up the icon in the sprite database. PlayAnimaiton and StopAnimation share
 * _sequence, and stopping returns the label to the recorded scale.
 */
#include "game/managements/gameplay/board/ActionTileBase.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/InvariantNumber.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "game/managements/gameplay/board/TileExtension.h"

#include <cctype>

namespace Managements::Gameplay {

void ActionTileBase::SetSceneReferences(Engine::Label* typeText, Engine::SpriteRenderer* spriteRenderer)
{
    _typeText = typeText;
    _spriteRenderer = spriteRenderer;
}

void ActionTileBase::Initialize(ISpriteDatabase* spriteDatabase)
{
    _spriteDatabase = spriteDatabase;
    if (Engine::Label* label = _typeText.Get()) {
        // Has to be read before any pulse starts, since StopAnimation restores exactly this value.
        _textStartScale = label->GetTransform().LocalScale();
    }
}

void ActionTileBase::SetData(const TilesData& data, const ActionTileData& record)
{
    TileType = data.Type;
    if (Engine::SpriteRenderer* icon = _spriteRenderer.Get()) {
        const Engine::Sprite* sprite = nullptr;
        if (_spriteDatabase != nullptr) {
            // The kind's member name is the lookup key, so renaming a kind also requires renaming
            // its sprite entry.
            sprite = _spriteDatabase->GetPersistSprite(std::string(TileExtension::MemberName(data.Type)));
        }
        icon->SetSprite(sprite);
        // A kind without a picture shows nothing rather than a plain square.
        icon->SetEnabled(sprite != nullptr);
    }
    if (Engine::Label* label = _typeText.Get()) {
        std::string text;
        if (data.Type != ETileType::Blank) {
            // A value of 0 leaves out both prefix and number. A kind named "coin" with prefix "+"
            // and value 5 reads "Coin +5"; Blank gets an empty caption.
            const std::string valueText =
                data.Value != 0.0f ? record.Prefix + Engine::InvariantNumber::Format(data.Value) : std::string();
            text = CapitalizeFirst(TileExtension::GetTileName(data.Type)) + " " + valueText;
        }
        label->SetText(std::move(text));
    }
}

void ActionTileBase::PlayAnimaiton()
{
    _sequence.Kill();
    Engine::Label* label = _typeText.Get();
    if (label == nullptr) {
        return;
    }
    // The target derives from the tile's own scale, not the label's: a tile at scale 1 pulses its
    // label towards 1.1.
    const Engine::Vector3 target = GetTransform().LocalScale() * 1.1f;
    _sequence = Engine::Tweens::NewSequence();
    // Runs back and forth without end, 0.25 s each way, until it is killed or this component is
    // destroyed.
    _sequence.Append(Engine::Tweens::Scale(label->GetTransform(), target, 0.25f))
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetLink(*this);
}

void ActionTileBase::StopAnimation()
{
    _sequence.Kill();
    if (Engine::Label* label = _typeText.Get()) {
        // Killing the sequence leaves the label at whatever size the pulse had reached, so the
        // scale is put back by hand.
        label->GetTransform().SetLocalScale(_textStartScale);
    }
}

std::string ActionTileBase::CapitalizeFirst(std::string_view text)
{
    std::string result(text);
    if (!result.empty()) {
        // The cast to unsigned char is required: toupper is undefined for negative values, which a
        // plain char can hold for non-ASCII bytes.
        result[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[0])));
    }
    return result;
}

std::string ActionTileBase::LabelText() const
{
    const Engine::Label* label = _typeText.Get();
    return label != nullptr ? label->Text() : std::string();
}

Engine::Vector3 ActionTileBase::LabelScale() const
{
    const Engine::Label* label = _typeText.Get();
    // A zero vector stands for a missing label.
    return label != nullptr ? label->GetTransform().LocalScale() : Engine::Vector3(0.0f);
}

} // namespace Managements::Gameplay
