// IStorage: loading saved models and the typed key-value store.
//
// Loading: a model is read from the storage profile folder under its file name, on a worker thread. A
// file that is missing, fails its check or cannot be read as a whole gives a fresh model (its
// Initialization called); a loaded model that reports IsInvalid is initialised too. So a service always
// receives a model. The callback runs on a worker thread: a service must not assume the main thread
// there, and must not wait for it. The model joins the storage's save list only once the callback has
// returned, so nothing saves or reads it while the callback fills it in, and the storage's loading
// operation completes after the callback. Asking twice for one file name reads the file once; both askers
// get the same model object (the second on the first one's worker, before the model joins the save list,
// or at once on its own thread when the first load has handed its model over). Asking for a name that is
// loading as another model type is a programming error (std::invalid_argument), and so is a missing
// callback.
//
// Key-value store: four tables (text, 32-bit integer, 32-bit float, flag), each from text key to value,
// mirrored in the file "DatabaseFile.bin" beside the models and written by the storage's saves. GetValue
// stores and returns the default for an absent key. Keys and values may not contain line breaks and a key
// may not be empty or "@DataType!" (std::invalid_argument). Meant for the main thread.
#pragma once

#include "voskari/storage_system/abstraction/AsyncOperation.h"
#include "voskari/storage_system/abstraction/EDatabaseType.h"
#include "voskari/storage_system/abstraction/IDefaultDataModel.h"
#include "voskari/storage_system/abstraction/IStorageDataItem.h"
#include "voskari/storage_system/abstraction/IStorageItem.h"
#include "voskari/storage_system/abstraction/SerializedType.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Voskari::StorageSystem::Abstraction {

class IStorage
{
public:
    using ModelCallback = std::function<void(const std::shared_ptr<IStorageItem>&)>;
    using ModelOperation = AsyncOperation<std::shared_ptr<IStorageItem>>;

    virtual ~IStorage() = default;

    // The profile folder, ending in '/'.
    virtual std::string StorageRoot() const = 0;

    // Loads the model and hands it to onLoad on a worker thread.
    template <class T>
    void LoadingModelAsync(const std::string& dataName, bool isEncrypt,
                           std::function<void(std::shared_ptr<T>)> onLoad)
    {
        static_assert(std::is_base_of_v<IStorageItem, T>, "a saved model implements IStorageItem");
        ModelCallback erased;
        if (onLoad) {
            erased = [onLoad = std::move(onLoad)](const std::shared_ptr<IStorageItem>& model) {
                onLoad(std::dynamic_pointer_cast<T>(model));
            };
        }
        LoadModel(dataName, isEncrypt, SerializedType::Of<T>(), std::move(erased));
    }

    // Loads the model; the operation yields it once it is in the save list, so a continuation that runs
    // on a worker must leave the model alone (change it on the main thread). An empty operation (IsValid
    // false) when the name is loading as another type.
    template <class T>
    AsyncOperation<std::shared_ptr<T>> LoadingModelAsync(const std::string& dataName, bool isEncrypt)
    {
        static_assert(std::is_base_of_v<IStorageItem, T>, "a saved model implements IStorageItem");
        return Typed<T>(LoadModel(dataName, isEncrypt, SerializedType::Of<T>()));
    }

    template <class T, class U>
    void LoadingDefaultModelAsync(const std::string& dataName, bool isEncrypt,
                                  std::function<void(std::shared_ptr<U>)> onLoad)
    {
        static_assert(std::is_base_of_v<IStorageDataItem, T>, "items implement IStorageDataItem");
        static_assert(std::is_base_of_v<IDefaultDataModel, U>, "the model implements IDefaultDataModel");
        LoadingModelAsync<U>(dataName, isEncrypt, std::move(onLoad));
    }

    template <class T, class U>
    AsyncOperation<std::shared_ptr<U>> LoadingDefaultModelAsync(const std::string& dataName, bool isEncrypt)
    {
        static_assert(std::is_base_of_v<IStorageDataItem, T>, "items implement IStorageDataItem");
        static_assert(std::is_base_of_v<IDefaultDataModel, U>, "the model implements IDefaultDataModel");
        return LoadingModelAsync<U>(dataName, isEncrypt);
    }

    // The stored value, else the default, which is then stored. T is one of the four kinds (a text
    // literal counts as std::string).
    template <class T>
    auto GetValue(std::string_view key, T defaultValue)
    {
        using Kind = KindOf<T>;
        static_assert(DatabaseTypeOf<Kind> != EDatabaseType::None,
                      "the store holds text, int32, float, bool");
        return std::get<Kind>(GetDatabaseValue(key, DatabaseValue(Kind(std::move(defaultValue)))));
    }

    template <class T>
    void SetValue(std::string_view key, T value)
    {
        using Kind = KindOf<T>;
        static_assert(DatabaseTypeOf<Kind> != EDatabaseType::None,
                      "the store holds text, int32, float, bool");
        SetDatabaseValue(key, DatabaseValue(Kind(std::move(value))));
    }

    template <class T>
    void DeleteValue(std::string_view key)
    {
        DeleteDatabaseValue(key, DatabaseTypeOf<KindOf<T>>);
    }

    // The untyped forms behind the templates above.
    virtual void LoadModel(const std::string& dataName, bool isEncrypt, const SerializedType& type,
                           ModelCallback onLoad) = 0;
    virtual ModelOperation LoadModel(const std::string& dataName, bool isEncrypt,
                                     const SerializedType& type) = 0;
    virtual DatabaseValue GetDatabaseValue(std::string_view key, DatabaseValue defaultValue) = 0;
    virtual void SetDatabaseValue(std::string_view key, DatabaseValue value) = 0;
    virtual void DeleteDatabaseValue(std::string_view key, EDatabaseType type) = 0;

private:
    template <class T>
    using KindOf = std::conditional_t<std::is_convertible_v<T, std::string_view> && !std::is_same_v<T, bool>,
                                      std::string, T>;

    template <class T>
    static AsyncOperation<std::shared_ptr<T>> Typed(const ModelOperation& operation)
    {
        if (!operation.IsValid()) {
            return {};
        }
        return operation.Then([](const Engine::Result<std::shared_ptr<IStorageItem>>& loaded) {
            if (!loaded) {
                return Engine::Result<std::shared_ptr<T>>::Fail(loaded.ErrorMessage());
            }
            return Engine::Result<std::shared_ptr<T>>(std::dynamic_pointer_cast<T>(*loaded));
        });
    }
};

} // namespace Voskari::StorageSystem::Abstraction
