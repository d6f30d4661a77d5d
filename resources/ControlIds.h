// The control ids of the configuration dialog (template 129) and the Command Wizard
// (template 130): the templates place them, the dialogs address them.
#pragma once

namespace quillo::resources {

namespace config {
inline constexpr int kCommands = 1010;
inline constexpr int kLabel = 1011;
inline constexpr int kRows = 1015;
inline constexpr int kWidth = 1016;
inline constexpr int kHeight = 1017;
inline constexpr int kXStart = 1018;
inline constexpr int kYStart = 1019;
inline constexpr int kPadA = 1020;
inline constexpr int kPadB = 1021;
inline constexpr int kPreviewFrame = 1022;
inline constexpr int kNew = 1023;
inline constexpr int kCommandWizard = 1024;
inline constexpr int kPadC = 1029;
inline constexpr int kFont = 1030;
inline constexpr int kDelete = 1031;
inline constexpr int kRightClick = 1033;
inline constexpr int kPortA = 1034;
inline constexpr int kPortB = 1035;
inline constexpr int kPortAB = 1036;
inline constexpr int kOnTop = 1037;
inline constexpr int kRate = 1039;
inline constexpr int kReverse = 1040;
inline constexpr int kBrowseContests = 1041;
inline constexpr int kColour = 1042;
inline constexpr int kHotkey = 1043;
}  // namespace config

namespace wizard {
inline constexpr int kCommands = 1010;
inline constexpr int kFunctionKeys = 1025;
inline constexpr int kMenuCommands = 1026;
inline constexpr int kMacros = 1028;
}  // namespace wizard

}  // namespace quillo::resources
