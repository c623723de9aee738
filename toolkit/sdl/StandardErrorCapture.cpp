/*
 * Points descriptor 2 at an anonymous in-memory file while the object lives, then restores it and
 * reads back what was written. Both ends flush stdio, so buffered output lands on the right side.
 * After Release both descriptors are -1, so the destructor's own call does nothing.
 */
#include "StandardErrorCapture.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace toolkit {

StandardErrorCapture::StandardErrorCapture()
{
    std::fflush(stderr);
    // A file in memory rather than a pipe: nothing that writes can block.
    capture_ = memfd_create("stderr", MFD_CLOEXEC);
    if (capture_ < 0)
        return;
    saved_ = fcntl(2, F_DUPFD_CLOEXEC, 3);
    if (saved_ < 0 || dup2(capture_, 2) < 0) {
        if (saved_ >= 0)
            close(saved_);
        close(capture_);
        saved_ = capture_ = -1;
    }
}

StandardErrorCapture::~StandardErrorCapture()
{
    Release();
}

std::string StandardErrorCapture::Release()
{
    std::string text;
    if (capture_ < 0)
        return text;
    std::fflush(stderr);
    dup2(saved_, 2);
    close(saved_);
    char buffer[512];
    ssize_t got = 0;
    off_t offset = 0;
    // pread from offset 0, because the shared file offset sits at the end after the writes.
    while ((got = pread(capture_, buffer, sizeof buffer, offset)) > 0) {
        text.append(buffer, static_cast<std::size_t>(got));
        offset += got;
    }
    close(capture_);
    saved_ = capture_ = -1;
    return text;
}

}  // namespace toolkit
