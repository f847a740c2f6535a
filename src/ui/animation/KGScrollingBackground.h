#pragma once

#include "ui/View.h"

namespace KGInfrastructure {

enum class ScrollingBackgroundSpeedType { Soft, Low, Medium, High, Fast };

// A pattern that drifts diagonally without end, between two colours that fade in from its top and its bottom.
//
//     Make<KGScrollingBackground>().Cover()
class KGScrollingBackground : public Node {
public:
    explicit KGScrollingBackground(std::string pattern = "ui/egg-pattern") : _pattern(std::move(pattern)) {}

    // A speed type without a name keeps the speed that it has.
    void Initialize(Color topGradientColor, Color bottomGradientColor, ScrollingBackgroundSpeedType speedType);

protected:
    void Build() override;
    void Update() override;

private:
    std::string _pattern;
    float _scrollerSpeed = 0; // Repeats of the pattern a second, on both axes.
    BOUND(Image, image);
    BOUND(Box, topGradientImage);
    BOUND(Box, bottomGradientImage);
};

} // namespace KGInfrastructure
