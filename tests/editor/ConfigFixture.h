// The configuration dialog on the simulated desktop, opened on a contest file the test
// writes, with the panel's record as a first start leaves it.
#pragma once

#include <functional>
#include <string>

#include "editor/ConfigDlg.h"
#include "platform/sim/SimDesktop.h"
#include "resources/ControlIds.h"

namespace quillo {

inline constexpr char kContestPath[] = "C:\\Contests\\cqww.ini";

// Eight buttons, a colour for some, the ports and keys the dialog does not know.
inline const std::string kContestText =
    "[Button Map]\r\n"
    "Button00=[F10]|F10 xchg\r\n"
    "Button01=[F11]|F11 cq|ff\r\n"
    "Button02=[F3]|F3 qrz|80ff\r\n"
    "Button03=<12>|Enter\r\n"
    "Button04=[73716]|F2 call|404080\r\n"
    "Button05=[F4]|F4 s&p\r\n"
    "Button06={32835}|RIT|123456\r\n"
    "Button07={195}{101}|Map\r\n"
    "[Locations]\r\n"
    "width=100\r\n"
    "height=50\r\n"
    "rows=2\r\n"
    "scratchpadA=0\r\n"
    "scratchpadB=0\r\n"
    "scratchpadC=0\r\n"
    "xstart=40\r\n"
    "ystart=40\r\n"
    "Font Height=13\r\n"
    "Font Weight=700\r\n"
    "Font Italic=0\r\n"
    "Font Underline=0\r\n"
    "Font Strikeout=0\r\n"
    "Font Name=System\r\n"
    "PortA=com3:\r\n"
    "PortB=None\r\n"
    "PortAB=COM1\r\n"
    "ReverseAB=0\r\n"
    "RttyRxMap1=2\r\n"
    "Custom=kept\r\n";

inline LogFont PanelFont() {
    LogFont font;
    font.height = 13;
    font.weight = 700;
    font.outPrecision = 6;
    std::snprintf(font.faceName, sizeof font.faceName, "System");
    return font;
}

class ConfigFixture {
public:
    ConfigFixture() {
        desk.files.AddFolder("C:\\Contests");
        desk.files.PutFile(kContestPath, kContestText);
        args.buttonCount = 8;
        args.rows = 2;
        args.columns = 4;
        args.buttonWidth = 100;
        args.buttonHeight = 50;
        args.xStart = 40;
        args.yStart = 40;
        args.rightClickConfig = 1;
        args.onTop = 1;
        args.panelLogFont = PanelFont();
        args.contestPath = kContestPath;
        args.settingsPath = "C:\\Quillo\\Quillo.ini";
    }

    // Opens the dialog; `act` works in it while it runs. The dialog's result.
    int RunDialog(const std::function<void(CConfigDlg&)>& act) {
        CConfigDlg dialog(platform, kPanel, args);
        desk.dialogHost.OnModal(129, [&](WindowHandle) { act(dialog); });
        return dialog.DoModal();
    }

    std::string File() const { return desk.files.Read(kContestPath).value_or("<none>"); }

    WindowHandle Control(const CConfigDlg& dialog, int id) {
        return desk.windows.GetDlgItem(dialog.Handle(), id);
    }
    const sim::SimWindow& Window(const CConfigDlg& dialog, int id) {
        return *desk.windows.Find(Control(dialog, id));
    }
    std::string Text(const CConfigDlg& dialog, int id) { return Window(dialog, id).text; }
    // The chosen entry's text of a list, "" for none.
    std::string Chosen(const CConfigDlg& dialog, int id) {
        const sim::SimWindow& list = Window(dialog, id);
        return list.selection < 0 ? "" : list.items[static_cast<std::size_t>(list.selection)];
    }
    bool Enabled(const CConfigDlg& dialog, int id) {
        return desk.windows.IsWindowEnabled(Control(dialog, id));
    }
    void Type(const CConfigDlg& dialog, int id, const std::string& text) {
        desk.dialogHost.Type(Control(dialog, id), text);
    }
    void Click(const CConfigDlg& dialog, int id) { desk.dialogHost.Click(Control(dialog, id)); }
    // Picks a list entry by its text, as the user does.
    void Choose(const CConfigDlg& dialog, int id, const std::string& entry) {
        const sim::SimWindow& list = Window(dialog, id);
        for (std::size_t i = 0; i < list.items.size(); ++i) {
            if (list.items[i] == entry) desk.dialogHost.Choose(list.handle, static_cast<int>(i));
        }
    }

    static Point Centre(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
    Point Cell(const CConfigDlg& dialog, int button) {
        return Centre(dialog.preview.buttonRects[static_cast<std::size_t>(button)]);
    }
    // A press on one place, a drag through `via`, a release on another.
    void Drag(const CConfigDlg& dialog, Point from, std::initializer_list<Point> via, Point to) {
        desk.dialogHost.MouseDown(dialog.Handle(), from);
        desk.dialogHost.MouseMove(dialog.Handle(), from);
        for (const Point p : via) desk.dialogHost.MouseMove(dialog.Handle(), p);
        desk.dialogHost.MouseMove(dialog.Handle(), to);
        desk.dialogHost.MouseUp(dialog.Handle(), to);
    }
    void ClickAt(const CConfigDlg& dialog, Point p) { Drag(dialog, p, {}, p); }

    static constexpr WindowHandle kPanel = 0;
    sim::SimDesktop desk;
    Platform platform = desk.platform();
    ConfigDialogArgs args;
};

// "button%02d=..." lines of a "Button Map" as OK writes them, for whole-file checks.
inline std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace quillo
