/*
 * Assembles a Windows .ico file in memory. Bitmap turns each IconImage into a DIB: a
 * BITMAPINFOHEADER, the palette, the colour bitmap and then the AND mask. WriteIconFile writes the
 * 6-byte header and one 16-byte directory entry per image, with offsets pointing at the DIBs
 * appended afterwards in the same order. Every multi-byte field is little-endian through Put16 and
 * Put32.
 */
#include "IconFile.h"

#include <stdexcept>

namespace smallassets {

namespace {

// Writes the low byte first and keeps only the low 16 bits of value.
void Put16(std::vector<std::uint8_t>& out, unsigned value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xFFu));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFFu));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    Put16(out, value & 0xFFFFu);
    Put16(out, value >> 16);
}

// Bitmap rows are padded to whole 32-bit words.
std::size_t RowBytes(int width, int bitCount)
{
    // For example, 16 pixels at 4 bits are 64 bits, so (64 + 31) / 32 * 4 = 8 bytes; 16 pixels at
    // 1 bit round up to 4 bytes.
    return static_cast<std::size_t>((width * bitCount + 31) / 32 * 4);
}

std::vector<std::uint8_t> Bitmap(const IconImage& image)
{
    const IndexedPicture& picture = image.picture;
    const int size = picture.size;
    const int bits = image.bitCount;
    // The palette must hold exactly 2^bits colours, because biClrUsed is written as 0 and readers
    // then take all of them.
    if ((bits != 1 && bits != 4) || picture.palette.size() != (1u << bits))
        throw std::invalid_argument("icon images are 1 or 4 bits per pixel with a full palette");
    const std::size_t colourRow = RowBytes(size, bits);
    const std::size_t maskRow = RowBytes(size, 1);
    // A 32-pixel, 4-bit image has 16-byte colour rows and 4-byte mask rows, so (16 + 4) * 32 = 640
    // bytes.
    const auto imageBytes = static_cast<std::uint32_t>((colourRow + maskRow) * static_cast<std::size_t>(size));

    std::vector<std::uint8_t> dib;
    Put32(dib, 40);                                 // biSize: BITMAPINFOHEADER
    Put32(dib, static_cast<std::uint32_t>(size));   // biWidth
    // The doubled height counts the colour bitmap and the mask stacked together.
    Put32(dib, static_cast<std::uint32_t>(2 * size));  // biHeight: colour bitmap and mask
    Put16(dib, 1);                                  // biPlanes
    Put16(dib, static_cast<unsigned>(bits));        // biBitCount
    Put32(dib, 0);                                  // biCompression: none
    Put32(dib, imageBytes);                         // biSizeImage
    Put32(dib, 0);                                  // biXPelsPerMeter
    Put32(dib, 0);                                  // biYPelsPerMeter
    Put32(dib, 0);                                  // biClrUsed: all 2^bits
    Put32(dib, 0);                                  // biClrImportant
    // Each palette entry is stored as blue, green, red and a zero byte.
    for (const PaletteColour& colour : picture.palette) {
        dib.push_back(colour.blue);
        dib.push_back(colour.green);
        dib.push_back(colour.red);
        dib.push_back(0);
    }
    // Both bitmaps are stored bottom row first.
    for (int y = size - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(colourRow, 0);
        for (int x = 0; x < size; ++x) {
            const unsigned index = picture.indices[static_cast<std::size_t>(y * size + x)];
            const int bit = x * bits;
            // Pixels are packed with the leftmost in the high bits. At 4 bits, x = 3 starts at bit
            // 12, so it goes into byte 1 with shift 8 − 4 − 4 = 0, the low nibble.
            row[static_cast<std::size_t>(bit / 8)] |=
                static_cast<std::uint8_t>(index << (8 - bits - bit % 8));
        }
        dib.insert(dib.end(), row.begin(), row.end());
    }
    for (int y = size - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(maskRow, 0);
        for (int x = 0; x < size; ++x)
            if (picture.transparent[static_cast<std::size_t>(y * size + x)])
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
        dib.insert(dib.end(), row.begin(), row.end());
    }
    return dib;
}

}  // namespace

std::vector<std::uint8_t> WriteIconFile(std::span<const IconImage> images)
{
    // All bitmaps are built first, because each directory entry needs its bitmap's size and offset
    // before any image data is written.
    std::vector<std::vector<std::uint8_t>> bitmaps;
    for (const IconImage& image : images)
        bitmaps.push_back(Bitmap(image));

    std::vector<std::uint8_t> file;
    Put16(file, 0);  // reserved
    Put16(file, 1);  // type: icon
    Put16(file, static_cast<unsigned>(images.size()));
    // The first image starts after the header and the entries: for three images that is 6 + 48 =
    // 54.
    auto offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const IconImage& image = images[i];
        file.push_back(static_cast<std::uint8_t>(image.picture.size));
        file.push_back(static_cast<std::uint8_t>(image.picture.size));
        // The colour count is 2 for 1 bit and 16 for 4 bits.
        file.push_back(static_cast<std::uint8_t>(1u << image.bitCount));  // colour count
        file.push_back(0);                                                 // reserved
        Put16(file, 1);                                                    // planes
        Put16(file, static_cast<unsigned>(image.bitCount));
        Put32(file, static_cast<std::uint32_t>(bitmaps[i].size()));
        Put32(file, offset);
        offset += static_cast<std::uint32_t>(bitmaps[i].size());
    }
    // The bitmaps are appended in directory order, which matches the offsets just written.
    for (const auto& bitmap : bitmaps)
        file.insert(file.end(), bitmap.begin(), bitmap.end());
    return file;
}

}  // namespace smallassets
