// NotificationPopup: the toast view the screen stack's toast service pools (template "ToastPrefab").
//   Initialization  hides the root.
//   SetData         moves the toast to the last sibling, sets the text, restarts its animation and shows
//                   the root; the form with a sprite also shows the icon, only when a sprite is given.
//   HideToast       plays "HideNotificationToast".
// The root's activity and anchored position are the toast's Activation and Position.
#pragma once

#include "engine/anim/ClipAnimation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "voskari/ui_system/abstraction/IToastItem.h"

#include <string>
#include <string_view>

namespace UI::Screen::TopBar {

class NotificationPopup final : public Engine::Component, public Voskari::UIDomain::Abstraction::IToastItem
{
public:
    static constexpr std::string_view SHOW_CLIP = "ShowNotificationToast";
    static constexpr std::string_view HIDE_CLIP = "HideNotificationToast";

    struct Parts
    {
        Engine::RectTransform* root = nullptr;
        Engine::Label* text = nullptr;
        Engine::Image* image = nullptr;
        Engine::ClipAnimation* animation = nullptr;
    };

    // Scene set-up.
    void SetParts(const Parts& parts);

    void Initialization() override;
    void SetData(const std::string& context) override;
    // An empty sprite name leaves the icon hidden.
    void SetData(const std::string& context, const std::string& sprite);
    void HideToast();
    std::string Context() const;

    Engine::Vector2 Position() const override;
    void SetPosition(Engine::Vector2 position) override;
    bool Activation() const override;
    void SetActivation(bool active) override;

private:
    Engine::Ref<Engine::RectTransform> _root;
    Engine::Ref<Engine::Label> _text;
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::ClipAnimation> _animation;
};

} // namespace UI::Screen::TopBar
