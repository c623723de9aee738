#pragma once

#include "WindowToolkit.h"

namespace toolkit {

// A handle to one hidden image child of a form.
class ImageRef {
public:
    ImageRef(WindowToolkit& toolkit, int index)
        : toolkit_(toolkit)
        , index_(index)
    {
    }

    IPictureDisp Picture() const { return toolkit_.ImagePicture(index_); }

private:
    WindowToolkit& toolkit_;
    int index_;
};

}  // namespace toolkit
