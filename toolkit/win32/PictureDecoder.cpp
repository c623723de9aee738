/*
 * Decodes the first frame of a JPEG or GIF held in memory into a Picture of 32-bit BGRA pixels
 * through WIC, with COM started for the call. The file's first bytes pick the container. A factory
 * then wraps the bytes in a stream, opens that container's decoder, converts frame 0 to BGRA and
 * copies it into the picture. A GIF's picture takes its logical screen's size, with the frame
 * placed at its offset and the rest left 0. Every failure throws RunTimeError with DecodeFailed.
 */
#include "PictureDecoder.h"

#include "RunTimeError.h"
#include "ComApartment.h"
#include "HresultText.h"
#include "WindowsHeaders.h"

#include <wincodec.h>
#include <wrl/client.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace toolkit {

namespace {

using Microsoft::WRL::ComPtr;

// Larger pictures than this are not ours; refuse them before allocating.
constexpr unsigned long long MaxPixels = 64ULL * 1024 * 1024;

[[noreturn]] void Fail(const std::string& what)
{
    throw RunTimeError(Status::DecodeFailed, "WIC: " + what);
}

// A failure reads as "WIC: ", the step, and the code in parentheses as "0x" and eight hexadecimal
// digits.
void Check(HRESULT result, const std::string& what)
{
    if (FAILED(result))
        Fail(what + " (" + HresultText(result) + ")");
}

struct Format {
    const char* name;
    const GUID* container;
};

// Only two signatures pass: JPEG's start-of-image marker, and "GIF8" with room for the six-byte
// header. Anything else throws.
Format SignatureFormat(std::span<const std::uint8_t> file)
{
    if (file.size() >= 2 && file[0] == 0xFF && file[1] == 0xD8)
        return {"JPEG", &GUID_ContainerFormatJpeg};
    if (file.size() >= 6 && std::memcmp(file.data(), "GIF8", 4) == 0)
        return {"GIF", &GUID_ContainerFormatGif};
    Fail("picture is neither JPEG nor GIF");
}

// A whole number that a GIF's metadata holds, such as a descriptor's size.
UINT MetadataNumber(IWICMetadataQueryReader& reader, const wchar_t* name, const std::string& what)
{
    PROPVARIANT value;
    PropVariantInit(&value);
    Check(reader.GetMetadataByName(name, &value), "cannot read the GIF's " + what);
    const VARTYPE type = value.vt;
    const UINT number = type == VT_UI1 ? value.bVal : type == VT_UI2 ? value.uiVal : type == VT_UI4 ? value.ulVal : 0;
    // Cleared before the type check, so the throw leaves nothing allocated; the number and type
    // were copied out first.
    PropVariantClear(&value);
    if (type != VT_UI1 && type != VT_UI2 && type != VT_UI4)
        Fail("the GIF's " + what + " is not a whole number");
    return number;
}

// Where the first frame lies on a GIF's logical screen, which is the size
// of the picture: the screen outside the frame shows through.
struct Placement {
    UINT screenWidth = 0;
    UINT screenHeight = 0;
    UINT left = 0;
    UINT top = 0;
};

// The screen size comes from the decoder's logical screen descriptor, the offsets from frame 0's
// image descriptor; a missing or non-numeric entry throws.
Placement GifPlacement(IWICBitmapDecoder& decoder, IWICBitmapFrameDecode& frame)
{
    ComPtr<IWICMetadataQueryReader> screen;
    Check(decoder.GetMetadataQueryReader(&screen), "cannot read the GIF's screen descriptor");
    ComPtr<IWICMetadataQueryReader> image;
    Check(frame.GetMetadataQueryReader(&image), "cannot read the GIF's image descriptor");
    return {MetadataNumber(*screen.Get(), L"/logscrdesc/Width", "screen width"),
            MetadataNumber(*screen.Get(), L"/logscrdesc/Height", "screen height"),
            MetadataNumber(*image.Get(), L"/imgdesc/Left", "frame left"),
            MetadataNumber(*image.Get(), L"/imgdesc/Top", "frame top")};
}

}  // namespace

