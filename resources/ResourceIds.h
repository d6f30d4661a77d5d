// Ids of the program's resources, for the portable code and the backends alike.
// Quillo.rc names the same numbers; app/check-image.sh compares the two.
#pragma once

namespace quillo::resources {

inline constexpr unsigned kIcon = 128;
inline constexpr unsigned kAboutMenuText = 101;  // "&About Quillo..."

// Dialog templates.
inline constexpr unsigned kAboutDialog = 100;
inline constexpr unsigned kPanelDialog = 102;
inline constexpr unsigned kConfigurationDialog = 129;
inline constexpr unsigned kCommandWizardDialog = 130;

}  // namespace quillo::resources
