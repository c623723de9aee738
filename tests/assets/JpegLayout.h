#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace assettests {

// One marker of a JPEG file with the bytes of its segment after the length
// field (empty for markers that stand alone: SOI, EOI, RSTn).
struct JpegSegment {
    std::uint8_t marker = 0;
    std::size_t offset = 0;  // of the 0xFF that starts the marker
    std::span<const std::uint8_t> payload;
};

// Every marker of a JPEG file in file order, including those found inside
// entropy-coded data (RSTn, EOI), and the bytes that follow the final EOI.
struct JpegLayout {
    std::vector<JpegSegment> segments;
    std::vector<std::span<const std::uint8_t>> scans;  // entropy-coded data of each scan
    std::size_t trailingBytes = 0;

    std::vector<std::uint8_t> Markers() const;
    // The payload of the first segment with `marker`; empty if there is none.
    std::span<const std::uint8_t> First(std::uint8_t marker) const;
};

// Splits a JPEG file into its markers. Throws std::runtime_error if a
// segment runs past the end of the file.
JpegLayout ReadJpegLayout(std::span<const std::uint8_t> file);

namespace marker {
constexpr std::uint8_t Soi = 0xD8;
constexpr std::uint8_t Eoi = 0xD9;
constexpr std::uint8_t Sof0 = 0xC0;
constexpr std::uint8_t Dht = 0xC4;
constexpr std::uint8_t Dqt = 0xDB;
constexpr std::uint8_t Dri = 0xDD;
constexpr std::uint8_t Sos = 0xDA;
constexpr std::uint8_t App0 = 0xE0;
constexpr std::uint8_t App1 = 0xE1;
}  // namespace marker

}  // namespace assettests
