// The program's icon group and the decoder that turns one of its images
// into a picture for the window's icon.

#include "Assets.h"
#include "IconDecoder.h"
#include "RunTimeError.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace assettests {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Indexes the span directly, so each test checks the file's size before reading from it.
unsigned Little16(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<unsigned>(bytes[at] | bytes[at + 1] << 8);
}

unsigned Little32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    // Low half first. Worked: bytes 0x28, 0, 0, 0 give 40.
    return Little16(bytes, at) | Little16(bytes, at + 2) << 16;
}

// One image of the icon group, as its directory entry and its bitmap must describe it.
struct ExpectedImage {
    unsigned size;
    // Palette entries, as the directory's colour-count byte holds them.
    unsigned colours;
    unsigned bitCount;
    unsigned bytes;  // header, palette, colour bitmap and AND mask
};

// In file order. 32 x 32 at 1 bit: 40 + 2*4 + 32*4 + 32*4; at 4 bits:
// 40 + 16*4 + 32*16 + 32*4; 16 x 16 at 4 bits: 40 + 16*4 + 16*8 + 16*4.
constexpr ExpectedImage Images[] = {
    {32, 2, 1, 304},
    {32, 16, 4, 744},
    {16, 16, 4, 296},
};

// The standard 16-colour VGA palette, as BGR0 quads.
constexpr std::array<std::array<std::uint8_t, 4>, 16> VgaPalette = {{
    {0x00, 0x00, 0x00, 0}, {0x00, 0x00, 0x80, 0}, {0x00, 0x80, 0x00, 0}, {0x00, 0x80, 0x80, 0},
    {0x80, 0x00, 0x00, 0}, {0x80, 0x00, 0x80, 0}, {0x80, 0x80, 0x00, 0}, {0xC0, 0xC0, 0xC0, 0},
    {0x80, 0x80, 0x80, 0}, {0x00, 0x00, 0xFF, 0}, {0x00, 0xFF, 0x00, 0}, {0x00, 0xFF, 0xFF, 0},
    {0xFF, 0x00, 0x00, 0}, {0xFF, 0x00, 0xFF, 0}, {0xFF, 0xFF, 0x00, 0}, {0xFF, 0xFF, 0xFF, 0},
}};

TEST(ProgramIconTest, DirectoryListsThreeImagesInOrder)
{
    const auto file = assets::ProgramIcon();
    // The 6-byte header plus three 16-byte entries must be present before any entry is read.
    ASSERT_GE(file.size(), 6u + 3u * 16u);
    // Header: reserved 0, type 1, then the image count.
    EXPECT_EQ(Little16(file, 0), 0u);
    EXPECT_EQ(Little16(file, 2), 1u) << "type: icon";
    ASSERT_EQ(Little16(file, 4), 3u);
    // Images follow the directory back to back, so offsets run 54, 54 + 304 = 358, 358 + 744 =
    // 1102.
    unsigned offset = 6 + 3 * 16;
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const std::size_t entry = 6 + 16 * i;
        EXPECT_EQ(file[entry], Images[i].size);
        EXPECT_EQ(file[entry + 1], Images[i].size);
        EXPECT_EQ(file[entry + 2], Images[i].colours);
        // Reserved byte of the entry.
        EXPECT_EQ(file[entry + 3], 0u);
        EXPECT_EQ(Little16(file, entry + 4), 1u) << "planes";
        EXPECT_EQ(Little16(file, entry + 6), Images[i].bitCount);
        EXPECT_EQ(Little32(file, entry + 8), Images[i].bytes);
        EXPECT_EQ(Little32(file, entry + 12), offset);
        offset += Images[i].bytes;
    }
    // The file ends right after the last image: 1102 + 296 = 1398 bytes.
    EXPECT_EQ(file.size(), offset);
}

