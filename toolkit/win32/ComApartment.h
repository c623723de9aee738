#pragma once

namespace toolkit {

// COM for the calling thread while the object lives. Pictures are decoded
// on worker threads, and COM must be started on each thread that uses it;
// a thread that already has an apartment keeps it.
class ComApartment {
public:
    ComApartment();
    ~ComApartment();
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool mustUninitialise_ = false;
};

}  // namespace toolkit
