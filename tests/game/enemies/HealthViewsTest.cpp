// The health views: the bar, the hit effect (with a receiver that switches from its shield to its hull) and
// the contact animation.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/ui/Slider.h"
#include "game/core/contacts/Trigger.h"
#include "game/enemies/health/HealthChangedAnimationView.h"
#include "game/spider/attacks/IAttackProvider.h"
#include "game/units/health/HealthActions.h"
#include "game/units/health/HealthBarView.h"
#include "game/units/health/TriggerAnimationView.h"
#include "tests/game/enemies/BossTestSupport.h"

namespace durnhold {
namespace {

// A receiver on a scene object that answers with its shield while that lives, else its hull.
class ShieldedReceiver final : public engine::Component, public IHealthReceiver {
public:
    std::string_view Name() const override { return "Shielded"; }
    TeamTag* Team() const override { return nullptr; }
    // The choice is made anew on each call, so the same receiver hands out a different
    // HealthEntity once the shield is dead. A listener that asked only once would miss the hits on
    // the hull.
    HealthEntity* Health() override { return shield.IsAlive() ? &shield : &hull; }
    HealthEntity hull{100.0f, 100.0f};
    HealthEntity shield{30.0f, 30.0f};
};

// A transmitter that also provides an attack, which gives the hit a direction. Its vector points
// along -x and is not of unit length, so the turn of an effect must not depend on the length.
class Attacker final : public IHealthTransmitter, public IAttackProvider {
public:
    std::string_view Name() const override { return "Attacker"; }
    TeamTag* Team() const override { return nullptr; }
    engine::Vec2 AttackPoint() const override { return {}; }
    engine::Vec2 AttackDirection() const override { return {-12.0f, 0.0f}; }
};

// A transmitter without an attack: damage from it names a source but has no direction to show.
class Bystander final : public IHealthTransmitter {
public:
    std::string_view Name() const override { return "Bystander"; }
    TeamTag* Team() const override { return nullptr; }
};

class HealthViewsTest : public bosstest::BossFixture {
protected:
    HealthViewsTest()
    {
        Folder().Write("Templates/Fx/Hit.json", R"({"$type": "Template", "Name": "HitFx", "Components": [
            {"$type": "Animator", "Controller": "Animations/BossPart"}]})");
    }
    // Counts spawned effects among the scene's root objects by the template's name, "HitFx".
    // Effects already marked destroyed are left out, even if the scene still lists them.
    int Effects() const
    {
        int n = 0;
        for (auto* root : scene.Roots())
            n += root->Name() == "HitFx" && !root->IsDestroyed() ? 1 : 0;
        return n;
    }
    // Builds a target with the receiver on the parent and the view on a child, because the view
    // looks for its receiver above itself. The receiver comes back through the pointer reference,
    // and the view is returned after one frame has run with its fields set.
    HealthChangedAnimationView& HitView(ShieldedReceiver*& receiver, bool spriteLeft = false, bool shield = true)
    {
        engine::SceneObject& parent = scene.CreateObject("Target");
        receiver = &parent.AddComponent<ShieldedReceiver>();
        // Zeroed before the view is added, so the view meets the hull as the receiver's health
        // from the start.
        if (!shield)
            receiver->shield.SetHealth(0.0f, 0.0f);
        engine::SceneObject& child = scene.CreateObject("Hits", &parent);
        auto& view = child.AddComponent<HealthChangedAnimationView>();
        view.Target = registry.Load<engine::templates::Template>("Templates/Fx/Hit");
        view.IsUseNormal = true;
        view.IsSpriteLeft = spriteLeft;
        Frame();
        return view;
    }
};

// Four changes must leave no effect: a heal, damage of zero, damage with no transmitter, and
// damage from a transmitter that provides no attack. Only the fifth, a real hit by the attacker,
// spawns one.
TEST_F(HealthViewsTest, OnlyDamageDealtByAnAttackSpawnsAnEffect)
{
    ShieldedReceiver* r = nullptr;
    HitView(r, false, false);
    Attacker attacker;
    Bystander bystander;
    HealthActions::Heal(&attacker, r, 5.0f, {});
    HealthActions::Damage(&attacker, r, 0.0f, {});
    // The cast selects the overload that takes a team, so this hit carries no transmitter at all.
    HealthActions::Damage(static_cast<TeamTag*>(nullptr), r, 5.0f, {});
    HealthActions::Damage(&bystander, r, 5.0f, {});
    EXPECT_EQ(Effects(), 0);
    HealthActions::Damage(&attacker, r, 5.0f, {3.0f, 4.0f});
    ASSERT_EQ(Effects(), 1);
}

