// TabButton: one button of the main menu's bottom tab bar: a background that grows when selected, an icon
// and the button itself.
//
// Initialize keeps the click callback, binds the button to OnClicked (which hands this button to the
// callback), takes the background's current size as the normal size and the same width with the height
// times (1 + heightIncrease) as the selected size (single precision), shows the icon sprite and deselects.
// SetSelected swaps size and sprite at once (nothing is animated). Missing images or sprites are skipped.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

#include <functional>
#include <glm/vec2.hpp>

namespace UI::Screen::MainMenu {

class TabButton final : public Engine::Component
{
public:
    using ClickCallback = std::function<void(TabButton&)>;

    struct Parts
    {
        Engine::Image* background = nullptr;
        Engine::Image* icon = nullptr;
        Engine::Button* button = nullptr;
        const Engine::Sprite* normalSprite = nullptr;
        const Engine::Sprite* selectedSprite = nullptr;
        const Engine::Sprite* iconSprite = nullptr;
    };

    // Scene set-up.
    void SetParts(const Parts& parts);

    void Initialize(ClickCallback onTabClicked, float heightIncrease);
    // Only when both the icon image and the sprite are set.
    void SetIcon(const Engine::Sprite* sprite);
    void SetSelected(bool selected);
    void OnClicked();
    void EnableButton(bool enabled);

    bool IsSelected() const { return _isSelected; }
    Engine::Button* GetButton() const { return _button.Get(); }
    Engine::Image* Background() const { return _background.Get(); }
    Engine::Image* Icon() const { return _icon.Get(); }
    glm::vec2 NormalSize() const { return _normalSize; }
    glm::vec2 SelectedSize() const { return _selectedSize; }

private:
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Button> _button;
    glm::vec2 _normalSize{0.0f, 0.0f};
    glm::vec2 _selectedSize{0.0f, 0.0f};
    const Engine::Sprite* _normalSprite = nullptr;
    const Engine::Sprite* _selectedSprite = nullptr;
    const Engine::Sprite* _iconSprite = nullptr;
    bool _isSelected = false;
    ClickCallback _onTabClicked;
    bool _bound = false;
};

} // namespace UI::Screen::MainMenu
