/*
 * Pulls one square image of a chosen size and bit count out of a Windows icon file and turns it
 * into a Picture. DecodeIconImage walks the directory, ImageBytes bounds each candidate's data,
 * and DecodeBitmap checks the bitmap header and expands palette indexes and the AND mask into
 * pixels. Reads go through Read16 or Read32 or come after a single bounds check, and every
 * rejection throws a DecodeFailed run-time error.
 */
#include "IconDecoder.h"

#include "RunTimeError.h"

#include <memory>
#include <string>

namespace toolkit {

namespace {

[[noreturn]] void Fail(const std::string& what)
{
    throw RunTimeError(Status::DecodeFailed, "icon: " + what);
}

// Little-endian reads, each checked against the end of the buffer. Offsets
// and sizes are 64-bit so that adding them cannot wrap.
std::uint32_t Read16(std::span<const std::uint8_t> data, std::uint64_t offset)
{
    if (offset + 2u > data.size())
        Fail("file is truncated");
    return static_cast<std::uint32_t>(data[offset] | (data[offset + 1u] << 8));
}

std::uint32_t Read32(std::span<const std::uint8_t> data, std::uint64_t offset)
{
    return Read16(data, offset) | (Read16(data, offset + 2u) << 16);
}

struct DirectoryEntry {
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

constexpr std::uint64_t DirectoryHeaderSize = 6;
constexpr std::uint64_t DirectoryEntrySize = 16;
constexpr std::uint64_t InfoHeaderSize = 40;  // BITMAPINFOHEADER

// The bytes of the image `entry` describes, once they are known to lie
// within the file.
std::span<const std::uint8_t> ImageBytes(std::span<const std::uint8_t> file, std::uint64_t directoryPosition)
{
    // An ICO directory entry holds the image's byte count at +8 and its file offset at +12.
    const DirectoryEntry entry{Read32(file, directoryPosition + 12u), Read32(file, directoryPosition + 8u)};
    // Written as a subtraction so that offset plus size cannot overflow: in a 1000-byte file,
    // offset 900 allows a size up to 100.
    if (entry.offset > file.size() || entry.size > file.size() - entry.offset)
        Fail("image lies outside the file");
    // This keeps the 40-byte header, read at fixed offsets, inside the image.
    if (entry.size < InfoHeaderSize)
        Fail("image is too small for its header");
    return file.subspan(static_cast<std::size_t>(entry.offset), static_cast<std::size_t>(entry.size));
}

std::uint64_t RowBytes(std::uint64_t width, std::uint64_t bitCount)
{
    // Rows are padded to whole 32-bit words: 16 pixels at 4 bits take 8 bytes, and a 20-pixel mask
    // row takes 4.
    return (width * bitCount + 31u) / 32u * 4u;
}

IPictureDisp DecodeBitmap(std::span<const std::uint8_t> image, int size)
{
    const std::uint32_t headerSize = Read32(image, 0);
    const std::uint32_t width = Read32(image, 4);
    const std::uint32_t height = Read32(image, 8);
    const std::uint32_t planes = Read16(image, 12);
    const std::uint32_t bitCount = Read16(image, 14);
    const std::uint32_t compression = Read32(image, 16);
    const std::uint32_t coloursUsed = Read32(image, 32);
    const auto pixels = static_cast<std::uint32_t>(size);
    if (headerSize < InfoHeaderSize || headerSize > image.size())
        Fail("bad bitmap header size");
    // The header height counts the colour bitmap and the AND mask stacked together, which is why
    // it is twice the size.
    if (width != pixels || height != 2u * pixels)
        Fail("bitmap size does not match the directory");
    if (planes != 1u || compression != 0u)
        Fail("only uncompressed single-plane bitmaps are supported");
    if (bitCount != 1u && bitCount != 4u && bitCount != 8u)
        Fail("only 1, 4 and 8 bits per pixel are supported");
    // A count of 0 means a full palette, for example 16 entries at 4 bits.
    const std::uint32_t paletteSize = coloursUsed == 0u ? (1u << bitCount) : coloursUsed;
    if (paletteSize > (1u << bitCount))
        Fail("palette is larger than the bit count allows");

    const std::uint64_t paletteOffset = headerSize;
    const std::uint64_t colourOffset = paletteOffset + 4u * paletteSize;
    const std::uint64_t colourRow = RowBytes(pixels, bitCount);
    const std::uint64_t maskRow = RowBytes(pixels, 1u);
    const std::uint64_t maskOffset = colourOffset + colourRow * pixels;
    // The palette, the colour rows and the mask lie one after another, so this one check covers
    // every direct read below.
    if (maskOffset + maskRow * pixels > image.size())
        Fail("bitmap data is truncated");

    auto picture = std::make_shared<Picture>();
    picture->width = size;
    picture->height = size;
    picture->pixels.resize(static_cast<std::size_t>(pixels) * pixels);
    const std::uint32_t indexMask = (1u << bitCount) - 1u;
    for (std::uint32_t y = 0; y < pixels; ++y) {
        // Rows are stored bottom first.
        const std::uint64_t colourStart = colourOffset + colourRow * (pixels - 1u - y);
        const std::uint64_t maskStart = maskOffset + maskRow * (pixels - 1u - y);
        for (std::uint32_t x = 0; x < pixels; ++x) {
            const std::uint64_t bit = std::uint64_t{x} * bitCount;
            const std::uint32_t packed = image[colourStart + bit / 8u];
            // Pixels are packed high bits first: at 4 bits, x 0 shifts by 4 and x 1 by 0; at 1
            // bit, x 3 shifts by 4.
            const std::uint32_t index = (packed >> (8u - bitCount - bit % 8u)) & indexMask;
            if (index >= paletteSize)
                Fail("pixel refers past the end of the palette");
            const std::uint64_t entry = paletteOffset + 4u * index;
            const std::uint32_t rgb = (std::uint32_t{image[entry + 2u]} << 16) |
                                      (std::uint32_t{image[entry + 1u]} << 8) | image[entry];
            // A set mask bit marks the pixel transparent: it keeps its colour bits but gets no
            // alpha.
            const bool transparent = ((image[maskStart + x / 8u] >> (7u - x % 8u)) & 1u) != 0u;
            picture->pixels[std::size_t{y} * pixels + x] = transparent ? rgb : (AlphaMask | rgb);
            picture->hasTransparency = picture->hasTransparency || transparent;
        }
    }
    return picture;
}

}  // namespace

IPictureDisp DecodeIconImage(std::span<const std::uint8_t> icoFile, int wantedSize, int wantedBitCount)
{
    if (wantedSize < 1 || wantedSize > 256)
        Fail("icon images are 1 to 256 pixels square");
    if (Read16(icoFile, 0) != 0u || Read16(icoFile, 2) != 1u)
        Fail("not an icon file");
    const std::uint32_t count = Read16(icoFile, 4);
    // This check puts the whole directory inside the file, so the width and height bytes read
    // below need no further check.
    if (DirectoryHeaderSize + DirectoryEntrySize * count > icoFile.size())
        Fail("directory is truncated");
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint64_t position = DirectoryHeaderSize + DirectoryEntrySize * i;
        // A width or height byte of 0 stands for 256.
        const std::uint32_t width = icoFile[position] == 0u ? 256u : icoFile[position];
        const std::uint32_t height = icoFile[position + 1u] == 0u ? 256u : icoFile[position + 1u];
        // Only square images of the wanted size are considered; other entries are skipped without
        // touching their data.
        if (width != static_cast<std::uint32_t>(wantedSize) || height != width)
            continue;
        const std::span<const std::uint8_t> image = ImageBytes(icoFile, position);
        // The bitmap's own bit count decides; the directory's may be 0.
        if (Read16(image, 14) != static_cast<std::uint32_t>(wantedBitCount))
            continue;
        // The first match is decoded; if it is malformed, the error propagates instead of a later
        // entry being tried.
        return DecodeBitmap(image, wantedSize);
    }
    // Reached when no entry matched, including when the directory is empty.
    Fail("no " + std::to_string(wantedSize) + " x " + std::to_string(wantedSize) + " image with " +
         std::to_string(wantedBitCount) + " bits per pixel");
}

}  // namespace toolkit
