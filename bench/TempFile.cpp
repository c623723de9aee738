/*
 * Writes the whole byte span into a uniquely named file in the system temporary directory and
 * removes that file in the destructor. Copying is deleted, so only one object ever removes the
 * path.
 */
#include "TempFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace bench {

TempFile::TempFile(std::span<const std::uint8_t> bytes, const std::string& suffix)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tamsidor-bench-XXXXXX").string() + suffix;
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkstemps rewrites the six X characters in place, and the suffix length tells it where they
    // end. The buffer must therefore be writable and NUL-terminated, unlike the string's own
    // storage.
    int fd = mkstemps(name.data(), static_cast<int>(suffix.size()));
    if (fd < 0)
        throw std::runtime_error("cannot create a temporary file: " + std::string(std::strerror(errno)));
    path_ = name.data();
    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t count = write(fd, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            close(fd);
            std::filesystem::remove(path_);
            throw std::runtime_error("cannot write " + path_);
        }
        written += static_cast<std::size_t>(count);
    }
    close(fd);
}

TempFile::~TempFile()
{
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
}

}  // namespace bench
