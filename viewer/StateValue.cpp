/*
 * Implements StateValue arithmetic. Mixed kinds are combined at the wider one, taken as the later
 * in the Kind enumeration. A result that overflowed, or became invalid from operands that were
 * numbers, raises RunTimeError with Status::ArithmeticFault. Empty counts as zero throughout.
 * Division always yields a Double and detects faults through the floating-point exception flags,
 * and ToSingle narrows a value back to float.
 */
#include "StateValue.h"

#include "RunTimeError.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace viewer {

using toolkit::RunTimeError;
using toolkit::Status;

namespace {

[[noreturn]] void RaiseArithmeticFault(const char* what)
{
    throw RunTimeError(Status::ArithmeticFault, what);
}

// Every kind converts to double exactly, with Empty as 0.
double Widened(const StateValue& value)
{
    switch (value.kind()) {
    case StateValue::Kind::Empty: return 0.0;
    case StateValue::Kind::Integer: return value.AsInteger();
    case StateValue::Kind::Single: return value.AsSingle();
    case StateValue::Kind::Double: return value.AsDouble();
    }
    return 0.0;
}

// An integer or a single as a single; both convert exactly.
float AsSingleExactly(const StateValue& value)
{
    // Combine calls this only when the wider kind is Single, so a Double never arrives here; Empty
    // falls to the default of 0.
    switch (value.kind()) {
    case StateValue::Kind::Integer: return value.AsInteger();
    case StateValue::Kind::Single: return value.AsSingle();
    default: return 0.0f;
    }
}

bool IsNumber(const StateValue& value)
{
    // Empty and Integer can never be NaN, so only the other kinds are tested.
    return value.kind() == StateValue::Kind::Empty || value.kind() == StateValue::Kind::Integer || !std::isnan(Widened(value));
}

// An operation on finite operands that gives an infinite result has
// overflowed; one on numbers that gives no number was invalid.
template<typename T>
T Checked(T result, const StateValue& a, const StateValue& b, const char* what)
{
    if (std::isfinite(result))
        return result;
    bool finiteOperands = std::isfinite(Widened(a)) && std::isfinite(Widened(b));
    // Infinity from an infinite operand, or NaN from a NaN operand, passes through unchanged.
    // Infinity minus infinity gives NaN from numbers and therefore raises.
    if ((std::isinf(result) && finiteOperands) || (std::isnan(result) && IsNumber(a) && IsNumber(b)))
        RaiseArithmeticFault(what);
    return result;
}

StateValue::Kind Wider(StateValue::Kind a, StateValue::Kind b)
{
    // Compares the underlying enumerator values, so the declared order of Kind decides which kind
    // wins.
    return a > b ? a : b;
}

template<typename Operation>
StateValue Combine(const StateValue& a, const StateValue& b, Operation operation, const char* what)
{
    switch (Wider(a.kind(), b.kind())) {
    case StateValue::Kind::Double:
        return StateValue(Checked(operation(Widened(a), Widened(b)), a, b, what));
    case StateValue::Kind::Single:
        return StateValue(Checked(operation(AsSingleExactly(a), AsSingleExactly(b)), a, b, what));
    case StateValue::Kind::Integer: {
        // Adding or subtracting two int16 values in int cannot overflow, so checking the int16
        // range afterwards is enough: 32767 + 1 = 32768 raises.
        int result = operation(int{a.IsEmpty() ? 0 : a.AsInteger()}, int{b.IsEmpty() ? 0 : b.AsInteger()});
        if (result < std::numeric_limits<std::int16_t>::min() || result > std::numeric_limits<std::int16_t>::max())
            RaiseArithmeticFault(what);
        return StateValue(static_cast<std::int16_t>(result));
    }
    case StateValue::Kind::Empty:
        // Two Empty operands give Integer 0 below.
        break;
    }
    return StateValue(std::int16_t{0});
}

}  // namespace

bool StateValue::operator==(const StateValue& other) const
{
    // Different kinds are never equal, so Integer 1 differs from Double 1.0; Equals compares by
    // value instead.
    if (kind_ != other.kind_)
        return false;
    switch (kind_) {
    case Kind::Empty: return true;
    case Kind::Integer: return integer_ == other.integer_;
    case Kind::Single: return single_ == other.single_;
    case Kind::Double: return double_ == other.double_;
    }
    return false;
}

StateValue detail::Add(const StateValue& a, const StateValue& b)
{
    return Combine(a, b, [](auto x, auto y) { return x + y; }, "addition");
}

StateValue detail::Subtract(const StateValue& a, const StateValue& b)
{
    return Combine(a, b, [](auto x, auto y) { return x - y; }, "subtraction");
}

StateValue ValueDivide(const StateValue& value, double divisor)
{
    // The division's own exception flags tell whether it failed. Its
    // operand and result go through memory the compiler may not elide, so
    // the division happens between clearing the flags and reading them.
    volatile double dividend = Widened(value);
    // Clearing the flags must come right before the division, or flags left by earlier code would
    // be read as a fault.
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile double quotient = dividend / divisor;
    // Inexact and underflow are not tested, so rounding or a tiny quotient passes. Dividing by 0.0
    // sets divide-by-zero, and 0/0 sets invalid.
    if (std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) != 0)
        RaiseArithmeticFault("division");
    return StateValue(static_cast<double>(quotient));
}

float detail::ToSingle(const StateValue& value)
{
    switch (value.kind()) {
    case StateValue::Kind::Empty: return 0.0f;
    case StateValue::Kind::Integer: return value.AsInteger();
    case StateValue::Kind::Single: return value.AsSingle();
    case StateValue::Kind::Double: {
        auto single = static_cast<float>(value.AsDouble());
        // A finite double beyond float's range, such as 1e39, becomes infinity and raises; an
        // already infinite double passes through.
        if (std::isinf(single) && std::isfinite(value.AsDouble()))
            RaiseArithmeticFault("conversion to single");
        return single;
    }
    }
    return 0.0f;
}

bool Equals(const StateValue& value, std::int16_t constant)
{
    // Compares by value across kinds: Empty equals 0, and Integer 1, Single 1.0f and Double 1.0
    // all equal 1.
    return Widened(value) == constant;
}

}  // namespace viewer
