/*
 * Checks DecodePicture against the two built-in photographs, the background picture, a JPEG whose
 * Exif block carries a smaller thumbnail, and damaged or foreign byte strings. WithExifThumbnail
 * builds the Exif file from two flat JPEGs using the big-endian helpers, and DecodeStatus turns
 * the decoder's RunTimeError into a Status so that each outcome can be compared as a value.
 */
#include "Assets.h"
#include "BigEndian.h"
#include "FlatJpeg.h"
#include "PictureDecoder.h"
#include "RunTimeError.h"

#include <gtest/gtest.h>

#include <vector>

namespace toolkit {
namespace {

using Bytes = std::vector<std::uint8_t>;

using testing_support::PutBig16;
using testing_support::PutBig32;

// Writes one 12-byte TIFF directory entry: tag, type and count, then a 4-byte value field that a
// 2-byte value fills only in its first half.
void PutEntry(Bytes& out, unsigned tag, unsigned type, unsigned count, unsigned value)
{
    PutBig16(out, tag);
    PutBig16(out, type);
    PutBig32(out, count);
    if (type == 3) {  // a short sits in the first half of the value field
        PutBig16(out, value);
        PutBig16(out, 0);
    } else {
        PutBig32(out, value);
    }
}

// `primary` with an Exif segment in place of its JFIF one, whose second
// image directory carries `thumbnail`.
Bytes WithExifThumbnail(const Bytes& primary, const Bytes& thumbnail)
{
    // Offsets count from this big-endian TIFF header. Directory 0 starts at 8 and takes 2 + 12 + 4
    // = 18 bytes, so directory 1 starts at 26. Directory 1 takes 2 + 24 + 4 = 30 bytes and ends at
    // 56, which is where the thumbnail goes.
    Bytes tiff = {'M', 'M', 0, 42};
    PutBig32(tiff, 8);
    PutBig16(tiff, 1);                      // image directory 0: one entry
    PutEntry(tiff, 0x0112, 3, 1, 1);        // orientation: upright
    PutBig32(tiff, 26);                     // next directory
    PutBig16(tiff, 2);                      // image directory 1: the thumbnail
    PutEntry(tiff, 0x0201, 4, 1, 56);       // its offset
    PutEntry(tiff, 0x0202, 4, 1, static_cast<unsigned>(thumbnail.size()));
    PutBig32(tiff, 0);
    // The sums above already give 56 bytes, so the thumbnail lands at the offset written in its
    // entry.
    tiff.resize(56);
    tiff.insert(tiff.end(), thumbnail.begin(), thumbnail.end());

    Bytes file = {0xFF, 0xD8, 0xFF, 0xE1};
    // The segment length counts its own two bytes and the six of the Exif identifier, as well as
    // the TIFF block.
    PutBig16(file, static_cast<unsigned>(2 + 6 + tiff.size()));
    for (char c : {'E', 'x', 'i', 'f', '\0', '\0'})
        file.push_back(static_cast<std::uint8_t>(c));
    file.insert(file.end(), tiff.begin(), tiff.end());
    // Skip the primary's SOI and its JFIF APP0 segment.
    std::size_t rest = 2;
    // Needs a primary of at least 6 bytes. An APP0 length counts its own two bytes, so a length of
    // 16 resumes the copy at 2 + 2 + 16 = 20; without APP0 the copy resumes right after SOI.
    if (primary[2] == 0xFF && primary[3] == 0xE0)
        rest = 4 + (std::size_t{primary[4]} << 8 | primary[5]);
    file.insert(file.end(), primary.begin() + static_cast<std::ptrdiff_t>(rest), primary.end());
    return file;
}

// Any exception other than RunTimeError passes through and fails the test.
Status DecodeStatus(std::span<const std::uint8_t> file)
{
    try {
        DecodePicture(file);
        return Status::Ok;
    } catch (const RunTimeError& error) {
        return error.status();
    }
}

TEST(PictureDecoder, BuiltInPhotographsDecodeToTheirFullSizeOpaque)
{
    for (auto file : {assets::Image1Photograph(), assets::Image2Photograph()}) {
        IPictureDisp picture = DecodePicture(file);
        ASSERT_TRUE(picture);
        // 1524 is not a whole number of 16-pixel coding units: the last
        // column of units gives 4 columns and no filler.
        EXPECT_EQ(picture->width, 1524);
        EXPECT_EQ(picture->height, 2032);
        EXPECT_EQ(picture->pixels.size(), 1524u * 2032u);
        EXPECT_FALSE(picture->hasTransparency);
        // Pixel 1519 ends the last whole unit (95 × 16 = 1520), and 1520 to 1523 are the partial
        // one; every sampled pixel must have all of its alpha bits set.
        for (int y : {0, 1015, 2031})
            for (int x : {0, 1519, 1520, 1523})
                EXPECT_EQ(picture->At(x, y) & AlphaMask, AlphaMask) << x << "," << y;
    }
}

TEST(PictureDecoder, DecodesThePrimaryImageNotTheExifThumbnail)
{
    Bytes file = WithExifThumbnail(testing_support::EncodeFlatJpeg(40, 24, 200), testing_support::EncodeFlatJpeg(16, 8, 30));
    IPictureDisp picture = DecodePicture(file);
    EXPECT_EQ(picture->width, 40);
    EXPECT_EQ(picture->height, 24);
    // This is the middle of the 40 × 24 primary. Its level of 200 tells it apart from the
    // thumbnail's 30, and the margin of 2 allows for JPEG rounding.
    std::uint32_t grey = picture->At(20, 12) & 0xFF;
    EXPECT_NEAR(static_cast<int>(grey), 200, 2);
}

TEST(PictureDecoder, DamagedOrForeignFilesAreTheRunTimeError)
{
    Bytes good = testing_support::EncodeFlatJpeg(40, 24, 120);
    // Cut at half its bytes, so the data ends early.
    Bytes truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    // Start and end markers only, with no frame between them.
    Bytes noHeader = {0xFF, 0xD8, 0xFF, 0xD9};
    Bytes text = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'};
    auto gif = assets::BackgroundPicture();
    Bytes cutGif(gif.begin(), gif.begin() + 20);

    EXPECT_EQ(DecodeStatus(good), Status::Ok);
    EXPECT_EQ(DecodeStatus(truncated), Status::DecodeFailed);
    EXPECT_EQ(DecodeStatus(noHeader), Status::DecodeFailed);
    EXPECT_EQ(DecodeStatus(text), Status::DecodeFailed);
    EXPECT_EQ(DecodeStatus({}), Status::DecodeFailed);
    EXPECT_EQ(DecodeStatus(cutGif), Status::DecodeFailed);
}

TEST(PictureDecoder, BackgroundPictureIsTwoByTwoOpaqueBlack)
{
    IPictureDisp picture = DecodePicture(assets::BackgroundPicture());
    ASSERT_EQ(picture->width, 2);
    ASSERT_EQ(picture->height, 2);
    EXPECT_FALSE(picture->hasTransparency);
    for (std::uint32_t pixel : picture->pixels)
        EXPECT_EQ(pixel, OpaqueBlack);
}

}  // namespace
}  // namespace toolkit
