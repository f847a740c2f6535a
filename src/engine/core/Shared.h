#pragma once

#include <cstddef>

namespace Engine {

namespace Detail {
std::size_t NewSharedSlot();
void* FindShared(std::size_t slot);
void KeepShared(std::size_t slot, void* object, void (*destroy)(void*));
} // namespace Detail

// The running game's one object of a class, made on first use. It stands in for a static variable: it is destroyed
// with the Runtime, after the scene, so each test starts from nothing.
template <class T>
T& Shared()
{
    static const std::size_t slot = Detail::NewSharedSlot();
    if (void* object = Detail::FindShared(slot))
        return *static_cast<T*>(object);
    T* object = new T();
    Detail::KeepShared(slot, object, [](void* pointer) { delete static_cast<T*>(pointer); });
    return *object;
}

} // namespace Engine
