/*
 * Shows a tab button as selected or not and passes its clicks on to a callback. A click does not
 * change the look by itself: whoever receives the callback decides and calls SetSelected. SetParts
 * comes before Initialize, which binds the button and measures the two sizes that SetSelected
 * later applies.
 */
#include "game/ui/screen/mainmenu/TabButton.h"

#include "engine/ui/RectTransform.h"

namespace UI::Screen::MainMenu {

void TabButton::SetParts(const Parts& parts)
{
    _background = Engine::Ref<Engine::Image>(parts.background);
    _icon = Engine::Ref<Engine::Image>(parts.icon);
    _button = Engine::Ref<Engine::Button>(parts.button);
    _normalSprite = parts.normalSprite;
    _selectedSprite = parts.selectedSprite;
    _iconSprite = parts.iconSprite;
}

void TabButton::Initialize(ClickCallback onTabClicked, float heightIncrease)
{
    _onTabClicked = std::move(onTabClicked);
    if (Engine::Button* button = _button.Get(); button != nullptr && !_bound) {
        // Bound once: a second Initialize only replaces the callback.
        button->OnClick().AddListener(Engine::Delegate<void()>(this, &TabButton::OnClicked));
        _bound = true;
    }
    if (Engine::Image* background = _background.Get()) {
        // Measured from the background as it stands, so it must have its unselected size here. A
        // height of 100 with an increase of 0.2 gives 120 when selected.
        const auto size = background->Rect().Size();
        _normalSize = glm::vec2(size.x, size.y);
        _selectedSize = glm::vec2(size.x, size.y * (1.0f + heightIncrease));
    }
    SetIcon(_iconSprite);
    // Comes after the measuring, because it applies the normal size.
    SetSelected(false);
}

void TabButton::SetIcon(const Engine::Sprite* sprite)
{
    // A null sprite leaves the present picture in place.
    if (Engine::Image* icon = _icon.Get(); icon != nullptr && sprite != nullptr) {
        icon->SetSprite(sprite);
    }
}

void TabButton::SetSelected(bool selected)
{
    _isSelected = selected;
    Engine::Image* background = _background.Get();
    if (background == nullptr) {
        return;
    }
    const glm::vec2 size = selected ? _selectedSize : _normalSize;
    background->Rect().SetSize({size.x, size.y});
    background->SetSprite(selected ? _selectedSprite : _normalSprite);
}

void TabButton::OnClicked()
{
    // Calling an empty std::function would throw.
    if (_onTabClicked) {
        _onTabClicked(*this);
    }
}

void TabButton::EnableButton(bool enabled)
{
    if (Engine::Button* button = _button.Get()) {
        button->SetInteractable(enabled);
    }
}

} // namespace UI::Screen::MainMenu
