#pragma once

#include "ui/View.h"

namespace Eggs {

// The little burst where an egg was tapped. It holds a few particle pictures and shows one of them per tap.
class EggTapWidget : public Node {
public:
    // Shows only particle `particleIndex`, which must exist, at the tapped point of the screen, or, when
    // `isOverridePosition`, at `overridePosition` in its parent, and plays the burst without waiting for it. Cancelling
    // the token stops the burst and hides the particle.
    void Initialize(int particleIndex, Vec2 eventPosition, CancellationToken cancellationToken, bool isOverridePosition,
        Vec2 overridePosition);

    int ParticleCount() const { return int(_particles.size()); }

protected:
    void Build() override;

private:
    Task<> Burst(Ref<Image> particle, CancellationToken cancellationToken);

    std::vector<Ref<Image>> _particles;
    CancellationSource _burst;
};

} // namespace Eggs
