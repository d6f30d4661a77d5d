// The panel's start-up sequence and the controls it creates once.
#include "app/QuilloDlg.h"
#include "engine/Discovery.h"
#include "resources/ResourceIds.h"
#include "store/CommandCatalogue.h"
#include "store/ContestFile.h"

namespace quillo {

bool CQuilloDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    AddWindowMenuAbout();
    platform_.windows.SendMessageA(Handle(), kWmSetIcon, kIconBig, static_cast<LParam>(icon));
    platform_.windows.SendMessageA(Handle(), kWmSetIcon, kIconSmall, static_cast<LParam>(icon));
    platform_.windows.SetWindowPos(Handle(), kHwndTopmost, 0, 0, 0, 0, kSwpNoMove | kSwpNoSize);

    const ContestPaths paths = ResolveContestPath(platform_.system, platform_.profiles);
    settingsPath = paths.settingsPath;
    contestPath = paths.contestPath;
    SeedContestFile(Contest());
    const ProfileFile settings = Settings();
    SeedCommandCatalogue(settings);
    const CommandCatalogue catalogue = ReadCommandCatalogue(settings);
    OpenPorts();
    FindLoggerWindows(kScanEverything);

    AddWindowMenuContestItems();
    LoadButtons(catalogue);
    CreateScratchPads();
    LayoutPanel();
    return true;
}

void CQuilloDlg::AddWindowMenuAbout() {
    const MenuHandle menu = platform_.windows.GetSystemMenu(Handle(), false);
    if (menu == 0) return;
    char text[256] = {};
    platform_.windows.LoadStringA(resources::kAboutMenuText, text, sizeof text);
    if (text[0] == '\0') return;
    platform_.windows.AppendMenuA(menu, kMfSeparator, 0, "");
    platform_.windows.AppendMenuA(menu, kMfString, kAboutCommand, text);
}

void CQuilloDlg::AddWindowMenuContestItems() {
    const MenuHandle menu = platform_.windows.GetSystemMenu(Handle(), false);
    // Each insertion goes to position 1, so the items end up in the reverse order.
    struct Item {
        std::uint32_t flags;
        std::uintptr_t id;
        const char* text;
    };
    static constexpr Item kItems[] = {
        {kMfSeparator, 0, ""},
        {kMfString, kConfigurationCommand, "Configuration"},
        {kMfString, kNewCommand, "New..."},
        {kMfString, kOpenCommand, "Open..."},
        {kMfString, kSaveAsCommand, "SaveAs..."},
        {kMfSeparator, 0, ""},
    };
    for (const Item& item : kItems) {
        platform_.windows.InsertMenuA(menu, 1, kMfByPosition | item.flags, item.id, item.text);
    }
}

void CQuilloDlg::CreateScratchPads() {
    const Rect empty{};
    for (std::size_t pad = 0; pad < 3; ++pad) {
        sendButtons[pad].Create(platform_.windows, "BUTTON", "Send", kWsChild | kWsVisible, empty,
                                Handle(), kSendButtonIds[pad]);
        scratchEdits[pad].Create(platform_.windows, "EDIT", "",
                                 kWsChild | kWsVisible | kWsBorder | kEsAutoHScroll, empty,
                                 Handle(), kScratchEditIds[pad]);
    }
}

}  // namespace quillo
