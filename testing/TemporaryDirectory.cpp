/*
 * Creates a uniquely named directory under the system temporary directory with mkdtemp, and
 * removes it with all its contents in the destructor. ReadFile and WriteFile resolve names
 * relative to it.
 */
#include "TemporaryDirectory.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace e2e {

TemporaryDirectory::TemporaryDirectory(std::string_view prefix)
{
    // mkdtemp replaces the six trailing X's with characters that make the name unique.
    std::string pattern = (std::filesystem::temp_directory_path() / prefix).string() + "-XXXXXX";
    // mkdtemp rewrites its argument in place, so it needs a writable, NUL-terminated buffer rather
    // than the string's own storage.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    path_ = name.data();
}

TemporaryDirectory::~TemporaryDirectory()
{
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryDirectory::ReadFile(const std::filesystem::path& name) const
{
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::filesystem::path TemporaryDirectory::WriteFile(const std::filesystem::path& name,
    std::span<const std::uint8_t> bytes) const
{
    const auto path = path_ / name;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that could not be opened or written leaves the stream failed, so the flush also
    // reports that case.
    if (!out.flush())
        throw std::runtime_error("cannot write " + path.string());
    return path;
}

}  // namespace e2e
