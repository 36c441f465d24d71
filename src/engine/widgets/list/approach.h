#pragma once

namespace kivrel {

/// Moves `value` by `step` towards `target` without passing it. True when the step would have passed it, so a value
/// that lands exactly on the target is reported one call later.
inline bool approach(double& value, double target, double step) {
    const bool reached = value < target ? (value += step) > target : (value -= step) < target;
    if (reached) value = target;
    return reached;
}

} // namespace kivrel
