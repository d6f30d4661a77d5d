// The portable code speaks Win32 values under its own names; each one must be the
// value <windows.h> gives it, and the shared types must have Win32's widths.
// The pointer sentinels (HWND_TOPMOST and its kin, INVALID_HANDLE_VALUE) are casts no
// constant expression can read: the window system and the serial ports map them by name.
#include <type_traits>

#include "platform/Win32Constants.h"
#include "platform/win32/Win32Api.h"

// WIN32_LEAN_AND_MEAN leaves the common dialogs' header out of <windows.h>.
#include <commctrl.h>
#include <commdlg.h>

namespace quillo {

static_assert(sizeof(WindowHandle) == sizeof(HWND));
static_assert(sizeof(SerialHandle) == sizeof(HANDLE));
static_assert(sizeof(CursorHandle) == sizeof(HCURSOR));
static_assert(sizeof(GdiObject) == sizeof(HGDIOBJ));
static_assert(std::is_same_v<MessageId, UINT>);
static_assert(std::is_same_v<WParam, WPARAM>);
static_assert(std::is_same_v<LParam, LPARAM>);
static_assert(std::is_same_v<LResult, LRESULT>);
static_assert(sizeof(Colour) == sizeof(COLORREF));
static_assert(sizeof(Rect) == sizeof(RECT));
static_assert(sizeof(Point) == sizeof(POINT));
static_assert(sizeof(LogFont) == sizeof(LOGFONTA));
static_assert(sizeof(LogFont::faceName) == LF_FACESIZE);
static_assert(sizeof(CommTimeouts) == sizeof(COMMTIMEOUTS));

static_assert(kWmCreate == WM_CREATE);
static_assert(kWmDestroy == WM_DESTROY);
static_assert(kWmMove == WM_MOVE);
static_assert(kWmSetText == WM_SETTEXT);
static_assert(kWmGetText == WM_GETTEXT);
static_assert(kWmGetTextLength == WM_GETTEXTLENGTH);
static_assert(kWmPaint == WM_PAINT);
static_assert(kWmClose == WM_CLOSE);
static_assert(kWmSetCursor == WM_SETCURSOR);
static_assert(kWmIconEraseBkgnd == WM_ICONERASEBKGND);
static_assert(kWmDrawItem == WM_DRAWITEM);
static_assert(kWmSetFont == WM_SETFONT);
static_assert(kWmQueryDragIcon == WM_QUERYDRAGICON);
static_assert(kWmSetIcon == WM_SETICON);
static_assert(kWmNcRButtonDown == WM_NCRBUTTONDOWN);
static_assert(kWmNcLButtonDblClk == WM_NCLBUTTONDBLCLK);
static_assert(kWmKeyDown == WM_KEYDOWN);
static_assert(kWmKeyUp == WM_KEYUP);
static_assert(kWmChar == WM_CHAR);
static_assert(kWmSysKeyDown == WM_SYSKEYDOWN);
static_assert(kWmSysKeyUp == WM_SYSKEYUP);
static_assert(kWmSysChar == WM_SYSCHAR);
static_assert(kWmInitDialog == WM_INITDIALOG);
static_assert(kWmCommand == WM_COMMAND);
static_assert(kWmSysCommand == WM_SYSCOMMAND);
static_assert(kWmTimer == WM_TIMER);
static_assert(kWmMouseMove == WM_MOUSEMOVE);
static_assert(kWmLButtonDown == WM_LBUTTONDOWN);
static_assert(kWmLButtonUp == WM_LBUTTONUP);
static_assert(kWmRButtonDown == WM_RBUTTONDOWN);
static_assert(kWmParentNotify == WM_PARENTNOTIFY);
static_assert(kWmHotKey == WM_HOTKEY);
static_assert(kHkmSetHotKey == HKM_SETHOTKEY);
static_assert(kHkmGetHotKey == HKM_GETHOTKEY);
static_assert(kHkmSetRules == HKM_SETRULES);
static_assert(kHotkeyfShift == HOTKEYF_SHIFT);
static_assert(kHotkeyfControl == HOTKEYF_CONTROL);
static_assert(kHotkeyfAlt == HOTKEYF_ALT);
static_assert(kHotkeyfExt == HOTKEYF_EXT);
static_assert(kHkcombNone == HKCOMB_NONE);
static_assert(kHkcombS == HKCOMB_S);
static_assert(kModAlt == MOD_ALT);
static_assert(kModControl == MOD_CONTROL);
static_assert(kModShift == MOD_SHIFT);
static_assert(kModWin == MOD_WIN);
static_assert(kModNoRepeat == 0x4000);  // MOD_NOREPEAT: Windows 7 headers on

static_assert(kCbAddString == CB_ADDSTRING);
static_assert(kCbGetCount == CB_GETCOUNT);
static_assert(kCbGetCurSel == CB_GETCURSEL);
static_assert(kCbGetLbText == CB_GETLBTEXT);
static_assert(kCbGetLbTextLen == CB_GETLBTEXTLEN);
static_assert(kCbResetContent == CB_RESETCONTENT);
static_assert(kCbSetCurSel == CB_SETCURSEL);
static_assert(kCbSelectString == CB_SELECTSTRING);
static_assert(kCbGetItemData == CB_GETITEMDATA);
static_assert(kCbSetItemData == CB_SETITEMDATA);
static_assert(kCbSetDroppedWidth == CB_SETDROPPEDWIDTH);
static_assert(kLbAddString == LB_ADDSTRING);
static_assert(kLbResetContent == LB_RESETCONTENT);
static_assert(kLbSetCurSel == LB_SETCURSEL);
static_assert(kLbGetCurSel == LB_GETCURSEL);
static_assert(kLbGetText == LB_GETTEXT);
static_assert(kLbGetTextLen == LB_GETTEXTLEN);
static_assert(kLbGetCount == LB_GETCOUNT);
static_assert(kLbSelectString == LB_SELECTSTRING);
static_assert(kLbGetItemData == LB_GETITEMDATA);
static_assert(kLbSetItemData == LB_SETITEMDATA);
static_assert(kEmSetSel == EM_SETSEL);
static_assert(kCbErr == CB_ERR && kCbErr == LB_ERR);

static_assert(kBmGetCheck == BM_GETCHECK);
static_assert(kBmSetCheck == BM_SETCHECK);
static_assert(kBmClick == BM_CLICK);
static_assert(kBstUnchecked == BST_UNCHECKED);
static_assert(kBstChecked == BST_CHECKED);

static_assert(kIconSmall == ICON_SMALL);
static_assert(kIconBig == ICON_BIG);
static_assert(kScClose == SC_CLOSE);

static_assert(kBnClicked == BN_CLICKED);
static_assert(kBnDoubleClicked == BN_DOUBLECLICKED);
static_assert(kEnChange == EN_CHANGE);
static_assert(kCbnSelChange == CBN_SELCHANGE);
static_assert(kLbnDblClk == LBN_DBLCLK);
static_assert(kHtClient == HTCLIENT);
static_assert(kHtCaption == HTCAPTION);
static_assert(kIdcSizeAll == 32646);  // IDC_SIZEALL is a pointer cast: its ordinal

static_assert(kVkReturn == VK_RETURN);
static_assert(kVkEscape == VK_ESCAPE);
static_assert(kVkUp == VK_UP);
static_assert(kVkDown == VK_DOWN);
static_assert(kVkTab == VK_TAB);
static_assert(kVkInsert == VK_INSERT);
static_assert(kVkNumpad1 == VK_NUMPAD1);
static_assert(kVkNumpad7 == VK_NUMPAD7);
static_assert(kVkF1 == VK_F1);
static_assert(kMkLButton == MK_LBUTTON);

static_assert(kSwHide == SW_HIDE);
static_assert(kSwShowNormal == SW_SHOWNORMAL);
static_assert(kSwShow == SW_SHOW);
static_assert(kSwMinimize == SW_MINIMIZE);
static_assert(kSwRestore == SW_RESTORE);

static_assert(kSwpNoSize == SWP_NOSIZE);
static_assert(kSwpNoMove == SWP_NOMOVE);
static_assert(kSwpNoZOrder == SWP_NOZORDER);
static_assert(kSwpNoActivate == SWP_NOACTIVATE);

static_assert(kWsChild == WS_CHILD);
static_assert(kWsVisible == WS_VISIBLE);
static_assert(kWsPopup == WS_POPUP);
static_assert(kWsCaption == WS_CAPTION);
static_assert(kWsSysMenu == WS_SYSMENU);
static_assert(kWsMinimizeBox == WS_MINIMIZEBOX);
static_assert(kWsTabStop == WS_TABSTOP);
static_assert(kWsGroup == WS_GROUP);
static_assert(kWsVScroll == WS_VSCROLL);
static_assert(kWsDisabled == WS_DISABLED);
static_assert(kDsModalFrame == DS_MODALFRAME);
static_assert(kDsSetFont == DS_SETFONT);
static_assert(kBsPushButton == BS_PUSHBUTTON);
static_assert(kBsDefPushButton == BS_DEFPUSHBUTTON);
static_assert(kBsAutoCheckBox == BS_AUTOCHECKBOX);
static_assert(kBsAutoRadioButton == BS_AUTORADIOBUTTON);
static_assert(kBsGroupBox == BS_GROUPBOX);
static_assert(kSsLeft == SS_LEFT);
static_assert(kSsIcon == SS_ICON);
static_assert(kSsCenter == SS_CENTER);
static_assert(kSsBlackFrame == SS_BLACKFRAME);
static_assert(kSsSunken == SS_SUNKEN);
static_assert(kCbsDropDown == CBS_DROPDOWN);
static_assert(kCbsSort == CBS_SORT);
static_assert(kLbsSort == LBS_SORT);
static_assert(kLbsNoIntegralHeight == LBS_NOINTEGRALHEIGHT);
static_assert(kCbsDropDownList == CBS_DROPDOWNLIST);
static_assert(kLbsNotify == LBS_NOTIFY);
static_assert(kWsBorder == WS_BORDER);
static_assert(kBsOwnerDraw == BS_OWNERDRAW);
static_assert(kEsAutoHScroll == ES_AUTOHSCROLL);
static_assert(kEsReadOnly == ES_READONLY);

static_assert(kMfString == MF_STRING);
static_assert(kMfSeparator == MF_SEPARATOR);
static_assert(kMfByPosition == MF_BYPOSITION);

static_assert(kMbOk == MB_OK);
static_assert(kMbIconExclamation == MB_ICONEXCLAMATION);
static_assert(kMbIconHand == MB_ICONHAND);
static_assert(kIdOk == IDOK);
static_assert(kIdCancel == IDCANCEL);
static_assert(kIdYes == IDYES);
static_assert(kIdNo == IDNO);

static_assert(kSmCxScreen == SM_CXSCREEN);
static_assert(kSmCyScreen == SM_CYSCREEN);
static_assert(kSmCxIcon == SM_CXICON);
static_assert(kSmCyIcon == SM_CYICON);
static_assert(kSmCyCaption == SM_CYCAPTION);
static_assert(kSmCyMenu == SM_CYMENU);
static_assert(kSmCxFullScreen == SM_CXFULLSCREEN);
static_assert(kSmCyFullScreen == SM_CYFULLSCREEN);
static_assert(kSmCxFrame == SM_CXFRAME);
static_assert(kSmCxDoubleClk == SM_CXDOUBLECLK);
static_assert(kWmDpiChanged == WM_DPICHANGED);
static_assert(kWmGetDpiScaledSize == WM_GETDPISCALEDSIZE);
static_assert(kMonitorDefaultToNull == MONITOR_DEFAULTTONULL);
static_assert(kMonitorDefaultToNearest == MONITOR_DEFAULTTONEAREST);
static_assert(kTtmSetMaxTipWidth == TTM_SETMAXTIPWIDTH);
static_assert(sizeof(Size) == sizeof(SIZE));
static_assert(sizeof(MonitorHandle) == sizeof(HMONITOR));

static_assert(kIntegrityLow == SECURITY_MANDATORY_LOW_RID);
static_assert(kIntegrityMedium == SECURITY_MANDATORY_MEDIUM_RID);
static_assert(kIntegrityHigh == SECURITY_MANDATORY_HIGH_RID);
static_assert(kIntegritySystem == SECURITY_MANDATORY_SYSTEM_RID);

static_assert(kDfcButton == DFC_BUTTON);
static_assert(kDfcsButtonPush == DFCS_BUTTONPUSH);
static_assert(kDfcsPushed == DFCS_PUSHED);
static_assert(kDtCenter == DT_CENTER);
static_assert(kDtVCenter == DT_VCENTER);
static_assert(kDtSingleLine == DT_SINGLELINE);
static_assert(kOdsSelected == ODS_SELECTED);
static_assert(kRdwInvalidate == RDW_INVALIDATE);
static_assert(kRdwErase == RDW_ERASE);
static_assert(kRdwUpdateNow == RDW_UPDATENOW);
static_assert(kWhiteBrush == WHITE_BRUSH);
static_assert(kBlackPen == BLACK_PEN);

static_assert(kAnsiCharset == ANSI_CHARSET);
static_assert(kOutRasterPrecis == OUT_RASTER_PRECIS);
static_assert(kClipDefaultPrecis == CLIP_DEFAULT_PRECIS);
static_assert(kDefaultQuality == DEFAULT_QUALITY);

static_assert(kNoParity == NOPARITY);
static_assert(kOneStopBit == ONESTOPBIT);
static_assert(kSetDtr == SETDTR);
static_assert(kClrDtr == CLRDTR);

static_assert(kCfText == CF_TEXT);

static_assert(kOfnOverwritePrompt == OFN_OVERWRITEPROMPT);
static_assert(kOfnPathMustExist == OFN_PATHMUSTEXIST);
static_assert(kOfnFileMustExist == OFN_FILEMUSTEXIST);
static_assert(kCfScreenFonts == CF_SCREENFONTS);
static_assert(kCfEffects == CF_EFFECTS);

static_assert(kMoveFileReplaceExisting == MOVEFILE_REPLACE_EXISTING);
static_assert(kMoveFileCopyAllowed == MOVEFILE_COPY_ALLOWED);
static_assert(kErrorFileNotFound == ERROR_FILE_NOT_FOUND);
static_assert(kErrorPathNotFound == ERROR_PATH_NOT_FOUND);
static_assert(kErrorTooManyOpenFiles == ERROR_TOO_MANY_OPEN_FILES);
static_assert(kErrorAccessDenied == ERROR_ACCESS_DENIED);
static_assert(kErrorInvalidHandle == ERROR_INVALID_HANDLE);
static_assert(kErrorCurrentDirectory == ERROR_CURRENT_DIRECTORY);
static_assert(kErrorNotSameDevice == ERROR_NOT_SAME_DEVICE);
static_assert(kErrorWriteProtect == ERROR_WRITE_PROTECT);
static_assert(kErrorSharingViolation == ERROR_SHARING_VIOLATION);
static_assert(kErrorLockViolation == ERROR_LOCK_VIOLATION);
static_assert(kErrorHandleDiskFull == ERROR_HANDLE_DISK_FULL);
static_assert(kErrorFileExists == ERROR_FILE_EXISTS);
static_assert(kErrorInvalidName == ERROR_INVALID_NAME);
static_assert(kErrorDiskFull == ERROR_DISK_FULL);
static_assert(kErrorAlreadyExists == ERROR_ALREADY_EXISTS);
static_assert(kErrorFilenameExcedRange == ERROR_FILENAME_EXCED_RANGE);

}  // namespace quillo
