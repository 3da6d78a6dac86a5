// ServiceObject: a service as the container hands it out untyped, an address together with the one exact
// type it is seen as. The container records an object once per abstraction, already cast to that
// abstraction, so an implementation with several bases is handed out correctly adjusted for each of them.
//
// As<T>() returns the address only when the object was recorded as exactly T; any other type, or an empty
// object, gives nullptr. A ServiceObject never owns what it points to.
#pragma once

#include <typeindex>
#include <typeinfo>

namespace Voskari::DependencyInjection::Data {

class ServiceObject
{
public:
    ServiceObject() = default;

    // The object seen as T; a null pointer gives an empty ServiceObject.
    template <class T>
    static ServiceObject Of(T* object)
    {
        if (object == nullptr) {
            return {};
        }
        return ServiceObject(const_cast<void*>(static_cast<const void*>(object)), &typeid(T));
    }

    // An object known only by its run-time type: address must be the address of an object of exactly that
    // type (a most-derived address, or one the caller adjusted). Used by the run-time-typed registrations.
    static ServiceObject FromAddress(void* address, std::type_index type)
    {
        if (address == nullptr) {
            return {};
        }
        return ServiceObject(address, type);
    }

    template <class T>
    T* As() const
    {
        return (_address != nullptr && _type == std::type_index(typeid(T))) ? static_cast<T*>(_address)
                                                                            : nullptr;
    }

    bool HasValue() const { return _address != nullptr; }
    explicit operator bool() const { return HasValue(); }

    // The type the object was recorded as; typeid(void) for an empty object.
    std::type_index Type() const { return _type; }
    void* Address() const { return _address; }

    friend bool operator==(const ServiceObject& a, const ServiceObject& b)
    {
        return a._address == b._address && a.Type() == b.Type();
    }

private:
    ServiceObject(void* address, const std::type_info* type) : _address(address), _type(*type) {}
    ServiceObject(void* address, std::type_index type) : _address(address), _type(type) {}

    void* _address = nullptr;
    std::type_index _type = typeid(void);
};

} // namespace Voskari::DependencyInjection::Data
