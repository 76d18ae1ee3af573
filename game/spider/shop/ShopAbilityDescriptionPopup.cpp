/*
 * Fills the popup from a relic's current and next tier. Rework drops the old rows, then sets
 * texts, switches sections on or off and adds new rows through AddRow. The helpers look objects up
 * by path and skip those they do not find, so a popup may leave parts out.
 */
#include "game/spider/shop/ShopAbilityDescriptionPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/log/Log.h"
#include "game/spider/shop/ShopRelicElement.h"
#include "game/ui/localization/LocalizedCanvasText.h"
#include "game/ui/params/ParamView.h"

namespace durnhold {

engine::SceneObject* ShopAbilityDescriptionPopup::Find(const std::string& path) const
{
    if (path.empty())
        return nullptr;
    return engine::ui::PersistentCall::Resolve(Owner(), path);
}

void ShopAbilityDescriptionPopup::SetActive(const std::string& path, bool active) const
{
    if (engine::SceneObject* object = Find(path))
        object->SetActive(active);
}

void ShopAbilityDescriptionPopup::SetText(const std::string& path, const std::string& term) const
{
    engine::SceneObject* object = Find(path);
    if (auto* text = object ? object->GetComponent<LocalizedCanvasText>() : nullptr)
        text->SetId(term);
}

// No next tier, or one open by default, counts as not locked. Otherwise the chosen profile must
// hold the tier's plan relic, and without a profile the tier stays locked.
bool ShopAbilityDescriptionPopup::NextAbilityLocked() const
{
    const ShopAbilityRelic* next = Ability ? Ability->NextAbility() : nullptr;
    if (!next || next->IsUnlockedDefault)
        return false;
    const ProfileEntity* profile = ProfileContainer ? ProfileContainer->ChooseEntity.get() : nullptr;
    return !(profile && profile->HasRelic(next->PlanRelic));
}

void ShopAbilityDescriptionPopup::AddRow(const std::string& content, const TalentParameterTag* tag, float value)
{
    engine::SceneObject* parent = Find(content);
    if (!parent || !Param)
        return;
    // Declared outside the choice below because the reference may be bound to it until the row is
    // made.
    InjectedCreatingPrefabsFactory plain; // without a scene container the rows are plain copies
    InjectedCreatingPrefabsFactory& factory = Factory ? *Factory : plain;
    ParamView* row = factory.Instantiate<ParamView>(*Param, parent);
    if (!row)
        return;
    row->Set(tag, value);
    m_Params.emplace_back(row);
}

void ShopAbilityDescriptionPopup::Rework()
{
    // A row that is already gone gives null and is skipped. The list is cleared before the early
    // return, so a popup without a relic keeps no rows.
    for (const engine::Ref<ParamView>& row : m_Params)
        if (ParamView* view = row.Get())
            OwnerScene().Destroy(view->Owner());
    m_Params.clear();
    if (!Ability)
        return;
    const ShopAbilityRelic* current = Ability->CurrentAbility();
    const ShopAbilityRelic* next = Ability->NextAbility();
    const bool locked = NextAbilityLocked();

    SetActive(NotAvailableObject, next && !next->IsEnable);
    // The unknown name shows only while no tier is owned and the next is locked; an owned tier
    // keeps its name even if the next one is locked. With neither tier the header is left as it
    // was.
    if (!current && next && locked)
        SetText(Header, UnknownName);
    else if (const ShopAbilityRelic* named = current ? current : next)
        SetText(Header, named->Name.Term());
    SetActive(NextLevelObject, current && next);
    SetActive(CurrentContent, current != nullptr);

    if (current) {
        const ShopAbilityRelic* first = Ability->Tiers.empty() ? nullptr : Ability->Tiers.front();
        // Above the first tier, a relic that asks for it also shows the first tier's description
        // beside the current one.
        const bool showFirst = current->ShowMechDesc && Ability->CurrentTier > 1 && first;
        SetActive(RelicDescription, showFirst);
        if (showFirst)
            SetText(RelicDescription, first->Description.Term());
        SetText(Description, current->Description.Term());
        for (const auto& entry : current->Params)
            if (entry.IsShowingPopup)
                AddRow(CurrentParamContent, entry.Param.Parameter, Ability->GetValue(entry.Param.Parameter));
    }

    SetActive(NextContext, next != nullptr);
    if (next) {
        // A locked tier gets the unknown text and no rows, so its values stay hidden.
        if (locked) {
            SetText(NextDescription, UnknownDescription);
        } else {
            SetText(NextDescription, next->Description.Term());
            // Each row shows the total after buying: a sum of 10 so far and a tier value of 5 read
            // as 15.
            for (const auto& entry : next->Params)
                if (entry.IsShowingPopup)
                    AddRow(NextParamContent, entry.Param.Parameter, Ability->GetValue(entry.Param.Parameter) + entry.Param.Value);
        }
    }
}

} // namespace durnhold
