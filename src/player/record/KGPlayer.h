#pragma once

#include "player/record/INamespace.h"

#include <memory>
#include <vector>

namespace KGInfrastructure {

// Everything that the game keeps for one player on one world: one partition per feature, saved as one JSON object.
//
//     player.GetNamespace<Levels::LevelNamespace>().Level()
//
// The partitions are listed in the source file, so that a change to one of them recompiles only those who use it.
class KGPlayer {
public:
    struct Entry {
        std::string_view key;
        std::string_view typeName;
        TypeKey type;
        void* object;
        INamespace* partition;
    };

    KGPlayer();
    KGPlayer(KGPlayer&&) noexcept;
    KGPlayer& operator=(KGPlayer&&) noexcept;
    ~KGPlayer();

    // Throws for a type that is no partition. INamespace itself gives the first one, the profile.
    template <class T>
    T& GetNamespace() const
    {
        constexpr std::string_view name = TypeName<T>();
        return *static_cast<T*>(GetNamespace(TypeKeyOf<T>(), name));
    }
    void* GetNamespace(TypeKey type, std::string_view name) const;

    // All partitions, in the order in which they are saved.
    const std::vector<Entry>& Entries() const;

    // Adds the analytics properties of the partitions whose class names are listed.
    void DecorateData(JsonObject& props, const std::vector<std::string>& namespaces) const;

    // The JSON text that is saved.
    std::string ToString() const;

    // Reading raises no signal. A partition or member that is absent or null keeps its defaults.
    Json ToJson() const;
    static KGPlayer FromJson(const Json& json, const ReadOptions& options = {});

    // Reads over the partitions that are there. Throws JsonError, and may by then have changed some of them.
    void Read(const Json& json, const ReadOptions& options = {});

private:
    struct Partitions;
    std::unique_ptr<Partitions> _partitions;
};

} // namespace KGInfrastructure