TEST(ProgramIconTest, EachImageIsAnUncompressedBitmapWithPaletteAndMask)
{
    const auto file = assets::ProgramIcon();
    ASSERT_EQ(file.size(), 6u + 48u + 304u + 744u + 296u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const ExpectedImage& expected = Images[i];
        // The image at its directory offset, `bytes` long; the exact size check above keeps every
        // subspan inside the file.
        const auto image = file.subspan(Little32(file, 6 + 16 * i + 12), expected.bytes);
        EXPECT_EQ(Little32(image, 0), 40u) << "BITMAPINFOHEADER";
        EXPECT_EQ(Little32(image, 4), expected.size);
        // Icon bitmaps count colour rows and mask rows together in biHeight, hence twice the
        // width.
        EXPECT_EQ(Little32(image, 8), 2 * expected.size) << "colour bitmap plus mask";
        EXPECT_EQ(Little16(image, 12), 1u);
        EXPECT_EQ(Little16(image, 14), expected.bitCount);
        EXPECT_EQ(Little32(image, 16), 0u) << "uncompressed";
        // Palette quads follow the 40-byte header: black and white for the 1-bit image, the VGA
        // set for the 4-bit ones.
        for (unsigned c = 0; c < expected.colours; ++c) {
            const Bytes quad(image.begin() + 40 + 4 * c, image.begin() + 44 + 4 * c);
            if (expected.bitCount == 4)
                EXPECT_EQ(quad, Bytes(VgaPalette[c].begin(), VgaPalette[c].end())) << "colour " << c;
            else
                EXPECT_EQ(quad, (c == 0 ? Bytes{0, 0, 0, 0} : Bytes{255, 255, 255, 0})) << "colour " << c;
        }
        // The AND mask closes the image; the corners are see-through, the
        // middle of the sheet is not.
        const unsigned maskRow = (expected.size + 31) / 32 * 4;
        // Mask rows are padded to 32 bits: (32 + 31) / 32 × 4 = 4 bytes for both sizes, so the
        // mask takes 128 bytes at 32 rows and 64 at 16.
        const auto mask = image.last(maskRow * expected.size);
        // Rows are stored bottom-up, hence size − 1 − y; bit 7 of each byte is the leftmost pixel.
        const auto maskBit = [&](unsigned x, unsigned y) {  // y counted from the top
            return (mask[(expected.size - 1 - y) * maskRow + x / 8] >> (7 - x % 8)) & 1;
        };
        // A set mask bit lets the background show through; a clear one paints the pixel.
        EXPECT_EQ(maskBit(0, 0), 1);
        EXPECT_EQ(maskBit(expected.size - 1, expected.size - 1), 1);
        EXPECT_EQ(maskBit(expected.size / 2, expected.size / 2), 0);
    }
}

// A colour the decoded icon must show at least `minimum` times; lower bounds rather than exact
// counts.
struct ColourCount {
    std::uint32_t colour;
    int minimum;
};

TEST(ProgramIconTest, DecodesTheSixteenColourImageWithTransparentCorners)
{
    // Picks the 32 × 32, 4-bit image by size and bit count.
    const toolkit::IPictureDisp picture = toolkit::DecodeIconImage(assets::ProgramIcon(), 32, 4);
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->width, 32);
    ASSERT_EQ(picture->height, 32);
    EXPECT_TRUE(picture->hasTransparency);
    for (const auto& [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}})
        EXPECT_EQ(picture->At(x, y) & toolkit::AlphaMask, 0u) << x << "," << y;
    // Pixels are 0xAARRGGBB with full alpha; 0xFF00FFFF has green and blue at full and no red, the
    // VGA cyan.
    const ColourCount expected[] = {
        {0xFFFFFFFFu, 150},  // the white sheet
        {0xFF00FFFFu, 30},   // its cyan band
        {0xFF808080u, 15},   // the grey shadow
        {0xFF000000u, 40},   // the outline
    };
    for (const ColourCount& colour : expected) {
        const auto count = std::count(picture->pixels.begin(), picture->pixels.end(), colour.colour);
        EXPECT_GE(count, colour.minimum) << std::hex << colour.colour;
    }
    // Alpha is all or nothing, as a 1-bit mask allows.
    for (const std::uint32_t pixel : picture->pixels) {
        const std::uint32_t alpha = pixel & toolkit::AlphaMask;
        EXPECT_TRUE(alpha == 0u || alpha == toolkit::AlphaMask);
    }
}

