#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace e2e {

// A fresh directory under /tmp, removed with everything in it when the
// object goes, whether the test passed or not.
class TemporaryDirectory {
public:
    explicit TemporaryDirectory(std::string_view prefix = "tamsidor-e2e");
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // The whole of the file `name` in it, as written there by a child
    // process (its output, a log); empty when there is no such file.
    std::string ReadFile(const std::filesystem::path& name) const;
    // Writes `bytes` to the file `name` in it, for an outside program that
    // reads only files; returns the file's whole path.
    std::filesystem::path WriteFile(const std::filesystem::path& name, std::span<const std::uint8_t> bytes) const;

private:
    std::filesystem::path path_;
};

}  // namespace e2e
