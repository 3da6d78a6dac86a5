// DataObjectType: how the resource databases recognise, read and hand out one C++ type of data object.
//
// A data object is listed (in "ResourceData", or in a DataCollection) with its asset and its type name: T's
// qualified C++ name as the compiler spells it ("Tabulor::Generated::StagedataCollection"). It is read as
// that listed type, and handed out as that type, or as one of its bases when it derives from DataAsset
// (DataAsset.h); anything else gets nothing. A type is readable from its asset text when it is default
// constructible and has either
//   Engine::Status ReadJson(std::string_view text)   (the generated tables, collections with their own form)
// or declares its fields with MORVESSA_JSON_FIELDS (read tolerantly, engine/json/Json.h; an empty object, or
// the first field that is missing or of the wrong type, is logged as a warning naming the object).
// A type that also has SetObjectName(std::string) is told the name it is listed under, for its messages.
//
// Of<T>() describes any class type (an abstract base too, which is then not readable) and makes it known
// by name. A listed type must be known before an object of it is fetched as a base: a type that is only
// ever asked for through its base declares itself once, at namespace scope in its .cpp file:
//
//     MORVESSA_DATA_OBJECT(Managements::Gameplay::Mission::KillMission);
//
// A type fetched as itself needs no declaration (asking makes it known). Safe from any thread.
#pragma once

#include "engine/base/Result.h"
#include "engine/json/Json.h"
#include "engine/json/JsonCheck.h"
#include "engine/log/Log.h"
#include "voskari/dependency_injection/extensions/ReflectionExtension.h"
#include "voskari/resource_system/data/DataAsset.h"

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace Voskari::ResourceDomain::Data {

template <class T>
concept ReadsOwnJson = requires(T& object, std::string_view text)
{
    {
        object.ReadJson(text)
        } -> std::convertible_to<Engine::Status>;
};

template <class T>
concept DataObject = std::default_initializable<T> &&(ReadsOwnJson<T> || Engine::Json::Declared<T>);

struct DataObjectType
{
    using Reader = Engine::Result<std::shared_ptr<void>> (*)(std::string_view text,
                                                             const std::string& objectName);
    using ToAsset = const DataAsset* (*)(const void* object);
    using FromAsset = const void* (*)(const DataAsset* asset);

    std::type_index type;
    std::string name;
    // Null for a type that cannot be read from an asset.
    Reader read;
    // Null unless the type derives from DataAsset.
    ToAsset toAsset;
    // The asset as this type when it is one, else null.
    FromAsset fromAsset;

    template <class T>
    static const DataObjectType& Of()
    {
        static_assert(std::is_class_v<T>, "data objects are classes");
        static const DataObjectType& type = Register(DataObjectType{
            typeid(T), DependencyInjection::Extensions::FullName<T>(), ReaderOf<T>(), ToAssetOf<T>(),
            [](const DataAsset* asset) -> const void* { return dynamic_cast<const T*>(asset); }});
        return type;
    }

    // The known type of that name, or null.
    static const DataObjectType* Find(std::string_view typeName);

    // object, of type from, as this type: the object itself for the same type, or through DataAsset for a
    // type it derives from; null otherwise.
    const void* Cast(const void* object, const DataObjectType& from) const
    {
        if (object == nullptr) {
            return nullptr;
        }
        if (from.type == type) {
            return object;
        }
        return from.toAsset != nullptr ? fromAsset(from.toAsset(object)) : nullptr;
    }

private:
    // Keeps the first description of a name; the one kept is returned.
    static const DataObjectType& Register(DataObjectType type);

    template <class T>
    static constexpr Reader ReaderOf()
    {
        if constexpr (DataObject<T>) {
            return &ReadAs<T>;
        } else {
            return nullptr;
        }
    }

    template <class T>
    static constexpr ToAsset ToAssetOf()
    {
        if constexpr (std::is_base_of_v<DataAsset, T>) {
            return [](const void* object) -> const DataAsset* { return static_cast<const T*>(object); };
        } else {
            return nullptr;
        }
    }

    template <DataObject T>
    static Engine::Result<std::shared_ptr<void>> ReadAs(std::string_view text, const std::string& objectName)
    {
        auto object = std::make_shared<T>();
        if constexpr (requires(T & target) { target.SetObjectName(objectName); }) {
            object->SetObjectName(objectName);
        }
        Engine::Status status = Engine::Status::Success();
        if constexpr (ReadsOwnJson<T>) {
            status = object->ReadJson(text);
        } else {
            status = Engine::Json::ReadInto(text, *object);
            // Read tolerantly, but what does not fit is said, naming the object.
            if (status) {
                if (auto parsed = Engine::Json::Parse(text); parsed && parsed->is_object()) {
                    if (parsed->empty()) {
                        Engine::Log::WarningF(
                            "The data object {0} is empty ({{}}): every field keeps its default", objectName);
                    } else if (std::optional<std::string> mismatch = Engine::Json::Mismatch<T>(*parsed)) {
                        Engine::Log::WarningF("The data object {0}: {1}; the field keeps its default",
                                              objectName, *mismatch);
                    }
                }
            }
        }
        if (!status) {
            return Engine::Result<std::shared_ptr<void>>::Fail(status.ErrorMessage());
        }
        return std::shared_ptr<void>(std::move(object));
    }
};

} // namespace Voskari::ResourceDomain::Data

#define MORVESSA_DATA_OBJECT_JOIN2(a, b) a##b
#define MORVESSA_DATA_OBJECT_JOIN(a, b) MORVESSA_DATA_OBJECT_JOIN2(a, b)
#define MORVESSA_DATA_OBJECT(Type)                                                                           \
    [[maybe_unused]] static const bool MORVESSA_DATA_OBJECT_JOIN(morvessaDataObjectDeclared, __LINE__) =     \
        (::Voskari::ResourceDomain::Data::DataObjectType::Of<Type>(), true)
