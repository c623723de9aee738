/*
 * Gives each Status a short description and builds the run-time error's message from the failing
 * operation's name and that description.
 */
#include "RunTimeError.h"

namespace toolkit {

std::string_view Describe(Status status)
{
    switch (status) {
    case Status::Ok: return "ok";
    case Status::NotFinite: return "value is not a finite number";
    case Status::NegativeSize: return "width or height is below 0";
    case Status::NoSuchObject: return "no such object";
    case Status::NoPicture: return "no picture";
    case Status::DisplayFailed: return "the display refused the operation";
    case Status::DecodeFailed: return "picture cannot be decoded";
    case Status::ArithmeticFault: return "arithmetic fault";
    }
    // Reached only by a value outside the named enumerators, such as one cast from an integer.
    return "unknown status";
}

// For example, Status::NoPicture with "repaint" gives the message "repaint: no picture".
RunTimeError::RunTimeError(Status status, const std::string& what)
    : std::runtime_error(what + ": " + std::string(Describe(status)))
    , status_(status)
{
}

}  // namespace toolkit
