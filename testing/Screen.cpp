/*
 * Maps the XWD framebuffer file that Xvfb keeps into memory and answers pixel questions straight
 * from that mapping, so each read sees what the server holds at that moment. The constructor
 * parses the big-endian header once, checks that the pixels are 32-bit 0x00RRGGBB words that fit
 * inside the file, and keeps the start of the pixel data and the row stride. Row() and ReadPixel()
 * then find and decode any pixel. Every public read first passes its area through CheckArea. The
 * waiting methods poll with Shows(), which stops at the first mismatch, and build the fuller
 * results (Copy, Compare) only when they report.
 */
#include "Screen.h"

#include "XServer.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sstream>
#include <stdexcept>
#include <sys/mman.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace e2e {
namespace {

// ReadPixel copies a word in host order, and the layout check accepts only ByteOrder 0, so only a
// little-endian host reads 0x00RRGGBB correctly.
static_assert(std::endian::native == std::endian::little, "pixels are read as little-endian words");

// Fields of the XWD file header, 32-bit big-endian words (X11/XWDFile.h).
enum XwdField : std::size_t {
    // Each value is a word index into the header, and BigEndianWord multiplies it by 4:
    // BytesPerLine, for example, sits at bytes 48 to 51.
    HeaderSize = 0,
    PixmapWidth = 4,
    PixmapHeight = 5,
    ByteOrder = 7,
    BitsPerPixel = 11,
    BytesPerLine = 12,
    RedMask = 14,
    GreenMask = 15,
    BlueMask = 16,
    ColourCount = 19,
    // The header has 25 words (100 bytes); the constructor rejects any shorter file before it
    // reads a single field.
    FieldCount = 25,
};
// Colour entries follow the header, so the pixels start HeaderSize + ColourCount * 12 bytes into
// the file.
constexpr std::size_t XwdColourSize = 12;  // sizeof(XWDColor)

std::uint32_t BigEndianWord(const unsigned char* file, XwdField field)
{
    const unsigned char* p = file + field * 4;
    // Most significant byte first: the bytes 00 00 04 00 give 1024.
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | std::uint32_t{p[3]};
}

std::uint32_t ReadPixel(const unsigned char* at)
{
    std::uint32_t word;
    std::memcpy(&word, at, sizeof word);
    // The layout check assigns no colour to the top byte, so it is dropped and two pixels of the
    // same colour compare equal whatever that byte holds.
    return word & 0xFFFFFFu;
}

}  // namespace

Screen::Screen(const XServer& server)
    : Screen(server.FramebufferFile())
{
}

