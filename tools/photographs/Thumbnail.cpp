/*
 * Shrinks an RGB image to a small thumbnail by box averaging. It first takes a horizontal band
 * from the middle whose aspect matches the thumbnail. Each output pixel is then mapped to a
 * rectangle of source pixels whose values are averaged with rounding.
 */
#include "Thumbnail.h"

namespace photographs {

raytracer::RgbImage MakeThumbnail(const raytracer::RgbImage& image, int width, int height)
{
    raytracer::RgbImage thumbnail(width, height);
    // For a 1524 x 2032 source and a 160 x 120 thumbnail, the band is 1524 * 120 / 160 = 1143 rows
    // tall and starts at (2032 - 1143) / 2 = 444.
    const int bandHeight = image.width * height / width;
    const int top = (image.height - bandHeight) / 2;
    for (int y = 0; y < height; ++y) {
        const int y0 = top + y * bandHeight / height;
        const int y1 = top + (y + 1) * bandHeight / height;
        for (int x = 0; x < width; ++x) {
            const int x0 = x * image.width / width;
            const int x1 = (x + 1) * image.width / width;
            int sum[3] = {0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx)
                    for (int c = 0; c < 3; ++c)
                        sum[c] += image.Row(sy)[3 * sx + c];
            const int count = (y1 - y0) * (x1 - x0);
            for (int c = 0; c < 3; ++c)
                thumbnail.Row(y)[3 * x + c] = static_cast<std::uint8_t>((sum[c] + count / 2) / count);
        }
    }
    return thumbnail;
}

}  // namespace photographs
