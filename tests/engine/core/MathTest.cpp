#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace engine {
namespace {

// At these, the float functions of the C library differ in the last bit between x86-64 and arm64.
TEST(MathTest, TrigonometryRoundsAlikeOnEveryProcessor) {
    struct Case {
        const char* name;
        float result;
        float expected;
    };
    for (const auto& [name, result, expected] :
         {Case{"Tan", Tan(-0x1.121e4p-1f), -0x1.2fb4d2p-1f},
          {"Asin", Asin(0x1.0ce074p-1f), 0x1.1b1492p-1f},
          {"Acos", Acos(-0x1.50c2d4p-1f), 0x1.24f10ap+1f},
          {"Atan2", Atan2(0x1.58badp+6f, -0x1.c8db44p+4f), 0x1.e406d6p+0f},
          {"Atan", Atan(0x1.4adb4p+1f), 0x1.339fb6p+0f}}) {
        EXPECT_EQ(result, expected) << fmt::format("{}: {:a} in place of {:a}", name, result, expected);
    }
}

TEST(MathTest, SlerpTakesTheShorterArcAndCopesWithNoArc) {
    const auto angleBetween = [](Quat a, Quat b) { return glm::degrees(glm::angle(glm::inverse(a) * b)); };
    const Quat quarter = Yaw(90);
    EXPECT_NEAR(angleBetween(Slerp(Quat(), quarter, 0.5f), Yaw(45)), 0, 0.01f);
    // The same turn written the other way round: still 45 degrees, not 135.
    EXPECT_NEAR(angleBetween(Slerp(Quat(), -quarter, 0.5f), Yaw(45)), 0, 0.01f);
    EXPECT_NEAR(angleBetween(Slerp(quarter, Yaw(-30), 0.25f), Yaw(60)), 0, 0.01f);
    for (const Quat& still : {Quat(), quarter}) {
        const Quat same = Slerp(still, still, 0.3f);
        EXPECT_NEAR(angleBetween(same, still), 0, 0.01f);
        EXPECT_NEAR(glm::length(same), 1, 1e-6f);
    }
}

}  // namespace
}  // namespace engine
