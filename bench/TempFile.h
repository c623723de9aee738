#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace bench {

// A file in the temporary directory holding the given bytes, removed again
// when this goes away: an outside program can only read pictures from files.
class TempFile {
public:
    TempFile(std::span<const std::uint8_t> bytes, const std::string& suffix);
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace bench
