// Any bytes as a contest file on the simulated desktop, read by every reader of the
// contest file: each keeps to its buffer sizes and limits, the layout and browsing agree
// on every key but the row count and the port names' length, a map value names a slot or
// no window, and a stored chord that parses writes back as itself.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Discovery.h"
#include "fuzz/FuzzCheck.h"
#include "platform/sim/SimDesktop.h"
#include "store/ContestFile.h"
#include "store/Hotkeys.h"

namespace quillo {
namespace {

using fuzz::Check;
constexpr char kContestPath[] = "C:\\Quillo\\Contest.ini";
// A face holds 31 characters; the port opener reads 7 of a port's name, the dialog's
// lists 6.
constexpr std::size_t kFaceBuffer = sizeof LogFont{}.faceName;
constexpr std::size_t kLayoutPortBuffer = 8;
constexpr std::size_t kBrowsingPortBuffer = 7;

// Text read from the file: within its buffer, one C string, on one line of the file.
void CheckRead(std::string_view text, std::size_t bufferSize, std::string_view file) {
    Check(text.size() < bufferSize);
    Check(text.find_first_of(std::string_view("\0\r\n", 3)) == std::string_view::npos);
    Check(file.find(text) != std::string_view::npos);
}

// A port name or the face is the file's text or the reader's default.
void CheckReadOr(std::string_view text, std::size_t bufferSize, std::string_view file,
                 std::string_view defaultValue) {
    if (text == defaultValue) return;
    CheckRead(text, bufferSize, file);
}

void CheckButtonMap(const ProfileFile& contest, std::string_view file) {
    const std::vector<std::string> definitions = ReadButtonMap(contest);
    Check(definitions.size() <= static_cast<std::size_t>(kMaxButtons));
    for (const std::string& definition : definitions) {
        Check(!definition.empty());
        CheckRead(definition, kDefinitionBuffer, file);
    }
}

void CheckSettings(const ProfileFile& contest, std::string_view file) {
    const ContestSettings layout = ReadContestSettings(contest, SettingsReader::Layout);
    const ContestSettings browsing = ReadContestSettings(contest, SettingsReader::Browsing);
    // The grid divides by the row count.
    Check(layout.rows >= 1 && layout.rows <= static_cast<unsigned>(kMaxButtons));
    Check(browsing.rows <= 0x7FFFFFFFu);
    Check(layout.rows == std::clamp<unsigned>(browsing.rows, 1, kMaxButtons));
    CheckReadOr(layout.fontName, kFaceBuffer, file, "System");
    Check(layout.fontName == browsing.fontName);
    const std::pair<const std::string&, const std::string&> ports[] = {
        {layout.portA, browsing.portA}, {layout.portB, browsing.portB},
        {layout.portAB, browsing.portAB}};
    for (const auto& [port, browsed] : ports) {
        CheckReadOr(port, kLayoutPortBuffer, file, "None");
        CheckReadOr(browsed, kBrowsingPortBuffer, file, "None");
        Check(port.starts_with(browsed));
    }
    // Every other key is read alike.
    ContestSettings alike = browsing;
    alike.rows = layout.rows;
    alike.portA = layout.portA;
    alike.portB = layout.portB;
    alike.portAB = layout.portAB;
    Check(alike == layout);

    const LogFont font = ContestFontDescription(layout);
    Check(std::string_view(font.faceName, strnlen(font.faceName, sizeof font.faceName)) ==
          layout.fontName);
}

// Windows in every slot, so that a slot read out of range shows.
void CheckRttyMaps(const ProfileFile& contest) {
    LoggerWindows logger;
    logger.rttyKeyboardWindows = {11, 12, 13, 14};
    logger.rttyReceiverWindows = {21, 22, 23, 24};
    for (int radio = 0; radio < 4; ++radio) {
        const int keyboardMap = ReadRttyKeyboardMap(contest, radio);
        const int receiverMap = ReadRttyReceiverMap(contest, radio);
        const WindowHandle keyboard = RttyKeyboardWindowFor(logger, contest, radio);
        const WindowHandle receiver = RttyReceiverWindowFor(logger, contest, radio);
        const bool keyboardInRange = keyboardMap >= 0 && keyboardMap < 4;
        const bool receiverInRange = receiverMap >= 0 && receiverMap < 4;
        Check(keyboard == (keyboardInRange ? static_cast<WindowHandle>(11 + keyboardMap) : 0));
        Check(receiver == (receiverInRange ? static_cast<WindowHandle>(21 + receiverMap) : 0));
    }
}

void CheckHotkeys(const ProfileFile& contest, std::string_view file) {
    const std::array<std::string, kMaxButtons> texts = ReadHotkeyTexts(contest, 1000);
    for (const std::string& text : texts) {
        if (!text.empty()) CheckRead(text, kDefinitionBuffer, file);
        const ParsedChord parsed = ParseChord(text);
        if (!parsed.chord) continue;
        const ParsedChord again = ParseChord(FormatChord(*parsed.chord));
        Check(again.chord == parsed.chord);
    }
    // A button past the count has no chord, whatever the file holds.
    Check(ReadHotkeyTexts(contest, 3)[3].empty());
}

}  // namespace
}  // namespace quillo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quillo;
    const std::string_view file = fuzz::Bytes(data, size);
    sim::SimDesktop desk;
    desk.files.PutFile(kContestPath, std::string(file));
    const ProfileFile contest{desk.profiles, kContestPath};
    CheckButtonMap(contest, file);
    CheckSettings(contest, file);
    CheckRttyMaps(contest);
    CheckHotkeys(contest, file);
    return 0;
}
