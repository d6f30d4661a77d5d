// The Win32 handles a backend object gave out and still owns: the portable code holds
// them as plain values and gives them back; whatever it never gives back is released
// when the backend goes, so no handle outlives the program's platform.
#pragma once

#include <set>

namespace quillo::win32 {

template <typename Handle>
class OwnedHandles {
public:
    using Releaser = bool (*)(Handle);

    explicit OwnedHandles(Releaser release) : release_(release) {}
    OwnedHandles(const OwnedHandles&) = delete;
    OwnedHandles& operator=(const OwnedHandles&) = delete;

    ~OwnedHandles() {
        for (Handle handle : handles_) release_(handle);
    }

    // Takes a freshly made handle; a null one is passed through and not kept.
    Handle Adopt(Handle handle) {
        if (handle) handles_.insert(handle);
        return handle;
    }

    bool Owns(Handle handle) const { return handles_.contains(handle); }

    // Releases a handle this object owns; false for any other, which stays untouched.
    bool Release(Handle handle) {
        if (handles_.erase(handle) == 0) return false;
        return release_(handle);
    }

private:
    Releaser release_;
    std::set<Handle> handles_;
};

}  // namespace quillo::win32
