#pragma once

#include "base/Json.h"
#include "playtest/PlayedGame.h"

#include <map>

// Sits between the game and its backend: keeps what was asked, and lets a test answer in the backend's place.
//
//     line.Answer("CreatePlayer", "Failed");
//     line.On("LoadPlayerData", [&](const auto& request) { return game.Serve(request).After(3); });
class BackendLine {
public:
    using Handler = std::function<Platform::HttpReply(const Platform::HttpRequest&)>;

    explicit BackendLine(Playtest::PlayedGame& game)
    {
        game.platform.http.handler = [this, &game](const Platform::HttpRequest& request) {
            const std::string key = Note(request);
            const Handler handler = _handlers[key];
            return handler ? handler(request) : game.Serve(request);
        };
    }

    // The key is a request's name, or "GET" for the plain web services.
    void On(const std::string& key, Handler handler) { _handlers[key] = std::move(handler); }
    void Answer(const std::string& key, const std::string& text)
    {
        On(key, [text](const Platform::HttpRequest&) { return Platform::HttpReply::Ok(text); });
    }
    void Restore(const std::string& key) { _handlers.erase(key); }

    // The payloads that have arrived under a key, oldest first.
    const std::vector<Base::Json>& Sent(const std::string& key) { return _sent[key]; }

private:
    std::string Note(const Platform::HttpRequest& request)
    {
        const auto body = Base::Json::TryParse(request.body);
        if (!body || !body->Contains("key"))
            return request.method;
        const std::string key = body->At("key").AsString();
        _sent[key].push_back(body->At("value"));
        return key;
    }

    std::map<std::string, Handler> _handlers;
    std::map<std::string, std::vector<Base::Json>> _sent;
};
