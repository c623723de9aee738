/*
 * Builds the background GIF in memory with giflib. A write callback collects the bytes in a
 * vector, and each status is checked so that a failure throws runtime_error carrying giflib's
 * message. The calls follow the file's order: screen descriptor with its global colour table,
 * graphic control extension, image descriptor, pixel rows, then close.
 */
#include "BackgroundGif.h"

#include <stdexcept>
#include <string>

#include <gif_lib.h>

namespace smallassets {

namespace {

constexpr int TransparentIndex = 16;
constexpr int BlackIndex = 40;

// giflib's output callback. UserData is the vector handed to EGifOpen, and returning count reports
// that every byte was taken.
int AppendToVector(GifFileType* gif, const GifByteType* bytes, int count)
{
    auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    out->insert(out->end(), bytes, bytes + count);
    return count;
}

// Reads the reason for the failure from the handle's Error field.
void Check(int result, GifFileType* gif, const char* what)
{
    if (result != GIF_OK)
        throw std::runtime_error(std::string(what) + ": " + GifErrorString(gif->Error));
}

}  // namespace

std::vector<std::uint8_t> WriteBackgroundGif()
{
    std::vector<std::uint8_t> file;
    int error = 0;
    GifFileType* gif = EGifOpen(&file, AppendToVector, &error);
    if (gif == nullptr)
        throw std::runtime_error(std::string("EGifOpen: ") + GifErrorString(error));
    // Requests GIF89, because the graphic control extension belongs to that version.
    EGifSetGifVersion(gif, true);

    // Every entry black except the transparent one, which is magenta: a
    // reader that ignored the transparency would show it plainly.
    ColorMapObject* colours = GifMakeMapObject(256, nullptr);
    for (int i = 0; i < 256; ++i)
        colours->Colors[i] = GifColorType{0, 0, 0};
    colours->Colors[TransparentIndex] = GifColorType{255, 0, 255};
    // A 2 x 2 screen with 8-bit colour resolution; its background index is BlackIndex in the
    // 256-entry table.
    Check(EGifPutScreenDesc(gif, 2, 2, 8, BlackIndex, colours), gif, "EGifPutScreenDesc");
    GifFreeMapObject(colours);

    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSAL_UNSPECIFIED;
    control.UserInputFlag = false;
    control.DelayTime = 0;
    control.TransparentColor = TransparentIndex;
    GifByteType extension[4];
    // EGifGCBToExtension fills the extension body and returns its length in bytes.
    const auto length = static_cast<int>(EGifGCBToExtension(&control, extension));
    Check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, length, extension), gif, "EGifPutExtension");

    // The image covers the whole screen, is not interlaced and has no local colour table, so it
    // uses the global one.
    Check(EGifPutImageDesc(gif, 0, 0, 2, 2, false, nullptr), gif, "EGifPutImageDesc");
    GifPixelType row[2] = {BlackIndex, BlackIndex};
    for (int y = 0; y < 2; ++y)
        Check(EGifPutLine(gif, row, 2), gif, "EGifPutLine");
    // After closing, the handle can no longer be read, so the error comes back through `error`.
    if (EGifCloseFile(gif, &error) != GIF_OK)
        throw std::runtime_error(std::string("EGifCloseFile: ") + GifErrorString(error));
    return file;
}

}  // namespace smallassets
