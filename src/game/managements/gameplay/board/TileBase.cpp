/*
 * Keeps one tile's data, its visible action tile and its colours in step. GenerateActionTile sets
 * the default and current data together, DoubleActionTile moves the current data away from the
 * default, and ResetTile brings it back. Colours are gathered in one property block, which is sent
 * to the renderer after a change. SetSceneReferences has to come before Initialize, which reads
 * the collider and renderer, and Initialize before the first data, because a new action tile is
 * handed the sprite database found there.
 */
#include "game/managements/gameplay/board/TileBase.h"

#include "engine/anim/InstancePool.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/managements/gameplay/board/ActionTileBase.h"
#include "game/managements/gameplay/board/TileDoubleAnimation.h"
#include "game/services/abstraction/ITileService.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/resource_system/abstraction/ISpriteDatabase.h"

#include <algorithm>
#include <utility>

namespace Managements::Gameplay {

using Voskari::DependencyInjection::Extensions::GetService;

void TileBase::SetSceneReferences(SceneReferences references)
{
    _directionRoot = references.directionRoot;
    _collider = references.collider;
    _meshRenderer = references.meshRenderer;
    _actionTileTemplate = std::move(references.actionTileTemplate);
    _doubleAnimationTemplate = std::move(references.doubleAnimationTemplate);
    _actionTileData = std::move(references.actionTileData);
}

void TileBase::Initialize(IServiceProvider* serviceProvider)
{
    if (Engine::BoxCollider* collider = _collider.Get()) {
        collider->SetEnabled(false);
    }
    if (Engine::ShapeRenderer* renderer = _meshRenderer.Get()) {
        // Read from the shared material as the tile's resting outline, which ResetColor later
        // passes to Highlight.
        _startOutlineColor = renderer->SharedMaterial()->GetColor(OUTLINE_COLOR);
    }
    if (serviceProvider != nullptr) {
        _tileService = GetService<Services::Abstraction::ITileService>(serviceProvider);
        _spriteDatabase = GetService<Voskari::ResourceDomain::Abstraction::ISpriteDatabase>(serviceProvider);
    }
    _propertyBlock.Clear();
}

void TileBase::GenerateActionTile(const TilesData& data)
{
    // An existing action tile is reused; a handle whose object was destroyed reads as null, so a
    // new one is made then.
    if (_actionTileObject.Get() == nullptr) {
        Engine::SceneObject* made = GetWorld().Templates().Instantiate(_actionTileTemplate, &GetTransform());
        if (made != nullptr) {
            _actionTileObject = made->GetComponentInChildren<ActionTileBase>(true);
            if (ActionTileBase* actionTile = _actionTileObject.Get()) {
                // Done only on creation, since it records the label's scale as the resting one;
                // repeating it during a pulse would record an enlarged scale.
                actionTile->Initialize(_spriteDatabase);
            }
        }
    }
    DefaultTileData = data;
    CurrentTileData = data;
    const auto record = std::find_if(_actionTileData.begin(), _actionTileData.end(),
                                     [&data](const ActionTileData& item) { return item.TileType == data.Type; });
    // The record is copied because doubling and resetting show the value again with the same
    // prefix. If a kind is listed twice, the first record wins.
    _actionTile = record != _actionTileData.end() ? *record : ActionTileData{};
    if (ActionTileBase* actionTile = _actionTileObject.Get()) {
        actionTile->SetData(data, _actionTile);
    }
    // The block keeps the colours set earlier, so a new base colour does not drop the outline.
    _propertyBlock.SetColor(BASE_COLOR, _actionTile.Color);
    ApplyPropertyBlock();
}

void TileBase::DoubleActionTile()
{
    ActionTileBase* actionTile = _actionTileObject.Get();
    if (actionTile == nullptr || actionTile->TileType == ETileType::Trap ||
        actionTile->TileType == ETileType::Home) {
        return;
    }
    // Computed from the default, not the current value, so repeated doubles do not add up: 2.5
    // becomes 5 and stays 5 on a second call.
    CurrentTileData = TilesData(DefaultTileData.Value * 2.0f, DefaultTileData.Type);
    actionTile->SetData(CurrentTileData, _actionTile);
    actionTile->PlayAnimaiton();
    // A second double before the reset finds the running effect and does not spawn another on top
    // of it.
    if (_generatedTileDoubleAnimation.Get() == nullptr && !_doubleAnimationTemplate.empty()) {
        auto* animation = Engine::InstancePool::Spawn<TileDoubleAnimation>(
            _doubleAnimationTemplate, GetTransform().Position(), GetTransform().Rotation());
        if (animation != nullptr) {
            _generatedTileDoubleAnimation = animation;
            animation->Initialize(GetTransform());
        }
    }
}

void TileBase::ResetTile()
{
    // Exact comparison of floats works here because the current value is either a copy of the
    // default or twice it. When two events ask for a reset in a row, the second one ends here.
    if (CurrentTileData.Value == DefaultTileData.Value) {
        return;
    }
    CurrentTileData = DefaultTileData;
    if (ActionTileBase* actionTile = _actionTileObject.Get()) {
        actionTile->SetData(DefaultTileData, _actionTile);
        actionTile->StopAnimation();
    }
    if (TileDoubleAnimation* animation = _generatedTileDoubleAnimation.Get()) {
        animation->StopAnimation();
    }
    // Dropping the handle lets the next double spawn its own effect, even if the stopped one still
    // exists.
    _generatedTileDoubleAnimation.Reset();
}

void TileBase::SetRotation(Engine::Quaternion rotation)
{
    // Stored even without a direction root, and not changed by the board's later tilt.
    TargetRotation = rotation;
    if (Engine::SceneObject* root = _directionRoot.Get()) {
        root->GetTransform().SetRotation(rotation);
    }
}

void TileBase::Highlight(Engine::Color color, bool enable)
{
    // Callers pass the plain colour; the factor is applied here, to alpha as well, without
    // clamping: (0.5, 0.2, 0, 1) becomes (1.5, 0.6, 0, 3). OutlineColor returns this multiplied
    // value afterwards.
    const Engine::Color outline{color.r * 3.0f, color.g * 3.0f, color.b * 3.0f, color.a * 3.0f};
    _propertyBlock.SetColor(OUTLINE_COLOR, outline);
    if (Engine::BoxCollider* collider = _collider.Get()) {
        collider->SetEnabled(enable);
    }
    ApplyPropertyBlock();
    if (Engine::ShapeRenderer* renderer = _meshRenderer.Get()) {
        if (renderer->SharedMaterial()->HasProperty(OUTLINE_COLOR)) {
            // Writing to the shared material instead would also change the starting outline read
            // by tiles initialised later.
            renderer->InstanceMaterial().SetColor(OUTLINE_COLOR, outline);
        }
    }
}

void TileBase::ResetColor()
{
    Highlight(_startOutlineColor, false);
}

void TileBase::Test()
{
    GenerateActionTile(TilesData(1.0f, ETileType::Attack));
}

bool TileBase::IsColliderOn() const
{
    const Engine::BoxCollider* collider = _collider.Get();
    return collider != nullptr && collider->IsEnabled();
}

Engine::Color TileBase::OutlineColor() const
{
    // Until the first Highlight the block holds no outline, so the material's starting colour is
    // returned.
    return _propertyBlock.GetColor(OUTLINE_COLOR).value_or(_startOutlineColor);
}

void TileBase::ApplyPropertyBlock()
{
    if (Engine::ShapeRenderer* renderer = _meshRenderer.Get()) {
        renderer->SetPropertyBlock(_propertyBlock);
    }
}

} // namespace Managements::Gameplay
