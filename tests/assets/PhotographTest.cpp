// The two built-in photographs: baseline JPEG files of one fixed layout,
// each with its Exif record. Checked on the bytes the program embeds.

#include "AnnexKTables.h"
#include "Assets.h"
#include "ExifDirectories.h"
#include "JpegLayout.h"
#include "PictureDecoder.h"

#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace assettests {
namespace {

using Bytes = std::vector<std::uint8_t>;

// One test case: the name shown in test listings, a function returning the embedded JPEG bytes,
// and the text that the Exif time stamps must hold.
struct Photograph {
    const char* name;
    std::span<const std::uint8_t> (*file)();
    // In the Exif "YYYY:MM:DD HH:MM:SS" form, compared as text against DateTime, DateTimeOriginal
    // and DateTimeDigitized.
    const char* shotTime;
};

// Each entry becomes one instance of every PhotographTest case; the two shot times are nine
// seconds apart, which StereoPairRecordTest checks again from the files themselves.
const Photograph Photographs[] = {
    {"Image1", assets::Image1Photograph, "2026:06:14 10:20:31"},
    {"Image2", assets::Image2Photograph, "2026:06:14 10:20:40"},
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Photograph& photograph, std::ostream* out)
{
    *out << photograph.name;
}

// Layout parses the bytes afresh on each call, so tests keep its result in a local when they use
// it more than once.
class PhotographTest : public testing::TestWithParam<Photograph> {
protected:
    std::span<const std::uint8_t> File() const { return GetParam().file(); }
    JpegLayout Layout() const { return ReadJpegLayout(File()); }
};

// The generator names each instance after the photograph, e.g.
// BuiltIn/PhotographTest.OneInterleavedScanOverTheFullSpectrum/Image1, instead of a numeric index;
// the names must stay valid identifiers.
INSTANTIATE_TEST_SUITE_P(BuiltIn, PhotographTest, testing::ValuesIn(Photographs),
                         [](const testing::TestParamInfo<Photograph>& param) { return std::string(param.param.name); });

// Copies a span into a vector so EXPECT_EQ can compare it with a Bytes literal and print both
// sides on a mismatch.
Bytes ToBytes(std::span<const std::uint8_t> span)
{
    return {span.begin(), span.end()};
}

TEST_P(PhotographTest, SegmentsComeInBaselineOrderWithNothingAfterTheEnd)
{
    using namespace marker;
    const JpegLayout layout = Layout();
    // No JFIF APP0, no Adobe APP14, no comment, no DRI, and no RSTn in the
    // coded data: any of them would show up in this list.
    const Bytes expected = {Soi, App1, Dqt, Dqt, Sof0, Dht, Dht, Dht, Dht, Sos, Eoi};
    // Compared as a whole, so an extra, missing or reordered segment fails here.
    EXPECT_EQ(layout.Markers(), expected);
    // trailingBytes counts what follows EOI; zero means nothing is appended to the file.
    EXPECT_EQ(layout.trailingBytes, 0u);
    ASSERT_EQ(layout.scans.size(), 1u);
    // One scan with more than 100000 coded bytes, which a truncated entropy segment would fall
    // short of.
    EXPECT_GT(layout.scans[0].size(), 100000u);
}

TEST_P(PhotographTest, FrameIsBaselineEightBitYCbCr420Of1524By2032)
{
    // P=8, Y=2032, X=1524, Nf=3; (C, H<<4|V, Tq): Y 2x2 table 0, Cb and Cr 1x1 table 1.
    const Bytes expected = {8, 0x07, 0xF0, 0x05, 0xF4, 3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1};
    // First gives the SOF0 payload without marker and length, so it starts at the precision.
    // Worked: 0x07F0 = 2032 lines and 0x05F4 = 1524 samples per line; Y's 0x22 is H=2, V=2 against
    // 1x1 chroma, i.e. 4:2:0.
    EXPECT_EQ(ToBytes(Layout().First(marker::Sof0)), expected);
}

TEST_P(PhotographTest, OneInterleavedScanOverTheFullSpectrum)
{
    // Ns=3; (Cs, Td<<4|Ta): Y tables 0/0, Cb and Cr 1/1; Ss=0, Se=63, Ah=Al=0.
    const Bytes expected = {3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0};
    // The last three bytes give one sequential pass over all 64 coefficients, not a progressive
    // split into bands or bit planes.
    EXPECT_EQ(ToBytes(Layout().First(marker::Sos)), expected);
}

TEST_P(PhotographTest, QuantizationStepsAreFineEightBitValues)
{
    // Keyed by Tq, so a table redefined later replaces the earlier one and the size check below
    // counts distinct ids.
    std::map<int, Bytes> tables;
    for (const JpegSegment& segment : Layout().segments) {
        if (segment.marker != marker::Dqt)
            continue;
        // One DQT payload may hold several tables back to back; each 8-bit table is a Pq<<4|Tq
        // byte plus 64 steps, hence the stride of 65.
        for (std::size_t at = 0; at < segment.payload.size(); at += 65) {
            // Guards the subspan below: a payload whose length is not a multiple of 65 stops the
            // test instead of reading past the end.
            ASSERT_LE(at + 65, segment.payload.size());
            // Pq sits in the high nibble; 1 would mean 16-bit steps and 129-byte tables, which
            // breaks the stride.
            EXPECT_EQ(segment.payload[at] >> 4, 0) << "8-bit precision";
            tables[segment.payload[at] & 0x0F] = ToBytes(segment.payload.subspan(at + 1, 64));
        }
    }
    ASSERT_EQ(tables.size(), 2u);
    // Exactly ids 0 and 1, the ones the SOF0 test assigns to luma and chroma.
    ASSERT_TRUE(tables.contains(0) && tables.contains(1));
    // Start at the opposite extremes so the first step seen sets both.
    std::uint8_t smallest = 255;
    std::uint8_t largest = 0;
    for (const auto& [id, steps] : tables)
        for (const std::uint8_t step : steps) {
            smallest = std::min(smallest, step);
            largest = std::max(largest, step);
        }
    // Both extremes are pinned exactly over the two tables together, not merely bounded.
    EXPECT_EQ(smallest, 5);
    EXPECT_EQ(largest, 24);
}

// One DHT table as stored: bits holds the counts of codes of length 1 to 16, values the symbols in
// code order.
struct HuffmanTable {
    Bytes bits;
    Bytes values;
};

// Tables by (class, id): class 0 is DC, 1 is AC.
std::map<std::pair<int, int>, HuffmanTable> HuffmanTables(const JpegLayout& layout)
{
    // Keyed by (Tc, Th); a later table with the same key replaces an earlier one.
    std::map<std::pair<int, int>, HuffmanTable> tables;
    for (const JpegSegment& segment : layout.segments) {
        if (segment.marker != marker::Dht)
            continue;
        std::size_t at = 0;
        // A table needs at least its Tc<<4|Th byte and the 16 counts; fewer remaining bytes end
        // the segment.
        while (at + 17 <= segment.payload.size()) {
            HuffmanTable table;
            table.bits = ToBytes(segment.payload.subspan(at + 1, 16));
            std::size_t count = 0;
            // The 16 counts sum to the number of symbol bytes that follow them.
            for (const std::uint8_t n : table.bits)
                count += n;
            // A count that runs past the payload stops parsing; at then stays short of the size
            // and the check below reports it.
            if (at + 17 + count > segment.payload.size())
                break;
            table.values = ToBytes(segment.payload.subspan(at + 17, count));
            tables[{segment.payload[at] >> 4, segment.payload[at] & 0x0F}] = table;
            at += 17 + count;
        }
        // Leftover bytes fail the test without stopping it, and the tables read so far are still
        // returned.
        EXPECT_EQ(at, segment.payload.size()) << "DHT segment has stray bytes";
    }
    return tables;
}

TEST_P(PhotographTest, HuffmanTablesAreTheTypicalTablesOfAnnexK)
{
    const auto tables = HuffmanTables(Layout());
    // Pairs each (class, id) with the table it must equal: id 0 serves luminance and id 1
    // chrominance, as the SOS test assigns them.
    const std::pair<std::pair<int, int>, const annexk::TypicalTable*> expected[] = {
        {{0, 0}, &annexk::LuminanceDc},
        {{1, 0}, &annexk::LuminanceAc},
        {{0, 1}, &annexk::ChrominanceDc},
        {{1, 1}, &annexk::ChrominanceAc},
    };
    // Exactly four, so an extra table cannot sit unnoticed beside the ones checked.
    ASSERT_EQ(tables.size(), 4u);
    for (const auto& [key, typical] : expected) {
        // Labels failures from inside the loop with the table they concern.
        SCOPED_TRACE("class " + std::to_string(key.first) + " id " + std::to_string(key.second));
        ASSERT_TRUE(tables.contains(key));
        EXPECT_EQ(tables.at(key).bits, Bytes(typical->bits.begin(), typical->bits.end()));
        EXPECT_EQ(tables.at(key).values, typical->values);
    }
}

// The code word of every symbol, made from BITS and HUFFVAL by the
// procedure of T.81 Annex C.
std::map<std::uint8_t, std::string> CodeWords(const HuffmanTable& table)
{
    std::map<std::uint8_t, std::string> words;
    // code is the next unused code word at the current length; k indexes values, which lists the
    // symbols in code order.
    unsigned code = 0;
    std::size_t k = 0;
    for (int length = 1; length <= 16; ++length) {
        // Codes of one length are consecutive. Worked: counts 0, 1, 5 give 00 at length 2, then
        // 010, 011, 100, 101 and 110 at length 3.
        for (int i = 0; i < table.bits[static_cast<std::size_t>(length - 1)]; ++i, ++code, ++k) {
            std::string word;
            // Writes the low `length` bits of code, most significant first, so leading zeros are
            // kept.
            for (int bit = length - 1; bit >= 0; --bit)
                word += ((code >> bit) & 1u) != 0u ? '1' : '0';
            // at() throws if the counts promise more symbols than values holds.
            words[table.values.at(k)] = word;
        }
        // Doubling appends a 0 bit to the next unused code before the next length, which keeps the
        // set prefix-free.
        code <<= 1;
    }
    return words;
}

TEST_P(PhotographTest, CodeWordsMatchTheListingsOfTablesK3ToK6)
{
    const auto tables = HuffmanTables(Layout());
    struct Listed {
        std::pair<int, int> table;
        std::uint8_t symbol;
        const char* word;
    };
    // A few symbols per table, short and long: one wrong count in BITS shifts every later code
    // word, so late words catch early errors.
    const Listed listed[] = {
        {{0, 0}, 0x00, "00"},          {{0, 0}, 0x06, "1110"},         {{0, 0}, 0x0B, "111111110"},
        {{0, 1}, 0x00, "00"},          {{0, 1}, 0x03, "110"},          {{0, 1}, 0x0B, "11111111110"},
        {{1, 0}, 0x00, "1010"},        {{1, 0}, 0x01, "00"},           {{1, 0}, 0x11, "1100"},
        {{1, 0}, 0xF0, "11111111001"}, {{1, 0}, 0x0A, "1111111110000011"}, {{1, 0}, 0xFA, "1111111111111110"},
        {{1, 1}, 0x00, "00"},          {{1, 1}, 0x11, "1011"},         {{1, 1}, 0x25, "111111111000010"},
        {{1, 1}, 0xF0, "1111111010"},  {{1, 1}, 0x0A, "111111110100"}, {{1, 1}, 0xFA, "1111111111111110"},
    };
    ASSERT_EQ(tables.size(), 4u);
    for (const Listed& entry : listed) {
        const auto words = CodeWords(tables.at(entry.table));
        // words.at throws, and so fails the test, when a symbol is missing from the table.
        EXPECT_EQ(words.at(entry.symbol), entry.word)
            << "class " << entry.table.first << " id " << entry.table.second << " symbol " << int{entry.symbol};
    }
}

TEST_P(PhotographTest, PrimaryDirectoryDescribesAnUprightPictureAt230Dpi)
{
    // Read finds the Exif record in the file and splits it into primary, Exif and thumbnail
    // directories looked up by tag, with reader decoding the entries' values.
    const ExifDirectories exif = ExifDirectories::Read(File());
    const TiffReader& tiff = exif.reader;
    EXPECT_TRUE(tiff.bigEndian());
    // Orientation 1 puts row 0 at the top and column 0 at the left, so viewers show the picture
    // unrotated.
    EXPECT_EQ(tiff.Unsigned(exif.primary.at(exiftag::Orientation)), 1u);
    EXPECT_EQ(tiff.Rational(exif.primary.at(exiftag::XResolution)), std::make_pair(230u, 1u));
    EXPECT_EQ(tiff.Rational(exif.primary.at(exiftag::YResolution)), std::make_pair(230u, 1u));
    // Unit 2 is the inch, so 230/1 reads as 230 dots per inch.
    EXPECT_EQ(tiff.Unsigned(exif.primary.at(exiftag::ResolutionUnit)), 2u);
    // YCbCrPositioning 1 places chroma samples at the centre of their block.
    EXPECT_EQ(tiff.Unsigned(exif.primary.at(exiftag::YCbCrPositioning)), 1u);
    // Make and Model need only be present and non-empty here; the stereo-pair test checks that
    // both shots agree on them.
    EXPECT_FALSE(tiff.Ascii(exif.primary.at(exiftag::Make)).empty());
    EXPECT_FALSE(tiff.Ascii(exif.primary.at(exiftag::Model)).empty());
    // Must equal the case's shotTime text exactly, seconds included.
    EXPECT_EQ(tiff.Ascii(exif.primary.at(exiftag::DateTime)), GetParam().shotTime);
}

TEST_P(PhotographTest, ExifDirectoryRecordsTheShot)
{
    const ExifDirectories exif = ExifDirectories::Read(File());
    const TiffReader& tiff = exif.reader;
    // ExifVersion is four ASCII digits with no terminator, so it is read as raw bytes.
    EXPECT_EQ(tiff.Bytes(exif.exif.at(exiftag::ExifVersion)), (Bytes{'0', '2', '2', '0'}));
    // ColorSpace 1 is sRGB.
    EXPECT_EQ(tiff.Unsigned(exif.exif.at(exiftag::ColorSpace)), 1u);
    // The pixel dimensions must agree with the SOF0 frame, 1524 by 2032.
    EXPECT_EQ(tiff.Unsigned(exif.exif.at(exiftag::PixelXDimension)), 1524u);
    EXPECT_EQ(tiff.Unsigned(exif.exif.at(exiftag::PixelYDimension)), 2032u);
    // 1, 2, 3, 0 gives the component order Y, Cb, Cr and an unused slot.
    EXPECT_EQ(tiff.Bytes(exif.exif.at(exiftag::ComponentsConfiguration)), (Bytes{1, 2, 3, 0}));
    // The original and digitized stamps both hold the same moment as DateTime.
    EXPECT_EQ(tiff.Ascii(exif.exif.at(exiftag::DateTimeOriginal)), GetParam().shotTime);
    EXPECT_EQ(tiff.Ascii(exif.exif.at(exiftag::DateTimeDigitized)), GetParam().shotTime);
}

TEST_P(PhotographTest, ThumbnailIsASmallLandscapeJpegBesideTheFullPicture)
{
    const ExifDirectories exif = ExifDirectories::Read(File());
    const TiffReader& tiff = exif.reader;
    // Compression 6 marks a JPEG thumbnail kept as one byte range.
    EXPECT_EQ(tiff.Unsigned(exif.thumbnail.at(exiftag::Compression)), 6u);
    EXPECT_EQ(tiff.Unsigned(exif.thumbnail.at(exiftag::Orientation)), 1u);
    EXPECT_EQ(tiff.Rational(exif.thumbnail.at(exiftag::XResolution)), std::make_pair(72u, 1u));
    EXPECT_EQ(tiff.Rational(exif.thumbnail.at(exiftag::YResolution)), std::make_pair(72u, 1u));
    EXPECT_EQ(tiff.Unsigned(exif.thumbnail.at(exiftag::ResolutionUnit)), 2u);

    // The thumbnail's own JPEG bytes, taken from inside the photograph's file.
    const std::span<const std::uint8_t> thumbnail = exif.ThumbnailFile();
    const JpegLayout layout = ReadJpegLayout(thumbnail);
    EXPECT_EQ(layout.trailingBytes, 0u);
    // Baseline, 120 x 160, Y sampled 2x1 (4:2:2).
    const Bytes frame = {8, 0, 120, 0, 160, 3, 1, 0x21, 0, 2, 0x11, 1, 3, 0x11, 1};
    // Worked: Y = 0x0078 = 120 lines and X = 0x00A0 = 160 samples, so the thumbnail is wider than
    // tall; Y's 0x21 is H=2, V=1.
    EXPECT_EQ(ToBytes(layout.First(marker::Sof0)), frame);

    // A decoder reading the whole file gets the full picture, not the thumbnail.
    tjhandle decoder = tjInitDecompress();
    int width = 0;
    int height = 0;
    int subsampling = -1;
    int colourspace = -1;
    const auto file = File();
    // The thumbnail's SOF0 lies inside the APP1 segment, which a decoder skips by its length, so
    // the header read must report the full frame. The TurboJPEG calls take a non-const pointer,
    // hence the const_cast.
    ASSERT_EQ(tjDecompressHeader3(decoder, const_cast<unsigned char*>(file.data()), file.size(), &width, &height,
                                  &subsampling, &colourspace),
              0);
    EXPECT_EQ(width, 1524);
    EXPECT_EQ(height, 2032);
    // TJSAMP_420 matches Y's 2x2 sampling against 1x1 chroma.
    EXPECT_EQ(subsampling, TJSAMP_420);
    EXPECT_EQ(colourspace, TJCS_YCbCr);
    // The same handle is reused on the thumbnail's own bytes, which must report 160 by 120 and
    // 4:2:2.
    ASSERT_EQ(tjDecompressHeader3(decoder, const_cast<unsigned char*>(thumbnail.data()), thumbnail.size(), &width,
                                  &height, &subsampling, &colourspace),
              0);
    EXPECT_EQ(width, 160);
    EXPECT_EQ(height, 120);
    EXPECT_EQ(subsampling, TJSAMP_422);
    tjDestroy(decoder);
}

// The program's decode of the photograph holds the colours of TurboJPEG's
// own decode of it into plain R, G, B bytes, pixel for pixel: a picture
// whose channels came out in another order differs. (The end-to-end
// reference decodes with the program's decoder, so it cannot tell.)
TEST_P(PhotographTest, DecodesToTheColoursOfAnIndependentRgbDecode)
{
    const auto file = File();
    tjhandle decoder = tjInitDecompress();
    int width = 0;
    int height = 0;
    int subsampling = -1;
    int colourspace = -1;
    auto* data = const_cast<unsigned char*>(file.data());
    ASSERT_EQ(tjDecompressHeader3(decoder, data, file.size(), &width, &height, &subsampling, &colourspace), 0);
    // Computed in size_t: 1524 × 2032 × 3 = 9290304 bytes of packed RGB.
    Bytes rgb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    // Pitch 0 makes the library use width × 3 bytes per row.
    ASSERT_EQ(tjDecompress2(decoder, data, file.size(), rgb.data(), width, 0, height, TJPF_RGB, 0), 0);
    tjDestroy(decoder);

    // The program's own decoder; the comparison below reads each pixel's low 24 bits as 0xRRGGBB,
    // rows in the same order.
    const toolkit::IPictureDisp picture = toolkit::DecodePicture(file);
    // Sizes must agree first, since one index i addresses both buffers.
    ASSERT_EQ(picture->width, width);
    ASSERT_EQ(picture->height, height);
    std::size_t differing = 0;
    std::string first;
    for (std::size_t i = 0; i < picture->pixels.size(); ++i) {
        // Worked: bytes 0x12, 0x34, 0x56 pack to 0x123456; a decode with R and B swapped would
        // give 0x563412 and count as a difference.
        const std::uint32_t expected = std::uint32_t{rgb[3 * i]} << 16 | std::uint32_t{rgb[3 * i + 1]} << 8 | rgb[3 * i + 2];
        // The top byte is masked off so only colour is compared.
        const std::uint32_t actual = picture->pixels[i] & 0xFFFFFFu;
        // Every mismatch is counted but only the first is formatted, keeping the failure to one
        // line over millions of pixels.
        if (actual != expected && differing++ == 0) {
            char text[64];
            std::snprintf(text, sizeof text, "pixel %zu: 0x%06X, expected 0x%06X", i, actual, expected);
            first = text;
        }
    }
    EXPECT_EQ(differing, 0u) << "first at " << first;
}

// Seconds since the start of the day of a "YYYY:MM:DD HH:MM:SS" time stamp,
// and the date part.
std::pair<std::string, int> ParseTimeStamp(const std::string& stamp)
{
    int year = 0, month = 0, day = 0, hours = 0, minutes = 0, seconds = 0;
    // Field widths stop each number at its digits; fewer than six conversions fail the test, which
    // still returns whatever parsed.
    EXPECT_EQ(std::sscanf(stamp.c_str(), "%4d:%2d:%2d %2d:%2d:%2d", &year, &month, &day, &hours, &minutes, &seconds), 6)
        << stamp;
    // 19 is the exact length of the form, so trailing text also fails.
    EXPECT_EQ(stamp.size(), 19u);
    // Worked: 10:20:31 gives (10 × 60 + 20) × 60 + 31 = 37231 seconds.
    return {stamp.substr(0, 10), (hours * 60 + minutes) * 60 + seconds};
}

TEST(StereoPairRecordTest, LaterShotWasTakenNineSecondsAfterTheEarlier)
{
    const ExifDirectories earlier = ExifDirectories::Read(assets::Image1Photograph());
    const ExifDirectories later = ExifDirectories::Read(assets::Image2Photograph());
    const auto [earlierDate, earlierSeconds] =
        ParseTimeStamp(earlier.reader.Ascii(earlier.exif.at(exiftag::DateTimeOriginal)));
    const auto [laterDate, laterSeconds] = ParseTimeStamp(later.reader.Ascii(later.exif.at(exiftag::DateTimeOriginal)));
    // The dates must match first, so a difference in seconds cannot span midnight.
    EXPECT_EQ(earlierDate, laterDate);
    // Worked: 10:20:40 and 10:20:31 give 37240 − 37231 = 9.
    EXPECT_EQ(laterSeconds - earlierSeconds, 9);
}

TEST(StereoPairRecordTest, BothShotsShareCameraAndSettings)
{
    const ExifDirectories first = ExifDirectories::Read(assets::Image1Photograph());
    const ExifDirectories second = ExifDirectories::Read(assets::Image2Photograph());
    // Each tag carries its name for the trace, since tags print as numbers.
    const std::pair<const char*, std::uint16_t> settings[] = {
        {"ExposureTime", exiftag::ExposureTime},   {"FNumber", exiftag::FNumber},
        {"FocalLength", exiftag::FocalLength},     {"DigitalZoomRatio", exiftag::DigitalZoomRatio},
        {"Flash", exiftag::Flash},                 {"MeteringMode", exiftag::MeteringMode},
        {"WhiteBalance", exiftag::WhiteBalance},
    };
    for (const auto& [name, tag] : settings) {
        SCOPED_TRACE(name);
        // ASSERT before at(), so a missing tag stops with a named trace rather than an exception.
        ASSERT_TRUE(first.exif.contains(tag));
        ASSERT_TRUE(second.exif.contains(tag));
        const TiffEntry& a = first.exif.at(tag);
        const TiffEntry& b = second.exif.at(tag);
        EXPECT_EQ(a.type, b.type);
        // Each of these holds a single value; comparing raw bytes then checks the value and its
        // encoding at once.
        EXPECT_EQ(a.count, 1u);
        EXPECT_EQ(first.reader.Bytes(a), second.reader.Bytes(b));
    }
    // Beyond agreement, the exposure is pinned at 1/320 s and the f-number at 56/10, i.e. f/5.6.
    EXPECT_EQ(first.reader.Rational(first.exif.at(exiftag::ExposureTime)), std::make_pair(1u, 320u));
    EXPECT_EQ(first.reader.Rational(first.exif.at(exiftag::FNumber)), std::make_pair(56u, 10u));
    // Make and Model sit in the primary directory, not the Exif one.
    for (const std::uint16_t tag : {exiftag::Make, exiftag::Model})
        EXPECT_EQ(first.reader.Ascii(first.primary.at(tag)), second.reader.Ascii(second.primary.at(tag)));
}

}  // namespace
}  // namespace assettests
