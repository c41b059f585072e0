#include "model_axes.h"

#include <gtest/gtest.h>

#include <climits>

namespace {
constexpr SignedAxis kPlusX{0, 1}, kMinusX{0, -1}, kPlusY{1, 1}, kMinusY{1, -1}, kPlusZ{2, 1},
    kMinusZ{2, -1};

TEST(model_axes_test, known_models_map_onto_the_pump_axes) {
    struct Case {
        const char* szWhat;
        ModelAxes axes;
        std::array<int, 3> nPump;  // of the model vector (1, 2, 3)
    };
    const Case cases[] = {
        {"the pump's own axes", {kPlusX, kPlusZ}, {1, 2, 3}},
        // Y-up, shaft along +X: pump Y is u x s = -Z; a plain swap of Y and Z would give +3.
        {"Y-up, shaft +X", {kPlusX, kPlusY}, {1, -3, 2}},
        // u x s = (-1, 0, 0): pump (X, Y, Z) = (-vz, -vx, vy).
        {"Y-up, shaft -Z", {kMinusZ, kPlusY}, {-3, -1, 2}},
        {"Z-up, shaft +Y", {kPlusY, kPlusZ}, {2, -1, 3}},
        {"upside down, shaft -X", {kMinusX, kMinusZ}, {-1, 2, -3}},
        {"Y-down, shaft +Z", {kPlusZ, kMinusY}, {3, -1, -2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToPumpAxes({1, 2, 3}, c.axes), c.nPump) << c.szWhat;
    }
}

TEST(model_axes_test, every_square_pair_is_a_proper_rotation) {
    const SignedAxis all[] = {kPlusX, kMinusX, kPlusY, kMinusY, kPlusZ, kMinusZ};
    int nPairs = 0;
    for (const SignedAxis& s : all) {
        for (const SignedAxis& u : all) {
            const ModelAxes axes{s, u};
            if (!AxesAreSquare(axes)) continue;
            ++nPairs;
            // The images of the model's unit vectors; the determinant of a proper rotation is 1.
            const auto ex = *ToPumpAxes({1, 0, 0}, axes);
            const auto ey = *ToPumpAxes({0, 1, 0}, axes);
            const auto ez = *ToPumpAxes({0, 0, 1}, axes);
            const long long det = ex[0] * (ey[1] * ez[2] - ey[2] * ez[1]) -
                                  ex[1] * (ey[0] * ez[2] - ey[2] * ez[0]) +
                                  ex[2] * (ey[0] * ez[1] - ey[1] * ez[0]);
            EXPECT_EQ(det, 1) << s.nIndex << s.nSign << u.nIndex << u.nSign;
            // The shaft goes to +X and up to +Z.
            std::array<int, 3> shaft{}, up{};
            shaft[std::size_t(s.nIndex)] = s.nSign;
            up[std::size_t(u.nIndex)] = u.nSign;
            EXPECT_EQ(ToPumpAxes(shaft, axes), (std::array<int, 3>{1, 0, 0}));
            EXPECT_EQ(ToPumpAxes(up, axes), (std::array<int, 3>{0, 0, 1}));
        }
    }
    EXPECT_EQ(nPairs, 24);
    EXPECT_FALSE(AxesAreSquare({kPlusY, kMinusY}));
}

TEST(model_axes_test, a_value_that_cannot_change_sign_is_refused_and_nothing_moves) {
    std::array<int, 3> nPosition{100, 200, 300};
    Loads nApplied{INT_MIN, 0, 0, 0, 0, 0};
    // Shaft -X: the model's X changes sign.
    EXPECT_FALSE(MapNozzleToPumpAxes({kMinusX, kPlusZ}, nPosition, nApplied));
    EXPECT_EQ(nPosition, (std::array<int, 3>{100, 200, 300}));
    EXPECT_EQ(nApplied[0], INT_MIN);
    // Where it keeps its sign it is carried over as it stands.
    EXPECT_TRUE(MapNozzleToPumpAxes({kPlusX, kPlusZ}, nPosition, nApplied));
    EXPECT_EQ(nApplied[0], INT_MIN);

    Loads nPipe{1, -2, 3, INT_MAX, -INT_MAX, 0};
    EXPECT_TRUE(NegateLoads(nPipe));
    EXPECT_EQ(nPipe, (Loads{-1, 2, -3, -INT_MAX, INT_MAX, 0}));
    Loads nMin{1, 2, 3, 4, 5, INT_MIN};
    EXPECT_FALSE(NegateLoads(nMin));
    EXPECT_EQ(nMin[0], 1);
}
}  // namespace
