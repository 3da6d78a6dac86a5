// UiTutorialData: the focusable items of one screen, entered by screen name into a table shared by the
// whole game when it wakes (a later one of the same name takes the place) and taken out when it goes.
// Its screen name is the one it was given, else the name of the screen component on its object.
// GetUiTutorialDataItem finds an item by screen and id: nothing when absent, and the screen name
// followed by " not founded" in the log for a screen that is not in the table. Main thread.
#pragma once

#include "engine/scene/Component.h"
#include "game/managements/gameplay/mission/UiTutorialDataItem.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Managements::Gameplay::Mission {

class UiTutorialData final : public Engine::Component
{
public:
    void SetItems(std::vector<UiTutorialDataItem> items) { _uiTutorialData = std::move(items); }
    void SetScreenName(std::string name) { _screenName = std::move(name); }
    const std::string& ScreenName() const { return _screenName; }
    const std::vector<UiTutorialDataItem>& Items() const { return _uiTutorialData; }

    static std::optional<UiTutorialDataItem> GetUiTutorialDataItem(const std::string& screenName,
                                                                   const std::string& itemId);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static std::map<std::string, Engine::Ref<UiTutorialData>>& UITutorial();

    std::vector<UiTutorialDataItem> _uiTutorialData;
    std::string _screenName;
};

} // namespace Managements::Gameplay::Mission