TEST(ProgramIconTest, DecodesEveryImageOfTheGroup)
{
    for (const ExpectedImage& image : Images) {
        const auto size = static_cast<int>(image.size);
        const toolkit::IPictureDisp picture =
            toolkit::DecodeIconImage(assets::ProgramIcon(), size, static_cast<int>(image.bitCount));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->width, size);
        EXPECT_EQ(picture->pixels.size(), image.size * image.size);
        EXPECT_EQ(picture->At(0, 0) & toolkit::AlphaMask, 0u);
        EXPECT_EQ(picture->At(size / 2, size / 2), 0xFFFFFFFFu) << "the sheet is white in the middle";
    }
}

// Passes only if decoding throws RunTimeError with DecodeFailed; a normal return adds a failure,
// and any other exception type escapes to fail the test.
void ExpectDecodeFailure(std::span<const std::uint8_t> file, int size, int bitCount)
{
    try {
        toolkit::DecodeIconImage(file, size, bitCount);
        ADD_FAILURE() << "no error raised";
    } catch (const toolkit::RunTimeError& error) {
        EXPECT_EQ(error.status(), toolkit::Status::DecodeFailed) << error.what();
    }
}

TEST(ProgramIconTest, TruncatedFilesRaiseTheDecodeError)
{
    const auto file = assets::ProgramIcon();
    // Cut inside the directory, inside each image's header, palette,
    // colour bitmap and mask, and one byte short of the end.
    for (const std::size_t length : {0u, 5u, 20u, 53u, 60u, 100u, 400u, 1000u, 1397u})
        for (const ExpectedImage& image : Images) {
            SCOPED_TRACE(testing::Message() << "length " << length << ", image " << image.size << "/" << image.bitCount);
            // Worked: images start at 54; the 1-bit one ends at 358, the 32 × 32 4-bit one at 1102
            // and the 16 × 16 one at the file's end, 1398.
            const std::size_t start = 6 + 3 * 16;
            const std::size_t end = image.size == 16 ? file.size() : image.bitCount == 1 ? start + 304 : start + 304 + 744;
            // Lengths at or past the chosen image's end leave it intact, so no error is expected
            // for it.
            if (length >= end)
                continue;  // this image is whole
            ExpectDecodeFailure(file.first(length), static_cast<int>(image.size), static_cast<int>(image.bitCount));
        }
}

TEST(ProgramIconTest, MalformedFilesRaiseTheDecodeError)
{
    const auto original = assets::ProgramIcon();
    // Each call copies the whole file and changes one byte.
    const auto patched = [&](std::size_t at, std::uint8_t value) {
        Bytes copy(original.begin(), original.end());
        copy[at] = value;
        return copy;
    };
    // Bytes 12 to 15 of the second entry hold its offset; 0x7F in the top byte moves it almost 2
    // GiB out.
    const Bytes offsetPastEnd = patched(6 + 16 + 15, 0x7F);   // second image's offset far out
    // Byte 10 of the entry is the third byte of its length, adding 0x100000 to 744.
    const Bytes sizePastEnd = patched(6 + 16 + 10, 0x10);     // second image's length far out
    const Bytes notAnIcon = patched(2, 2);                    // type 2 is a cursor
    // 6 + 48 + 304 is the second image's header; +16 is biCompression and +8 biHeight.
    const Bytes compressed = patched(6 + 48 + 304 + 16, 2);   // biCompression = BI_RLE4
    // 32 instead of 64 leaves no rows for the mask.
    const Bytes wrongHeight = patched(6 + 48 + 304 + 8, 32);  // biHeight without the mask
    ExpectDecodeFailure(offsetPastEnd, 32, 4);
    ExpectDecodeFailure(sizePastEnd, 32, 4);
    ExpectDecodeFailure(notAnIcon, 32, 4);
    ExpectDecodeFailure(compressed, 32, 4);
    ExpectDecodeFailure(wrongHeight, 32, 4);
    // The group has no 48-pixel image and no 1-bit 16-pixel one.
    ExpectDecodeFailure(original, 48, 4);  // no such image
    ExpectDecodeFailure(original, 16, 1);
}

}  // namespace
}  // namespace assettests
