/*
 * Supplies toolkit tests with Form1's layout carrying coded pictures and no icon, a variant of it
 * with the two views placed apart, and small builders for pointer-move, double-click and
 * activation events.
 */
#include "TestLayout.h"

#include "CodedPicture.h"
#include "Form1.h"

namespace testing_support {

const toolkit::FormLayout& CodedForm1Layout()
{
    // The layout is built on the first call and returned by reference, so every test shares one
    // copy.
    static const toolkit::FormLayout layout = [] {
        toolkit::FormLayout coded = viewer::Form1::Layout();
        coded.views[0].image.picture = {{}, MakeCodedPicture(Image1Id, 1524, 2032)};
        coded.views[1].image.picture = {{}, MakeCodedPicture(Image2Id, 1524, 2032)};
        coded.icon = {};
        return coded;
    }();
    return layout;
}

const toolkit::FormLayout& UnevenViewsLayout()
{
    static const toolkit::FormLayout layout = [] {
        // It starts from the coded layout, so the uneven views keep the coded pictures and lose
        // the icon too.
        toolkit::FormLayout uneven = CodedForm1Layout();
        toolkit::ViewLayout& left = uneven.views[0];
        toolkit::ViewLayout& right = uneven.views[1];
        left.left = 3;
        left.top = 5;
        left.width = 500;
        left.height = 760;
        right.left = 517;
        right.top = 11;
        right.width = 490;
        right.height = 740;
        return uneven;
    }();
    return layout;
}

toolkit::Event PointerAt(int x, int y, std::int16_t buttons, std::int16_t modifiers)
{
    return {.kind = toolkit::Event::Kind::PointerMove, .x = x, .y = y, .buttons = buttons, .modifiers = modifiers};
}

toolkit::Event DoubleClickAt(int x, int y)
{
    // One ButtonDown with clicks = 2 stands for the whole double-click.
    return {.kind = toolkit::Event::Kind::ButtonDown, .x = x, .y = y, .buttons = toolkit::Buttons::Left, .clicks = 2};
}

toolkit::Event Activation()
{
    return {.kind = toolkit::Event::Kind::Activated};
}

}  // namespace testing_support
