// UIMainConfig: the packaged asset "UIMainConfig" (assets/config/UIMainConfig.json), the screen stack's
// configuration. Templates are registered templates of the world, by name:
//
//     {"_screenItems": [{"_screenKey": "MainMenuScreen", "_screenTemplate": "MainMenuScreen"}],
//      "_mainCanvasTemplate": "MainCanvas",       used when no object is tagged "MainCanvas"
//      "_screenCanvasTemplate": "ScreenCanvas",   used when no object is tagged "ScreenCanvas"
//      "_blackPanelTemplate": "ScreensBlackPanel", carries an ImageBlackPanel
//      "_lockPanelTemplate": "ScreenLockPanel",   the full-screen input lock
//      "_toastTemplate": "",                      carries an IToastItem
//      "_popupPoolCount": 0}                      the number of toast slots
//
// One entry per screen name; the template's IScreenItem must have the entry's key as its ScreenName.
#pragma once

#include "engine/json/Json.h"

#include <string>
#include <string_view>
#include <vector>

namespace Voskari::UIDomain::Data {

struct UIScreenItemData
{
    UIScreenItemData() = default;
    explicit UIScreenItemData(std::string screenKey) : _screenKey(std::move(screenKey)) {}
    UIScreenItemData(std::string screenKey, std::string screenTemplate)
        : _screenKey(std::move(screenKey)), _screenTemplate(std::move(screenTemplate))
    {}

    const std::string& ScreenKey() const { return _screenKey; }
    const std::string& ScreenTemplate() const { return _screenTemplate; }

    std::string _screenKey;
    std::string _screenTemplate;

    MORVESSA_JSON_FIELDS(_screenKey, _screenTemplate)
};

class UIMainConfig
{
public:
    static constexpr std::string_view ASSET_NAME = "UIMainConfig";

    const std::vector<UIScreenItemData>& ScreenItems() const { return _screenItems; }
    const std::string& MainCanvasTemplate() const { return _mainCanvasTemplate; }
    const std::string& ScreenCanvasTemplate() const { return _screenCanvasTemplate; }
    const std::string& BlackPanelTemplate() const { return _blackPanelTemplate; }
    const std::string& ScreenLockPanel() const { return _lockPanelTemplate; }
    const std::string& ToastTemplate() const { return _toastTemplate; }
    int PopupPoolCount() const { return _popupPoolCount; }

    // Authoring: keeps only the entries with a key and a template.
    void SetScreensData(const std::vector<UIScreenItemData>& items)
    {
        _screenItems.clear();
        _screenItems.reserve(items.size());
        for (const UIScreenItemData& item : items) {
            if (!item._screenKey.empty() && !item._screenTemplate.empty()) {
                _screenItems.push_back(item);
            }
        }
    }
    void SetToastNotificationData(std::string toastTemplate, int count)
    {
        _toastTemplate = std::move(toastTemplate);
        _popupPoolCount = count;
    }
    void SetPanelData(std::string blackPanelTemplate, std::string lockPanelTemplate)
    {
        _blackPanelTemplate = std::move(blackPanelTemplate);
        _lockPanelTemplate = std::move(lockPanelTemplate);
    }
    void SetCanvasData(std::string mainCanvasTemplate, std::string screenCanvasTemplate)
    {
        _mainCanvasTemplate = std::move(mainCanvasTemplate);
        _screenCanvasTemplate = std::move(screenCanvasTemplate);
    }

private:
    std::vector<UIScreenItemData> _screenItems;
    std::string _mainCanvasTemplate;
    std::string _screenCanvasTemplate;
    std::string _blackPanelTemplate;
    std::string _lockPanelTemplate;
    std::string _toastTemplate;
    int _popupPoolCount = 0;

    MORVESSA_JSON_FIELDS(_screenItems, _mainCanvasTemplate, _screenCanvasTemplate, _blackPanelTemplate,
                         _lockPanelTemplate, _toastTemplate, _popupPoolCount)
};

} // namespace Voskari::UIDomain::Data