TEST_F(HealthViewsTest, TheEffectTurnsItsRightAxisAgainstTheAttackUnlessTheArtFacesLeft)
{
    for (bool left : {false, true}) {
        SCOPED_TRACE(left);
        ShieldedReceiver* r = nullptr;
        HealthChangedAnimationView& view = HitView(r, left);
        Attacker attacker; // toward -x
        HealthActions::Damage(&attacker, r, 5.0f, {3.0f, 4.0f});
        engine::SceneObject* effect = view.LastEffect();
        ASSERT_NE(effect, nullptr);
        EXPECT_FLOAT_EQ(effect->Position().x, 3.0f);
        EXPECT_FLOAT_EQ(effect->Position().y, 4.0f);
        // Rotation is in degrees. The cosine is the x part of the effect's right axis: 0 degrees
        // gives 1, facing +x against the attack, and 180 gives -1 for art drawn facing left.
        // Comparing cosines also accepts -180 for 180.
        const float radians = effect->Rotation() * 3.14159265f / 180.0f;
        EXPECT_NEAR(std::cos(radians), left ? -1.0f : 1.0f, 1e-5f) << "right axis " << (left ? "-x" : "+x");
        EXPECT_TRUE(effect->GetComponent<engine::Animator>()->GetBool("Hit"));
    }
}

TEST_F(HealthViewsTest, AfterTheShieldDiesTheViewListensToBothHealthsOnce)
{
    ShieldedReceiver* r = nullptr;
    HealthChangedAnimationView& view = HitView(r);
    EXPECT_EQ(view.Subscriptions(), 1u);
    Attacker attacker;
    // 50 exceeds the shield's 30, so it dies and Health() starts to answer with the hull. The view
    // adds the hull and keeps the shield, which lets it hear the shield again after a revival.
    HealthActions::Damage(&attacker, r, 50.0f, {}); // the shield dies
    EXPECT_EQ(view.Subscriptions(), 2u);
    EXPECT_TRUE(view.IsSubscribedTo(r->shield));
    EXPECT_TRUE(view.IsSubscribedTo(r->hull));
    const int before = Effects();
    HealthActions::Damage(&attacker, r, 10.0f, {});
    EXPECT_EQ(Effects(), before + 1) << "one effect per hit on the hull";
    // The shield comes back and dies again: still once each.
    r->shield.Revive(r, 1.0f);
    HealthActions::Damage(&attacker, r, 50.0f, {});
    // The second death leads the view to the hull again, which it already listens to. It must not
    // subscribe twice, or one hit on the hull would spawn two effects.
    EXPECT_EQ(view.Subscriptions(), 2u);
    HealthActions::Damage(&attacker, r, 10.0f, {});
    EXPECT_EQ(Effects(), before + 2);
    // A death record without victim is taken too.
    HealthChangeContext kill;
    // The record is left at its defaults, so the view has to cope with a missing victim and must
    // neither add nor drop a subscription.
    r->hull.Kill(kill);
    EXPECT_EQ(view.Subscriptions(), 2u);
}

TEST_F(HealthViewsTest, AViewWithoutAReceiverAboveItLogsAndRemovesItself)
{
    {
        engine::SceneObject& top = scene.CreateObject("TopHits");
        auto& view = top.AddComponent<HealthChangedAnimationView>();
        // No frame has run since the component was added, so the view makes this check, logs and
        // marks itself destroyed while it is being added.
        EXPECT_TRUE(log->Contains(
            "Компонент HealthChangedAnimationView должен содержать компоненты IHealthReceiver или IHealthView в родительском объекте"));
        EXPECT_TRUE(view.IsDestroyed());
    }
    {
        engine::SceneObject& parent = scene.CreateObject("Rock");
        engine::SceneObject& child = scene.CreateObject("Hits", &parent);
        auto& view = child.AddComponent<HealthChangedAnimationView>();
        // With a parent present, the message also ends with the parent's name, which tells a
        // designer where to look.
        EXPECT_TRUE(log->Contains("в родительском объекте Rock"));
        EXPECT_TRUE(view.IsDestroyed());
    }
    Frame();
    // One error per view: the frame that follows their removal must not report either of them
    // again.
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 2u);
}

