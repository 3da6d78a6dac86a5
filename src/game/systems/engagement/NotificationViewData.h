// NotificationViewData: the data asset "NotificationViewData": the notifications sent while the game is
// in the background, as a list of delays, each with the texts one of which is picked for it. Titles and
// contexts are text keys of the language files (a text that is no key is shown as it stands).
#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Systems::EngagementDomain::Runtime::Data {

struct NotificationDataViewItem
{
    std::string _notificationTitle;
    std::string _notificationContext;

    MORVESSA_JSON_FIELDS(_notificationTitle, _notificationContext)
};

struct NotificationDataList
{
    std::int32_t _minutes = 0;
    std::vector<NotificationDataViewItem> _notificationDataViewItem;

    MORVESSA_JSON_FIELDS(_minutes, _notificationDataViewItem)
};

class NotificationViewData
{
public:
    static constexpr std::string_view ASSET_NAME = "NotificationViewData";
    static constexpr std::string_view ASSET_PATH = "Assets/AssetData/NotificationViewData.asset";

    std::int32_t DataCount() const { return static_cast<std::int32_t>(_notificationDataViewItem.size()); }
    const std::vector<NotificationDataList>& DataViewItem() const { return _notificationDataViewItem; }
    // Logs every title and context as one error-level text ("title: ...", "context: ...", a blank line
    // after each delay) and returns that text.
    std::string Jeson() const;

    std::vector<NotificationDataList> _notificationDataViewItem;

    MORVESSA_JSON_FIELDS(_notificationDataViewItem)
};

} // namespace Systems::EngagementDomain::Runtime::Data
