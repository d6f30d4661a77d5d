// What the report says about the PC it ran on, for whoever helps the operator: which Quillo
// and which check, which Windows, each monitor's scale, and how the stand-in logger ran on
// it. Read on Windows (ReadPcFacts.cpp); put into words here, so the host tests read them.
#pragma once

#include <string>
#include <vector>

namespace quillo::check {

struct WindowsVersion {
    unsigned major = 0;
    unsigned minor = 0;
    unsigned build = 0;
    unsigned revision = 0;       // the update revision ("UBR"), 0 when unknown
    std::string displayVersion;  // "23H2", "" when Windows does not say
    std::string wine;            // Wine's version when it runs under Wine, else ""
};

struct Monitor {
    int dpi = 96;
    bool primary = false;
};

struct PcFacts {
    std::string quilloVersion;  // from Quillo.exe's version resource, "" when unreadable
    std::string checkVersion;
    WindowsVersion windows;
    std::vector<Monitor> monitors;
    // As the stand-in logger's journal names it ("DPI-UNAWARE"); "" when it never started.
    std::string loggerAwareness;
};

// "Windows 11 version 23H2, build 22631.2861"; under Wine "..., under Wine 8.0".
std::string WindowsName(const WindowsVersion& version);

// "150 %" for 144 dpi.
std::string ScaleText(int dpi);

// "monitor 1 (the main one) at 150 %, monitor 2 at 100 %".
std::string MonitorsText(const std::vector<Monitor>& monitors);

// Whether any monitor is scaled: only then does the logger's awareness change its picture.
bool AnyScaled(const std::vector<Monitor>& monitors);

// The stand-in logger's awareness in words: "not DPI aware, as WriteLog is: Windows
// stretches its windows on a scaled monitor".
std::string AwarenessText(const std::string& awareness);

}  // namespace quillo::check
