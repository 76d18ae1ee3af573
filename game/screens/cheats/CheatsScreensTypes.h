#pragma once
// The developer cheat keys, the debug-command menu's components and their commands for designer calls.
namespace durnhold {

void RegisterCheatsScreensTypes();

} // namespace durnhold
