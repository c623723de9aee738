// The window's background picture: a GIF89a of 2 x 2 opaque black pixels.

#include "Assets.h"

#include <gtest/gtest.h>

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace assettests {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The signature (6 bytes) and the logical screen descriptor (7 bytes) end at byte 13. The global
// colour table of 256 three-byte entries follows them.
constexpr std::size_t ScreenDescriptorEnd = 13;
constexpr std::size_t ColourTableEnd = ScreenDescriptorEnd + 256 * 3;

Bytes Slice(std::span<const std::uint8_t> file, std::size_t from, std::size_t count)
{
    // An out-of-range slice is reported as a non-fatal failure. The bytes still return, clamped at
    // the end of the file, so the caller's comparison fails instead of reading past the buffer.
    EXPECT_LE(from + count, file.size());
    return Bytes(file.begin() + static_cast<std::ptrdiff_t>(from),
                 file.begin() + static_cast<std::ptrdiff_t>(std::min(from + count, file.size())));
}

TEST(BackgroundGifTest, HeaderDescribesA2By2ScreenWith256GlobalColours)
{
    const auto file = assets::BackgroundPicture();
    ASSERT_GT(file.size(), ColourTableEnd);
    EXPECT_EQ(Slice(file, 0, 6), (Bytes{'G', 'I', 'F', '8', '9', 'a'}));
    EXPECT_EQ(Slice(file, 6, 4), (Bytes{2, 0, 2, 0}));  // width, height (little-endian)
    // Byte 10 is the screen descriptor's packed field.
    const std::uint8_t packed = file[10];
    EXPECT_NE(packed & 0x80, 0) << "global colour table present";
    EXPECT_EQ(packed & 0x07, 7) << "2^(7+1) = 256 entries";
    EXPECT_EQ(file[12], 0) << "no pixel aspect ratio";
    EXPECT_EQ(Slice(file, ScreenDescriptorEnd + 40 * 3, 3), (Bytes{0, 0, 0})) << "entry 40 is black";
}

TEST(BackgroundGifTest, OneTransparencyExtensionOneImageThenTheTrailer)
{
    const auto file = assets::BackgroundPicture();
    // The file must hold 8 extension bytes, 10 descriptor bytes and the code-size byte past the
    // colour table.
    ASSERT_GT(file.size(), ColourTableEnd + 8 + 10 + 1);
    // Graphic control extension: block size 4, flags (bit 0: a transparent
    // index is given), delay 0, transparent index 16, block terminator.
    const Bytes control = Slice(file, ColourTableEnd, 8);
    EXPECT_EQ(control[0], 0x21);
    EXPECT_EQ(control[1], 0xF9);
    EXPECT_EQ(control[2], 4);
    EXPECT_EQ(control[3] & 0x01, 1);
    EXPECT_EQ(control[4], 0);
    EXPECT_EQ(control[5], 0);
    EXPECT_EQ(control[6], 16);
    EXPECT_EQ(control[7], 0);
    // Image descriptor at (0, 0), 2 x 2, no local table, not interlaced.
    EXPECT_EQ(Slice(file, ColourTableEnd + 8, 10), (Bytes{0x2C, 0, 0, 0, 0, 2, 0, 2, 0, 0x00}));
    std::size_t at = ColourTableEnd + 18;
    EXPECT_EQ(file[at++], 8) << "LZW minimum code size for 256 colours";
    // Each data sub-block begins with its length byte, so one step skips 1 + length bytes. A zero
    // length ends the image data.
    while (at < file.size() && file[at] != 0)
        at += 1u + file[at];  // data sub-blocks
    // `at` now sits on the zero terminator, and the trailer has to be the one byte after it.
    ASSERT_LT(at + 1, file.size());
    EXPECT_EQ(at + 2, file.size()) << "the trailer must follow the only image";
    EXPECT_EQ(file[at + 1], 0x3B);
}

int ReadFromSpan(GifFileType* gif, GifByteType* buffer, int wanted)
{
    // UserData is the span of unread bytes given to DGifOpen. Each read copies up to `wanted`
    // bytes and shrinks the span, returning fewer once the data runs out.
    auto* rest = static_cast<std::span<const std::uint8_t>*>(gif->UserData);
    const auto count = std::min(static_cast<std::size_t>(wanted), rest->size());
    std::memcpy(buffer, rest->data(), count);
    *rest = rest->subspan(count);
    return static_cast<int>(count);
}

TEST(BackgroundGifTest, AllFourPixelsAreOpaqueBlack)
{
    // `rest` must outlive `gif`, because ReadFromSpan reads through a pointer to it.
    std::span<const std::uint8_t> rest = assets::BackgroundPicture();
    int error = 0;
    GifFileType* gif = DGifOpen(&rest, ReadFromSpan, &error);
    ASSERT_NE(gif, nullptr) << GifErrorString(error);
    ASSERT_EQ(DGifSlurp(gif), GIF_OK) << GifErrorString(gif->Error);
    ASSERT_EQ(gif->ImageCount, 1);
    const SavedImage& image = gif->SavedImages[0];
    // RasterBits holds one colour index per pixel, four for a 2 x 2 image. Index 40 is the table's
    // black entry, while the transparent index is 16, so no pixel is transparent.
    EXPECT_EQ(Bytes(image.RasterBits, image.RasterBits + 4), (Bytes{40, 40, 40, 40}));
    GraphicsControlBlock control{};
    ASSERT_EQ(DGifSavedExtensionToGCB(gif, 0, &control), GIF_OK);
    EXPECT_EQ(control.TransparentColor, 16);
    const GifColorType black = gif->SColorMap->Colors[40];
    EXPECT_EQ(black.Red + black.Green + black.Blue, 0);
    DGifCloseFile(gif, &error);
}

}  // namespace
}  // namespace assettests
