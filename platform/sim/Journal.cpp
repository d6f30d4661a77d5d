#include "platform/sim/Journal.h"

#include <cstdio>

#include "platform/Win32Constants.h"

namespace quillo::sim {

std::vector<std::string> Journal::Texts(std::initializer_list<std::string_view> prefixes) const {
    std::vector<std::string> texts;
    for (const JournalEntry& entry : entries_) {
        bool wanted = prefixes.size() == 0;
        for (std::string_view prefix : prefixes) {
            wanted = wanted || std::string_view(entry.text).substr(0, prefix.size()) == prefix;
        }
        if (wanted) texts.push_back(entry.text);
    }
    return texts;
}

std::string MessageName(std::uint32_t message) {
    struct Named {
        std::uint32_t id;
        const char* name;
    };
    static constexpr Named kNames[] = {
        {kWmMove, "WM_MOVE"},           {kWmSetText, "WM_SETTEXT"},
        {kWmPaint, "WM_PAINT"},         {kWmClose, "WM_CLOSE"},
        {kWmIconEraseBkgnd, "WM_ICONERASEBKGND"},
        {kWmDrawItem, "WM_DRAWITEM"},   {kWmSetFont, "WM_SETFONT"},
        {kWmSetIcon, "WM_SETICON"},     {kWmKeyDown, "WM_KEYDOWN"},
        {kWmKeyUp, "WM_KEYUP"},         {kWmChar, "WM_CHAR"},
        {kWmSysKeyDown, "WM_SYSKEYDOWN"}, {kWmSysKeyUp, "WM_SYSKEYUP"},
        {kWmSysChar, "WM_SYSCHAR"},     {kWmCommand, "WM_COMMAND"},
        {kWmInitDialog, "WM_INITDIALOG"}, {kWmGetText, "WM_GETTEXT"},
        {kWmSysCommand, "WM_SYSCOMMAND"}, {kWmTimer, "WM_TIMER"},
        {kWmParentNotify, "WM_PARENTNOTIFY"},
        {kWmLButtonDown, "WM_LBUTTONDOWN"}, {kWmLButtonUp, "WM_LBUTTONUP"},
        {kWmMouseMove, "WM_MOUSEMOVE"}, {kWmSetCursor, "WM_SETCURSOR"},
        {kWmNcRButtonDown, "WM_NCRBUTTONDOWN"},
        {kCbSetCurSel, "CB_SETCURSEL"}, {kCbSelectString, "CB_SELECTSTRING"},
        {kCbSetItemData, "CB_SETITEMDATA"}, {kCbAddString, "CB_ADDSTRING"},
        {kLbAddString, "LB_ADDSTRING"}, {kLbSetItemData, "LB_SETITEMDATA"},
        {kBmSetCheck, "BM_SETCHECK"}, {kEmSetSel, "EM_SETSEL"},
        {kWmDpiChanged, "WM_DPICHANGED"}, {kWmGetDpiScaledSize, "WM_GETDPISCALEDSIZE"},
        {kCbSetDroppedWidth, "CB_SETDROPPEDWIDTH"}, {kTtmSetMaxTipWidth, "TTM_SETMAXTIPWIDTH"},
    };
    for (const Named& named : kNames) {
        if (named.id == message) return named.name;
    }
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%04X", static_cast<unsigned>(message));
    return hex;
}

}  // namespace quillo::sim
