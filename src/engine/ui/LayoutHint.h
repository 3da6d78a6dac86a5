// LayoutHint: overrides what a layout group or content fitter reads from one child: its minimum and
// preferred sizes (a negative value means "not set", so the child's own size counts) and its flexible
// share of spare room. ignoreLayout takes the child out of its parent group's layout altogether.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class LayoutHint : public Component
{
public:
    bool IgnoreLayout() const { return _ignore; }
    void SetIgnoreLayout(bool value) { Note(_ignore, value); }
    float MinWidth() const { return _minWidth; }
    void SetMinWidth(float value) { Note(_minWidth, value); }
    float MinHeight() const { return _minHeight; }
    void SetMinHeight(float value) { Note(_minHeight, value); }
    float PreferredWidth() const { return _preferredWidth; }
    void SetPreferredWidth(float value) { Note(_preferredWidth, value); }
    float PreferredHeight() const { return _preferredHeight; }
    void SetPreferredHeight(float value) { Note(_preferredHeight, value); }
    float FlexibleWidth() const { return _flexibleWidth; }
    void SetFlexibleWidth(float value) { Note(_flexibleWidth, value); }
    float FlexibleHeight() const { return _flexibleHeight; }
    void SetFlexibleHeight(float value) { Note(_flexibleHeight, value); }

private:
    template <class T>
    void Note(T& field, T value)
    {
        if (field != value) {
            field = value;
            NoteLayoutChange();
        }
    }

    bool _ignore = false;
    float _minWidth = -1.0f;
    float _minHeight = -1.0f;
    float _preferredWidth = -1.0f;
    float _preferredHeight = -1.0f;
    float _flexibleWidth = -1.0f;
    float _flexibleHeight = -1.0f;
};

} // namespace Engine
