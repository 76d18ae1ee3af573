#pragma once
// The dungeon scanner, powered by a relic-shop tier and fired from the ability bar while the Spider is docked:
// it shows a small panel about the current cave branch, telling more the higher the tier (its size; then its
// anomalies, a hidden relic and a wow location; then the resources its blocks still hold, and their kinds).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "engine/di/Lifecycle.h"
#include "game/abilities/shop/DungeonScannerAbilityDescription.h"
#include "game/hero/IDependenceOnSpider.h"
#include "game/hero/IDependenceOnWorld.h"
#include "game/hero/IPlayerAbility.h"
#include "game/hero/IShopAbility.h"

namespace durnhold {

class InjectedCreatingPrefabsFactory;
class ScannerResultView;
class SpiderEntity;
class WorldEntity;
enum class SpiderStatus;

class DungeonScannerAbility final : public IPlayerAbility,
                                    public IShopAbility,
                                    public IDependenceOnSpider,
                                    public engine::di::IDisposable,
                                    public IDependenceOnWorld {
public:
    static constexpr float Cooldown = 0.5f; // s

    void Inject(DungeonScannerAbilityDescription& description, InjectedCreatingPrefabsFactory& factory)
    {
        m_Description = &description;
        m_Factory = &factory;
    }

    bool IsLocked() const override { return m_IsLocked; }
    void SetIsLocked(bool isLocked) override { m_IsLocked = isLocked; }
    const std::string& Id() const override;
    // Shows the panel rewritten for the current branch and answers Cooldown; 0 and nothing shown while its
    // last report said it cannot be used (the machine not docked), without a bought tier or without a branch.
    float Activate() override;
    // Keeps the callback and reports false at once.
    void Init(std::function<void(bool)> callback) override;
    // Listens to the machine's status and makes the hidden panel.
    void SetSpider(SpiderEntity* spider) override;
    void SetWorld(WorldEntity* world) override { m_World = world; }
    void Dispose() override;

    bool CanActivate() const { return m_CanActivate; }
    ScannerResultView* View() const;

private:
    void OnChangeStatus(SpiderStatus status);

    DungeonScannerAbilityDescription* m_Description = nullptr;
    InjectedCreatingPrefabsFactory* m_Factory = nullptr;
    SpiderEntity* m_Spider = nullptr;
    WorldEntity* m_World = nullptr;
    engine::Ref<ScannerResultView> m_View;
    std::function<void(bool)> m_ChangeCanActivateAbilityState;
    std::vector<const DraggingResourceDescription*> m_Found; // reused by every scan
    engine::ScopedConnection m_StatusChanged;
    bool m_CanActivate = false; // the machine is docked and the ability was not locked at the last change
    bool m_IsLocked = false;
};

} // namespace durnhold
