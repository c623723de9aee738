#pragma once

#include <cmath>
#include <cstdint>

namespace viewer {

// A number that a member of the pan state holds: nothing yet (empty), a
// 16-bit integer, a single or a double. Empty counts as 0 in arithmetic and
// comparison. Every operation is exact IEEE 754 arithmetic at the stated
// precision, never wider.
class StateValue {
public:
    enum class Kind : std::uint8_t { Empty, Integer, Single, Double };

    StateValue() = default;
    explicit StateValue(std::int16_t value) : kind_(Kind::Integer), integer_(value) {}
    explicit StateValue(float value) : kind_(Kind::Single), single_(value) {}
    explicit StateValue(double value) : kind_(Kind::Double), double_(value) {}

    Kind kind() const { return kind_; }
    bool IsEmpty() const { return kind_ == Kind::Empty; }
    // The value of the kind it holds; only valid for that kind.
    std::int16_t AsInteger() const { return integer_; }
    float AsSingle() const { return single_; }
    double AsDouble() const { return double_; }

    bool operator==(const StateValue& other) const;

private:
    Kind kind_ = Kind::Empty;
    union {
        std::int16_t integer_;
        float single_;
        double double_ = 0;
    };
};

namespace detail {
StateValue Add(const StateValue& a, const StateValue& b);
StateValue Subtract(const StateValue& a, const StateValue& b);
float ToSingle(const StateValue& value);
}  // namespace detail

// Sum and difference: of the two kinds the wider one is the result's (an
// empty operand counts as 0 of the other's kind); operands are widened
// exactly and the exact result is rounded once to the result's precision.
// The pan loop's own case, a single base and a double offset, is inline:
// the loop forms eight of these on every pass.
inline StateValue ValueAdd(const StateValue& a, const StateValue& b)
{
    if (a.kind() == StateValue::Kind::Single && b.kind() == StateValue::Kind::Double) {
        double sum = static_cast<double>(a.AsSingle()) + b.AsDouble();
        if (std::isfinite(sum))
            return StateValue(sum);
    }
    return detail::Add(a, b);
}

inline StateValue ValueSubtract(const StateValue& a, const StateValue& b)
{
    if (a.kind() == StateValue::Kind::Single && b.kind() == StateValue::Kind::Double) {
        double difference = static_cast<double>(a.AsSingle()) - b.AsDouble();
        if (std::isfinite(difference))
            return StateValue(difference);
    }
    return detail::Subtract(a, b);
}
// Quotient as a double: the value widened exactly, divided, rounded once.
StateValue ValueDivide(const StateValue& value, double divisor);
// The nearest single.
inline float ToSingle(const StateValue& value)
{
    if (value.kind() == StateValue::Kind::Double) {
        auto single = static_cast<float>(value.AsDouble());
        if (std::isfinite(single))
            return single;
    }
    return detail::ToSingle(value);
}
// Whether the value equals the integer; empty counts as 0.
bool Equals(const StateValue& value, std::int16_t constant);

// Each of these raises the run-time error on an arithmetic fault: an
// overflow, a division by zero or an invalid operation.

}  // namespace viewer
