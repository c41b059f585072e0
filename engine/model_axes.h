#pragma once
// A stress model's global axes onto the pump's own: X along the shaft, Y across it, Z up.

#include <array>
#include <optional>

#include "nozzle_check_input.h"

// One of +X, -X, +Y, -Y, +Z, -Z of the stress model.
struct SignedAxis {
    int nIndex = 0;  // 0 X, 1 Y, 2 Z
    int nSign = 1;   // +1 or -1
    bool operator==(const SignedAxis&) const = default;
};

// The model axis along the pump's +X (its shaft) and the one that points up (the pump's +Z).
struct ModelAxes {
    SignedAxis shaft;
    SignedAxis up;
};

// Shaft and up must be square to each other; on one line (the same letter) they give no pump Y.
bool AxesAreSquare(const ModelAxes& axes);

// A model vector in the pump's axes: (v.s, v.(u x s), v.u) for the unit vectors s and u. A proper
// rotation: every component keeps its magnitude and only moves and may change sign. Returns
// nullopt when a component of INT_MIN would have to change sign (no 32-bit value holds it).
// `axes` must be square.
std::optional<std::array<int, 3>> ToPumpAxes(const std::array<int, 3>& v, const ModelAxes& axes);

// A nozzle's position and its six applied loads (forces, then moments, each a vector) from model
// axes into pump axes; false, and nothing changed, when a value cannot be carried over.
bool MapNozzleToPumpAxes(const ModelAxes& axes, std::array<int, 3>& nPosition, Loads& nApplied);

// The loads on the pipe's end turned into the loads on the nozzle: all six change sign. False,
// and nothing changed, when one of them is INT_MIN.
bool NegateLoads(Loads& nApplied);
