#include "model_axes.h"

#include <climits>

namespace {
using Vector = std::array<long long, 3>;

Vector unitVector(const SignedAxis& a) {
    Vector v{};
    v[static_cast<std::size_t>(a.nIndex)] = a.nSign;
    return v;
}

Vector cross(const Vector& a, const Vector& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

long long dot(const std::array<int, 3>& v, const Vector& u) {
    return v[0] * u[0] + v[1] * u[1] + v[2] * u[2];
}

std::optional<std::array<int, 3>> toInts(const Vector& v) {
    std::array<int, 3> out{};
    for (std::size_t i = 0; i < 3; ++i) {
        if (v[i] < INT_MIN || v[i] > INT_MAX) return std::nullopt;
        out[i] = static_cast<int>(v[i]);
    }
    return out;
}

// The pump's X, Y and Z as unit vectors of the model.
std::array<Vector, 3> pumpBasis(const ModelAxes& axes) {
    const Vector s = unitVector(axes.shaft);
    const Vector u = unitVector(axes.up);
    return {s, cross(u, s), u};
}
}  // namespace

bool AxesAreSquare(const ModelAxes& axes) { return axes.shaft.nIndex != axes.up.nIndex; }

std::optional<std::array<int, 3>> ToPumpAxes(const std::array<int, 3>& v, const ModelAxes& axes) {
    const std::array<Vector, 3> basis = pumpBasis(axes);
    // In 64 bits: -INT_MIN is formed exactly and then found not to fit.
    return toInts({dot(v, basis[0]), dot(v, basis[1]), dot(v, basis[2])});
}

bool MapNozzleToPumpAxes(const ModelAxes& axes, std::array<int, 3>& nPosition, Loads& nApplied) {
    const auto position = ToPumpAxes(nPosition, axes);
    const auto forces = ToPumpAxes({nApplied[0], nApplied[1], nApplied[2]}, axes);
    const auto moments = ToPumpAxes({nApplied[3], nApplied[4], nApplied[5]}, axes);
    if (!position || !forces || !moments) return false;
    nPosition = *position;
    nApplied = {(*forces)[0],  (*forces)[1],  (*forces)[2],
                (*moments)[0], (*moments)[1], (*moments)[2]};
    return true;
}

bool NegateLoads(Loads& nApplied) {
    for (const int n : nApplied) {
        if (n == INT_MIN) return false;
    }
    for (int& n : nApplied) n = -n;
    return true;
}
