// The console and the two developer scenes. Without this call nothing can open them.
#pragma once

namespace quenby {

void InstallDeveloperTools();
// Whether the tools were installed, so that a table may offer its own developer buttons.
bool DeveloperToolsInstalled();

}  // namespace quenby
