// config-floor: the floor for opening Quillo's configuration dialog. A bare dialog that,
// asked with WM_SYSCOMMAND 1002 as the panel is, opens template 129 modally from the same
// bytes, makes the profile reads of the contest file that the dialog's opening makes (one of
// the "Locations" and one of the "Hotkeys" section, a key at a time of the buttons), fills
// the same lists, creates the preview's font and paints as many preview cells; nothing
// more. bench-config.sh times it beside Quillo.exe.
// Usage: config-floor.exe CONTEST-FILE BUTTONS
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "editor/ConfigLists.h"
#include "platform/win32/Win32DialogTemplate.h"
#include "resources/ControlIds.h"
#include "resources/DialogTemplates.h"
#include "store/ContestFile.h"
#include "store/Hotkeys.h"

namespace {

using namespace quillo;
using namespace resources::config;

constexpr WPARAM kConfigurationCommand = 1002;
// Clear of the panel, which is always on top at its start-up place: the timing reads
// the floor's dialog off the screen.
constexpr int kHostX = 40;
constexpr int kHostY = 400;
// The preview's margin inside its frame and the dialog, as the configuration dialog's.
constexpr int kMargin = 20;

// One "Locations" key as the opening reads it: a number unless it has a buffer.
struct LocationRead {
    const char* key;
    int defaultNumber;
    const char* defaultText;
    DWORD buffer;
};

constexpr LocationRead kLocationReads[] = {
    {"width", 60, nullptr, 0},           {"height", 30, nullptr, 0},
    {"rows", 2, nullptr, 0},             {"scratchpadA", 0, nullptr, 0},
    {"scratchpadB", 0, nullptr, 0},      {"scratchpadC", 0, nullptr, 0},
    {"rightclick", 1, nullptr, 0},       {"ontop", 1, nullptr, 0},
    {"xstart", 0, nullptr, 0},           {"ystart", 0, nullptr, 0},
    {"Font Name", 0, "System", 32},      {"Font StrikeOut", 0, nullptr, 0},
    {"Font Underline", 0, nullptr, 0},   {"Font Italic", 0, nullptr, 0},
    {"Font Weight", 400, nullptr, 0},    {"Font Height", 8, nullptr, 0},
    {"PortA", 0, "None", 7},             {"PortB", 0, "None", 7},
    {"PortAB", 0, "None", 7},            {"PollRate", 5000, nullptr, 0},
    {"ReverseAB", 0, nullptr, 0},
};

struct Host {
    std::string contestPath;
    int buttonCount = 0;
    std::vector<DWORD> configurationBytes;
};

// What one opening read and made, for its painting.
struct Opening {
    const Host& host;
    std::map<std::string, int> numbers;
    std::map<std::string, std::string> texts;
    std::vector<std::string> labels;
    HFONT font = nullptr;
};

std::string ReadText(const Host& host, const char* section, const std::string& key,
                     const char* defaultText, DWORD buffer) {
    std::vector<char> value(buffer, '\0');
    GetPrivateProfileStringA(section, key.c_str(), defaultText, value.data(), buffer,
                             host.contestPath.c_str());
    return value.data();
}

// A section's "key=value" lines with one read, as the dialog's readers make it: values by
// key (plain code, no quotes or blanks to mind in the bench's own files).
std::map<std::string, std::string> ReadSection(const Host& host, const char* section) {
    std::vector<char> lines(32767, '\0');
    const DWORD count = GetPrivateProfileSectionA(section, lines.data(),
                                                  static_cast<DWORD>(lines.size()),
                                                  host.contestPath.c_str());
    std::map<std::string, std::string> values;
    for (const char* line = lines.data(); line < lines.data() + count; line += strlen(line) + 1) {
        const char* equals = strchr(line, '=');
        if (equals != nullptr) values.emplace(std::string(line, equals), equals + 1);
    }
    return values;
}

void ReadContest(Opening& opening) {
    const Host& host = opening.host;
    const std::map<std::string, std::string> locations = ReadSection(host, kLocationsSection);
    for (const LocationRead& read : kLocationReads) {
        const auto stored = locations.find(read.key);
        const bool there = stored != locations.end() && !stored->second.empty();
        if (read.buffer == 0) {
            opening.numbers[read.key] =
                there ? std::atoi(stored->second.c_str()) : read.defaultNumber;
        } else {
            opening.texts[read.key] =
                (there ? stored->second : std::string(read.defaultText)).substr(0, read.buffer - 1);
        }
    }
    // The chords with one read, then every definition through 128 characters. A cell's
    // label is its whole definition: text of about a label's length, with no parser here.
    ReadSection(host, kHotkeysSection);
    for (int i = 0; i < host.buttonCount; ++i) {
        opening.labels.push_back(ReadText(host, kButtonMapSection, ButtonKey(i), "", kDefinitionBuffer));
    }
}

void FillLists(HWND dialog) {
    for (const NamedColour& colour : kLabelColours) {
        const LRESULT index = SendDlgItemMessageA(dialog, kColour, CB_ADDSTRING, 0,
                                                  reinterpret_cast<LPARAM>(colour.name));
        SendDlgItemMessageA(dialog, kColour, CB_SETITEMDATA, static_cast<WPARAM>(index),
                            static_cast<LPARAM>(colour.value));
    }
    for (const PollRate& rate : kPollRates) {
        SendDlgItemMessageA(dialog, kRate, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(rate.text));
    }
    for (const int id : {kPortA, kPortB, kPortAB}) {
        for (int port = 0; port < kPortListSize; ++port) {
            const std::string entry = PortListEntry(port);
            SendDlgItemMessageA(dialog, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
        }
    }
}

HFONT CreatePreviewFont(const Opening& opening) {
    LOGFONTA font{};
    font.lfHeight = opening.numbers.at("Font Height");
    font.lfWeight = opening.numbers.at("Font Weight");
    font.lfItalic = static_cast<BYTE>(opening.numbers.at("Font Italic"));
    font.lfUnderline = static_cast<BYTE>(opening.numbers.at("Font Underline"));
    font.lfStrikeOut = static_cast<BYTE>(opening.numbers.at("Font StrikeOut"));
    font.lfCharSet = ANSI_CHARSET;
    font.lfOutPrecision = OUT_RASTER_PRECIS;
    lstrcpynA(font.lfFaceName, opening.texts.at("Font Name").c_str(), LF_FACESIZE);
    return CreateFontIndirectA(&font);
}

// Cells of the stored size, rows of them filled in turn, centred where the preview draws.
std::vector<RECT> PreviewCells(HWND dialog, const Opening& opening) {
    RECT client{};
    RECT frame{};
    GetClientRect(dialog, &client);
    GetWindowRect(GetDlgItem(dialog, kPreviewFrame), &frame);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&frame), 2);
    const int count = static_cast<int>(opening.labels.size());
    const int rows = std::max(1, opening.numbers.at("rows"));
    const int columns = std::max(1, (count + rows - 1) / rows);
    const int areaWidth = frame.right - client.left - 2 * kMargin;
    const int areaHeight = client.bottom - frame.top - 2 * kMargin;
    const int width = std::min(areaWidth / columns, opening.numbers.at("width"));
    const int height = std::min(areaHeight / rows, opening.numbers.at("height"));
    const int left = client.left + kMargin + (areaWidth - columns * width) / 2;
    const int top = frame.top + kMargin + (areaHeight - rows * height) / 2;
    std::vector<RECT> cells;
    for (int i = 0; i < count; ++i) {
        const int x = left + i % columns * width;
        const int y = top + i / columns * height;
        cells.push_back({x, y, x + width, y + height});
    }
    return cells;
}

