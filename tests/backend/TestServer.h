#pragma once

#include "backend/Database.h"
#include "backend/Server.h"
#include "base/Json.h"

#include <filesystem>
#include <fstream>
#include <optional>

namespace Backend {

// A server in a folder of its own, with the shipped backend data, no game settings but those a test writes, and a
// clock that stands still. The tests and the benchmark talk to it as the game does.
class TestServer {
public:
    using Json = Base::Json;
    using JsonObject = Base::JsonObject;

    struct Account {
        std::string id;
        std::string hashId;
    };

    explicit TestServer(const std::filesystem::path& parent = std::filesystem::temp_directory_path())
    {
        std::string name = parent / "egg-backend-XXXXXX";
        folder = mkdtemp(name.data());
        std::filesystem::create_directory(folder / "settings");
        std::filesystem::create_directory_symlink(EGG_ASSETS_DIR "/backend", folder / "backend");
        Override("{}");
        Restart();
    }

    ~TestServer()
    {
        server.reset();
        std::filesystem::remove_all(folder);
    }

    void Restart()
    {
        server.emplace(ServerOptions{.dataFolder = folder / "data",
            .assetsFolder = folder,
            .configFile = folder / "overrides.json",
            .clock = [this] { return now; },
            .seedsWorlds = seedsWorlds});
    }

    void Write(const std::string& file, std::string_view text) const { std::ofstream(folder / file) << text; }
    void Override(std::string_view json) const { Write("overrides.json", json); }

    // A second connection, for looking behind the protocol.
    Database OpenDatabase() const { return Database(folder / "data/backend.sqlite"); }

    static std::string Envelope(std::string_view key, JsonObject value)
    {
        value.TryAdd("DeviceIdentifier", "device");
        return JsonObject{{"key", key}, {"value", std::move(value)}}.ToString();
    }

    Response PostBody(std::string body)
    {
        return server->Handle({.method = "POST", .url = "http://game.test/app/request", .body = std::move(body)});
    }

    // Both throw unless the status is 200.
    std::string Post(std::string_view key, JsonObject value = {})
    {
        const Response response = PostBody(Envelope(key, std::move(value)));
        if (response.status != 200)
            throw std::runtime_error(std::to_string(response.status) + " " + response.body);
        return response.body;
    }
    Json Ask(std::string_view key, JsonObject value = {}) { return Json::Parse(Post(key, std::move(value))); }

    Json Authenticate(std::string_view who)
    {
        return Ask("Authenticate", {{"AuthId", who}, {"Metadata", ""}, {"DeviceIdentifier", who}});
    }

    // Logs in and makes sure of a player on the world.
    Account Join(std::string_view who, int world = 1)
    {
        const Json user = Authenticate(who);
        Post("CreatePlayer", {{"UserId", user.At("id")}, {"Server", world}});
        return {user.At("id").AsString(), user.At("hashUserId").AsString()};
    }

    Json Load(const Account& account, int world = 1)
    {
        return Ask("LoadPlayerData", {{"UserID", account.id}, {"Server", world}});
    }
    std::string Save(const Json& record) { return Post("SavePlayerData", {{"PlayerData", record.ToString()}}); }

    Json AddScore(const Account& account, std::string_view domain, int amount, int world = 1)
    {
        return Ask("AddLiveOpCurrency",
            {{"Server", world}, {"UserId", account.id}, {"EventName", domain}, {"Amount", amount},
                {"FullResponse", false}});
    }

    std::filesystem::path folder;
    std::int64_t now = 1'714'607'999'250; // 2024-05-01 23:59:59.250
    bool seedsWorlds = false; // Takes effect at the next Restart.
    std::optional<Server> server;
};

} // namespace Backend
