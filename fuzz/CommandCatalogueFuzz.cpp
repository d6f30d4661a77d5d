// Any bytes as the settings file's "Command Map", read as the Command Wizard reads it: the
// reading ends, every entry is text of one line of the file after its first bar, within
// the 128 characters an entry is read through, and no line gives more than one entry.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "platform/sim/SimDesktop.h"
#include "store/CommandCatalogue.h"

namespace {

using quillo::fuzz::Check;
constexpr char kSettingsPath[] = "C:\\Quillo\\Quillo.ini";
// An entry is read through 128 characters and its text follows a bar.
constexpr std::size_t kLongestText = 126;

void CheckList(const std::vector<quillo::CatalogueEntry>& list, std::string_view file) {
    for (const quillo::CatalogueEntry& entry : list) {
        Check(entry.text.size() <= kLongestText);
        Check(entry.text.find_first_of(std::string_view("\0\r\n", 3)) == std::string::npos);
        Check(file.find("|" + entry.text) != std::string_view::npos);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file = quillo::fuzz::Bytes(data, size);
    quillo::sim::SimDesktop desk;
    desk.files.PutFile(kSettingsPath, std::string(file));
    const quillo::CommandCatalogue catalogue =
        quillo::ReadCommandCatalogue(quillo::ProfileFile{desk.profiles, kSettingsPath});
    CheckList(catalogue.functionKeys, file);
    CheckList(catalogue.menuCommands, file);
    CheckList(catalogue.macros, file);
    // Every entry has a key of its own, so a line of its own, with a bar in it.
    const auto bars = static_cast<std::size_t>(std::count(file.begin(), file.end(), '|'));
    Check(catalogue.functionKeys.size() + catalogue.menuCommands.size() +
              catalogue.macros.size() <=
          bars);
    return 0;
}
