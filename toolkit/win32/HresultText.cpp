/*
 * Formats an HRESULT's 32 bits as fixed-width hexadecimal text for error messages.
 */
#include "HresultText.h"

#include <cstdint>
#include <cstdio>

namespace toolkit {

std::string HresultText(long result)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(static_cast<std::uint32_t>(result)));
    return text;
}

}  // namespace toolkit
