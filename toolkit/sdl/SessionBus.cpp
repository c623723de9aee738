#include "SessionBus.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace toolkit {

namespace {

constexpr const char* AddressVariable = "DBUS_SESSION_BUS_ADDRESS";

bool HasSessionBus()
{
    const char* address = std::getenv(AddressVariable);
    if (address != nullptr && *address != '\0')
        return true;
    // Where a per-user bus listens, which libdbus finds on its own.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat status {};
    return runtime != nullptr && *runtime != '\0' && stat((std::string(runtime) + "/bus").c_str(), &status) == 0
        && S_ISSOCK(status.st_mode);
}

}  // namespace

void NameNoSessionBusUnlessOneExists()
{
    if (HasSessionBus())
        return;
    // A path that exists and is no socket: the connection is refused
    // without a process being started or a file system searched.
    setenv(AddressVariable, "unix:path=/dev/null", 1);
}

}  // namespace toolkit
