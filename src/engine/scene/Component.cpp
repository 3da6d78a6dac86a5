/*
 * Connects a component to its owner and world: construction, enabling, routines and the default
 * per-frame hooks. Most methods forward to the world through _owner, which is set in the
 * constructor and must outlive the component, since the destructor still uses it to unregister.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <cassert>

namespace Engine {

Component::Component() : _owner(SceneObject::ConstructingOwner())
{
    assert(_owner != nullptr && "components are made by SceneObject::AddComponent");
}

Component::~Component()
{
    _owner->_world.UnregisterComponent(*this);
}

Transform& Component::GetTransform() const
{
    return _owner->GetTransform();
}

World& Component::GetWorld() const
{
    return _owner->GetWorld();
}

void Component::NoteLayoutChange() const
{
    _owner->_world.NoteLayoutChange();
}

const std::string& Component::Name() const
{
    return _owner->Name();
}

// Setting the current value again does nothing. A destroyed component still records the flag and
// the layout change, but the world is not asked to enable or disable it.
void Component::SetEnabled(bool enabled)
{
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    _owner->_world.NoteLayoutChange();
    if (IsDestroyed()) {
        return;
    }
    if (enabled) {
        _owner->_world.EnableComponent(*this);
    } else {
        _owner->_world.DisableComponent(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    World& world = GetWorld();
    // The world's clock goes along because the routine's first wait is armed during this call.
    return world.Routines().Start(*this, std::move(routine), world.Clock());
}

void Component::StopRoutine(RoutineHandle handle)
{
    GetWorld().Routines().Stop(handle);
}

void Component::StopAllRoutines()
{
    GetWorld().Routines().StopAll(*this);
}

// Reached only when a class does not override the hook; the first call takes the component out of
// that pass.
void Component::FixedUpdate()
{
    _owner->_world.LeavePass(*this, World::kFixedPass);
}

void Component::Update()
{
    _owner->_world.LeavePass(*this, World::kUpdatePass);
}

void Component::LateUpdate()
{
    _owner->_world.LeavePass(*this, World::kLatePass);
}

} // namespace Engine
