#include "game/wall/relics/RelicNotifier.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/achievements/SdkController.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/log/Log.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/core/settings/ShortAccess.h"
#include "game/ui/localization/LocalizedCanvasText.h"
#include "game/wall/relics/ShopRelicsSettings.h"
#include "game/worldgen/loot/DraggingRelicDescription.h"

namespace durnhold {

engine::SceneObject* RelicNotifier::Resolve(const std::string& path)
{
    return path.empty() ? &Owner() : engine::ui::PersistentCall::Resolve(Owner(), path);
}

template <class T>
T* RelicNotifier::Find(const std::string& path)
{
    engine::SceneObject* at = Resolve(path);
    return at ? at->GetComponent<T>() : nullptr;
}

void RelicNotifier::OnCreated() { Subscribe(); }

void RelicNotifier::Subscribe()
{
    if (m_Provider && !m_IsSubscribed) {
        m_IsSubscribed = true;
        m_ScrapConnection = m_Provider->OnScrapRelic.AddScoped([this](const DraggingRelicDescription* relic) { OnDragRelic(relic); });
    }
}

void RelicNotifier::OnStarted()
{
    // An object given its services after creation listens from its start.
    Subscribe();
    if (engine::SceneObject* panel = Resolve(PanelPath); panel && !PanelPath.empty())
        panel->SetActive(false);
    SetAnimationAlpha(0.0f);
    if (auto* button = Find<engine::ui::Button>(ConfirmButtonPath); button && !ConfirmButtonPath.empty())
        m_ClickConnection = button->OnClick.AddScoped([this] { Confirm(); });
}

void RelicNotifier::OnDestroyed()
{
    m_ScrapConnection = {};
    m_ClickConnection = {};
    // A window closed with the scene gives its pause back.
    if ((m_IsOpening || m_IsShowing) && m_Time)
        m_Time->Play(this);
    m_IsOpening = m_IsShowing = false;
}

void RelicNotifier::SetAnimationAlpha(float alpha)
{
    if (AnimationImagePath.empty())
        return;
    if (auto* image = Find<engine::ui::Image>(AnimationImagePath))
        image->color.a = alpha;
}

bool RelicNotifier::HasOpenedState()
{
    auto* animator = Find<engine::Animator>(AnimatorPath);
    const engine::AnimatorController* controller = animator ? animator->Controller() : nullptr;
    if (!controller)
        return false;
    return std::any_of(controller->States.begin(), controller->States.end(), [](const engine::AnimatorState& s) { return s.Tag == OpenedTag; });
}

void RelicNotifier::OnDragRelic(const DraggingRelicDescription* relic)
{
    m_LastList.push_back(relic);
    if (m_LastList.size() > 1)
        return;
    if (m_Time)
        m_Time->Pause(this);
    m_IsOpening = true;
    ++m_Openings;
    SetAnimationAlpha(1.0f);
    if (ScrapRelictSound.Clip)
        AdvancedAudioManager::Play(ScrapRelictSound, AudioContext::Default(), true);
    if (!HasOpenedState()) {
        // The pause must end: without an opening animation the window opens at once.
        Log::e("[RelicNotifier] " + Owner().Name() + ": no animator with an \"Opened\" state, the relic window opens at once");
        SetAnimationAlpha(0.0f);
        m_Showing = OnExitAnimation();
        return;
    }
    Find<engine::Animator>(AnimatorPath)->SetTrigger(StartTriggerKey);
}

void RelicNotifier::OnAnimatorExitState(engine::Animator&, const engine::AnimatorStateInfo& state)
{
    if (!state.IsTag(OpenedTag) || !m_IsOpening || m_IsShowing)
        return;
    SetAnimationAlpha(0.0f);
    m_Showing = OnExitAnimation();
}

void RelicNotifier::Confirm()
{
    if (m_Click)
        m_Click->SetResult();
}

engine::async::Task<void> RelicNotifier::OnExitAnimation()
{
    m_IsOpening = false;
    m_IsShowing = true;
    if (engine::SceneObject* panel = Resolve(PanelPath); panel && !PanelPath.empty())
        panel->SetActive(true);
    for (std::size_t i = 0; i < m_LastList.size(); ++i) {
        UnlockRelic(m_LastList[i]);
        m_Click = std::make_unique<engine::async::TaskCompletionSource<>>();
        co_await m_Click->GetTask();
    }
    m_Click.reset();
    m_LastList.clear();
    m_IsShowing = false;
    if (m_Time)
        m_Time->Play(this);
    if (engine::SceneObject* panel = Resolve(PanelPath); panel && !PanelPath.empty())
        panel->SetActive(false);
}

void RelicNotifier::SetText(const std::string& path, const std::string& term)
{
    if (path.empty())
        return;
    if (auto* text = Find<LocalizedCanvasText>(path))
        text->SetId(term);
}

void RelicNotifier::SetIcon(const engine::Sprite* icon)
{
    if (RelicIconImagePath.empty())
        return;
    if (auto* image = Find<engine::ui::Image>(RelicIconImagePath))
        image->SetSprite(icon);
}

void RelicNotifier::UnlockRelic(const DraggingRelicDescription* relic)
{
    if (!relic)
        return;
    ProfileEntity* profile = m_World ? m_World->Profile() : nullptr;
    if (relic->IsOnlyInProfile && profile)
        profile->LockedGenerationRelics.push_back(relic->Name);
    if (relic->RelicFoundStat)
        SdkController::StatIncrease(relic->RelicFoundStat);
    engine::SceneObject* title2 = Title2Path.empty() ? nullptr : Resolve(Title2Path);
    if (title2)
        title2->SetActive(false);

    const bool isKey = std::find(KeyTags.begin(), KeyTags.end(), relic->ResourceTag) != KeyTags.end();
    if (isKey) {
        if (profile)
            profile->AdjustKey();
        SetText(DescPath, relic->FoundDesc);
        SetIcon(relic->WowWindowSprite);
    } else if (relic->IsTurret && relic->Turret) {
        SetIcon(m_Grants ? m_Grants->GrantTurret(*relic->Turret) : nullptr);
        SetText(DescPath, relic->FoundDesc);
        if (profile)
            profile->SaveTurretFound(relic->Turret);
    } else if (relic->IsScheme) {
        if (const IRelicGrants::Grant grant = m_Grants ? m_Grants->GrantScheme() : IRelicGrants::Grant{}; grant.Applied) {
            SetIcon(grant.Icon);
            if (title2)
                title2->SetActive(true);
            SetText(Title2Path, grant.NameKey);
            SetText(DescPath, grant.DescriptionKey);
        }
    } else if (relic->IsBluePrint) {
        const ShopRelicsSettings* shop = ShortAccess::ShopRelics();
        const engine::assets::Asset* tier = shop ? shop->GetShopRelic(relic) : nullptr;
        if (tier && m_Grants) {
            const IRelicGrants::Grant grant = m_Grants->DescribePlan(*tier);
            SetIcon(grant.Icon);
            if (title2)
                title2->SetActive(true);
            SetText(Title2Path, grant.NameKey);
            SetText(DescPath, grant.DescriptionKey);
        }
    } else if (relic->Ability) {
        SetIcon(m_Grants ? m_Grants->GrantAbility(*relic->Ability) : nullptr);
        SetText(DescPath, relic->FoundDesc);
    }
    if (OpenRelictDescriptionSound.Clip)
        AdvancedAudioManager::Play(OpenRelictDescriptionSound, AudioContext::Default());
    SetText(Title1Path, relic->FoundTitle);
}

} // namespace durnhold
