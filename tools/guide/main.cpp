// quillo_guide GUIDE OUT: writes GUIDE with its catalogue lists made afresh to OUT.
// quillo_guide --check GUIDE: fails when GUIDE's lists are not what the catalogue makes.
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "tools/guide/GuideSplice.h"

namespace {

constexpr int kDiffers = 1;
constexpr int kCannot = 2;

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return static_cast<bool>(out);
}

int Fail(const std::string& text) {
    std::cerr << "quillo_guide: " << text << "\n";
    return kCannot;
}

}  // namespace

int main(int argc, char** argv) {
    const bool check = argc == 3 && std::string_view(argv[1]) == "--check";
    if (argc != 3) return Fail("usage: quillo_guide GUIDE OUT | quillo_guide --check GUIDE");
    const std::string guidePath = argv[check ? 2 : 1];
    const std::optional<std::string> guide = ReadFile(guidePath);
    if (!guide) return Fail("cannot read " + guidePath);

    const auto blocks = quillo::guide::CatalogueBlocks(quillo::BuiltInCommandCatalogue());
    const quillo::guide::Spliced spliced = quillo::guide::SpliceBlocks(*guide, blocks);
    if (!spliced.problem.empty()) return Fail(guidePath + ": " + spliced.problem);

    if (check) {
        if (spliced.text == *guide) return 0;
        std::cerr << "quillo_guide: the catalogue lists in " << guidePath
                  << " differ from the catalogue; make them afresh with\n  " << argv[0] << " "
                  << guidePath << " " << guidePath << "\n";
        return kDiffers;
    }
    if (!WriteFile(argv[2], spliced.text)) return Fail(std::string("cannot write ") + argv[2]);
    return 0;
}
