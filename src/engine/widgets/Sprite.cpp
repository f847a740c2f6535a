/*
 * Looks pictures up by name and keeps their id and size, so that only the name needs asking for
 * again.
 */
#include "engine/widgets/Sprite.h"

#include "engine/Runtime.h"

namespace Engine {

Sprite Sprite::Find(std::string_view name)
{
    Sprite sprite;
    sprite._id = Ports().images.Find(name);
    if (sprite)
        sprite._size = Ports().images.SizeOf(sprite._id);
    return sprite;
}

Sprite Sprite::Named(std::string_view name)
{
    const Sprite sprite = Find(name);
    // The failure is recorded here, but the caller must still expect an empty sprite.
    if (!sprite)
        Runtime::Current().RecordFailure("There is no picture named " + std::string(name));
    return sprite;
}

std::string_view Sprite::Name() const
{
    return *this ? Ports().images.NameOf(_id) : std::string_view();
}

} // namespace Engine
