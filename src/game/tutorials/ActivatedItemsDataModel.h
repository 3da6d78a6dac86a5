// ActivatedItemsDataModel: the features that completed tutorials have unlocked, the saved model "AID.bin":
// {"_activatedIs":["UpgradeKey"]}. An id is stored once; SaveUnlockedItem marks the model changed only when
// it appends. A fresh model (first launch, or a missing or damaged file) holds no id.
// Filled on a storage worker before anything reads it; read and changed on the main thread after.
#pragma once

#include "engine/json/Json.h"
#include "voskari/storage_system/abstraction/IStorageItem.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tutorials {

class ActivatedItemsDataModel final : public Voskari::StorageSystem::Abstraction::IStorageItem
{
public:
    static constexpr std::string_view FILE_NAME = "AID.bin";
    static constexpr bool IS_ENCRYPT = false;

    bool IsEncrypt() const override { return IS_ENCRYPT; }
    std::string ModelName() const override { return std::string(FILE_NAME); }
    const Voskari::StorageSystem::Abstraction::SerializedType& DataType() const override;
    bool IsChanged() const override { return _isChanged; }
    bool IsInvalid() const override { return false; }
    void SetAsSaved() override { _isChanged = false; }
    void Initialization() override;
    void ClearData() override;

    const std::vector<std::string>& Activateds() const { return _activatedIs; }
    void SaveUnlockedItem(const std::string& itemID);
    bool IsUnlocked(std::string_view itemID) const;

private:
    std::vector<std::string> _activatedIs;
    bool _isChanged = false;

    MORVESSA_JSON_FIELDS(_activatedIs)
};

} // namespace Tutorials
