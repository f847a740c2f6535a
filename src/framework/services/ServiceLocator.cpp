/*
 * Keeps the services in a list searched by exact class, and publishes one such table for static
 * lookups. Service clients have their recorded fields filled from it by address.
 */
#include "framework/services/ServiceLocator.h"

#include "engine/core/Shared.h"

#include <algorithm>
#include <fmt/core.h>
#include <stdexcept>

namespace KGInfrastructure {
namespace {

struct Published {
    const KGServiceLocator* locator = nullptr;
    // Stands in while no table is published, so Find gives null and Get throws, just as for an
    // unregistered class.
    KGServiceLocator empty;
};

} // namespace

void KGServiceLocator::Register(const ServiceEntry& entry)
{
    const auto present = std::ranges::find(_entries, entry.type, &ServiceEntry::type);
    if (present != _entries.end())
        *present = entry;
    else
        _entries.push_back(entry);
}

void* KGServiceLocator::Find(TypeKey type) const
{
    for (const ServiceEntry& entry : _entries)
        if (entry.type == type)
            return entry.object;
    return nullptr;
}

void* KGServiceLocator::Get(TypeKey type, std::string_view name) const
{
    void* service = Find(type);
    if (!service)
        throw std::out_of_range(fmt::format("The service {} is not registered", name));
    return service;
}

void ServiceLocator::Initialize(KGServiceLocator* locator)
{
    Shared<Published>().locator = locator;
}

const KGServiceLocator& ServiceLocator::Table()
{
    const Published& published = Shared<Published>();
    return published.locator ? *published.locator : published.empty;
}

void ServiceClient::FillServiceFields(const KGServiceLocator& locator)
{
    // Stops at the first class that is missing: fields before it are already set, those after it
    // are left as they were.
    for (const Field& field : _fields)
        *field.target = locator.Get(field.type, field.name);
}

} // namespace KGInfrastructure
