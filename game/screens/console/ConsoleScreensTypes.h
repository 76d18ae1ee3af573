#pragma once
// The platform hooks that need the windows: the two pause hooks and the any-button window's text.
namespace durnhold {

void RegisterConsoleScreensTypes();

} // namespace durnhold
