/*
 * Registers the wallet's single-resource widget and the view that drives it with the main
 * component registry, which the spider's components use too.
 */
#include "game/screens/wallet/WalletComponentTypes.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/screens/wallet/PlayerWalletResourceUI.h"
#include "game/screens/wallet/PlayerWalletView.h"

namespace durnhold {

void RegisterWalletComponentTypes()
{
    auto& components = engine::templates::ComponentRegistry::Main();
    components.Register<PlayerWalletResourceUI>();
    components.Register<PlayerWalletView>();
}

} // namespace durnhold
