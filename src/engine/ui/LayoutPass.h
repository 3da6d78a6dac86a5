// LayoutPass: rebuilds the layout of a branch of the interface at once, in three passes:
//   1. top down: aspect-ratio fitters (they follow their parent's size);
//   2. bottom up: content fitters and layout groups (a parent counts with its children's new sizes);
//   3. top down: layout groups again (children a parent group resized re-place their own children).
// Inactive objects are skipped. Rebuild re-places only the groups whose inputs changed (canvas updates run
// it over each root canvas whose layout may have changed, see Canvas); ForceRebuild re-places every group.
// Code that changes content and reads positions in the same frame (a scroll to an item) calls one of them
// first.
#pragma once

namespace Engine {

class RectTransform;

class LayoutPass
{
public:
    static void ForceRebuild(RectTransform& root) { Rebuild(root, true); }
    static void Rebuild(RectTransform& root, bool force = false);
};

} // namespace Engine
