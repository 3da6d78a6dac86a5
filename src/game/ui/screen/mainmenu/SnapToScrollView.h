// SnapToScrollView: makes a scroll view settle with one child centred in its viewport.
//
// On wake it takes the scroll view on its object (with its content and viewport) and switches inertia off.
// A drag stops the snapping; its end snaps to the active child (not tagged "IgnoreSnap") whose world centre
// is nearest the viewport's on the axis (a tie keeps the lower index; none gives 0). SnapToItem clamps the
// index to the children, raises OnSelectionChanged when the selection changes, and glides the content's
// anchored position there: each frame it moves by clamp(snapSpeed x frame time, 0, 1) of the way left and
// lands when closer than snapThreshold. ForceSnap with immediate lands at once. A list without children
// does nothing.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CallbackList.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

#include <cstdint>
#include <string_view>

namespace UI::Screen::MainMenu {

enum class SnapDirection : std::int32_t
{
    Horizontal = 0,
    Vertical = 1,
};

class SnapToScrollView final : public Engine::Component,
                               public Engine::BeginDragHandler,
                               public Engine::EndDragHandler
{
public:
    static constexpr std::string_view IGNORE_SNAP_TAG = "IgnoreSnap";

    SnapDirection direction = SnapDirection::Horizontal;
    float snapSpeed = 10.0f;
    float snapThreshold = 0.1f;

    std::int32_t SelectedIndex() const { return _selectedIndex; }
    Engine::CallbackList<void(std::int32_t)>& OnSelectionChanged() { return _onSelectionChanged; }

    void SnapToItem(std::int32_t index);
    void ForceSnap(std::int32_t index, bool immediate);
    bool IsSnapping() const { return _isSnapping; }

    void OnBeginDrag(Engine::PointerEvent& event) override;
    void OnEndDrag(Engine::PointerEvent& event) override;

protected:
    void Awake() override;
    void Update() override;

private:
    float Axis(Engine::Vector3 point) const;
    float AxisScale() const;

    Engine::Ref<Engine::ScrollView> _scrollRect;
    Engine::Ref<Engine::RectTransform> _contentPanel;
    Engine::Ref<Engine::RectTransform> _viewPort;
    bool _isSnapping = false;
    Engine::Vector2 _targetAnchoredPos{0.0f};
    std::int32_t _selectedIndex = 0;
    Engine::CallbackList<void(std::int32_t)> _onSelectionChanged;
};

} // namespace UI::Screen::MainMenu
