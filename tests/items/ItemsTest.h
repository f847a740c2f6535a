#pragma once

#include "items/ItemsService.h"
#include "items/ItemsSignals.h"
#include "player/analytics/AnalyticsService.h"
#include "player/record/KGPlayer.h"
#include "support/GameTest.h"

// A new player at home, with 100 gold (whatever a new player gets) and 50 gems, and a note of every item that is used.
class ItemsTest : public GameTest {
protected:
    using ItemState = Items::ItemState;
    using ItemType = Items::ItemType;

    void SetUp() override
    {
        EnterHome();
        Play("set /CoreCurrencyNamespace/Gold 100");
        SignalBus::Get<Items::ItemUsedSignal>().Subscribe(&listener,
            [this](const ItemState& item) { used.push_back(item); });
    }

    static ItemState Item(ItemType type, double amount) { return ItemState::CreateItem(type, amount); }
    static ItemState Item(ItemType type, double amount, Json id)
    {
        return Item(type, amount).AddMetadata({{"id", std::move(id)}});
    }

    static double Held(ItemType type) { return Get<Items::ItemsService>().GetItemCurrencyAmount(type); }
    static KGPlayer& Player() { return *Get<Items::ItemsService>().Player(); }

    // One property of each analytics event of that name, oldest first.
    std::vector<Json> Reported(std::string_view eventName, std::string_view property)
    {
        Get<AnalyticsService>().PushAnalytics();
        game.Step(2);
        std::vector<Json> values;
        for (const Platform::HttpRequest& request : game.platform.http.requests) {
            const Json body = Json::TryParse(request.body).value_or(Json());
            if (const Json* events = body.FindPointer("/value/Raws"))
                for (const Json& event : events->AsArray())
                    if (event.At("event_name") == Json(eventName))
                        values.push_back(event.At(property));
        }
        return values;
    }

    Owner listener;
    std::vector<ItemState> used;
};
