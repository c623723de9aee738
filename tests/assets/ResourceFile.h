#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace assettests {

// One resource of a compiled Windows resource file (.res), as the resource
// compiler writes them: type, name and language, then the data.
struct Resource {
    int type = -1;  // ordinal; -1 when named by a string
    int name = -1;  // ordinal; -1 when named by a string
    std::uint16_t language = 0;
    std::vector<std::uint8_t> data;
};

// Reads every resource of a .res file, skipping the empty entry that
// starts it. Throws std::runtime_error on a malformed file.
std::vector<Resource> ReadResourceFile(std::span<const std::uint8_t> file);

// A node of a VS_VERSIONINFO tree: key, value and children.
struct VersionNode {
    std::u16string key;
    std::uint16_t type = 0;  // 1: text, 0: binary
    std::vector<std::uint8_t> value;  // as stored
    std::vector<VersionNode> children;

    std::u16string Text() const;  // a text value without its terminating NUL
    const VersionNode& Child(std::u16string_view wanted) const;  // throws if absent
};

VersionNode ReadVersionInfo(std::span<const std::uint8_t> data);

}  // namespace assettests
