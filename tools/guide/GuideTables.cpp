#include "tools/guide/GuideTables.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace quillo::guide {
namespace {

using Row = std::array<std::string, 2>;

// A "|" inside a cell would start a new column.
std::string Cell(std::string_view text) {
    std::string cell;
    for (const char c : text) {
        if (c == '|') cell += '\\';
        cell += c;
    }
    return cell;
}

std::string Code(std::string_view text) { return "`" + std::string(text) + "`"; }

std::string Padded(const std::string& text, std::size_t width) {
    return text + std::string(width - text.size(), ' ');
}

// Columns padded to one width, so the table reads as well in a text editor as rendered.
std::string Table(const Row& heading, const std::vector<Row>& rows) {
    std::array<std::size_t, 2> widths = {heading[0].size(), heading[1].size()};
    for (const Row& row : rows) {
        for (std::size_t i = 0; i < 2; ++i) widths[i] = std::max(widths[i], row[i].size());
    }
    const auto line = [&widths](const Row& row) {
        return "| " + Padded(row[0], widths[0]) + " | " + Padded(row[1], widths[1]) + " |\n";
    };
    std::string text = line(heading);
    text += "|" + std::string(widths[0] + 2, '-') + "|" + std::string(widths[1] + 2, '-') + "|\n";
    for (const Row& row : rows) text += line(row);
    return text;
}

std::string MacroTable(std::vector<CatalogueEntry> macros) {
    const auto byNumber = [](const CatalogueEntry& a, const CatalogueEntry& b) {
        return a.code < b.code;
    };
    std::stable_sort(macros.begin(), macros.end(), byNumber);
    std::vector<Row> rows;
    for (const CatalogueEntry& macro : macros) {
        rows.push_back({Code("<" + std::to_string(macro.code) + ">"), Cell(macro.text)});
    }
    return Table({"Item", "Macro"}, rows);
}

// Short enough for a text editor's window; the rendered guide joins the lines.
constexpr std::size_t kLineWidth = 88;

std::string FunctionKeyLines(const std::vector<CatalogueEntry>& keys) {
    std::string text;
    std::string line;
    for (const CatalogueEntry& key : keys) {
        const std::string item = Code("[" + key.text + "]");
        if (!line.empty() && line.size() + 1 + item.size() > kLineWidth) {
            text += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + item;
    }
    return line.empty() ? text : text + line + "\n";
}

bool BeforeIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [&lower](char x, char y) { return lower(x) < lower(y); });
}

// In the Command Wizard's order (its list sorts without regard to case); the catalogue
// names a few commands twice, and the guide lists each once.
std::string MenuTable(std::vector<CatalogueEntry> menus) {
    std::sort(menus.begin(), menus.end(), [](const CatalogueEntry& a, const CatalogueEntry& b) {
        if (BeforeIgnoringCase(a.text, b.text)) return true;
        if (BeforeIgnoringCase(b.text, a.text)) return false;
        return a.text != b.text ? a.text < b.text : a.code < b.code;
    });
    menus.erase(std::unique(menus.begin(), menus.end()), menus.end());
    std::vector<Row> rows;
    for (const CatalogueEntry& menu : menus) {
        rows.push_back({Code("{" + std::to_string(menu.code) + "}"), Cell(menu.text)});
    }
    return Table({"Item", "Menu command"}, rows);
}

}  // namespace

std::vector<GuideBlock> CatalogueBlocks(const CommandCatalogue& catalogue) {
    return {
        {"macros", MacroTable(catalogue.macros)},
        {"function-keys", FunctionKeyLines(catalogue.functionKeys)},
        {"menu-commands", MenuTable(catalogue.menuCommands)},
    };
}

}  // namespace quillo::guide
