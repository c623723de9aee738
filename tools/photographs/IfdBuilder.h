#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace photographs {

// One image file directory of a big-endian ("MM") TIFF structure, as Exif
// uses. Entries may be added in any order; they are written sorted by tag,
// with values longer than four bytes placed right after the directory.
class IfdBuilder {
public:
    void Ascii(std::uint16_t tag, const std::string& text);
    void Short(std::uint16_t tag, std::uint16_t value);
    void Long(std::uint16_t tag, std::uint32_t value);
    void Rational(std::uint16_t tag, std::uint32_t numerator, std::uint32_t denominator);
    void Undefined(std::uint16_t tag, const std::vector<std::uint8_t>& bytes);

    // Bytes taken by the directory and its out-of-line values.
    std::uint32_t Size() const;
    // Appends the directory to `tiff`, which holds the TIFF structure from
    // its header on, so that offsets are positions in it. `nextIfd` links
    // the next directory (0 for none).
    void Write(std::vector<std::uint8_t>& tiff, std::uint32_t nextIfd) const;

private:
    struct Entry {
        std::uint16_t tag;
        std::uint16_t type;
        std::uint32_t count;
        std::vector<std::uint8_t> value;
    };
    void Put(std::uint16_t tag, std::uint16_t type, std::uint32_t count, std::vector<std::uint8_t> value);

    std::vector<Entry> entries_;
};

// Big-endian helpers shared by the TIFF writers.
void AppendBigEndian16(std::vector<std::uint8_t>& out, std::uint16_t value);
void AppendBigEndian32(std::vector<std::uint8_t>& out, std::uint32_t value);

}  // namespace photographs
