#pragma once

#include <string>

namespace toolkit {

// An HRESULT as Windows documents them: "0x" and eight hexadecimal digits.
std::string HresultText(long result);

}  // namespace toolkit
