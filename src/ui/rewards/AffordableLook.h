#pragma once

#include "items/ItemState.h"
#include "ui/kit/Buttons.h"

namespace KGInfrastructure {

// Greys a buy button while its price can't be paid, and gives it its colour back as soon as it can. The button stays
// pressable: a tap that can't pay says why, or offers a way to the means.
class AffordableLook : public Component {
public:
    explicit AffordableLook(Items::ItemState price, kit::Palette payable = kit::Palettes::Buy)
        : _price(std::move(price)), _payable(payable)
    {
    }

    void SetPrice(Items::ItemState price) { _price = std::move(price); }

protected:
    void Update() override
    {
        if (auto* button = dynamic_cast<kit::FaceButton*>(&GetNode()))
            button->SetPalette(_price.ItCanBeUse() ? _payable : kit::Palettes::Disabled);
    }

private:
    Items::ItemState _price;
    kit::Palette _payable;
};

// Keeps the button's look to that price from now on.
inline void FollowAffordability(Node& button, const Items::ItemState& price)
{
    if (auto* look = button.GetComponent<AffordableLook>())
        look->SetPrice(price);
    else
        button.AddComponent<AffordableLook>(price);
}

} // namespace KGInfrastructure