Screen::Screen(const std::filesystem::path& xwdFile)
{
    const int fd = ::open(xwdFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw std::system_error(errno, std::generic_category(), "open " + xwdFile.string());
    struct stat info {};
    // Unless the file holds the whole header, the field reads below would run past the mapping.
    if (::fstat(fd, &info) != 0 || info.st_size < static_cast<off_t>(FieldCount * 4)) {
        ::close(fd);
        throw std::runtime_error(xwdFile.string() + " is no XWD file");
    }
    mappingSize_ = static_cast<std::size_t>(info.st_size);
    // MAP_SHARED lets the mapping follow the file as Xvfb rewrites it, so later reads see new
    // pixels without mapping again.
    mapping_ = ::mmap(nullptr, mappingSize_, PROT_READ, MAP_SHARED, fd, 0);
    ::close(fd);
    if (mapping_ == MAP_FAILED)
        throw std::system_error(errno, std::generic_category(), "mmap " + xwdFile.string());

    const auto* file = static_cast<const unsigned char*>(mapping_);
    width_ = static_cast<int>(BigEndianWord(file, PixmapWidth));
    height_ = static_cast<int>(BigEndianWord(file, PixmapHeight));
    bytesPerLine_ = BigEndianWord(file, BytesPerLine);
    // For example, HeaderSize 120 and ColourCount 256 give 120 + 256 * 12 = 3192.
    const std::size_t offset = BigEndianWord(file, HeaderSize) + BigEndianWord(file, ColourCount) * XwdColourSize;
    pixels_ = file + offset;
    // Only the layout Xvfb uses for a 24-bit screen on this kind of machine
    // is understood: 32-bit little-endian words, 0x00RRGGBB.
    const bool understood = BigEndianWord(file, BitsPerPixel) == 32 && BigEndianWord(file, ByteOrder) == 0
        && BigEndianWord(file, RedMask) == 0xFF0000u && BigEndianWord(file, GreenMask) == 0xFF00u
        && BigEndianWord(file, BlueMask) == 0xFFu && bytesPerLine_ >= static_cast<std::size_t>(width_) * 4
        && offset + bytesPerLine_ * static_cast<std::size_t>(height_) <= mappingSize_;
    // A destructor does not run for a constructor that throws, so the mapping must be released
    // here. The check above guarantees that every row fits in the stride and the whole pixel block
    // lies inside the file, so Row() and ReadPixel() stay inside the mapping for any area that
    // passes CheckArea.
    if (!understood) {
        ::munmap(mapping_, mappingSize_);
        throw std::runtime_error(xwdFile.string() + ": unexpected XWD pixel layout");
    }
}

Screen::~Screen()
{
    ::munmap(mapping_, mappingSize_);
}

// Right and bottom are exclusive, so they may equal the screen size, and an empty area passes. On
// a 1024x768 screen (1020, 0)-(1024, 1) passes, while a right edge of 1025 throws.
void Screen::CheckArea(Rect area) const
{
    if (area.left < 0 || area.top < 0 || area.Width() < 0 || area.Height() < 0 || area.right > width_
        || area.bottom > height_) {
        std::ostringstream text;
        text << "area " << area << " is not on the " << width_ << 'x' << height_ << " screen";
        throw std::out_of_range(text.str());
    }
}

std::uint32_t Screen::Pixel(int x, int y) const
{
    // A 1x1 area at x == width has a right edge of width + 1, so CheckArea rejects it.
    CheckArea(RectOfSize(x, y, 1, 1));
    // The row start comes from the stride, which may be wider than width * 4. Each pixel is then
    // one 4-byte word along the row.
    return ReadPixel(Row(y) + static_cast<std::size_t>(x) * 4);
}

Image Screen::Copy(Rect area) const
{
    CheckArea(area);
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(area.Width()) * static_cast<std::size_t>(area.Height()));
    for (int y = area.top; y < area.bottom; ++y) {
        const unsigned char* row = Row(y) + static_cast<std::size_t>(area.left) * 4;
        // Pixels go in row-major order (top to bottom, left to right), the same order that Shows
        // walks.
        for (int x = 0; x < area.Width(); ++x)
            pixels.push_back(ReadPixel(row + static_cast<std::size_t>(x) * 4));
    }
    return Image(area, std::move(pixels));
}

std::vector<Image> Screen::CopyRows(Rect area, int rowStep) const
{
    std::vector<Image> rows;
    // Each image is one row high, taken at top, top + rowStep and so on: top 0, bottom 10 and step
    // 4 give rows 0, 4 and 8. Copy checks each row against the screen.
    for (int y = area.top; y < area.bottom; y += rowStep)
        rows.push_back(Copy({area.left, y, area.right, y + 1}));
    return rows;
}

bool Screen::Shows(const Image& image) const
{
    const Rect area = image.Area();
    CheckArea(area);
    // One pointer walks the image's pixels in the row-major order that Copy filled them. It
    // returns false at the first difference, so a change is seen as soon as a scan reaches it.
    const std::uint32_t* expected = image.Pixels().data();
    for (int y = area.top; y < area.bottom; ++y) {
        const unsigned char* row = Row(y) + static_cast<std::size_t>(area.left) * 4;
        for (int x = 0; x < area.Width(); ++x, ++expected) {
            if (ReadPixel(row + static_cast<std::size_t>(x) * 4) != *expected)
                return false;
        }
    }
    return true;
}

