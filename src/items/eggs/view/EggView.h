#pragma once

#include "ui/View.h"

#include <string>

namespace Eggs {

// Put on an egg's picture, it reports taps on it under the name of the place that shows it, while clicks are enabled.
//
//     kit::Icon(0).Bind(eggImage).WithComponent<EggView>("EggInfo")
class EggView : public Component {
public:
    explicit EggView(std::string contextText = {}, bool clicksEnabled = true);

    const std::string& ContextText() const { return _contextText; }
    bool ClicksEnabled() const { return _clicksEnabled; }
    void SetClicksEnabled(bool enabled) { _clicksEnabled = enabled; }

protected:
    void OnPointerClick(const PointerEvent& event) override;

private:
    std::string _contextText;
    bool _clicksEnabled;
};

} // namespace Eggs
