// What the simulated desktop saw, in order, on its virtual clock: the record a host test
// asserts on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillo::sim {

class VirtualClock {
public:
    std::uint64_t Now() const { return now_; }
    void Advance(std::uint64_t milliseconds) { now_ += milliseconds; }

private:
    std::uint64_t now_ = 0;
};

struct JournalEntry {
    std::uint64_t time = 0;  // virtual milliseconds
    std::string text;        // "post main WM_COMMAND 73716 0", "sleep 50", ...
};

class Journal {
public:
    explicit Journal(const VirtualClock& clock) : clock_(clock) {}

    void Add(std::string text) { entries_.push_back({clock_.Now(), std::move(text)}); }
    void Clear() { entries_.clear(); }
    const std::vector<JournalEntry>& Entries() const { return entries_; }

    // The texts of the entries that begin with one of the prefixes ("post", "sleep").
    std::vector<std::string> Texts(std::initializer_list<std::string_view> prefixes = {}) const;

private:
    const VirtualClock& clock_;
    std::vector<JournalEntry> entries_;
};

// "WM_COMMAND" for 0x0111, or the number in hex for an id without a name here.
std::string MessageName(std::uint32_t message);

}  // namespace quillo::sim
