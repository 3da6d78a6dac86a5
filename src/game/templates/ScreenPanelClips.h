// ScreenPanelClips: the open and close clips a screen base plays ("PanelAnimationOpen" and
// "PanelAnimationClose"), on unscaled time, scaling the screen's child "Panel" up from and down to a
// smaller scale. Screens built by different template sets share it and differ only in their numbers.
#pragma once

namespace Engine {
class SceneObject;
} // namespace Engine

namespace Templates {

void AddScreenPanelClips(Engine::SceneObject& root, float smallScale, float openLength, float closeLength);

} // namespace Templates
