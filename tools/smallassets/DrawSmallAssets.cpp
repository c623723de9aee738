// Writes the small built-in assets into the given folder:
//   Background.gif  the window's background picture
//   Tamsidor.ico    the program's icon group (32 x 32 monochrome,
//                   32 x 32 and 16 x 16 in 16 colours)
//   tamsidor.png    the 32 x 32 icon for Linux desktops
//
//   draw_small_assets <output folder>

#include "BackgroundGif.h"
#include "IconArtwork.h"
#include "IconFile.h"
#include "PngFile.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace {

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
    std::cout << path.string() << ": " << bytes.size() << " bytes\n";
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace smallassets;
    if (argc != 2) {
        std::cerr << "usage: draw_small_assets <output folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    WriteFile(folder / "Background.gif", WriteBackgroundGif());
    const IconImage images[] = {
        {DrawIconMonochrome(32), 1},
        {DrawIcon16Colours(32), 4},
        {DrawIcon16Colours(16), 4},
    };
    WriteFile(folder / "Tamsidor.ico", WriteIconFile(images));
    WriteFile(folder / "tamsidor.png", WritePngFile(DrawIcon16Colours(32)));
    return 0;
}
