/*
 * Takes a tutorial from request to completion and keeps track of the message boxes shown
 * meanwhile. A request passes through TryStart, then StartCheck, which steps over completed
 * tutorials, then StartTutorial, which launches Do as a routine; when its steps are done, Do feeds
 * the follow-ups back into StartCheck. m_Coroutines lists the tutorials in progress and prevents
 * double starts. m_Messages holds references that can go stale, so readers test them first. Steps
 * see a copy of m_Services, which must be filled before a tutorial starts.
 */
#include "game/tutorial/TutorialEntity.h"

#include <algorithm>
#include <cstring>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/ui/Canvas.h"
#include "game/core/log/Log.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/core/routines/CoroutineHelper.h"
#include "game/core/scenes/LoadSceneEntity.h"
#include "game/core/settings/CheatsSettings.h"
#include "game/core/settings/ShortAccess.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/porting/mobile/MobilePlatform.h"
#include "game/tutorial/ITutorialInput.h"
#include "game/tutorial/TutorialAsset.h"
#include "game/tutorial/TutorialSettings.h"
#include "game/tutorial/message/TutorialMessage.h"
#include "game/tutorial/message/TutorialMessageAsset.h"

namespace durnhold {

TutorialEntity::TutorialEntity(TutorialSettings& settings, ProfileEntity* profile, const engine::templates::Template* canvasTemplate,
                               LoadSceneEntity* loadSceneEntity, engine::Scene* scene)
    : m_Settings(settings), m_ProfileEntity(profile), m_LoadSceneEntity(loadSceneEntity)
{
    m_Services.Tutorial = this;
    m_Services.Profile = profile;
    if (canvasTemplate && scene) {
        engine::SceneObject& canvas = engine::templates::Instantiate(*canvasTemplate, *scene);
        m_Canvas = &canvas;
        if (auto* c = canvas.GetComponent<engine::ui::Canvas>())
            c->SetWorldCamera(engine::Camera::Main());
    }
}

TutorialEntity::~TutorialEntity()
{
    // A runner that goes without its clean-up still takes its routines with it: they point at it.
    StopAll();
}

void TutorialEntity::TryStart(TutorialAsset* asset)
{
    if (!m_LoadSceneEntity || !m_LoadSceneEntity->IsLoading()) {
        StartCheck(asset);
        return;
    }
    if (m_Services.Input)
        m_Services.Input->LockAllExceptRocket();
    m_AssetWaitLoading = asset;
    m_WaitLoading = m_LoadSceneEntity->LoadingCompleted.AddScoped([this] { StartAfterLoadingCompleted(); });
}

void TutorialEntity::StartAfterLoadingCompleted()
{
    m_WaitLoading.Disconnect();
    // The lock set by TryStart comes off before the tutorial is started, so lifting it cannot undo
    // a lock that the tutorial's own steps set.
    if (m_Services.Input)
        m_Services.Input->UnlockAllExceptRocket();
    StartCheck(m_AssetWaitLoading);
    m_AssetWaitLoading = nullptr;
}

void TutorialEntity::StartCheck(TutorialAsset* asset)
{
    std::vector<const TutorialAsset*> visited;
    StartCheck(asset, visited);
}

// Walks depth first, with one visited list for the whole walk. Say A and B are completed, A is
// followed by B and C, and B by A and D. The walk goes from A to B, stops at A because it was
// visited, starts D, then returns to A's list and starts C.
void TutorialEntity::StartCheck(TutorialAsset* asset, std::vector<const TutorialAsset*>& visited)
{
    if (!asset)
        return;
    // Completed tutorials that name themselves or each other would otherwise be walked for ever.
    if (std::find(visited.begin(), visited.end(), asset) != visited.end())
        return;
    visited.push_back(asset);
    Log::i("Try start " + asset->AssetName());
    if (!m_ProfileEntity)
        return;
    const auto& done = m_ProfileEntity->Tutorials;
    if (std::find(done.begin(), done.end(), asset->Id()) != done.end()) {
        for (TutorialAsset* next : asset->NextTutorials)
            StartCheck(next, visited);
        return;
    }
    StartTutorial(asset);
}

void TutorialEntity::StartTutorial(TutorialAsset* asset)
{
    if (!asset)
        return;
    // A barred tutorial leaves here before it gets an entry, so it is not saved and its follow-ups
    // are not tried.
    if (MobilePlatform::IsMobile())
        for (const char* id : MobileBarredIds)
            if (asset->Id() == id)
                return;
    if (const CheatsSettings* cheats = engine::assets::AssetRegistry::Main() ? ShortAccess::Cheats() : nullptr;
        cheats && cheats->CheatTurnOffTutorial())
        return;
    if (IsRunning(*asset))
        return;
    // The entry goes in before the routine's first step, so a follow-up naming this tutorial finds it running.
    m_Coroutines.push_back({asset, {}});
    const engine::async::RoutineHandle handle = CoroutineHelper::LaunchCoroutine(Do(*asset));
    // The entry is looked up again by asset because the launch may already have changed
    // m_Coroutines; if the tutorial has finished by then, no entry matches and the handle is
    // dropped.
    for (Running& r : m_Coroutines)
        if (r.asset == asset)
            r.handle = handle;
}

engine::async::Routine TutorialEntity::Do(TutorialAsset& asset)
{
    if (!m_TutorialStarted) {
        co_await engine::async::NextFrame{};
        m_TutorialStarted = true;
    }
    // The copy lives in the routine's frame, so the reference handed to the steps stays valid for
    // the whole run, and later changes to m_Services do not reach it.
    TutorialContext context = m_Services;
    if (asset.Action)
        co_await asset.Action->Handle(context);
    else
        co_await engine::async::NextFrame{};
    if (!asset.DontSave && m_ProfileEntity)
        m_ProfileEntity->SaveTutorial(&asset);
    for (TutorialAsset* next : asset.NextTutorials) {
        // Seeding the list with this tutorial ends a chain that leads back to it. Each follow-up
        // gets a fresh list, so a tutorial reached through two of them is tried twice, and
        // IsRunning turns the second try away while the first run lasts.
        std::vector<const TutorialAsset*> visited{&asset};
        StartCheck(next, visited);
    }
    RemoveRunning(asset);
}

bool TutorialEntity::IsRunning(const TutorialAsset& asset) const
{
    return std::any_of(m_Coroutines.begin(), m_Coroutines.end(), [&](const Running& r) { return r.asset == &asset; });
}

void TutorialEntity::RemoveRunning(const TutorialAsset& asset)
{
    m_Coroutines.erase(std::remove_if(m_Coroutines.begin(), m_Coroutines.end(), [&](const Running& r) { return r.asset == &asset; }),
                       m_Coroutines.end());
}

void TutorialEntity::StopAll()
{
    // Swapping the list out first means the runner already counts as idle while the handles are
    // cancelled, and a change to m_Coroutines meanwhile cannot disturb the loop.
    std::vector<Running> running;
    running.swap(m_Coroutines);
    for (const Running& r : running)
        CoroutineHelper::CancelCoroutine(r.handle);
}

void TutorialEntity::CleanUp()
{
    StopAll();
    // Hiding a box calls back into Hide(TutorialMessage&), which removes its entry; that is what
    // shortens the list and ends the loop. An entry whose box is gone gets no such call and is
    // erased directly.
    while (!m_Messages.empty()) {
        TutorialMessage* first = m_Messages.front().Get();
        if (first && !first->IsDestroyed())
            first->Hide();
        else
            m_Messages.erase(m_Messages.begin());
    }
    if (m_LoadSceneEntity && m_AssetWaitLoading)
        m_WaitLoading.Disconnect();
    Log::w("Tutorial CleanUp");
}

TutorialMessage* TutorialEntity::MakeBox(const engine::templates::Template* box, const char* what)
{
    engine::SceneObject* canvas = Canvas();
    if (!box || !canvas) {
        Log::e(std::string("Tutorial: no ") + (box ? "canvas" : what) + " to show a message box in");
        return nullptr;
    }
    // The main camera may not have existed when the canvas was made, so it is asked for again as
    // long as the canvas has none.
    if (auto* c = canvas->GetComponent<engine::ui::Canvas>(); c && !c->WorldCamera())
        c->SetWorldCamera(engine::Camera::Main());
    TutorialMessage* message = nullptr;
    if (m_Factory) {
        message = m_Factory->Instantiate<TutorialMessage>(*box, canvas);
    } else {
        engine::SceneObject& copy = engine::templates::Instantiate(*box, canvas->OwnerScene(), canvas);
        message = copy.GetComponentInChildren<TutorialMessage>(true);
        if (!message) {
            Log::e("Tutorial: the message box template " + box->AssetName() + " has no TutorialMessage");
            copy.OwnerScene().Destroy(copy);
        }
    }
    return message;
}

TutorialMessage* TutorialEntity::Create(const TutorialMessageData& data)
{
    // Identity is the address, not the content: two data objects with the same text get a box
    // each.
    for (TutorialMessage* shown : Messages())
        if (shown->Data() == &data)
            return nullptr;
    TutorialMessage* message = MakeBox(m_Settings.TutorialMessage, "message box template");
    if (!message)
        return nullptr;
    // Listed before it is set up, so a box that hides during Create finds its entry to remove.
    m_Messages.emplace_back(message);
    message->Create(&data, *this);
    return message;
}

TutorialMessage* TutorialEntity::Create(const TutorialMessageAsset& asset)
{
    for (TutorialMessage* shown : Messages())
        if (shown->Asset() == &asset)
            return nullptr;
    TutorialMessage* message = MakeBox(m_Settings.TutorialMessage, "message box template");
    if (!message)
        return nullptr;
    m_Messages.emplace_back(message);
    message->Create(asset, *this);
    return message;
}

TutorialMessage* TutorialEntity::CreateCustom(const TutorialMessageAsset& asset)
{
    // Create and CreateCustom run the same test over the same list, so an asset has at most one
    // box, whichever of them made it.
    for (TutorialMessage* shown : Messages())
        if (shown->Asset() == &asset)
            return nullptr;
    TutorialMessage* message = MakeBox(asset.Prefab, "message box template of its own");
    if (!message)
        return nullptr;
    m_Messages.emplace_back(message);
    message->Create(asset, *this);
    return message;
}

void TutorialEntity::Hide(const TutorialMessageAsset& asset)
{
    // Messages returns a copy, so the box can remove itself from m_Messages during this loop.
    for (TutorialMessage* shown : Messages())
        if (shown->Asset() == &asset) {
            shown->Hide();
            return;
        }
}

// Only forgets the box; taking it off the screen is left to the box itself. Stale entries are
// swept out in the same pass.
void TutorialEntity::Hide(TutorialMessage& message)
{
    m_Messages.erase(std::remove_if(m_Messages.begin(), m_Messages.end(),
                                    [&](const engine::Ref<TutorialMessage>& m) { return m.Get() == &message || !m.Get(); }),
                     m_Messages.end());
}

bool TutorialEntity::MessageConfirmed(const TutorialMessageAsset& asset) const
{
    for (const auto& m : m_Messages)
        if (const TutorialMessage* shown = m.Get(); shown && !shown->IsDestroyed() && shown->Asset() == &asset)
            return false;
    return true;
}

std::vector<TutorialMessage*> TutorialEntity::Messages() const
{
    std::vector<TutorialMessage*> shown;
    for (const auto& m : m_Messages)
        if (TutorialMessage* message = m.Get(); message && !message->IsDestroyed())
            shown.push_back(message);
    return shown;
}

engine::SceneObject* TutorialEntity::Canvas() const
{
    engine::SceneObject* canvas = m_Canvas.Get();
    return canvas && !canvas->IsDestroyed() ? canvas : nullptr;
}

} // namespace durnhold
