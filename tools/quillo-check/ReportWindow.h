// The report in a window of its own: a read-only text with "Save report..." and Close.
#pragma once

#include <windows.h>

#include <string>

namespace quillo::check {

inline constexpr char kReportTitle[] = "QuilloCheck report";

// Shows the report and returns once the operator closes the window.
void ShowReport(HINSTANCE instance, const std::string& text);

// Writes the report to a file; whether it was written whole.
bool SaveReport(const std::string& path, const std::string& text);

}  // namespace quillo::check
