#pragma once

#include "base/TypeName.h"
#include "engine/core/Cancellation.h"

#include <concepts>
#include <cstddef>

namespace Engine {

// Something that subscriptions, tasks and tweens can belong to. When its life ends they all end with it, and every
// Ref to it turns false. Nodes and components are owners; so is any plain object that derives from this.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() { EndLife(); }

    // Cancelled when the life ends.
    const CancellationToken& Lifetime() const { return _life.Token(); }
    bool IsAlive() const { return !_life.IsCancellationRequested(); }

protected:
    // A plain object whose coroutines hold scope guards calls this first in its own destructor, so that the guards
    // run while its members still exist. The engine does so for nodes and components.
    void EndLife() { _life.Cancel(); }

private:
    CancellationSource _life;
};

[[noreturn]] void ThrowDeadReference(std::string_view typeName);

// A weak handle to an Owner: false once that is destroyed, and using it then throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _life(object ? object->Lifetime() : CancellationToken()) {}
    Ref(T& object) : Ref(&object) {}

    template <class Derived>
        requires std::convertible_to<Derived*, T*>
    Ref(const Ref<Derived>& other) : Ref(other.Get())
    {
    }

    // Null when there is nothing alive behind the handle.
    T* Get() const { return _life.IsCancellationRequested() ? nullptr : _object; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const
    {
        T* object = Get();
        if (!object)
            ThrowDeadReference(Base::TypeName<T>());
        return object;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* _object = nullptr;
    CancellationToken _life;
};

} // namespace Engine
