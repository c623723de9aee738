/*
 * Parses a compiled Windows .res file into its resources, and the data of a version resource into
 * a tree of nodes. Every read goes through a bounds-checked Little16, so truncated input raises
 * std::runtime_error instead of reading past the span. ReadResourceFile walks the entries header
 * by header, each padded to four bytes; ReadVersionInfo hands the version data to ReadNode, which
 * recurses over children that each start on a four-byte boundary.
 */
#include "ResourceFile.h"

#include <stdexcept>

namespace assettests {

namespace {

unsigned Little16(std::span<const std::uint8_t> bytes, std::size_t at)
{
    // at + 2 may equal the size: the last two bytes are still readable.
    if (at + 2 > bytes.size())
        throw std::runtime_error("resource data truncated");
    return static_cast<unsigned>(bytes[at] | bytes[at + 1] << 8);
}

unsigned Little32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return Little16(bytes, at) | Little16(bytes, at + 2) << 16;
}

std::size_t AlignFour(std::size_t at)
{
    // Rounds up to a multiple of four: 9 becomes 12, 12 stays 12.
    return (at + 3) & ~std::size_t{3};
}

// A type or name field: 0xFFFF and an ordinal, or a NUL-terminated UTF-16
// string. Returns the ordinal, or -1 for a string.
int ReadIdentifier(std::span<const std::uint8_t> bytes, std::size_t& at)
{
    if (Little16(bytes, at) == 0xFFFF) {
        const auto ordinal = static_cast<int>(Little16(bytes, at + 2));
        at += 4;
        return ordinal;
    }
    // A string name is skipped, not kept: the loop stops at the 16-bit NUL and at then moves past
    // it.
    while (Little16(bytes, at) != 0)
        at += 2;
    at += 2;
    return -1;
}

std::u16string ReadKey(std::span<const std::uint8_t> bytes, std::size_t& at)
{
    std::u16string key;
    for (;;) {
        const unsigned c = Little16(bytes, at);
        at += 2;
        if (c == 0)
            return key;
        key += static_cast<char16_t>(c);
    }
}

VersionNode ReadNode(std::span<const std::uint8_t> bytes, std::size_t start)
{
    const std::size_t length = Little16(bytes, start);
    const std::size_t valueLength = Little16(bytes, start + 2);
    // The 6-byte head of length, value length and type must fit, and the block must lie inside the
    // span.
    if (length < 6 || start + length > bytes.size())
        throw std::runtime_error("version block runs past its parent");
    VersionNode node;
    node.type = static_cast<std::uint16_t>(Little16(bytes, start + 4));
    std::size_t at = start + 6;
    node.key = ReadKey(bytes, at);
    at = AlignFour(at);
    // Text values are counted in 16-bit characters, binary ones in bytes.
    const std::size_t valueBytes = node.type == 1 ? 2 * valueLength : valueLength;
    if (at + valueBytes > start + length)
        throw std::runtime_error("version value runs past its block");
    node.value.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                      bytes.begin() + static_cast<std::ptrdiff_t>(at + valueBytes));
    at = AlignFour(at + valueBytes);
    // Children fill the rest of the block; each child's own length, read again here, moves at to
    // the next four-byte boundary.
    while (at < start + length) {
        node.children.push_back(ReadNode(bytes, at));
        at = AlignFour(at + Little16(bytes, at));
    }
    return node;
}

}  // namespace

std::vector<Resource> ReadResourceFile(std::span<const std::uint8_t> file)
{
    std::vector<Resource> resources;
    std::size_t at = 0;
    while (at < file.size()) {
        const std::size_t dataSize = Little32(file, at);
        const std::size_t headerSize = Little32(file, at + 4);
        // 16 bytes is the least a header holds: two sizes plus an ordinal type and an ordinal
        // name.
        if (headerSize < 16 || at + headerSize + dataSize > file.size())
            throw std::runtime_error("resource entry runs past the end");
        std::size_t field = at + 8;
        Resource resource;
        resource.type = ReadIdentifier(file, field);
        resource.name = ReadIdentifier(file, field);
        field = AlignFour(field);
        // After the aligned names come a 4-byte data version and 2-byte memory flags, so the
        // language is at +6.
        resource.language = static_cast<std::uint16_t>(Little16(file, field + 6));
        const auto data = file.subspan(at + headerSize, dataSize);
        resource.data.assign(data.begin(), data.end());
        // The first entry is an empty marker that identifies the format.
        if (!(resources.empty() && at == 0 && dataSize == 0))
            resources.push_back(std::move(resource));
        // Entries are padded to four bytes, so the next header starts aligned.
        at = AlignFour(at + headerSize + dataSize);
    }
    return resources;
}

VersionNode ReadVersionInfo(std::span<const std::uint8_t> data)
{
    return ReadNode(data, 0);
}

std::u16string VersionNode::Text() const
{
    std::u16string text;
    // Pairs of bytes, little-endian; an odd trailing byte is dropped.
    for (std::size_t i = 0; i + 1 < value.size(); i += 2)
        text += static_cast<char16_t>(value[i] | value[i + 1] << 8);
    // Strips every trailing NUL, not just one.
    while (!text.empty() && text.back() == u'\0')
        text.pop_back();
    return text;
}

const VersionNode& VersionNode::Child(std::u16string_view wanted) const
{
    for (const VersionNode& child : children)
        if (child.key == wanted)
            return child;
    throw std::runtime_error("version block has no such child");
}

}  // namespace assettests
