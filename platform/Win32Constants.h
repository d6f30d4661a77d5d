// The Win32 values the system speaks, under names that do not clash with <windows.h>'s
// macros. The win32 backend checks each of them against the real header at compile time.
#pragma once

#include "platform/Types.h"

namespace quillo {

// Window messages.
inline constexpr MessageId kWmCreate = 0x0001;
inline constexpr MessageId kWmDestroy = 0x0002;
inline constexpr MessageId kWmMove = 0x0003;
inline constexpr MessageId kWmSetText = 0x000C;
inline constexpr MessageId kWmGetText = 0x000D;
inline constexpr MessageId kWmGetTextLength = 0x000E;
inline constexpr MessageId kWmPaint = 0x000F;
inline constexpr MessageId kWmClose = 0x0010;
inline constexpr MessageId kWmSetCursor = 0x0020;
inline constexpr MessageId kWmIconEraseBkgnd = 0x0027;
inline constexpr MessageId kWmDrawItem = 0x002B;
inline constexpr MessageId kWmSetFont = 0x0030;
inline constexpr MessageId kWmQueryDragIcon = 0x0037;
inline constexpr MessageId kWmSetIcon = 0x0080;
inline constexpr MessageId kWmNcRButtonDown = 0x00A4;
inline constexpr MessageId kWmNcLButtonDblClk = 0x00A3;
inline constexpr MessageId kWmKeyDown = 0x0100;
inline constexpr MessageId kWmKeyUp = 0x0101;
inline constexpr MessageId kWmChar = 0x0102;
inline constexpr MessageId kWmSysKeyDown = 0x0104;
inline constexpr MessageId kWmSysKeyUp = 0x0105;
inline constexpr MessageId kWmSysChar = 0x0106;
inline constexpr MessageId kWmInitDialog = 0x0110;
inline constexpr MessageId kWmCommand = 0x0111;
inline constexpr MessageId kWmSysCommand = 0x0112;
inline constexpr MessageId kWmTimer = 0x0113;
inline constexpr MessageId kWmMouseMove = 0x0200;
inline constexpr MessageId kWmLButtonDown = 0x0201;
inline constexpr MessageId kWmLButtonUp = 0x0202;
inline constexpr MessageId kWmRButtonDown = 0x0204;
inline constexpr MessageId kWmParentNotify = 0x0210;
inline constexpr MessageId kWmDpiChanged = 0x02E0;
inline constexpr MessageId kWmGetDpiScaledSize = 0x02E4;
inline constexpr MessageId kWmHotKey = 0x0312;

// Combo box and list box messages.
inline constexpr MessageId kCbAddString = 0x0143;
inline constexpr MessageId kCbGetCount = 0x0146;
inline constexpr MessageId kCbGetCurSel = 0x0147;
inline constexpr MessageId kCbGetLbText = 0x0148;
inline constexpr MessageId kCbGetLbTextLen = 0x0149;
inline constexpr MessageId kCbResetContent = 0x014B;
inline constexpr MessageId kCbSelectString = 0x014D;
inline constexpr MessageId kCbSetCurSel = 0x014E;
inline constexpr MessageId kCbGetItemData = 0x0150;
inline constexpr MessageId kCbSetItemData = 0x0151;
inline constexpr MessageId kCbSetDroppedWidth = 0x0160;
inline constexpr MessageId kLbAddString = 0x0180;
inline constexpr MessageId kLbResetContent = 0x0184;
inline constexpr MessageId kLbSetCurSel = 0x0186;
inline constexpr MessageId kLbGetCurSel = 0x0188;
inline constexpr MessageId kLbGetText = 0x0189;
inline constexpr MessageId kLbGetTextLen = 0x018A;
inline constexpr MessageId kLbGetCount = 0x018B;
inline constexpr MessageId kLbSelectString = 0x018C;
inline constexpr MessageId kLbGetItemData = 0x0199;
inline constexpr MessageId kLbSetItemData = 0x019A;

// Edit messages.
inline constexpr MessageId kEmSetSel = 0x00B1;

// The hotkey control: its value is a virtual key in the low byte and HOTKEYF_ flags
// above it; its rules keep the user from choosing a chord without a modifier.
inline constexpr MessageId kHkmSetHotKey = 0x0401;
inline constexpr MessageId kHkmGetHotKey = 0x0402;
inline constexpr MessageId kHkmSetRules = 0x0403;
inline constexpr std::uint32_t kHotkeyfShift = 0x01;
inline constexpr std::uint32_t kHotkeyfControl = 0x02;
inline constexpr std::uint32_t kHotkeyfAlt = 0x04;
inline constexpr std::uint32_t kHotkeyfExt = 0x08;
inline constexpr std::uint32_t kHkcombNone = 0x0001;
inline constexpr std::uint32_t kHkcombS = 0x0002;

// A tooltip's widest line, in pixels: longer lines break.
inline constexpr MessageId kTtmSetMaxTipWidth = 0x0418;

// RegisterHotKey's modifiers.
inline constexpr std::uint32_t kModAlt = 0x0001;
inline constexpr std::uint32_t kModControl = 0x0002;
inline constexpr std::uint32_t kModShift = 0x0004;
inline constexpr std::uint32_t kModWin = 0x0008;
inline constexpr std::uint32_t kModNoRepeat = 0x4000;
inline constexpr LResult kCbErr = -1;  // CB_ERR and LB_ERR

// Button messages and check states.
inline constexpr MessageId kBmGetCheck = 0x00F0;
inline constexpr MessageId kBmSetCheck = 0x00F1;
inline constexpr MessageId kBmClick = 0x00F5;
inline constexpr WParam kBstUnchecked = 0;
inline constexpr WParam kBstChecked = 1;

// WM_SETICON sizes and window-menu commands.
inline constexpr WParam kIconSmall = 0;
inline constexpr WParam kIconBig = 1;
inline constexpr WParam kScClose = 0xF060;

// Control notifications.
inline constexpr std::uint32_t kBnClicked = 0;
inline constexpr std::uint32_t kBnDoubleClicked = 5;
inline constexpr std::uint32_t kEnChange = 0x0300;
inline constexpr std::uint32_t kCbnSelChange = 1;
inline constexpr std::uint32_t kLbnDblClk = 2;

// Hit-test codes of the client area (WM_SETCURSOR) and the caption; the four-headed move
// arrow.
inline constexpr std::uint32_t kHtClient = 1;
inline constexpr std::uint32_t kHtCaption = 2;
inline constexpr int kIdcSizeAll = 32646;

// Virtual keys.
inline constexpr std::uint32_t kVkReturn = 0x0D;
inline constexpr std::uint32_t kVkEscape = 0x1B;
inline constexpr std::uint32_t kVkUp = 0x26;
inline constexpr std::uint32_t kVkDown = 0x28;
inline constexpr std::uint32_t kVkTab = 0x09;
inline constexpr std::uint32_t kVkInsert = 0x2D;
inline constexpr std::uint32_t kVkNumpad1 = 0x61;
inline constexpr std::uint32_t kVkNumpad7 = 0x67;
inline constexpr std::uint32_t kVkF1 = 0x70;

// Mouse-message key state: the left button is down.
inline constexpr WParam kMkLButton = 0x0001;

// ShowWindow commands.
inline constexpr int kSwHide = 0;
inline constexpr int kSwShowNormal = 1;
inline constexpr int kSwShow = 5;
inline constexpr int kSwMinimize = 6;
inline constexpr int kSwRestore = 9;

// SetWindowPos: the z-order anchors and flags.
inline constexpr WindowHandle kHwndTop = 0;
inline constexpr WindowHandle kHwndBottom = 1;
inline constexpr WindowHandle kHwndTopmost = static_cast<WindowHandle>(-1);
inline constexpr WindowHandle kHwndNoTopmost = static_cast<WindowHandle>(-2);
inline constexpr std::uint32_t kSwpNoSize = 0x0001;
inline constexpr std::uint32_t kSwpNoMove = 0x0002;
inline constexpr std::uint32_t kSwpNoZOrder = 0x0004;
inline constexpr std::uint32_t kSwpNoActivate = 0x0010;

// Window styles.
inline constexpr std::uint32_t kWsChild = 0x40000000;
inline constexpr std::uint32_t kWsVisible = 0x10000000;
inline constexpr std::uint32_t kWsPopup = 0x80000000;
inline constexpr std::uint32_t kWsCaption = 0x00C00000;
inline constexpr std::uint32_t kWsSysMenu = 0x00080000;
inline constexpr std::uint32_t kWsMinimizeBox = 0x00020000;
inline constexpr std::uint32_t kWsTabStop = 0x00010000;
inline constexpr std::uint32_t kWsGroup = 0x00020000;
inline constexpr std::uint32_t kWsVScroll = 0x00200000;
inline constexpr std::uint32_t kWsDisabled = 0x08000000;
inline constexpr std::uint32_t kDsModalFrame = 0x0080;
inline constexpr std::uint32_t kDsSetFont = 0x0040;
inline constexpr std::uint32_t kBsPushButton = 0x00000000;
inline constexpr std::uint32_t kBsDefPushButton = 0x00000001;
inline constexpr std::uint32_t kBsAutoCheckBox = 0x00000003;
inline constexpr std::uint32_t kBsAutoRadioButton = 0x00000009;
inline constexpr std::uint32_t kBsGroupBox = 0x00000007;
inline constexpr std::uint32_t kSsLeft = 0x00000000;
inline constexpr std::uint32_t kSsCenter = 0x00000001;
inline constexpr std::uint32_t kSsIcon = 0x00000003;
inline constexpr std::uint32_t kSsBlackFrame = 0x00000007;
inline constexpr std::uint32_t kSsSunken = 0x00001000;
inline constexpr std::uint32_t kCbsDropDown = 0x0002;
inline constexpr std::uint32_t kCbsDropDownList = 0x0003;
inline constexpr std::uint32_t kCbsSort = 0x0100;
inline constexpr std::uint32_t kLbsNotify = 0x0001;
inline constexpr std::uint32_t kLbsSort = 0x0002;
inline constexpr std::uint32_t kLbsNoIntegralHeight = 0x0100;
inline constexpr std::uint32_t kWsBorder = 0x00800000;
inline constexpr std::uint32_t kBsOwnerDraw = 0x0000000B;
inline constexpr std::uint32_t kEsAutoHScroll = 0x0080;
inline constexpr std::uint32_t kEsReadOnly = 0x0800;

// Menus.
inline constexpr std::uint32_t kMfString = 0x0000;
inline constexpr std::uint32_t kMfSeparator = 0x0800;
inline constexpr std::uint32_t kMfByPosition = 0x0400;

// Message boxes.
inline constexpr std::uint32_t kMbOk = 0x0000;
inline constexpr std::uint32_t kMbIconHand = 0x0010;
inline constexpr std::uint32_t kMbIconExclamation = 0x0030;
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdYes = 6;
inline constexpr int kIdNo = 7;

// System metrics.
inline constexpr int kSmCxScreen = 0;
inline constexpr int kSmCyScreen = 1;
inline constexpr int kSmCxIcon = 11;
inline constexpr int kSmCyIcon = 12;
inline constexpr int kSmCyCaption = 4;
inline constexpr int kSmCyMenu = 15;
inline constexpr int kSmCxFullScreen = 16;
inline constexpr int kSmCyFullScreen = 17;
inline constexpr int kSmCxFrame = 32;
inline constexpr int kSmCxDoubleClk = 36;

// DPI awareness contexts: Windows' pseudo values.
inline constexpr DpiAwarenessContext kDpiContextUnaware = -1;
inline constexpr DpiAwarenessContext kDpiContextSystemAware = -2;
inline constexpr DpiAwarenessContext kDpiContextPerMonitorAware = -3;
inline constexpr DpiAwarenessContext kDpiContextPerMonitorAwareV2 = -4;

// MonitorFromRect's answer for a rectangle on no monitor.
inline constexpr std::uint32_t kMonitorDefaultToNull = 0;
inline constexpr std::uint32_t kMonitorDefaultToNearest = 2;

// Integrity levels: the RIDs of the mandatory labels, higher is more trusted.
inline constexpr IntegrityLevel kIntegrityLow = 0x1000;
inline constexpr IntegrityLevel kIntegrityMedium = 0x2000;
inline constexpr IntegrityLevel kIntegrityHigh = 0x3000;
inline constexpr IntegrityLevel kIntegritySystem = 0x4000;

// Repainting: RedrawWindow's flags.
inline constexpr std::uint32_t kRdwInvalidate = 0x0001;
inline constexpr std::uint32_t kRdwErase = 0x0004;
inline constexpr std::uint32_t kRdwUpdateNow = 0x0100;

// Stock objects.
inline constexpr int kWhiteBrush = 0;
inline constexpr int kBlackPen = 7;

// Drawing.
inline constexpr std::uint32_t kDfcButton = 4;
inline constexpr std::uint32_t kDfcsButtonPush = 0x0010;
inline constexpr std::uint32_t kDfcsPushed = 0x0200;
inline constexpr std::uint32_t kDtCenter = 0x0001;
inline constexpr std::uint32_t kDtVCenter = 0x0004;
inline constexpr std::uint32_t kDtSingleLine = 0x0020;
inline constexpr std::uint32_t kOdsSelected = 0x0001;

// Fonts.
inline constexpr std::uint8_t kAnsiCharset = 0;
inline constexpr std::uint8_t kOutRasterPrecis = 6;
inline constexpr std::uint8_t kClipDefaultPrecis = 0;
inline constexpr std::uint8_t kDefaultQuality = 0;

// Serial lines.
inline constexpr std::uint8_t kNoParity = 0;
inline constexpr std::uint8_t kOneStopBit = 0;
inline constexpr std::uint32_t kSetDtr = 5;
inline constexpr std::uint32_t kClrDtr = 6;

// File and font dialogs.
inline constexpr std::uint32_t kOfnOverwritePrompt = 0x00000002;
inline constexpr std::uint32_t kOfnPathMustExist = 0x00000800;
inline constexpr std::uint32_t kOfnFileMustExist = 0x00001000;
inline constexpr std::uint32_t kCfScreenFonts = 0x00000001;
inline constexpr std::uint32_t kCfEffects = 0x00000100;

// Files: MoveFileExA's flags and the errors the program tells apart.
inline constexpr std::uint32_t kMoveFileReplaceExisting = 0x00000001;
inline constexpr std::uint32_t kMoveFileCopyAllowed = 0x00000002;
inline constexpr std::uint32_t kErrorFileNotFound = 2;
inline constexpr std::uint32_t kErrorPathNotFound = 3;
inline constexpr std::uint32_t kErrorTooManyOpenFiles = 4;
inline constexpr std::uint32_t kErrorAccessDenied = 5;
inline constexpr std::uint32_t kErrorInvalidHandle = 6;
inline constexpr std::uint32_t kErrorCurrentDirectory = 16;
inline constexpr std::uint32_t kErrorNotSameDevice = 17;
inline constexpr std::uint32_t kErrorWriteProtect = 19;
inline constexpr std::uint32_t kErrorSharingViolation = 32;
inline constexpr std::uint32_t kErrorLockViolation = 33;
inline constexpr std::uint32_t kErrorHandleDiskFull = 39;
inline constexpr std::uint32_t kErrorFileExists = 80;
inline constexpr std::uint32_t kErrorInvalidName = 123;
inline constexpr std::uint32_t kErrorDiskFull = 112;
inline constexpr std::uint32_t kErrorAlreadyExists = 183;
inline constexpr std::uint32_t kErrorFilenameExcedRange = 206;

// Clipboard format.
inline constexpr std::uint32_t kCfText = 1;

}  // namespace quillo
