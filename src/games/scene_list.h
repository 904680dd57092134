// The tables that are built.
#pragma once

namespace quenby {

// Makes each table known by its scene's name. Menus and the lab offer what this registers.
void RegisterTables();

}  // namespace quenby
