#include "Photographs.h"

#include "Assets.h"
#include "Form1.h"
#include "PictureDecoder.h"

namespace bench {

Photographs::Photographs()
    : image1(toolkit::DecodePicture(assets::Image1Photograph()))
    , image2(toolkit::DecodePicture(assets::Image2Photograph()))
    , background(toolkit::DecodePicture(assets::BackgroundPicture()))
{
}

const Photographs& Photographs::Decoded()
{
    static const Photographs photographs;
    return photographs;
}

toolkit::FormLayout Photographs::Layout() const
{
    toolkit::FormLayout layout = viewer::Form1::Layout();
    layout.backgroundPicture = {{}, background};
    // Each view's image child carries the photograph of the same file as in
    // Form1's layout; the pan loop then gives each view the other's.
    for (toolkit::ViewLayout& view : layout.views) {
        if (view.image.name == "Image1")
            view.image.picture = {{}, image1};
        else if (view.image.name == "Image2")
            view.image.picture = {{}, image2};
    }
    return layout;
}

}  // namespace bench
