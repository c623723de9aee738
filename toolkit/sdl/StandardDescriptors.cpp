#include "StandardDescriptors.h"

#include <cerrno>
#include <fcntl.h>

namespace toolkit {

void OpenStandardDescriptors()
{
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free number is the one just found closed.
        const int opened = open("/dev/null", descriptor == 0 ? O_RDONLY : O_WRONLY);
        if (opened < 0)
            return;
    }
}

}  // namespace toolkit
