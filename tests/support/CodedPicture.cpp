/*
 * Builds a width x height picture row by row, with each pixel CodedPixel(id, column, row), so
 * every pixel of a composed frame can be traced to its source.
 */
#include "CodedPicture.h"

#include <memory>

namespace testing_support {

toolkit::IPictureDisp MakeCodedPicture(int id, int width, int height)
{
    auto picture = std::make_shared<toolkit::Picture>();
    picture->width = width;
    picture->height = height;
    picture->pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            picture->pixels.push_back(CodedPixel(id, column, row));
    return picture;
}

}  // namespace testing_support
