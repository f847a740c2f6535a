#pragma once

#include "framework/Prelude.h"

#include <memory>
#include <stdexcept>
#include <vector>

// The realtime database: a tree of JSON that every player of the game can read, watch and change, key by key.
//
//     DatabaseReference flags = firebase.GetReference("Servers").Child(world).Child("PirateFlags");
//     _watch = flags.OnValueChanged([this](const DatabaseEvent& event) { Show(event.Snapshot); });
//     flags.Child(userId).RunTransaction(AddOne).Forget();
//
// Every callback runs on the main thread, from the frame loop, and never from inside the call that started it.
// Listeners outlive a lost connection: they reconnect by themselves and catch up on what they missed.
// docs/backend.md describes what goes over the wire.
namespace KGInfrastructure {

class RealtimeClient;

// A key that can't be one: empty, "." or "..", longer than 768 bytes, or holding one of / . # $ [ ] or a control
// character. Keys that come from outside (user ids, names) are always checked, so they can never reach another node.
class DatabasePathError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Throws DatabasePathError unless `key` is one valid path segment.
void CheckDatabaseKey(std::string_view key);

// The value of one node at one moment. A node that does not exist has the value null.
class DataSnapshot {
public:
    DataSnapshot() = default;
    DataSnapshot(std::string key, Json value) : _key(std::move(key)), _value(std::move(value)) {}

    // The node's last path segment; empty at the root.
    const std::string& Key() const { return _key; }
    bool Exists() const { return !_value.IsNull(); }
    const Json& Value() const { return _value; }

    // The children of an object, in the order of their keys; none for any other value.
    std::vector<DataSnapshot> Children() const;

private:
    std::string _key;
    Json _value;
};

// What a listener is told: a snapshot, or why there is none. A listener that was told an error keeps listening.
struct DatabaseEvent {
    DataSnapshot Snapshot;
    std::string Error; // Empty when all is well.

    bool Failed() const { return !Error.empty(); }
};

using DatabaseListener = std::function<void(const DatabaseEvent&)>;

// Keeps a listener listening for as long as it lives, or until Stop. Hold it as a member of whatever shows the
// events, so that they end together.
class DatabaseSubscription {
public:
    DatabaseSubscription() = default;
    DatabaseSubscription(DatabaseSubscription&&) noexcept = default;
    DatabaseSubscription& operator=(DatabaseSubscription&&) noexcept = default;
    ~DatabaseSubscription();

    void Stop();
    bool IsActive() const { return _stream != nullptr; }

private:
    friend class DatabaseQuery;
    struct Stream;
    explicit DatabaseSubscription(std::shared_ptr<Stream> stream) : _stream(std::move(stream)) {}

    std::shared_ptr<Stream> _stream;
};

// How a write ended. `Error` is empty when the database took it.
struct DatabaseWriteResult {
    std::string Error;
    std::string Key; // The key that a push created.

    bool Succeeded() const { return Error.empty(); }
};

// A read once.
struct DatabaseReadResult {
    DataSnapshot Snapshot;
    std::string Error;

    bool Succeeded() const { return Error.empty(); }
};

// What a transaction's update makes of the value that it was shown.
class TransactionStep {
public:
    static TransactionStep Store(Json value) { return TransactionStep(std::move(value), false); }
    static TransactionStep Abort() { return TransactionStep({}, true); }

    bool IsAbort() const { return _abort; }
    const Json& Value() const { return _value; }

private:
    TransactionStep(Json value, bool abort) : _value(std::move(value)), _abort(abort) {}

    Json _value;
    bool _abort;
};

// Sees the node's current value (null when it is missing) and says what to store. It runs again, with the newer
// value, whenever someone else changed the node in between, so it must do nothing but compute: act on the result.
using TransactionUpdate = std::function<TransactionStep(const Json& current)>;

struct TransactionResult {
    bool Committed = false; // The new value is stored. False when the update aborted or the write failed.
    std::string Error; // Why it failed; empty after a commit or an abort.
    DataSnapshot Snapshot; // The value stored on a commit, else the last one seen.
};

// A read-only view of a node's children: the last N by key, or all of them.
class DatabaseQuery {
public:
    // Once with the current value, then after every change of the node or of anything below it.
    DatabaseSubscription OnValueChanged(DatabaseListener listener) const;

    // Once for each child that is there (in key order, the last N of a limited query), then for each new child.
    DatabaseSubscription OnChildAdded(DatabaseListener listener) const;

    const std::vector<std::string>& Path() const { return _path; }

    // Such as "Servers/1/PirateFlags".
    std::string PathText() const;

protected:
    friend class DatabaseReference;
    DatabaseQuery(std::shared_ptr<RealtimeClient> client, std::vector<std::string> path, int limitToLast)
        : _client(std::move(client)), _path(std::move(path)), _limitToLast(limitToLast)
    {
    }

    std::shared_ptr<RealtimeClient> _client;
    std::vector<std::string> _path;
    int _limitToLast = 0; // 0 takes every child.
};

// A node by its path, whether or not it exists. Cheap to copy. Made by FirebaseService::GetReference.
class DatabaseReference : public DatabaseQuery {
public:
    DatabaseReference() : DatabaseQuery(nullptr, {}, 0) {}

    // False for the default reference, which belongs to no database.
    explicit operator bool() const { return _client != nullptr; }

    // The node one key further down. Throws DatabasePathError unless `key` is a single valid segment.
    DatabaseReference Child(std::string_view key) const;
    DatabaseReference Child(std::int64_t key) const { return Child(std::to_string(key)); }

    // Only the last `count` children, by key. Push keys sort in the order they were made.
    DatabaseQuery LimitToLast(int count) const;

    Task<DatabaseReadResult> GetValue() const;

    // Stores `value` here, replacing all that was below. Null removes the node.
    Task<DatabaseWriteResult> SetValue(Json value) const;

    // Adds `value` as a new child under a key that the database makes, later than every key made before.
    Task<DatabaseWriteResult> Push(Json value) const;

    // Reads, updates and writes the node as one step: the write goes through only if nobody changed the node since
    // the read, and the update is tried again otherwise.
    Task<TransactionResult> RunTransaction(TransactionUpdate update) const;

private:
    friend class RealtimeClient;
    DatabaseReference(std::shared_ptr<RealtimeClient> client, std::vector<std::string> path)
        : DatabaseQuery(std::move(client), std::move(path), 0)
    {
    }
};

} // namespace KGInfrastructure
