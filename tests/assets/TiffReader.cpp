/*
 * Reads TIFF directories and typed entry values from a byte span without copying it. The
 * constructor fixes the byte order that every later read uses; Directory turns each 12-byte entry
 * into a span over its value, and the typed accessors decode those spans. Every offset goes
 * through Slice, so out-of-range data throws std::runtime_error.
 */
#include "TiffReader.h"

#include <stdexcept>

namespace assettests {

namespace {

std::uint32_t TypeSize(std::uint16_t type)
{
    // Bytes per value of a field type; an unknown type throws, since no value length could be
    // worked out for it.
    switch (type) {
    case 1: case 2: case 6: case 7: return 1;  // BYTE, ASCII, SBYTE, UNDEFINED
    case 3: case 8: return 2;                  // SHORT, SSHORT
    case 4: case 9: case 11: return 4;         // LONG, SLONG, FLOAT
    case 5: case 10: case 12: return 8;        // RATIONAL, SRATIONAL, DOUBLE
    default: throw std::runtime_error("unknown TIFF type " + std::to_string(type));
    }
}

}  // namespace

TiffReader::TiffReader(std::span<const std::uint8_t> tiff) : tiff_(tiff)
{
    if (tiff.size() < 8)
        throw std::runtime_error("TIFF header is truncated");
    if (tiff[0] == 'M' && tiff[1] == 'M')
        bigEndian_ = true;
    else if (tiff[0] == 'I' && tiff[1] == 'I')
        bigEndian_ = false;
    else
        throw std::runtime_error("not a TIFF byte-order mark");
    // Set before this Read16, which depends on it to read the 42.
    if (Read16(2) != 42)
        throw std::runtime_error("not a TIFF structure");
}

std::span<const std::uint8_t> TiffReader::Slice(std::uint32_t offset, std::uint32_t length) const
{
    // Summed in 64 bits so a huge offset plus length cannot wrap: in 32 bits 0xFFFFFFF0 + 0x20
    // would come to 0x10 and pass.
    if (std::uint64_t{offset} + length > tiff_.size())
        throw std::runtime_error("TIFF offset out of bounds");
    return tiff_.subspan(offset, length);
}

std::uint32_t TiffReader::Read16(std::span<const std::uint8_t> b) const
{
    return bigEndian_ ? static_cast<std::uint32_t>(b[0] << 8 | b[1]) : static_cast<std::uint32_t>(b[1] << 8 | b[0]);
}

std::uint32_t TiffReader::Read32(std::span<const std::uint8_t> b) const
{
    return bigEndian_ ? (Read16(b.first(2)) << 16 | Read16(b.subspan(2, 2)))
                      : (Read16(b.subspan(2, 2)) << 16 | Read16(b.first(2)));
}

std::uint32_t TiffReader::Read16(std::size_t offset) const
{
    return Read16(Slice(static_cast<std::uint32_t>(offset), 2));
}

std::uint32_t TiffReader::Read32(std::size_t offset) const
{
    return Read32(Slice(static_cast<std::uint32_t>(offset), 4));
}

std::map<std::uint16_t, TiffEntry> TiffReader::Directory(std::uint32_t offset, std::uint32_t* next) const
{
    const std::uint32_t count = Read16(offset);
    std::map<std::uint16_t, TiffEntry> entries;
    // Tags must strictly rise, which also rejects duplicates that the map would silently
    // overwrite; starting at -1 lets tag 0 through.
    int previousTag = -1;
    for (std::uint32_t i = 0; i < count; ++i) {
        // Entries follow the 2-byte count at 12 bytes each: count 3 at offset 8 puts them at 10,
        // 22 and 34, and the next-directory link at 46.
        const std::uint32_t at = offset + 2 + 12 * i;
        const auto tag = static_cast<std::uint16_t>(Read16(at));
        if (tag <= previousTag)
            throw std::runtime_error("TIFF directory entries are not in ascending tag order");
        previousTag = tag;
        TiffEntry entry;
        entry.type = static_cast<std::uint16_t>(Read16(at + 2));
        entry.count = Read32(at + 4);
        const std::uint64_t size = std::uint64_t{TypeSize(entry.type)} * entry.count;
        // Checked before narrowing to 32 bits, so a count too large for the cast throws here;
        // Slice then checks the actual position.
        if (size > tiff_.size())
            throw std::runtime_error("TIFF value too large");
        // Values of up to four bytes sit in the entry's own value field; longer ones lie at the
        // offset stored there.
        entry.value = size <= 4 ? Slice(at + 8, static_cast<std::uint32_t>(size))
                                : Slice(Read32(at + 8), static_cast<std::uint32_t>(size));
        entries[tag] = entry;
    }
    if (next != nullptr)
        *next = Read32(offset + 2 + 12 * count);
    return entries;
}

std::string TiffReader::Ascii(const TiffEntry& entry) const
{
    if (entry.type != 2 || entry.count == 0 || entry.value.back() != 0)
        throw std::runtime_error("not a NUL-terminated ASCII value");
    // Only the final NUL is dropped; earlier NUL bytes stay in the string.
    return std::string(entry.value.begin(), entry.value.end() - 1);
}

std::uint32_t TiffReader::Unsigned(const TiffEntry& entry) const
{
    if (entry.count != 1)
        throw std::runtime_error("not a single value");
    if (entry.type == 3)
        return Read16(entry.value);
    if (entry.type == 4)
        return Read32(entry.value);
    throw std::runtime_error("not a SHORT or LONG value");
}

std::pair<std::uint32_t, std::uint32_t> TiffReader::Rational(const TiffEntry& entry) const
{
    if (entry.type != 5 || entry.count != 1)
        throw std::runtime_error("not a single RATIONAL value");
    return {Read32(entry.value.first(4)), Read32(entry.value.subspan(4, 4))};
}

std::vector<std::uint8_t> TiffReader::Bytes(const TiffEntry& entry) const
{
    // Copies the raw bytes in file order, whatever the entry's type; no byte swapping is applied.
    return {entry.value.begin(), entry.value.end()};
}

}  // namespace assettests
