/*
 * Writes a PNG without a compression library. The picture is expanded into 8-bit RGBA rows, each
 * led by a filter byte, and wrapped in a zlib stream of stored deflate blocks with an Adler-32
 * trailer. That stream forms the IDAT chunk, placed between IHDR and IEND. PutChunk frames every
 * chunk with its big-endian length and a CRC-32 over its type and data.
 */
#include "PngFile.h"

#include <array>
#include <string_view>

namespace smallassets {

namespace {

void PutBigEndian32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    // Writes the most significant byte first, as PNG and zlib trailers require.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size)
{
    // The CRC of ISO 3309 over the reflected polynomial 0xEDB88320.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(const std::vector<std::uint8_t>& data)
{
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : data) {
        // Taking the modulus at every byte keeps both sums far below 2^32. Empty data gives 1.
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

void PutChunk(std::vector<std::uint8_t>& file, std::string_view type, const std::vector<std::uint8_t>& data)
{
    PutBigEndian32(file, static_cast<std::uint32_t>(data.size()));
    // The CRC covers the type and data but not the length, so it starts after the length field.
    const std::size_t start = file.size();
    file.insert(file.end(), type.begin(), type.end());
    file.insert(file.end(), data.begin(), data.end());
    PutBigEndian32(file, Crc32(file.data() + start, file.size() - start));
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::vector<std::uint8_t> StoredZlib(const std::vector<std::uint8_t>& raw)
{
    std::vector<std::uint8_t> stream = {0x78, 0x01};
    std::size_t done = 0;
    do {
        // A stored block holds at most 65535 bytes, the limit of its 16-bit length. The do-while
        // still emits one final empty block for empty input.
        const std::size_t length = std::min<std::size_t>(raw.size() - done, 65535u);
        const bool last = done + length == raw.size();
        // The header byte carries BFINAL in bit 0 and a stored block type of 00, with the
        // remaining bits as padding up to the byte boundary.
        stream.push_back(last ? 1 : 0);
        stream.push_back(static_cast<std::uint8_t>(length & 0xFFu));
        stream.push_back(static_cast<std::uint8_t>(length >> 8));
        // NLEN is the one's complement of LEN. Both are little-endian, unlike the PNG fields.
        stream.push_back(static_cast<std::uint8_t>(~length & 0xFFu));
        stream.push_back(static_cast<std::uint8_t>((~length >> 8) & 0xFFu));
        stream.insert(stream.end(), raw.begin() + static_cast<std::ptrdiff_t>(done),
                      raw.begin() + static_cast<std::ptrdiff_t>(done + length));
        done += length;
    } while (done < raw.size());
    // The Adler-32 of the uncompressed bytes ends the zlib stream.
    PutBigEndian32(stream, Adler32(raw));
    return stream;
}

}  // namespace

std::vector<std::uint8_t> WritePngFile(const IndexedPicture& picture)
{
    const auto size = static_cast<std::uint32_t>(picture.size);
    std::vector<std::uint8_t> header;
    PutBigEndian32(header, size);
    PutBigEndian32(header, size);
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, deflate, no filter, not interlaced

    std::vector<std::uint8_t> raw;
    for (int y = 0; y < picture.size; ++y) {
        // Each row costs 1 + 4·size bytes: 32 rows of 129 give 4128 bytes, which fits in one
        // stored block.
        raw.push_back(0);  // filter: none
        for (int x = 0; x < picture.size; ++x) {
            const auto i = static_cast<std::size_t>(y * picture.size + x);
            const PaletteColour colour = picture.palette[picture.indices[i]];
            const bool clear = picture.transparent[i];
            // Transparent pixels become all-zero RGBA whatever their palette index.
            raw.insert(raw.end(), {clear ? std::uint8_t{0} : colour.red, clear ? std::uint8_t{0} : colour.green,
                                   clear ? std::uint8_t{0} : colour.blue, clear ? std::uint8_t{0} : std::uint8_t{255}});
        }
    }

    std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", StoredZlib(raw));
    // IEND carries no data, so its chunk is a zero length, the type and the CRC.
    PutChunk(file, "IEND", {});
    return file;
}

}  // namespace smallassets
