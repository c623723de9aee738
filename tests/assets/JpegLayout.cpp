/*
 * Splits a JPEG file into its marker segments in one forward pass. Segments that carry a length
 * are skipped by their two-byte big-endian length. After SOS, the scanner searches the
 * entropy-coded data for the next real marker and records each scan's bytes, keeping RSTn markers
 * inside the current scan. Reading stops at the first EOI, and the count of bytes after it becomes
 * trailingBytes.
 */
#include "JpegLayout.h"

#include <stdexcept>
#include <string>

namespace assettests {

std::vector<std::uint8_t> JpegLayout::Markers() const
{
    std::vector<std::uint8_t> markers;
    for (const JpegSegment& segment : segments)
        markers.push_back(segment.marker);
    return markers;
}

std::span<const std::uint8_t> JpegLayout::First(std::uint8_t wanted) const
{
    for (const JpegSegment& segment : segments)
        if (segment.marker == wanted)
            return segment.payload;
    // A missing marker and a present segment with an empty payload both give an empty span.
    return {};
}

namespace {

bool StandsAlone(std::uint8_t marker)
{
    // SOI, EOI and RST0 to RST7 have no length field.
    return marker == marker::Soi || marker == marker::Eoi || (marker >= 0xD0 && marker <= 0xD7);
}

// The offset of the next marker in entropy-coded data starting at `from`:
// 0xFF followed by anything but a stuffed 0x00.
std::size_t NextMarker(std::span<const std::uint8_t> file, std::size_t from)
{
    // 0xFF 0x00 is a stuffed data byte and 0xFF 0xFF is fill, so neither ends the scan. The
    // returned offset is that of the 0xFF before the marker code.
    for (std::size_t i = from; i + 1 < file.size(); ++i)
        if (file[i] == 0xFF && file[i + 1] != 0x00 && file[i + 1] != 0xFF)
            return i;
    throw std::runtime_error("entropy-coded data runs to the end of the file");
}

}  // namespace

JpegLayout ReadJpegLayout(std::span<const std::uint8_t> file)
{
    JpegLayout layout;
    std::size_t position = 0;
    bool inScan = false;
    std::size_t scanStart = 0;
    while (position < file.size()) {
        // Inside a scan, position lies just past the SOS header or an RSTn marker, in
        // entropy-coded data.
        if (inScan)
            position = NextMarker(file, position);
        if (position + 2 > file.size() || file[position] != 0xFF)
            throw std::runtime_error("expected a marker at offset " + std::to_string(position));
        const std::uint8_t marker = file[position + 1];
        const bool restart = marker >= 0xD0 && marker <= 0xD7;
        // A restart marker does not end the scan. For SOS, data, RST0, data, EOI, one scan is
        // recorded that runs from scanStart up to the EOI.
        if (inScan && !restart) {
            layout.scans.push_back(file.subspan(scanStart, position - scanStart));
            inScan = false;
        }
        JpegSegment segment{marker, position, {}};
        if (StandsAlone(marker)) {
            position += 2;
            layout.segments.push_back(segment);
            if (marker == marker::Eoi) {
                layout.trailingBytes = file.size() - position;
                return layout;
            }
            continue;
        }
        if (position + 4 > file.size())
            throw std::runtime_error("segment length runs past the end");
        // The length counts its own two bytes: 0x00 0x10 gives 16, which is a 14-byte payload
        // starting 4 bytes past the 0xFF.
        const std::size_t length = static_cast<std::size_t>(file[position + 2] << 8 | file[position + 3]);
        if (length < 2 || position + 2 + length > file.size())
            throw std::runtime_error("segment runs past the end");
        segment.payload = file.subspan(position + 4, length - 2);
        layout.segments.push_back(segment);
        position += 2 + length;
        if (marker == marker::Sos) {
            inScan = true;
            // The scan's entropy-coded data starts right after the SOS header.
            scanStart = position;
        }
    }
    // Reached when a length-carrying segment ends exactly at the end of the file with no EOI
    // found.
    throw std::runtime_error("no EOI marker");
}

}  // namespace assettests
