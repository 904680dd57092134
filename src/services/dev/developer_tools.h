// The console and the two developer scenes. Without this call nothing can open them.
#pragma once

namespace quenby {

void InstallDeveloperTools();

}  // namespace quenby
