#pragma once

namespace durnhold {

// The HUD's wallet widgets.
void RegisterWalletComponentTypes();

} // namespace durnhold
