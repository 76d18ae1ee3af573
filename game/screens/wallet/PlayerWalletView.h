#pragma once
// The HUD's wallet: the amounts of a fixed list of resources, each in its own widget, following the wallet's
// change event. Kinds not in the list are credited but not shown here. With the build's cheats on, F11 adds
// 200 of every listed resource.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"
// complete: the container resolves the injected services by type
#include "game/abilities/wallet/PlayerWalletEntity.h"
#include "game/worldgen/loot/DraggingResourceDescription.h"

namespace durnhold {

class DraggingResourceDescription;
class PlayerWalletResourceUI;
class ResourceTag;
class TalentDescription;

struct WalletData {
    const DraggingResourceDescription* Resource = nullptr;
    std::string ResourceUIPath; // the widget, by path from the view

    template <class V>
    void Describe(V& v)
    {
        v("Resource", Resource);
        v("ResourceUI", ResourceUIPath);
    }
};

class PlayerWalletView final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(PlayerWalletView)

    static constexpr int CheatAmount = 200;

    std::vector<WalletData> ValuesTexts;

    template <class V>
    void Describe(V& v)
    {
        v("ValuesTexts", ValuesTexts);
    }

    void Inject(PlayerWalletEntity* wallet) { m_PlayerWallet = wallet; }

    void Render(const ResourceTag* tag, int amount);
    // The talent that enables the view was set: the view shows.
    void OnSetDescription(const TalentDescription* talent);
    PlayerWalletResourceUI* ResourceUI(const WalletData& data) const;

protected:
    void OnStarted() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    PlayerWalletEntity* m_PlayerWallet = nullptr; // the game scene's wallet outlives its objects
    engine::ScopedConnection m_Changed;
};

} // namespace durnhold
