// The driver's commands. Each returns the process exit code: 0 done, 1 the window or the
// condition was not there (told on stderr), 2 the command line was wrong.
#pragma once

#include "Arguments.h"

namespace driver {

inline constexpr int kDone = 0;
inline constexpr int kNotThere = 1;
inline constexpr int kUsage = 2;

int FindCommand(const Arguments& arguments);
int RectCommand(const Arguments& arguments);
int ChildrenCommand(const Arguments& arguments);
int TextCommand(const Arguments& arguments);
int PixelCommand(const Arguments& arguments);
int ResourcesCommand(const Arguments& arguments);
int PostCommand(const Arguments& arguments);
int CommandCommand(const Arguments& arguments);
int KeyCommand(const Arguments& arguments);
int ClickCommand(const Arguments& arguments);
int SetTextCommand(const Arguments& arguments);
int ChooseCommand(const Arguments& arguments);
int EntriesCommand(const Arguments& arguments);
int MoveCommand(const Arguments& arguments);
int WaitCommand(const Arguments& arguments);
int PointCommand(const Arguments& arguments);
int SendCommand(const Arguments& arguments);
int HoldHotkeyCommand(const Arguments& arguments);

}  // namespace driver
