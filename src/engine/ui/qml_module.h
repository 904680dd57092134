// The QML module `Quenby`: the engine's types, and the bytecode that the build made of every file.
#pragma once

namespace quenby {

void RegisterQmlModule();

}  // namespace quenby
