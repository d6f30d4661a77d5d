// The program's dialog templates, as data both backends build their windows from.
#pragma once

#include "platform/DialogTemplate.h"

namespace quillo::resources {

const DialogTemplate& PanelTemplate();  // 102
const DialogTemplate& AboutTemplate();  // 100
const DialogTemplate& ConfigurationTemplate();  // 129
const DialogTemplate& CommandWizardTemplate();  // 130

}  // namespace quillo::resources
