/*
 * Turns an in-memory JPEG or GIF file into a shared Picture of pixel words. DecodePicture picks
 * the decoder from the first bytes. DecodeJpeg uses libjpeg-turbo; DecodeGif feeds giflib through
 * GifReader and draws the first frame onto a screen-sized canvas. Both judge the size against
 * MaxPixels before allocating, and every failure throws a DecodeFailed run-time error.
 */
#include "PictureDecoder.h"

#include "RunTimeError.h"

#include <gif_lib.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace toolkit {

namespace {

// Larger pictures than this are not ours; refuse them before allocating.
constexpr long MaxPixels = 64L * 1024 * 1024;

[[noreturn]] void Fail(const std::string& what)
{
    throw RunTimeError(Status::DecodeFailed, what);
}

struct TurboJpegCloser {
    void operator()(void* handle) const { tjDestroy(handle); }
};

struct GifReader {
    std::span<const std::uint8_t> file;
    std::size_t offset = 0;

    // giflib's input callback: it copies at most the bytes left, so a short count marks the end.
    // Offset never passes the size, so the subtraction cannot wrap, and a negative request copies
    // nothing.
    static int Read(GifFileType* gif, GifByteType* into, int wanted)
    {
        auto* reader = static_cast<GifReader*>(gif->UserData);
        std::size_t count = std::min(static_cast<std::size_t>(std::max(wanted, 0)), reader->file.size() - reader->offset);
        std::memcpy(into, reader->file.data() + reader->offset, count);
        reader->offset += count;
        return static_cast<int>(count);
    }
};

struct GifCloser {
    void operator()(GifFileType* gif) const
    {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

IPictureDisp DecodeJpeg(std::span<const std::uint8_t> file)
{
    std::unique_ptr<void, TurboJpegCloser> handle(tjInitDecompress());
    if (!handle)
        Fail("JPEG decoder cannot start");
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colourspace = 0;
    auto* data = const_cast<unsigned char*>(file.data());  // the API is not const-correct; it only reads
    auto size = static_cast<unsigned long>(file.size());
    // Reads only the dimensions, so the size can be judged before any pixels are allocated.
    if (tjDecompressHeader3(handle.get(), data, size, &width, &height, &subsampling, &colourspace) != 0)
        Fail(std::string("JPEG header: ") + tjGetErrorStr2(handle.get()));
    if (width <= 0 || height <= 0 || static_cast<long>(width) * height > MaxPixels)
        Fail("JPEG size out of range");

    auto picture = std::make_shared<Picture>();
    picture->width = width;
    picture->height = height;
    // One word per pixel; the decode below writes its rows width * 4 bytes apart, which matches
    // this packed buffer.
    picture->pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // BGRA bytes are 0xAARRGGBB words on a little-endian machine, and the
    // decoder sets alpha to opaque. Any warning means damaged data: stop.
    if (tjDecompress2(handle.get(), data, size, reinterpret_cast<unsigned char*>(picture->pixels.data()), width, width * 4, height, TJPF_BGRA, TJFLAG_STOPONWARNING) != 0)
        Fail(std::string("JPEG data: ") + tjGetErrorStr2(handle.get()));
    return picture;
}

IPictureDisp DecodeGif(std::span<const std::uint8_t> file)
{
    GifReader reader{file};
    int error = 0;
    // reader keeps the read position and must outlive gif.
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&reader, &GifReader::Read, &error));
    if (!gif)
        Fail(std::string("GIF header: ") + GifErrorString(error));
    // DGifSlurp decodes every frame into SavedImages; a file with no frames is refused, since only
    // the first is drawn.
    if (DGifSlurp(gif.get()) != GIF_OK || gif->ImageCount < 1)
        Fail(std::string("GIF data: ") + GifErrorString(gif->Error));

    const SavedImage& frame = gif->SavedImages[0];
    const GifImageDesc& desc = frame.ImageDesc;
    // The frame's local colour table is used ahead of the global one; the canvas is the logical
    // screen, not the frame.
    const ColorMapObject* colours = desc.ColorMap != nullptr ? desc.ColorMap : gif->SColorMap;
    int width = gif->SWidth;
    int height = gif->SHeight;
    if (colours == nullptr || width <= 0 || height <= 0 || static_cast<long>(width) * height > MaxPixels)
        Fail("GIF without colours or size out of range");
    // Keeps every write below inside the canvas: a 10-wide frame at left 5 fits a screen 15 wide
    // but not one 14 wide.
    if (desc.Left < 0 || desc.Top < 0 || desc.Width < 0 || desc.Height < 0 || desc.Left + desc.Width > width || desc.Top + desc.Height > height)
        Fail("GIF frame lies outside its screen");

    // Transparency comes from the first frame's graphics control extension. The lookup's result is
    // not checked, and with this preset no index counts as transparent when there is no such
    // extension.
    GraphicsControlBlock control{};
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    DGifSavedExtensionToGCB(gif.get(), 0, &control);

    auto picture = std::make_shared<Picture>();
    picture->width = width;
    picture->height = height;
    // The screen outside the frame shows through, like a transparent pixel.
    picture->pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    for (int y = 0; y < desc.Height; ++y) {
        for (int x = 0; x < desc.Width; ++x) {
            int index = frame.RasterBits[y * desc.Width + x];
            if (index == control.TransparentColor)
                continue;
            // Checked for each pixel, so an index past a short table fails the whole decode
            // instead of reading beyond Colors.
            if (index >= colours->ColorCount)
                Fail("GIF pixel outside its colour table");
            const GifColorType& c = colours->Colors[index];
            picture->pixels[static_cast<std::size_t>((desc.Top + y) * width + desc.Left + x)] = AlphaMask | (std::uint32_t{c.Red} << 16) | (std::uint32_t{c.Green} << 8) | c.Blue;
        }
    }
    // Scans the finished canvas, so the flag is set by transparent indexes and also by screen area
    // the frame leaves uncovered.
    picture->hasTransparency = std::any_of(picture->pixels.begin(), picture->pixels.end(), [](std::uint32_t pixel) { return (pixel & AlphaMask) == 0; });
    return picture;
}

}  // namespace

IPictureDisp DecodePicture(std::span<const std::uint8_t> file)
{
    // FF D8 is the JPEG start-of-image marker; a GIF header is six bytes, GIF87a or GIF89a.
    if (file.size() >= 2 && file[0] == 0xFF && file[1] == 0xD8)
        return DecodeJpeg(file);
    if (file.size() >= 6 && std::memcmp(file.data(), "GIF8", 4) == 0)
        return DecodeGif(file);
    Fail("picture is neither JPEG nor GIF");
}

}  // namespace toolkit
