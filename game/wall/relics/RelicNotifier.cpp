/*
 * Queues found relics and shows them one at a time in a window while the game is paused.
 * OnDragRelic, called by the provider's event or a cheat key, adds to m_LastList; the first entry
 * pauses the time and starts the opening animation. When the animator leaves the opened state,
 * OnExitAnimation shows the panel, has UnlockRelic grant and describe each entry, and waits for
 * Confirm after each. The list stays filled until the last click, so a relic arriving meanwhile
 * only joins the queue.
 */
#include "game/wall/relics/RelicNotifier.h"

#include <algorithm>

#include <SDL_keyboard.h>
#include <SDL_scancode.h>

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
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "game/core/settings/CheatsSettings.h"
#include "game/core/settings/ShortAccess.h"
#include "game/wall/relics/IShopRelicLine.h"
#include "game/wall/relics/RelicsSettings.h"
#include "game/ui/localization/LocalizedCanvasText.h"
#include "game/wall/relics/ShopRelicsSettings.h"
#include "game/worldgen/loot/DraggingRelicDescription.h"

namespace durnhold {

// An empty path means the notifier's own object. Callers for whom an unset path must mean nothing
// test for it themselves.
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

// Called on creation and again on start; the flag keeps a single connection, and without a
// provider it stays unset so that the later call can still connect.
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
    // Without the test for an empty path, this would switch off the notifier's own object.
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

// The window opens when the animator leaves a state with this tag, so with a controller that has
// none the pause would not end.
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
    // A list already filled means a window is opening or open. Three relics in a row cause one
    // pause, one animation and three clicks.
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
    // Not null: HasOpenedState has just found an animator at the same path.
    Find<engine::Animator>(AnimatorPath)->SetTrigger(StartTriggerKey);
}