IPictureDisp DecodePicture(std::span<const std::uint8_t> file)
{
    const Format format = SignatureFormat(file);
    const std::string name = format.name;
    // InitializeFromMemory takes a DWORD length, so a larger file is refused here rather than
    // truncated by the cast below.
    if (file.size() > MAXDWORD)
        Fail(name + " file is too large");

    // Declared before every ComPtr, so it is destroyed after all of them: COM stays started until
    // each interface is released.
    ComApartment apartment;
    ComPtr<IWICImagingFactory> factory;
    Check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory)),
          "cannot create the imaging factory");
    ComPtr<IWICStream> stream;
    Check(factory->CreateStream(&stream), "cannot create a stream");
    // WIC only reads the bytes; its interface is not const-correct.
    Check(stream->InitializeFromMemory(const_cast<BYTE*>(file.data()), static_cast<DWORD>(file.size())),
          "cannot open the " + name + " file in memory");
    ComPtr<IWICBitmapDecoder> decoder;
    Check(factory->CreateDecoder(*format.container, nullptr, &decoder), "has no " + name + " decoder");
    Check(decoder->Initialize(stream.Get(), WICDecodeMetadataCacheOnLoad), "cannot read the " + name + " header");
    ComPtr<IWICBitmapFrameDecode> frame;
    Check(decoder->GetFrame(0, &frame), "cannot find the " + name + " image");
    UINT width = 0;
    UINT height = 0;
    Check(frame->GetSize(&width, &height), "cannot read the " + name + " size");

    // A JPEG's screen is its frame at 0,0, so the bounds check below never fails for it.
    Placement placement{width, height, 0, 0};
    // Compares addresses: SignatureFormat hands out the address of the global GUID itself.
    const bool isGif = format.container == &GUID_ContainerFormatGif;
    if (isGif)
        placement = GifPlacement(*decoder.Get(), *frame.Get());
    // Computed in 64 bits: 8192 by 8192 is exactly MaxPixels, 67,108,864, and passes, while 8193
    // by 8192 fails.
    const unsigned long long pixelCount = 1ULL * placement.screenWidth * placement.screenHeight;
    if (width == 0 || height == 0 || pixelCount > MaxPixels)
        Fail(name + " size out of range");
    // For example, a frame 40 pixels wide at left 70 on a 100-pixel screen ends at 110 and is
    // refused.
    if (placement.left + width > placement.screenWidth || placement.top + height > placement.screenHeight)
        Fail("GIF frame lies outside its screen");

    // BGRA bytes are 0xAARRGGBB words on a little-endian machine.
    ComPtr<IWICBitmapSource> converted;
    Check(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, frame.Get(), &converted),
          "cannot convert the " + name + " pixels to 32-bit BGRA");

    auto picture = std::make_shared<Picture>();
    picture->width = static_cast<int>(placement.screenWidth);
    picture->height = static_cast<int>(placement.screenHeight);
    // Outside a smaller frame the screen must read 0, fully transparent, which assign ensures; a
    // covering frame overwrites every pixel.
    const bool coversScreen = width == placement.screenWidth && height == placement.screenHeight;
    if (coversScreen)
        picture->pixels.resize(static_cast<std::size_t>(pixelCount));
    else
        picture->pixels.assign(static_cast<std::size_t>(pixelCount), 0);
    // Rows lie a whole screen apart, and offset counts pixels: on a 100-wide screen, a frame at
    // top 10, left 5 starts at pixel 1005, with a stride of 400 bytes.
    const UINT stride = placement.screenWidth * 4;
    const std::size_t offset = std::size_t{placement.top} * placement.screenWidth + placement.left;
    const WICRect whole{0, 0, static_cast<INT>(width), static_cast<INT>(height)};
    // The frame's rows go straight to their place in the picture.
    Check(converted->CopyPixels(&whole, stride, static_cast<UINT>((picture->pixels.size() - offset) * 4),
                                reinterpret_cast<BYTE*>(picture->pixels.data() + offset)),
          "cannot decode the " + name + " data");
    // A JPEG has no alpha; WIC makes it opaque.
    if (!isGif)
        return picture;
    // Only pixels whose alpha bits are all zero count, including any screen left uncovered by a
    // smaller frame.
    picture->hasTransparency = std::any_of(picture->pixels.begin(), picture->pixels.end(), [](std::uint32_t pixel) { return (pixel & AlphaMask) == 0; });
    return picture;
}

}  // namespace toolkit