bool Screen::IsUniform(Rect area) const
{
    CheckArea(area);
    // An empty area is uniform.
    if (area.IsEmpty())
        return true;
    // The area is not empty, so its top-left pixel lies inside it and serves as the reference
    // every other pixel must equal.
    const std::uint32_t first = Pixel(area.left, area.top);
    for (int y = area.top; y < area.bottom; ++y) {
        const unsigned char* row = Row(y) + static_cast<std::size_t>(area.left) * 4;
        for (int x = 0; x < area.Width(); ++x) {
            if (ReadPixel(row + static_cast<std::size_t>(x) * 4) != first)
                return false;
        }
    }
    return true;
}

PixelComparison Screen::Compare(Rect area, const PixelFunction& expected) const
{
    // Checked first, so an area off the screen throws one message for the whole area before any
    // pixel is read.
    CheckArea(area);
    return PixelComparison::Of(area, expected, [this](int x, int y) { return Pixel(x, y); });
}

PixelComparison Screen::Compare(const Image& expected) const
{
    // The comparison runs over the image's own area.
    return Compare(expected.Area(), [&expected](int x, int y) { return expected.At(x, y); });
}

PixelComparison Screen::WaitUntilMatches(Rect area, const PixelFunction& expected, Clock::duration timeout) const
{
    // Polling uses the fast test; the full comparison runs only to report.
    const Image wanted = [&] {
        std::vector<std::uint32_t> pixels;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                pixels.push_back(expected(x, y) & 0xFFFFFFu);
        return Image(area, std::move(pixels));
    }();
    // The result of the wait is not needed: the comparison below reports a match or the difference
    // either way.
    WaitUntil([&] { return Shows(wanted); }, timeout);
    return Compare(wanted);
}

// Every 5 ms, a difference from the last copy takes a new copy and restarts the quiet clock. If
// nothing differs, the copy is returned once `quiet` has passed since that restart. With quiet 50
// ms and the last change at 120 ms, it returns at about 170 ms. The deadline is tested after the
// rest, so a rest completing on the final pass still counts.
std::optional<Image> Screen::WaitUntilStable(Rect area, Clock::duration quiet, Clock::duration timeout) const
{
    const auto deadline = Clock::now() + timeout;
    Image last = Copy(area);
    auto since = Clock::now();
    for (;;) {
        std::this_thread::sleep_for(5ms);
        const auto now = Clock::now();
        if (!Shows(last)) {
            last = Copy(area);
            since = Clock::now();
        } else if (now - since >= quiet) {
            return last;
        }
        if (now >= deadline)
            return std::nullopt;
    }
}

std::optional<Image> Screen::WaitUntilStableOn(Rect area, Clock::duration quiet, Clock::duration timeout,
    const std::function<bool(const Image&)>& accepted) const
{
    std::optional<Image> rest;
    const auto deadline = Clock::now() + timeout;
    while (Clock::now() < deadline) {
        // Each attempt gets only the time left before the one shared deadline. A rejected rest is
        // watched again from a fresh copy and needs a full new quiet period.
        auto next = WaitUntilStable(area, quiet, deadline - Clock::now());
        if (!next)
            break;
        // The latest rest is kept, so it is returned when later attempts find none or time runs
        // out.
        rest = std::move(next);
        if (accepted(*rest))
            break;
    }
    return rest;
}

std::optional<Clock::time_point> Screen::WaitForChange(const Image& before, Clock::duration timeout,
    Clock::duration interval) const
{
    // One image is passed on as a span of one.
    return WaitForChange(std::span(&before, 1), timeout, interval);
}

std::optional<Clock::time_point> Screen::WaitForChange(std::span<const Image> before, Clock::duration timeout,
    Clock::duration interval) const
{
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        // The screen is scanned before any sleep, so a change already present returns at once, and
        // a zero timeout scans exactly once.
        const bool changed = std::any_of(before.begin(), before.end(), [this](const Image& image) { return !Shows(image); });
        const auto now = Clock::now();
        if (changed)
            return now;
        if (now >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(interval);
    }
}

}  // namespace e2e