void PaintPreview(HWND dialog, const Opening& opening) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(dialog, &paint);
    const HGDIOBJ oldFont = SelectObject(dc, opening.font);
    SetBkColor(dc, RGB(255, 255, 255));
    const std::vector<RECT> cells = PreviewCells(dialog, opening);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        RECT cell = cells[i];
        FillRect(dc, &cell, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        DrawTextA(dc, opening.labels[i].c_str(), -1, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    SelectObject(dc, oldFont);
    EndPaint(dialog, &paint);
}

INT_PTR CALLBACK ConfigurationProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        auto& opening = *reinterpret_cast<Opening*>(lParam);
        ReadContest(opening);
        opening.font = CreatePreviewFont(opening);
        FillLists(dialog);
        return TRUE;
    }
    const auto* opening = reinterpret_cast<const Opening*>(GetWindowLongPtrA(dialog, DWLP_USER));
    if (message == WM_PAINT && opening != nullptr) {
        PaintPreview(dialog, *opening);
        return TRUE;
    }
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

void OpenConfiguration(HWND hostWindow, const Host& host) {
    Opening opening{host, {}, {}, {}, nullptr};
    DialogBoxIndirectParamA(GetModuleHandleA(nullptr),
                            reinterpret_cast<LPCDLGTEMPLATEA>(host.configurationBytes.data()),
                            hostWindow, ConfigurationProc, reinterpret_cast<LPARAM>(&opening));
    if (opening.font != nullptr) DeleteObject(opening.font);
}

INT_PTR CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrA(window, DWLP_USER, lParam);
        SetWindowPos(window, nullptr, kHostX, kHostY, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        return TRUE;
    }
    if (message == WM_SYSCOMMAND && wParam == kConfigurationCommand) {
        OpenConfiguration(window, *reinterpret_cast<const Host*>(GetWindowLongPtrA(window, DWLP_USER)));
        return TRUE;
    }
    if (message == WM_CLOSE) {
        EndDialog(window, 0);
        return TRUE;
    }
    return FALSE;
}

// The host, a bare dialog, until it is closed; 1 when it could not be made.
int RunHost(HINSTANCE instance, Host& host) {
    const DialogTemplate bare{0, "Configuration floor",
                              WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME |
                                  DS_SETFONT,
                              101, 28, "MS Sans Serif", 8, {}};
    const std::vector<DWORD> bytes = win32::BuildDialogTemplate(bare);
    const INT_PTR result =
        DialogBoxIndirectParamA(instance, reinterpret_cast<LPCDLGTEMPLATEA>(bytes.data()),
                                nullptr, HostProc, reinterpret_cast<LPARAM>(&host));
    return result == -1 ? 1 : 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    if (__argc != 3) {
        std::fprintf(stderr, "usage: config-floor.exe CONTEST-FILE BUTTONS\n");
        return 2;
    }
    // The template's hotkey field is a common control, as in Quillo.exe.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_HOTKEY_CLASS | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    Host host{__argv[1], std::clamp(std::atoi(__argv[2]), 0, quillo::kMaxButtons),
              quillo::win32::BuildDialogTemplate(quillo::resources::ConfigurationTemplate())};
    return RunHost(instance, host);
}
