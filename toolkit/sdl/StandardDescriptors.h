#pragma once

namespace toolkit {

// Opens /dev/null on whichever of standard input, output and error is
// closed. Otherwise the next file or connection opened takes its number:
// with stderr closed, the X connection would be descriptor 2 and every
// report would be written into the X protocol stream. Called before
// anything else opens a descriptor.
void OpenStandardDescriptors();

}  // namespace toolkit
