#include "model_axes.h"

#include <climits>

namespace {

// One component of the pump's axes: the model component it takes and its sign.
struct Pick {
    std::size_t nIndex;
    int nSign;
};

// The pump's X is the shaft, its Z the up axis and its Y = Z x X. For unit vectors of the model
// e_u x e_s = eps(u, s, k) e_k, with k the third axis: the Y component is a picked and signed
// model component too, so the mapping needs no vector arithmetic (a study maps every case).
std::array<Pick, 3> pumpPicks(const ModelAxes& axes) {
    const int nS = axes.shaft.nIndex;
    const int nU = axes.up.nIndex;
    const int nK = 3 - nS - nU;
    // eps(u, s, k) is +1 when (u, s, k) is a cyclic turn of (0, 1, 2).
    const int nEpsilon = (nS - nU + 3) % 3 == 1 ? 1 : -1;
    return {Pick{static_cast<std::size_t>(nS), axes.shaft.nSign},
            Pick{static_cast<std::size_t>(nK), axes.up.nSign * axes.shaft.nSign * nEpsilon},
            Pick{static_cast<std::size_t>(nU), axes.up.nSign}};
}

// Whether the model triple at pnModel can be carried over: -INT_MIN fits no 32-bit value.
bool fits(const std::array<Pick, 3>& picks, const int* pnModel) {
    for (const Pick& pick : picks) {
        if (pick.nSign < 0 && pnModel[pick.nIndex] == INT_MIN) return false;
    }
    return true;
}

// The model triple at pnModel into the pump's axes at pnPump, which may be the same place.
void mapTriple(const std::array<Pick, 3>& picks, const int* pnModel, int* pnPump) {
    const std::array<int, 3> nModel = {pnModel[0], pnModel[1], pnModel[2]};
    for (std::size_t i = 0; i < 3; ++i) {
        const int nVal = nModel[picks[i].nIndex];
        pnPump[i] = picks[i].nSign < 0 ? -nVal : nVal;
    }
}

}  // namespace

bool AxesAreSquare(const ModelAxes& axes) { return axes.shaft.nIndex != axes.up.nIndex; }

std::optional<std::array<int, 3>> ToPumpAxes(const std::array<int, 3>& v, const ModelAxes& axes) {
    const std::array<Pick, 3> picks = pumpPicks(axes);
    if (!fits(picks, v.data())) return std::nullopt;
    std::array<int, 3> out{};
    mapTriple(picks, v.data(), out.data());
    return out;
}

bool MapNozzleToPumpAxes(const ModelAxes& axes, std::array<int, 3>& nPosition, Loads& nApplied) {
    const std::array<Pick, 3> picks = pumpPicks(axes);
    // Checked first, so that nothing changes when one value cannot be carried over.
    if (!fits(picks, nPosition.data()) || !fits(picks, nApplied.data()) ||
        !fits(picks, nApplied.data() + 3)) {
        return false;
    }
    mapTriple(picks, nPosition.data(), nPosition.data());
    mapTriple(picks, nApplied.data(), nApplied.data());
    mapTriple(picks, nApplied.data() + 3, nApplied.data() + 3);
    return true;
}

bool NegateLoads(Loads& nApplied) {
    for (const int n : nApplied) {
        if (n == INT_MIN) return false;
    }
    for (int& n : nApplied) n = -n;
    return true;
}
