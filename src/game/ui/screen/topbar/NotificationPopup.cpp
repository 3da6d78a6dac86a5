/*
 * Fills a toast's text and icon, plays its clips and keeps its visible state on the root object
 * rather than in fields of its own. The parts are looked up through handles on each use, so a
 * missing one is skipped or read as an empty value. SetParts has to come before Initialization,
 * which otherwise finds no root to hide.
 */
#include "game/ui/screen/topbar/NotificationPopup.h"

#include "engine/scene/SceneObject.h"

namespace UI::Screen::TopBar {

void NotificationPopup::SetParts(const Parts& parts)
{
    _root = Engine::Ref<Engine::RectTransform>(parts.root);
    _text = Engine::Ref<Engine::Label>(parts.text);
    _image = Engine::Ref<Engine::Image>(parts.image);
    _animation = Engine::Ref<Engine::ClipAnimation>(parts.animation);
}

void NotificationPopup::Initialization()
{
    SetActivation(false);
}

void NotificationPopup::SetData(const std::string& context)
{
    GetTransform().SetAsLastSibling();
    if (Engine::Label* label = _text.Get()) {
        label->SetText(context);
    }
    if (Engine::ClipAnimation* animation = _animation.Get()) {
        // Stopping first makes a toast reused in mid-clip start the show clip afresh.
        animation->Stop();
        animation->Play(SHOW_CLIP);
    }
    SetActivation(true);
}

void NotificationPopup::SetData(const std::string& context, const std::string& sprite)
{
    if (Engine::Image* image = _image.Get()) {
        // A name that SetSprite turns down hides the icon just as an empty name does.
        const bool hasSprite = !sprite.empty() && image->SetSprite(sprite);
        image->Owner().SetActive(hasSprite);
    }
    // The icon is settled before this call shows the root, so the toast does not appear with its
    // previous icon.
    SetData(context);
}

void NotificationPopup::HideToast()
{
    if (Engine::ClipAnimation* animation = _animation.Get()) {
        // This call leaves the root's active flag alone; hiding it takes SetActivation(false).
        animation->Play(HIDE_CLIP);
    }
}

std::string NotificationPopup::Context() const
{
    const Engine::Label* label = _text.Get();
    return label != nullptr ? label->Text() : std::string();
}

Engine::Vector2 NotificationPopup::Position() const
{
    const Engine::RectTransform* root = _root.Get();
    return root != nullptr ? root->AnchoredPosition() : Engine::Vector2(0.0f);
}

void NotificationPopup::SetPosition(Engine::Vector2 position)
{
    if (Engine::RectTransform* root = _root.Get()) {
        root->SetAnchoredPosition(position);
    }
}

bool NotificationPopup::Activation() const
{
    const Engine::RectTransform* root = _root.Get();
    // A toast without a root counts as inactive.
    return root != nullptr && root->Owner().ActiveSelf();
}

void NotificationPopup::SetActivation(bool active)
{
    if (Engine::RectTransform* root = _root.Get()) {
        root->Owner().SetActive(active);
    }
}

} // namespace UI::Screen::TopBar
