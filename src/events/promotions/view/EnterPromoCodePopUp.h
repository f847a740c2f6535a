#pragma once

#include "ui/popups/IPopUp.h"

namespace Promotions {

// Takes a promo code as it is typed, and links to the game's social pages.
class EnterPromoCodePopUp : public IPopUp {
public:
    using IPopUp::Initialize;

    void ClaimPromoCode();
    void Tick(std::int64_t timestamp);

protected:
    void Build() override;
    void Awake() override;

private:
    BOUND(InputField, promoCodeInputField);
    BOUND(Button, claimButton);
    BOUND(Button, tiktokButton);
    BOUND(Button, discordButton);
    BOUND(Button, instagramButton);
    BOUND(Node, discordRedDot);
};

} // namespace Promotions
