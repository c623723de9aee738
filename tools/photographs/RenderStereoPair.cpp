// Renders the built-in stereo pair and writes assets/Image1.jpg (the left
// camera's shot) and assets/Image2.jpg (the right camera's, taken nine
// seconds later). The viewer shows them crossed: Image2 on the left.
//
//   render_stereo_pair <output folder> [--preview <divisor>]
//
// --preview renders a smaller, coarser pair for a quick look at the scene.

#include "ExifSegment.h"
#include "GardenScene.h"
#include "JpegEncoder.h"
#include "Renderer.h"
#include "Thumbnail.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

namespace {

using namespace photographs;
using raytracer::Eye;

// The full-size picture in pixels, a 3:4 portrait. --preview divides both sides, so a divisor of 4
// gives 381 x 508.
constexpr int PictureWidth = 1524;
constexpr int PictureHeight = 2032;

// One output image: which camera renders it, the file name, and the Exif date and time stored with
// it.
struct Shot {
    Eye eye;
    const char* fileName;
    const char* dateTime;
};

// The stream is checked after the write, so a failed open and a short write both throw.
void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv)
{
    // Accepts exactly one argument, or three with --preview second. Anything else prints the usage
    // line and exits with status 2.
    if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--preview")) {
        std::cerr << "usage: render_stereo_pair <output folder> [--preview <divisor>]\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // stoi throws on text that is not a number, which ends the program with an exception.
    const int divisor = argc == 4 ? std::stoi(argv[3]) : 1;
    const int width = PictureWidth / divisor;
    const int height = PictureHeight / divisor;

    const auto scene = BuildGardenScene();
    const raytracer::StereoCamera camera = GardenCamera(width, height);
    raytracer::RenderSettings settings;
    // A preview uses 2 samples per axis instead of 4, which is a quarter of the samples per pixel.
    settings.samplesPerAxis = divisor == 1 ? 4 : 2;
    const raytracer::Renderer renderer(*scene, camera, settings);

    // The left shot is rendered and written first. Its timestamp is nine seconds before the right
    // one's.
    const Shot shots[] = {{Eye::Left, "Image1.jpg", "2026:06:14 10:20:31"},
                          {Eye::Right, "Image2.jpg", "2026:06:14 10:20:40"}};
    for (const Shot& shot : shots) {
        const auto start = std::chrono::steady_clock::now();
        raytracer::DepthStatistics depth;
        const raytracer::RgbImage picture = renderer.Render(shot.eye, &depth);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

        JpegSettings thumbnailSettings;
        thumbnailSettings.quality = 75;
        // Horizontal sampling 2 with vertical 1 halves chroma only across, giving 4:2:2.
        thumbnailSettings.lumaVerticalSampling = 1;  // 4:2:2
        // The 160 x 120 landscape thumbnail is encoded first, because its bytes go inside the Exif
        // segment of the main picture.
        const auto thumbnail = EncodeJpeg(MakeThumbnail(picture, 160, 120), thumbnailSettings);

        JpegSettings primary;
        primary.quality = 90;
        // Quantization steps below 5 are raised to 5, which trades fine detail for a smaller file.
        primary.minimumStep = 5;
        primary.app1 = BuildExifSegment({shot.dateTime, static_cast<std::uint32_t>(width),
                                         static_cast<std::uint32_t>(height)},
                                        thumbnail);
        const auto file = EncodeJpeg(picture, primary);
        WriteFile(folder / shot.fileName, file);
        // The disparities at the nearest and farthest depths show the range of offsets between the
        // two views.
        std::printf("%s: %d x %d, %zu bytes, rendered in %.1f s; depth %.2f .. %.1f m, disparity %.1f .. %.2f px\n",
                    shot.fileName, width, height, file.size(), took.count(), depth.nearestDepth,
                    depth.farthestDepth, camera.Disparity(depth.nearestDepth), camera.Disparity(depth.farthestDepth));
    }
    return 0;
}
