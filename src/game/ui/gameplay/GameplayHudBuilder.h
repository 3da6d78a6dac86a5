// GameplayHudBuilder: lays out the battle interface on the gameplay scene's overlay canvas (1080 x 1920
// reference) and adds the GameplayCanvas that runs it:
//   HealthObject      top left: a heart, the bar (FillRed over BarBackground) and the "h / m" text
//   DamageObject      under it: the sword sign and the attack total; AttackPopups below it for "x v"
//   YourTurn, EnemyTurn  banners at the top centre (one at a time)
//   ChooseDice        the dice hint above the roll button (hidden; the dice choice is not offered)
//   PerkIndicators    down the left edge under the attack: the icons of the active perks (hidden until owned)
//   PerksAtoB         over the whole canvas: where the chosen cards' icons fly from the centre to the HUD
//   BloodEffect       a full-screen tint for the damage and heal flashes, over everything, taking no taps
// The roll button is the scene's own ("RollButton"); the builder gives it the canvas group it hides with.
#pragma once

namespace Engine {
class Button;
class SceneObject;
} // namespace Engine

namespace UI::Gameplay {

class GameplayCanvas;

class GameplayHudBuilder
{
public:
    static GameplayCanvas& AddTo(Engine::SceneObject& canvasRoot, Engine::Button& rollButton);
};

} // namespace UI::Gameplay
