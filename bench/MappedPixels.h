#pragma once

#include <cstddef>

namespace bench {

// Fresh anonymous memory for one decoded picture, given back when this goes
// away. The pages can be ordinary (each faulted in at its first touch),
// prefaulted all at once when mapped, or 2 MB pages where the system allows
// them, so that a few faults map all of it, not thousands.
class MappedPixels {
public:
    enum class Pages { Ordinary, Prefaulted, Huge };

    MappedPixels(std::size_t bytes, Pages pages);
    ~MappedPixels();
    MappedPixels(const MappedPixels&) = delete;
    MappedPixels& operator=(const MappedPixels&) = delete;

    unsigned char* Pixels() const { return pixels_; }

private:
    std::size_t size_;
    unsigned char* mapping_ = nullptr;
    unsigned char* pixels_ = nullptr;
};

}  // namespace bench
