/*
 * Pins StateValue's arithmetic and conversion rules. An empty value counts as zero and leaves a
 * single operand single, two singles sum as a single, and a double operand or any division gives a
 * double. ToSingle rounds to nearest even. Overflow, division by zero and 0 / 0 throw
 * toolkit::RunTimeError with ArithmeticFault. Equals treats an empty value as 0.
 */
#include "Form1Harness.h"
#include "RunTimeError.h"
#include "StateValue.h"

#include <gtest/gtest.h>

#include <limits>

namespace viewer {
namespace {

using Kind = StateValue::Kind;

TEST(StateValue, ArithmeticFollowsTheValueRules)
{
    struct Case {
        const char* what;
        StateValue result;
        StateValue expected;
    };
    // A default-constructed StateValue is the empty value.
    const StateValue empty;
    // Each result is computed once here; the label names the case in any failure message.
    const Case cases[] = {
        // An empty offset leaves the base value a single.
        {"512 + empty", ValueAdd(StateValue(512.0f), empty), StateValue(512.0f)},
        {"0 - empty", ValueSubtract(StateValue(0.0f), empty), StateValue(0.0f)},
        // A double offset widens the base exactly; one rounding, to double.
        {"512 + 19.40298507462687", ValueAdd(StateValue(512.0f), StateValue(19.40298507462687)), StateValue(512.0 + 19.40298507462687)},
        {"0 - 27.32919254658385", ValueSubtract(StateValue(0.0f), StateValue(27.32919254658385)), StateValue(-27.32919254658385)},
        {"768 + 27.32919254658385", ValueAdd(StateValue(768.0f), StateValue(27.32919254658385)), StateValue(768.0 + 27.32919254658385)},
        // Two singles stay single: 0.3f + 512 rounds to the nearest single.
        {"0.3f + 512f", ValueAdd(StateValue(0.3f), StateValue(512.0f)), StateValue(512.29998779296875f)},
        {"x + empty", ValueAdd(StateValue(200.0f), empty), StateValue(200.0f)},
        // Division widens a single exactly and gives a double.
        {"39 / 2.01", ValueDivide(StateValue(39.0f), 2.01), StateValue(19.40298507462687)},
        {"44 / 1.61", ValueDivide(StateValue(44.0f), 1.61), StateValue(27.32919254658385)},
        {"712 / 2.01", ValueDivide(StateValue(712.0f), 2.01), StateValue(354.2288557213931)},
        {"512.29998779296875 / 2.01", ValueDivide(StateValue(512.29998779296875f), 2.01), StateValue(254.8756158173974)},
        {"empty / 2.01", ValueDivide(empty, 2.01), StateValue(0.0)},
    };
    for (const Case& c : cases) {
        // The kind is checked on its own, so each case pins whether the result is single or double
        // and not just its number.
        EXPECT_EQ(c.result.kind(), c.expected.kind()) << c.what;
        EXPECT_EQ(c.result, c.expected) << c.what;
    }
}

TEST(StateValue, ConversionToSingleRoundsToNearestEven)
{
    // 512 + 19.40298507462687 is formed in double and then rounded once to the nearest single,
    // 531.4030151367188.
    EXPECT_EQ(ToSingle(ValueAdd(StateValue(512.0f), StateValue(19.40298507462687))), 531.4030151367188f);
    // Subtraction takes the same path: 0 - 19.40298507462687 rounds to -19.402984619140625.
    EXPECT_EQ(ToSingle(ValueSubtract(StateValue(0.0f), StateValue(19.40298507462687))), -19.402984619140625f);
    EXPECT_EQ(ToSingle(ValueAdd(StateValue(768.0f), StateValue(27.32919254658385))), 795.3291625976562f);
    // Had the offset been made single first, the sum would differ.
    EXPECT_EQ(512.0f + static_cast<float>(19.40298507462687), 531.4029541015625f);
    // 1 + 2^-24 lies exactly between two singles: it goes to the even one.
    EXPECT_EQ(ToSingle(StateValue(1.0 + 0x1p-24)), 1.0f);
    // 1 + 3 * 2^-24 lies midway between 1 + 2^-23 and 1 + 2^-22, and the even one of the two is 1
    // + 2^-22.
    EXPECT_EQ(ToSingle(StateValue(1.0 + 3 * 0x1p-24)), 1.0f + 0x1p-22f);
    EXPECT_EQ(ToSingle(StateValue(768.0f)), 768.0f);
    // An empty value converts to 0.0f.
    EXPECT_EQ(ToSingle(StateValue()), 0.0f);
}

TEST(StateValue, TheEqualityRuleCountsEmptyAsZero)
{
    EXPECT_FALSE(Equals(StateValue(), 1));
    EXPECT_FALSE(Equals(StateValue(), 2));
    // Only 0 matches an empty value; for a 16-bit integer value, Equals compares the numbers.
    EXPECT_TRUE(Equals(StateValue(), 0));
    EXPECT_TRUE(Equals(StateValue(std::int16_t{1}), 1));
    EXPECT_FALSE(Equals(StateValue(std::int16_t{2}), 1));
    EXPECT_FALSE(Equals(StateValue(std::int16_t{1}), 2));
}

TEST(StateValue, ArithmeticFaultsAreTheRunTimeError)
{
    const double huge = std::numeric_limits<double>::max();
    const float hugeSingle = std::numeric_limits<float>::max();
    // Fails the test when the operation returns normally, and requires ArithmeticFault when it
    // throws RunTimeError. Any other exception leaves the lambda and fails the test through gtest.
    auto expectFault = [](auto operation, const char* what) {
        try {
            operation();
            ADD_FAILURE() << what << ": no fault";
        } catch (const toolkit::RunTimeError& error) {
            EXPECT_EQ(error.status(), toolkit::Status::ArithmeticFault) << what;
        }
    };
    expectFault([] { ValueDivide(StateValue(1.0f), 0.0); }, "division by zero");
    // Dividing the largest double by 0.5 doubles it, past the double range.
    expectFault([=] { ValueDivide(StateValue(huge), 0.5); }, "overflowing division");
    expectFault([] { ValueDivide(StateValue(0.0f), 0.0); }, "0 / 0");
    // The largest double lies far beyond the largest single.
    expectFault([=] { ToSingle(StateValue(huge)); }, "conversion beyond the single range");
    // The exact sum, twice the largest single, exceeds the single range.
    expectFault([=] { ValueAdd(StateValue(hugeSingle), StateValue(hugeSingle)); }, "overflowing single sum");
    // -max - max is -2 * max, past the lowest double.
    expectFault([=] { ValueSubtract(StateValue(-huge), StateValue(huge)); }, "overflowing double difference");
    // The largest single divided by 1.61 is far inside the range.
    EXPECT_NO_THROW(ValueDivide(StateValue(hugeSingle), 1.61));
}

}  // namespace
}  // namespace viewer
