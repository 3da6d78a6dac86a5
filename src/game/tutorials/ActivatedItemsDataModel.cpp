/*
 * Keeps the unlocked ids in a plain list, where lookups compare whole strings with case, and
 * raises a changed flag that stays up until SetAsSaved clears it.
 */
#include "game/tutorials/ActivatedItemsDataModel.h"

#include <algorithm>

namespace Tutorials {

const Voskari::StorageSystem::Abstraction::SerializedType& ActivatedItemsDataModel::DataType() const
{
    return Voskari::StorageSystem::Abstraction::SerializedType::Of<ActivatedItemsDataModel>();
}

void ActivatedItemsDataModel::Initialization()
{
    _activatedIs.clear();
    // An emptied model counts as changed, so that the cleared list gets saved too.
    _isChanged = true;
}

void ActivatedItemsDataModel::ClearData()
{
    Initialization();
}

void ActivatedItemsDataModel::SaveUnlockedItem(const std::string& itemID)
{
    if (IsUnlocked(itemID)) {
        return;
    }
    _activatedIs.push_back(itemID);
    _isChanged = true;
}

bool ActivatedItemsDataModel::IsUnlocked(std::string_view itemID) const
{
    return std::find(_activatedIs.begin(), _activatedIs.end(), itemID) != _activatedIs.end();
}

} // namespace Tutorials