void RelicNotifier::OnAnimatorExitState(engine::Animator&, const engine::AnimatorStateInfo& state)
{
    // m_IsOpening limits this to an opening begun by OnDragRelic, and m_IsShowing to a single
    // window.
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
    // Goes by index and reads the size again on each turn: OnDragRelic can append while this waits
    // for a click, which could invalidate iterators and must lengthen the loop.
    for (std::size_t i = 0; i < m_LastList.size(); ++i) {
        UnlockRelic(m_LastList[i]);
        // A fresh source for each relic, as one can complete only once.
        m_Click = std::make_unique<engine::async::TaskCompletionSource<>>();
        co_await m_Click->GetTask();
    }
    m_Click.reset();
    // The emptied list lets the next relic start a new opening.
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

// Grants the relic and fills the window. The first matching kind wins, in the order key, turret,
// scheme, plan, ability; the profile entry, stat, sound and first title do not depend on the kind.
void RelicNotifier::UnlockRelic(const DraggingRelicDescription* relic)
{
    if (!relic)
        return;
    ProfileEntity* profile = m_World ? m_World->Profile() : nullptr;
    if (relic->IsOnlyInProfile && profile)
        profile->LockedGenerationRelics.push_back(relic->Name);
    if (relic->RelicFoundStat)
        SdkController::StatIncrease(relic->RelicFoundStat);
    // The window is reused, so a second title left by the relic before is hidden first; only
    // schemes and plans show it again.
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
        // The plan relic leads back to the shop tier it unlocks, and that tier supplies the icon
        // and texts.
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

// Collects plans the profile has not found, leaving out tiers open by default. If a line's first
// tier is open by default, its second plan is found and its third and fourth are not, then all
// gives both missing plans, and without it only the third is given.
std::vector<const DraggingRelicDescription*> RelicNotifier::GetLockedBluePrints(bool all) const
{
    std::vector<const DraggingRelicDescription*> plans;
    const ShopRelicsSettings* shop = ShortAccess::ShopRelics();
    const ProfileEntity* profile = m_World ? m_World->Profile() : nullptr;
    if (!shop)
        return plans;
    for (engine::assets::Asset* asset : shop->ShopRelic) {
        // The settings hold plain assets; entries that are no relic-shop line are skipped.
        const auto* line = dynamic_cast<const IShopRelicLine*>(asset);
        if (!line)
            continue;
        for (int t = 0; t < line->TierCount(); ++t) {
            const engine::assets::Asset* tier = line->TierAt(t);
            const DraggingRelicDescription* plan = line->PlanRelicAt(t);
            if (!tier || !plan || (m_Grants && m_Grants->IsUnlockedDefault(*tier)))
                continue;
            if (profile && profile->HasRelic(plan))
                continue;
            plans.push_back(plan);
            if (!all)
                break;
        }
    }
    return plans;
}

// True only in the frame a key goes down, provided it is asked about every frame. For a key held
// from frame 10 the answer is true there, and false at frame 11 because it was down before. The
// state is stored per frame, so asking again within one frame gives the same answer, as OnUpdate
// does for F5.
bool RelicNotifier::PressedScancode(int scancode)
{
    if (scancode <= 0 || scancode >= static_cast<int>(m_KeysDown.size()))
        return false;
    const engine::input::InputDevice* keyboard = engine::input::InputSystem::Main().FirstDevice(engine::input::DeviceLayout::Keyboard);
    const auto i = static_cast<size_t>(scancode);
    const unsigned long long frame = engine::Time::FrameCount();
    if (m_KeyFrames[i] != frame) {
        const bool down = keyboard && keyboard->Read(static_cast<std::uint16_t>(scancode)).AsFloat() > 0.5f;
        // A key not read in the frame before counts as up then.
        m_KeysWere[i] = m_KeyFrames[i] + 1 == frame && m_KeysDown[i];
        m_KeysDown[i] = down;
        m_KeyFrames[i] = frame;
    }
    return m_KeysDown[i] && !m_KeysWere[i];
}

bool RelicNotifier::Pressed(const std::string& keyName)
{
    // "Alpha1" is the key 1 of the main row.
    std::string_view name = keyName;
    if (name.size() == 6 && name.substr(0, 5) == "Alpha")
        name.remove_prefix(5);
    // Zero-filled and one longer than the longest accepted name, so the copied text ends in a
    // null.
    char buffer[32] = {};
    if (name.empty() || name.size() >= sizeof buffer)
        return false;
    name.copy(buffer, name.size());
    // SDL returns 0 for an unknown name, which PressedScancode rejects.
    return PressedScancode(SDL_GetScancodeFromName(buffer));
}

// Handles cheat keys only. Combinations are tried from most modifiers to fewest, because Ctrl+Alt
// also passes the Ctrl test; the return after a hit keeps one press from firing twice. Ctrl+Alt+F5
// gives the missing plans except the excluded ones, Ctrl+F5 all of them and F5 one at random.
void RelicNotifier::OnUpdate()
{
    const CheatsSettings* cheats = ShortAccess::Cheats();
    if (!cheats || !cheats->CheatCanUnlockRelics())
        return;
    const engine::input::InputDevice* keyboard = engine::input::InputSystem::Main().FirstDevice(engine::input::DeviceLayout::Keyboard);
    auto held = [&](SDL_Scancode a, SDL_Scancode b) {
        return keyboard && (keyboard->Read(a).AsFloat() > 0.5f || keyboard->Read(b).AsFloat() > 0.5f);
    };
    const bool ctrl = held(SDL_SCANCODE_LCTRL, SDL_SCANCODE_RCTRL);
    const bool alt = held(SDL_SCANCODE_LALT, SDL_SCANCODE_RALT);
    const RelicsSettings* relics = ShortAccess::Relics();
    const ShopRelicsSettings* shop = ShortAccess::ShopRelics();
    auto giveAll = [&](bool exceptCheats) {
        for (const DraggingRelicDescription* plan : GetLockedBluePrints(true)) {
            if (exceptCheats && shop &&
                std::find(shop->ShopRelicForCheatsExcept.begin(), shop->ShopRelicForCheatsExcept.end(), plan) != shop->ShopRelicForCheatsExcept.end())
                continue;
            OnDragRelic(plan);
        }
    };
    auto fromMap = [&](const std::vector<RelicsSettings::RelicKey>& map) {
        for (const RelicsSettings::RelicKey& key : map)
            if (Pressed(key.Key)) {
                OnDragRelic(key.Relic);
                return true;
            }
        return false;
    };
    if (ctrl && alt) {
        if (relics && fromMap(relics->Replicators))
            return;
        if (PressedScancode(SDL_SCANCODE_F5)) {
            giveAll(true);
            return;
        }
    }
    if (ctrl) {
        if (relics && fromMap(relics->Turrets))
            return;
        if (PressedScancode(SDL_SCANCODE_F5)) {
            giveAll(false);
            return;
        }
    }
    // Reached with modifiers held too, if nothing above matched.
    if (relics && fromMap(relics->Abilities))
        return;
    if (PressedScancode(SDL_SCANCODE_F6)) {
        if (relics && relics->Scheme)
            OnDragRelic(relics->Scheme);
        return;
    }
    if (PressedScancode(SDL_SCANCODE_F5)) {
        const auto plans = GetLockedBluePrints(false);
        // The list has one plan per line, the first missing in its order, so lines with something
        // missing have equal chances. The index needs Range to leave out its upper bound.
        if (!plans.empty())
            OnDragRelic(plans[static_cast<size_t>(engine::Random::Global().Range(0, static_cast<int>(plans.size())))]);
        return;
    }
    if (PressedScancode(SDL_SCANCODE_F9)) {
        const ProfileEntity* profile = m_World ? m_World->Profile() : nullptr;
        // Hands out a single key, the first whose name the profile does not list; without a
        // profile that is simply the first one.
        for (const DraggingRelicDescription* key : relics ? relics->Keys : std::vector<DraggingRelicDescription*>{})
            if (key && (!profile || std::find(profile->LockedGenerationRelics.begin(), profile->LockedGenerationRelics.end(), key->Name) ==
                                        profile->LockedGenerationRelics.end())) {
                OnDragRelic(key);
                break;
            }
    }
}

} // namespace durnhold
