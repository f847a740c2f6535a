#pragma once

#include "framework/Prelude.h"
#include "framework/services/IService.h"

#include <vector>

namespace KGInfrastructure {

// A service under its exact class.
struct ServiceEntry {
    template <class T>
    static ServiceEntry Of(T& service)
    {
        return {TypeKeyOf<T>(), TypeName<T>(), &service, &service};
    }

    TypeKey type = nullptr;
    std::string_view name;
    void* object = nullptr;
    IKGService* service = nullptr;
};

// The table of all services, in the order in which they were registered. It does not own them.
class KGServiceLocator : public IKGService {
public:
    // A second service of a class takes the first one's place.
    void Register(const ServiceEntry& entry);
    const std::vector<ServiceEntry>& Entries() const { return _entries; }

    // Find gives null, and Get throws, for a class that is not registered. A base class finds nothing.
    void* Find(TypeKey type) const;
    void* Get(TypeKey type, std::string_view name) const;

    template <class T>
    T& Get() const
    {
        constexpr std::string_view name = TypeName<T>();
        return *static_cast<T*>(Get(TypeKeyOf<T>(), name));
    }

private:
    std::vector<ServiceEntry> _entries;
};

// Late access to the table, for views and static helpers. A service declares an Injected field instead.
class ServiceLocator {
public:
    // Null withdraws the table.
    static void Initialize(KGServiceLocator* locator);

    template <class T>
    static T& Get()
    {
        return Table().Get<T>();
    }

    // Null when there is no such service, or no table.
    template <class T>
    static T* Find()
    {
        return static_cast<T*>(Table().Find(TypeKeyOf<T>()));
    }

private:
    static const KGServiceLocator& Table();
};

// An object with Injected fields. The installer fills them just before it initializes a service.
class ServiceClient {
public:
    ServiceClient() = default;
    ServiceClient(const ServiceClient&) = delete;
    ServiceClient& operator=(const ServiceClient&) = delete;

    // Throws when a field's class is not registered.
    void FillServiceFields(const KGServiceLocator& locator);

private:
    template <class T>
    friend class Injected;

    struct Field {
        TypeKey type;
        std::string_view name;
        void** target;
    };

    std::vector<Field> _fields;
};

// A field that refers to another service, whose class needs only be declared:
//
//     Injected<PopUpService> _popUpService{this};
template <class T>
class Injected {
public:
    explicit Injected(ServiceClient* client) { client->_fields.push_back({TypeKeyOf<T>(), TypeName<T>(), &_service}); }
    Injected(const Injected&) = delete;

    T* operator->() const
    {
        if (!_service)
            ThrowDeadReference(TypeName<T>());
        return static_cast<T*>(_service);
    }
    T& operator*() const { return *operator->(); }

private:
    void* _service = nullptr;
};

} // namespace KGInfrastructure
