#pragma once

#include <string_view>

namespace toolkit {

// What every toolkit operation that can be refused gives back. The caller
// tests it and raises the run-time error on anything but Ok.
enum class Status {
    Ok,
    NotFinite,          // a geometry value that is infinite or not a number
    NegativeSize,       // a width or height below 0
    NoSuchObject,       // a view or image that the form does not have
    NoPicture,          // an image child that carries no picture
    DisplayFailed,      // the window system refused a drawing operation
    DecodeFailed,       // a built-in picture that cannot be decoded
    ArithmeticFault,    // overflow, division by zero or an invalid operation
};

std::string_view Describe(Status status);

}  // namespace toolkit
