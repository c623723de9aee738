#pragma once

#include "Form1.h"
#include "RecordingToolkit.h"
#include "RunTimeError.h"
#include "TestLayout.h"

#include <gtest/gtest.h>

#include <ostream>

namespace viewer {

inline void PrintTo(const StateValue& value, std::ostream* out)
{
    out->precision(17);
    switch (value.kind()) {
    case StateValue::Kind::Empty: *out << "empty"; break;
    case StateValue::Kind::Integer: *out << value.AsInteger() << " (integer)"; break;
    case StateValue::Kind::Single: *out << value.AsSingle() << "f"; break;
    case StateValue::Kind::Double: *out << value.AsDouble(); break;
    }
}

// Form1 on the recording toolkit, with coded pictures for photographs.
struct Form1Harness {
    explicit Form1Harness(const toolkit::FormLayout& layout = testing_support::CodedForm1Layout())
        : toolkit(layout)
        , form(toolkit)
    {
        toolkit.Inner().Bind(form);
    }

    // Runs RunPanLoop until the script stops it at `stopAtPump`.
    void RunUntilPump(int stopAtPump)
    {
        toolkit.StopAtPump(stopAtPump);
        EXPECT_THROW(form.RunPanLoop(), toolkit::ScriptEnded);
    }

    const toolkit::View& View(const char* name) const { return toolkit.Inner().Model().ViewAt(toolkit.FindView(name)); }
    const toolkit::Picture* Picture(const char* image) { return toolkit.Inner().ImagePicture(toolkit.FindImage(image)).get(); }

    toolkit::RecordingToolkit toolkit;
    Form1 form;
};

// Indexes of Form1's children in its layout.
constexpr int Picture2 = 0;
constexpr int Picture3 = 1;
constexpr int Image1 = 0;
constexpr int Image2 = 1;

}  // namespace viewer
