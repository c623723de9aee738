/*
 * Pairs a toolkit with one view index, so form code can work on that view without passing the
 * index each time. Each method forwards straight to the matching WindowToolkit call, with its
 * Property fixed, and returns that call's status unchanged. Nothing is cached, and the index is
 * not checked here.
 */
#pragma once

#include "WindowToolkit.h"

namespace toolkit {

// A handle to one view of a form, for a single call at a time.
class ViewRef {
public:
    ViewRef(WindowToolkit& toolkit, int index)
        : toolkit_(toolkit)
        , index_(index)
    {
    }

    Status GetLeft(float& value) const { return toolkit_.GetGeometry(index_, Property::Left, value); }
    Status GetTop(float& value) const { return toolkit_.GetGeometry(index_, Property::Top, value); }
    Status GetWidth(float& value) const { return toolkit_.GetGeometry(index_, Property::Width, value); }
    Status GetHeight(float& value) const { return toolkit_.GetGeometry(index_, Property::Height, value); }

    Status SetLeft(float value) const { return toolkit_.SetGeometry(index_, Property::Left, value); }
    Status SetTop(float value) const { return toolkit_.SetGeometry(index_, Property::Top, value); }
    Status SetWidth(float value) const { return toolkit_.SetGeometry(index_, Property::Width, value); }
    Status SetHeight(float value) const { return toolkit_.SetGeometry(index_, Property::Height, value); }

    Status SetPicture(const IPictureDisp& picture) const { return toolkit_.AssignPicture(index_, picture); }

private:
    // Because this member is a reference, a ViewRef can be copied but not assigned, and the
    // toolkit must outlive it.
    WindowToolkit& toolkit_;
    int index_;
};

}  // namespace toolkit
