#include "tools/quillo-check/PortChoice.h"

#include <cctype>

namespace quillo::check {
namespace {

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::string PortName(std::string text) {
    if (!text.empty() && text.back() == ':') text.pop_back();
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // COM1 to COM255 at most: Windows numbers no serial port higher.
    const bool numbered = text.size() > 3 && text.size() <= 6 && text.rfind("COM", 0) == 0 &&
                          text[3] != '0' &&
                          text.find_first_not_of("0123456789", 3) == std::string::npos;
    return numbered ? text : std::string();
}

PortChoice ChoosePorts(const std::string& send, const std::string& read) {
    const std::string sendText = Trimmed(send);
    const std::string readText = Trimmed(read);
    const auto none = [](const std::string& text) { return text.empty() || text == "None"; };
    if (none(sendText) && none(readText)) return {};
    const PortPair ports{PortName(sendText), PortName(readText)};
    if (none(sendText) || none(readText)) return {{}, "Name both ports, or neither."};
    if (ports.send.empty()) return {{}, "\"" + sendText + "\" is not a serial port: write it as COM7."};
    if (ports.read.empty()) return {{}, "\"" + readText + "\" is not a serial port: write it as COM8."};
    if (ports.send == ports.read) return {{}, "The check needs two different ports, joined by a cable."};
    return {ports, ""};
}

}  // namespace quillo::check
