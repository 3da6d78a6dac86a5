/*
 * Draws a navigation path between two transforms as a line, refreshed by an action registered with
 * the update task service. Initialize has to run before Show, since it supplies that service, the
 * area mask and the base colour that Show and UpdatePath read. The _registered flag pairs each
 * registration with one removal, so Show can be repeated and destruction can follow Hide without
 * registering or removing twice.
 */
#include "game/managements/gameplay/mission/TutorialPathPrefab.h"

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

#include <algorithm>
#include <vector>

namespace Managements::Gameplay::Mission {

using Voskari::DependencyInjection::Extensions::GetService;
using Voskari::TaskDomain::Abstraction::IUpdateTask;

void TutorialPathPrefab::SetLine(Engine::LineRenderer* line, float yOffset)
{
    _lineRenderer = Engine::Ref<Engine::LineRenderer>(line);
    _yOfsset = yOffset;
}

void TutorialPathPrefab::Initialize(
    Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider)
{
    _updateTask = serviceProvider != nullptr ? GetService<IUpdateTask>(serviceProvider) : nullptr;
    _path.Clear();
    const int walkable = Engine::Navigation::GetAreaFromName("Walkable");
    // The lookup gives an area index, but the path query is passed a bit mask: index 0 becomes 1,
    // index 3 becomes 8. A negative index leaves the mask at 0, with no area selected.
    _areaFromName = walkable >= 0 ? 1 << walkable : 0;
    if (Engine::LineRenderer* line = _lineRenderer.Get()) {
        _color = line->StartColor();
    }
}

void TutorialPathPrefab::Show(Engine::Transform* source, Engine::Transform* target)
{
    _source = Engine::TransformRef(source);
    _target = Engine::TransformRef(target);
    _colorAlpha = 0.0f;
    if (Engine::LineRenderer* line = _lineRenderer.Get()) {
        const Engine::Color clear{_color.r, _color.g, _color.b, 0.0f};
        line->SetColors(clear, clear);
    }
    // A second Show while registered only swaps the endpoints and restarts the fade; the running
    // action picks both up on its next step.
    if (_updateTask != nullptr && !_registered) {
        _updateTask->RegisterFixedUpdateTask(IUpdateTask::Action(this, &TutorialPathPrefab::UpdatePath));
        _registered = true;
    }
    Owner().SetActive(true);
}

void TutorialPathPrefab::Hide()
{
    if (_target.Get() != nullptr || _registered) {
        Unregister();
    }
    _target = {};
    Owner().SetActive(false);
}

void TutorialPathPrefab::Unregister()
{
    if (_registered && _updateTask != nullptr) {
        _updateTask->UnRegisterFixedUpdateTask(IUpdateTask::Action(this, &TutorialPathPrefab::UpdatePath));
    }
    _registered = false;
}

void TutorialPathPrefab::OnDestroy()
{
    Unregister();
}

void TutorialPathPrefab::UpdatePath()
{
    Engine::Transform* target = _target.Get();
    Engine::Transform* source = _source.Get();
    Engine::LineRenderer* line = _lineRenderer.Get();
    if (target == nullptr || source == nullptr || line == nullptr) {
        return;
    }
    // The alpha grows by elapsed seconds, so a full fade takes about one second; at 0.99, a step
    // of 0.02 would give 1.01 and is held at 1.
    _colorAlpha = std::min(_colorAlpha + Engine::Time::DeltaTime(), 1.0f);
    const Engine::Color color{_color.r, _color.g, _color.b, _colorAlpha};
    line->SetColors(color, color);

    const Engine::Vector3 from = source->Position();
    const Engine::Vector3 to = target->Position();
    Engine::Navigation::CalculatePath(from, to, _areaFromName, _path);
    if (_path.corners.size() > 1) {
        std::vector<Engine::Vector3> points;
        points.reserve(_path.corners.size());
        for (const Engine::Vector3& corner : _path.corners) {
            points.push_back(corner + Engine::Vector3(0.0f, _yOfsset, 0.0f));
        }
        line->SetPositions(std::move(points));
    } else {
        line->SetPositions({from, to});
    }
}

} // namespace Managements::Gameplay::Mission
