#pragma once
// The description popup of a relic-shop card: the relic's name, what its current tier does with a row per
// shown value (the sum so far), and what the next tier would add (current plus next), or the unknown texts
// while the next tier's blueprint has not been found.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/templates/Template.h"
#include "game/core/data/Tag.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"

namespace durnhold {

class LocalizedCanvasText;
class ParamView;
class ShopRelicElement;

class ShopAbilityDescriptionPopup final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(ShopAbilityDescriptionPopup)

    static constexpr const char* UnknownName = "ShoproomNames/Unknown1Name";
    static constexpr const char* UnknownDescription = "ShoproomDesc/Unknown1Desc";

    ShopRelicElement* Ability = nullptr; // the relic it describes; the card sets its own when this is empty
    // Paths from the popup's object.
    std::string Header, Description, RelicDescription, NextDescription; // LocalizedCanvasText labels
    std::string CurrentContent, CurrentParamContent, NextContext, NextParamContent;
    std::string NotAvailableObject, NextLevelObject;
    const engine::templates::Template* Param = nullptr; // the row, with a ParamView on its root

    template <class V>
    void Describe(V& v)
    {
        v("Ability", Ability);
        v("Header", Header);
        v("Description", Description);
        v("RelicDescription", RelicDescription);
        v("NextDescription", NextDescription);
        v("CurrentContent", CurrentContent);
        v("CurrentParamContent", CurrentParamContent);
        v("NextContext", NextContext);
        v("NextParamContent", NextParamContent);
        v("NotAvailableObject", NotAvailableObject);
        v("NextLevelObject", NextLevelObject);
        v("Param", Param);
    }

    void Inject(ProfileEntityContainer* profiles, InjectedCreatingPrefabsFactory* factory)
    {
        ProfileContainer = profiles;
        Factory = factory;
    }

    // The next tier is neither open by default nor opened by its blueprint in the chosen profile.
    bool NextAbilityLocked() const;
    // Rebuilds the texts and the rows from the relic's tiers.
    void Rework();

    // The rows made by the last rework, in order: current ones first.
    const std::vector<engine::Ref<ParamView>>& Params() const { return m_Params; }

private:
    engine::SceneObject* Find(const std::string& path) const;
    void SetActive(const std::string& path, bool active) const;
    void SetText(const std::string& path, const std::string& term) const;
    void AddRow(const std::string& content, const TalentParameterTag* tag, float value);

    ProfileEntityContainer* ProfileContainer = nullptr;
    InjectedCreatingPrefabsFactory* Factory = nullptr;
    std::vector<engine::Ref<ParamView>> m_Params;
};

} // namespace durnhold
