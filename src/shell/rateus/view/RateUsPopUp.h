#pragma once

#include "ui/popups/IPopUp.h"

namespace RateUs {

// Asks for a rating in the store, with gems for going there. Either answer closes it; only the first tap counts.
class RateUsPopUp : public IPopUp {
public:
    void Initialize();

protected:
    void Build() override;

private:
    void Answer(const std::function<void()>& raise);

    BOUND(Button, RateButton);
    BOUND(Button, LaterButton);
    BOUND(Text, GemsRewardText);
    bool _answered = false;
};

} // namespace RateUs
