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
inline constexpr MessageId kWmPaint = 0x000F;
inline constexpr MessageId kWmClose = 0x0010;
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
inline constexpr MessageId kWmLButtonDown = 0x0201;
inline constexpr MessageId kWmLButtonUp = 0x0202;
inline constexpr MessageId kWmRButtonDown = 0x0204;
inline constexpr MessageId kWmParentNotify = 0x0210;

// Button notifications.
inline constexpr std::uint32_t kBnClicked = 0;
inline constexpr std::uint32_t kBnDoubleClicked = 5;

// Virtual keys.
inline constexpr std::uint32_t kVkReturn = 0x0D;
inline constexpr std::uint32_t kVkEscape = 0x1B;
inline constexpr std::uint32_t kVkUp = 0x26;
inline constexpr std::uint32_t kVkDown = 0x28;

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
inline constexpr std::uint32_t kWsBorder = 0x00800000;
inline constexpr std::uint32_t kBsOwnerDraw = 0x0000000B;
inline constexpr std::uint32_t kEsAutoHScroll = 0x0080;

// Menus.
inline constexpr std::uint32_t kMfString = 0x0000;
inline constexpr std::uint32_t kMfSeparator = 0x0800;
inline constexpr std::uint32_t kMfByPosition = 0x0400;

// Message boxes.
inline constexpr std::uint32_t kMbOk = 0x0000;
inline constexpr std::uint32_t kMbIconExclamation = 0x0030;
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

// System metrics.
inline constexpr int kSmCxScreen = 0;
inline constexpr int kSmCyScreen = 1;
inline constexpr int kSmCxIcon = 11;
inline constexpr int kSmCyIcon = 12;
inline constexpr int kSmCyCaption = 4;
inline constexpr int kSmCxDoubleClk = 36;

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

// Clipboard format.
inline constexpr std::uint32_t kCfText = 1;

}  // namespace quillo