TEST_F(HealthViewsTest, TheBarFollowsItsHealthOnlyAndItsResurrection)
{
    engine::SceneObject& o = scene.CreateObject("Bar");
    auto& slider = o.AddComponent<engine::ui::Slider>();
    // The bar is not handed a slider; it drives the one on its own object.
    auto& bar = o.AddComponent<HealthBarView>();
    ShieldedReceiver* r = nullptr;
    // Called for its receiver only. The shield is off, so damage sent through the receiver reaches
    // the hull that the bar shows: 100 - 40 leaves 60.
    HitView(r, false, false);
    bar.Init(r->hull);
    EXPECT_FLOAT_EQ(slider.MaxValue(), 100.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 100.0f);
    HealthActions::Damage(static_cast<TeamTag*>(nullptr), r, 40.0f, {});
    EXPECT_FLOAT_EQ(slider.Value(), 60.0f);
    // A record naming another receiver is not about this bar.
    {
        HealthChangeContext other;
        other.Delta = -10.0f;
        r->hull.Change(other);
        EXPECT_FLOAT_EQ(slider.Value(), 60.0f);
    }
    HealthActions::Kill(nullptr, r, {});
    EXPECT_FLOAT_EQ(slider.Value(), 0.0f);
    // Called on the health itself, with no receiver involved; the bar must still follow it back
    // from 0 to the full 100.
    r->hull.Resurrect();
    EXPECT_FLOAT_EQ(slider.Value(), 100.0f);
}

TEST_F(HealthViewsTest, TheContactAnimationActsOnlyOnItsLayersAndAnEndWithoutPointsStillFires)
{
    engine::SceneObject& o = scene.CreateObject("Skin");
    o.AddComponent<engine::BoxCollider>(engine::Vec2{1.0f, 1.0f}).SetIsTrigger(true);
    // The test calls the relay by hand, so no physics step or real overlap is needed to produce a
    // contact.
    auto& relay = o.AddComponent<Trigger>();
    auto& animator = o.AddComponent<engine::Animator>(registry.Load<engine::AnimatorController>("Animations/BossPart"));
    engine::SceneObject& viewObject = scene.CreateObject("Splat", &o);
    viewObject.SetLocalPosition({0.25f, 0.0f});
    auto& view = o.AddComponent<TriggerAnimationView>();
    (void)view;
    engine::SceneObject& other = scene.CreateObject("Other");
    other.SetLayer(bosstest::WallLayer);
    auto& otherCollider = other.AddComponent<engine::BoxCollider>(engine::Vec2{1.0f, 1.0f});
    // Messages from the setup are dropped, so the error counts below concern the contacts alone.
    log->Clear();
    struct Case {
        const char* what;
        engine::LayerMask layer;
        const char* enter;
        const char* exit;
        bool useNormal;
        bool hitFires;
        bool resetFires;
    };
    // Each row changes what the view may react to: a layer outside its mask, blank trigger names,
    // both names on the right layer, and a blank enter name with placing turned on. In the last,
    // the enter fires nothing while the exit must still fire "Reset".
    const Case cases[] = {
        {"outside the layers", engine::LayerMask{1} << 3, "Hit", "Reset", false, false, false},
        {"blank names", engine::LayerMask{1} << bosstest::WallLayer, "", "", false, false, false},
        {"on its layers", engine::LayerMask{1} << bosstest::WallLayer, "Hit", "Reset", false, true, true},
        {"an end without points, placing", engine::LayerMask{1} << bosstest::WallLayer, "", "Reset", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A trigger stays set until something consumes or resets it, so one fired in an earlier
        // row would otherwise be read as this row's result.
        animator.ResetTrigger("Hit");
        animator.ResetTrigger("Reset");
        auto* v = o.GetComponent<TriggerAnimationView>();
        // The fields change on a view that already exists, so it has to read them when the contact
        // comes and not keep earlier copies.
        v->Layer = c.layer;
        v->OnEnterAnimationTrigger = c.enter;
        v->OnExitAnimationTrigger = c.exit;
        v->IsUseNormal = c.useNormal;
        v->ViewPath = "Splat";
        relay.InvokeEnter(otherCollider);
        // No frame runs between the contacts and the checks, so the animator has had no update in
        // which to consume the triggers.
        relay.InvokeExit(otherCollider);
        EXPECT_EQ(animator.GetBool("Hit"), c.hitFires);
        EXPECT_EQ(animator.GetBool("Reset"), c.resetFires);
        // The placed object keeps its offset in every row. With IsUseNormal on, an exit brings no
        // contact points, so there is nothing to place it by and it must stay at 0.25.
        EXPECT_FLOAT_EQ(viewObject.LocalPosition().x, 0.25f);
        EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
    }
}

} // namespace
} // namespace durnhold
