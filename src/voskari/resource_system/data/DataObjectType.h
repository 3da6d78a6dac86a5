// DataObjectType: how the resource databases recognise and read one C++ type of data object.
//
// A data object is listed in "ResourceData" with its asset and its type name; it is fetched as exactly that
// type (GetDataObject<T>): the type name is T's qualified C++ name as the compiler spells it
// ("Tabulor::Generated::StagedataCollection"), so a listed object can only be handed out as the type it
// was written for. A type is readable from its asset text when it has either
//   Engine::Status ReadJson(std::string_view text)   (the generated tables, collections with their own form)
// or declares its fields with MORVESSA_JSON_FIELDS (read tolerantly, engine/json/Json.h).
// A type that also has SetObjectName(std::string) is told the name it is listed under, for its messages.
#pragma once

#include "engine/base/Result.h"
#include "engine/json/Json.h"
#include "voskari/dependency_injection/extensions/ReflectionExtension.h"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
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

    std::type_index type;
    std::string name;
    Reader read;

    template <DataObject T>
    static const DataObjectType& Of()
    {
        static const DataObjectType type{typeid(T), DependencyInjection::Extensions::FullName<T>(),
                                         &ReadAs<T>};
        return type;
    }

private:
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
        }
        if (!status) {
            return Engine::Result<std::shared_ptr<void>>::Fail(status.ErrorMessage());
        }
        return std::shared_ptr<void>(std::move(object));
    }
};

} // namespace Voskari::ResourceDomain::Data
