#pragma once

#include <string>

namespace toolkit {

// UTF-8, as the toolkit keeps text, in the UTF-16 that Windows takes.
std::wstring Widen(const std::string& text);

}  // namespace toolkit
