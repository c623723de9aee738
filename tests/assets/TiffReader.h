#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace assettests {

// One entry of a TIFF image file directory, its value located in the file.
struct TiffEntry {
    std::uint16_t type = 0;
    std::uint32_t count = 0;
    std::span<const std::uint8_t> value;
};

// Reads the directories of a TIFF structure (the body of an Exif APP1
// segment), in either byte order. Every offset is checked against the
// buffer; anything out of bounds throws std::runtime_error.
class TiffReader {
public:
    explicit TiffReader(std::span<const std::uint8_t> tiff);

    bool bigEndian() const { return bigEndian_; }
    std::uint32_t firstDirectory() const { return Read32(4); }

    // The entries of the directory at `offset`, by tag; `next` receives the
    // offset of the following directory (0 for none).
    std::map<std::uint16_t, TiffEntry> Directory(std::uint32_t offset, std::uint32_t* next = nullptr) const;

    // Values of single-valued entries of the matching type.
    std::string Ascii(const TiffEntry& entry) const;
    std::uint32_t Unsigned(const TiffEntry& entry) const;  // SHORT or LONG
    std::pair<std::uint32_t, std::uint32_t> Rational(const TiffEntry& entry) const;
    std::vector<std::uint8_t> Bytes(const TiffEntry& entry) const;

    std::span<const std::uint8_t> Slice(std::uint32_t offset, std::uint32_t length) const;

private:
    std::uint32_t Read16(std::size_t offset) const;
    std::uint32_t Read32(std::size_t offset) const;
    std::uint32_t Read16(std::span<const std::uint8_t> bytes) const;
    std::uint32_t Read32(std::span<const std::uint8_t> bytes) const;

    std::span<const std::uint8_t> tiff_;
    bool bigEndian_ = true;
};

}  // namespace assettests
