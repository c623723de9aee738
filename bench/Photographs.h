#pragma once

#include "FormLayout.h"
#include "Picture.h"

namespace bench {

// The built-in pictures, decoded once for the whole benchmark program, and
// Form1's layout carrying them already decoded, so that a toolkit made for
// one timing run does not decode the photographs again.
class Photographs {
public:
    static const Photographs& Decoded();

    // Form1's own layout, with every picture source already decoded.
    toolkit::FormLayout Layout() const;

    toolkit::IPictureDisp image1;      // shown in the right view, Picture3
    toolkit::IPictureDisp image2;      // shown in the left view, Picture2
    toolkit::IPictureDisp background;  // the form's own background picture

private:
    Photographs();
};

}  // namespace bench
