/*
 * Lets a caller with only a screen name and an item id reach the data held by a live component,
 * through a static table. Awake enters the component under its name and OnDestroy looks up that
 * same name, so the name has to be settled before Awake and stay unchanged afterwards.
 */
#include "game/managements/gameplay/mission/UiTutorialData.h"

#include "engine/log/Log.h"
#include "voskari/ui_system/core/BaseScreenItem.h"

namespace Managements::Gameplay::Mission {

std::map<std::string, Engine::Ref<UiTutorialData>>& UiTutorialData::UITutorial()
{
    static std::map<std::string, Engine::Ref<UiTutorialData>> table;
    return table;
}

void UiTutorialData::Awake()
{
    if (_screenName.empty()) {
        if (auto* screen = GetComponent<Voskari::UIDomain::Core::BaseScreenItem>()) {
            _screenName = screen->ScreenName();
        }
    }
    UITutorial()[_screenName] = Engine::Ref<UiTutorialData>(this);
}

void UiTutorialData::OnDestroy()
{
    auto& table = UITutorial();
    // The entry may by now belong to a later component of the same name; comparing with this keeps
    // that one in the table.
    if (auto found = table.find(_screenName); found != table.end() && found->second.Get() == this) {
        table.erase(found);
    }
}

std::optional<UiTutorialDataItem> UiTutorialData::GetUiTutorialDataItem(const std::string& screenName,
                                                                        const std::string& itemId)
{
    auto& table = UITutorial();
    const auto found = table.find(screenName);
    UiTutorialData* data = found != table.end() ? found->second.Get() : nullptr;
    if (data == nullptr) {
        Engine::Log::Error(screenName + " not founded");
        return std::nullopt;
    }
    for (const UiTutorialDataItem& item : data->_uiTutorialData) {
        if (item.Id == itemId) {
            return item;
        }
    }
    return std::nullopt;
}

} // namespace Managements::Gameplay::Mission
