#include "tools/quillo-check/CivCheck.h"

#include <algorithm>
#include <cstdio>

#include "engine/CivFrame.h"

namespace quillo::check {
namespace {

// The report shows this many bytes at the most: a few frames tell what went wrong.
constexpr std::size_t kShownBytes = 33;

std::string Hex(std::string_view bytes) {
    std::string text;
    for (std::size_t i = 0; i < std::min(bytes.size(), kShownBytes); ++i) {
        char byte[4] = {};
        std::snprintf(byte, sizeof byte, "%02X", static_cast<unsigned char>(bytes[i]));
        text += (text.empty() ? "" : " ") + std::string(byte);
    }
    return bytes.size() > kShownBytes ? text + " ..." : text;
}

}  // namespace

std::string FrameProblem(std::string_view received, std::string_view statusText) {
    const auto frame = BuildCivFrame(statusText);
    if (!frame) return "no frame belongs to \"" + std::string(statusText) + "\"";
    const std::string_view wanted(reinterpret_cast<const char*>(frame->data()), frame->size());
    if (received.find(wanted) != std::string_view::npos) return {};
    const std::string expected = "; expected " + Hex(wanted);
    if (received.empty()) return "nothing arrived" + expected;
    return "arrived: " + Hex(received) + expected;
}

}  // namespace quillo::check
