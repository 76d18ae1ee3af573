#pragma once
// The cost panel under a talent icon: a line per resource of the price (its wallet picture and amount),
// coloured by whether the wallet can pay; it pays when the talent is bought. The developer cheat for free
// purchases makes every price payable and pays nothing.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/screens/ScreenRefs.h"

namespace engine::ui {
class Image;
class Label;
} // namespace engine::ui

namespace durnhold {

class PlayerWalletEntity;
class PlayerWalletResourceUI;
class TalentDescription;

class TalentCostUI final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(TalentCostUI)

    static constexpr const char* TooManyResources = "Talent cost - require resources more than 4";

    engine::Color AvailableColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color UnavailableColor{1.0f, 0.3f, 0.3f, 1.0f};
    std::vector<std::string> WalletResources; // paths of the template's cost lines

    void Inject(PlayerWalletEntity* wallet) { Wallet = wallet; }
    void Init(const TalentDescription* talent);
    void UpdateAvalability(bool additionCondition);
    bool CanBuyTalent() const;
    void Pay();

    template <class V>
    void Describe(V& v)
    {
        v("AvailableColor", AvailableColor);
        v("UnavailableColor", UnavailableColor);
        v("WalletResources", WalletResources);
    }

protected:
    void OnCreated() override { Owner().SetActive(false); }

private:
    static bool IsFree();

    PlayerWalletResourceUI* Line(size_t index);

    PlayerWalletEntity* Wallet = nullptr;
    const TalentDescription* Talent = nullptr;
    size_t m_LinesInUse = 0;
};

} // namespace durnhold
