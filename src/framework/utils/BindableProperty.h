#pragma once

namespace KGInfrastructure {

// A place that its owner hands out for another to fill, as a service does with its badge view. Nobody is notified.
template <class T>
struct BindableProperty {
    T Value{};
};

} // namespace KGInfrastructure
