#include "tools/quillo-check/PcFacts.h"

#include <algorithm>

namespace quillo::check {

std::string WindowsName(const WindowsVersion& version) {
    std::string name;
    if (version.major == 10 && version.build >= 22000) {
        name = "Windows 11";  // Windows 11 still calls itself 10.0; its builds start at 22000
    } else if (version.major == 10) {
        name = "Windows 10";
    } else if (version.major == 6 && version.minor == 3) {
        name = "Windows 8.1";
    } else if (version.major == 6 && version.minor == 2) {
        name = "Windows 8";
    } else if (version.major == 6 && version.minor == 1) {
        name = "Windows 7";
    } else {
        name = "Windows " + std::to_string(version.major) + "." + std::to_string(version.minor);
    }
    if (!version.displayVersion.empty()) name += " version " + version.displayVersion;
    name += ", build " + std::to_string(version.build);
    if (version.revision != 0) name += "." + std::to_string(version.revision);
    if (!version.wine.empty()) name += ", under Wine " + version.wine;
    return name;
}

std::string ScaleText(int dpi) {
    // Windows offers scales in steps of 25 %: 120 dpi is 125 %, rounded as it shows them.
    return std::to_string((dpi * 100 + 48) / 96) + " %";
}

std::string MonitorsText(const std::vector<Monitor>& monitors) {
    if (monitors.empty()) return "not known";
    std::string text;
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        text += (i == 0 ? "" : ", ") + std::string("monitor ") + std::to_string(i + 1) +
                (monitors[i].primary && monitors.size() > 1 ? " (the main one)" : "") + " at " +
                ScaleText(monitors[i].dpi);
    }
    return text;
}

bool AnyScaled(const std::vector<Monitor>& monitors) {
    return std::any_of(monitors.begin(), monitors.end(), [](const Monitor& m) { return m.dpi != 96; });
}

std::string AwarenessText(const std::string& awareness) {
    if (awareness == "DPI-UNAWARE") {
        return "not DPI aware, as WriteLog is: Windows stretches its windows on a scaled monitor";
    }
    if (awareness == "DPI-SYSTEM-AWARE") {
        return "DPI aware at the main monitor's scale: Windows stretches its windows on a "
               "monitor of another scale";
    }
    if (awareness.starts_with("DPI-PER-MONITOR-AWARE")) {
        return "DPI aware on every monitor: Windows never stretches its windows";
    }
    return "not known: it did not start";
}

}  // namespace quillo::check
