#pragma once

#include <string>

namespace toolkit {

// Catches what is written to file descriptor 2 while it lives, by this
// process and every library in it: libxcb writes an X server's reason for
// refusing a connection straight there, which would make a second line
// next to the program's own. Without a descriptor to spare it catches
// nothing and stderr stays as it was.
class StandardErrorCapture {
public:
    StandardErrorCapture();
    ~StandardErrorCapture();
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

    // Puts stderr back and returns what was written meanwhile (once).
    std::string Release();

private:
    int saved_ = -1;
    int capture_ = -1;
};

}  // namespace toolkit
