#include "DesktopProgram.h"
#include "Form1.h"

// Creates Form1 from its built-in layout, shows it and hands control to the
// toolkit's event dispatch, where Form1's handlers take over.
int main()
{
    return toolkit::RunDesktopProgram("tamsidor", viewer::Form1::Layout(), [](toolkit::Toolkit& toolkit) {
        viewer::Form1 form(toolkit);
        toolkit.Show();
        toolkit.Dispatch(form);
    });
}
