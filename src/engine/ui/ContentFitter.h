// ContentFitter: sizes its own rect to what its content asks for: the layout group on the same object
// (its preferred or minimum size), or else the label on it (its text's size). Unconstrained leaves that
// axis alone. A scroll view's content uses one so that it grows with its children.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {

enum class FitMode
{
    Unconstrained,
    MinSize,
    PreferredSize,
};

class ContentFitter : public Component
{
public:
    FitMode HorizontalFit() const { return _horizontal; }
    FitMode VerticalFit() const { return _vertical; }
    void SetFit(FitMode horizontal, FitMode vertical)
    {
        _horizontal = horizontal;
        _vertical = vertical;
        NoteLayoutChange();
    }

    void Apply();

private:
    FitMode _horizontal = FitMode::Unconstrained;
    FitMode _vertical = FitMode::Unconstrained;
};

} // namespace Engine
