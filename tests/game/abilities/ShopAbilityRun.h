#pragma once
// A headless run of the whole game from the shipped content, for the tests of the shop abilities: the run
// started with a seed, the Spider and the ability's description at hand, Tier buying a tier of the
// description's relic with a value changed, and the end of the test selling it back (descriptions are shared
// by every run of the process).
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "game/hero/PlayerEntity.h"
#include "game/spider/machine/SpiderEntity.h"
#include "tests/game/core/scenes/HeadlessGame.h"

namespace durnhold::shopabilitytest {

template <class Description>
class ShopAbilityRun : public ::testing::Test {
protected:
    explicit ShopAbilityRun(std::uint64_t seed = 4) : m_Seed(seed) {}

    // The run is up and the description has its relic; the test's own SetUp goes on from here.
    void SetUp() override
    {
        const std::uint64_t seed = m_Seed;
        game = std::make_unique<testsupport::HeadlessGame>(std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content",
                                                           [seed](engine::AppOptions& options) { options.seed = seed; });
        run = game->StartRun();
        ASSERT_NE(run, nullptr) << "the run came up";
        spider = &Resolve<SpiderEntity>();
        description = &Resolve<Description>();
        ASSERT_NE(description->Relic, nullptr);
    }
    void TearDown() override
    {
        if (description && description->Relic)
            description->Relic->CurrentTier = 0;
    }

    template <class T>
    T& Resolve()
    {
        return run->Context()->template Resolve<T>();
    }
    template <class A>
    A* PlayerAbility()
    {
        return Resolve<PlayerEntity>().template GetAbility<A>();
    }
    // Sets a value of the first tier and buys it.
    void Tier(TalentParameterTag* tag, float value) { Tier(0, tag, value); }
    // Sets a value of that tier (from 0) and buys the tiers up to it.
    void Tier(std::size_t tier, TalentParameterTag* tag, float value)
    {
        description->Relic->CurrentTier = static_cast<int>(tier) + 1;
        for (auto& entry : description->Relic->Tiers[tier]->Params)
            if (entry.Param.Parameter == tag)
                entry.Param.Value = value;
    }
    bool Within(double seconds, const std::function<bool()>& done)
    {
        return game->RunUntil(done, static_cast<int>(seconds / testsupport::HeadlessGame::FrameTime) + 1);
    }

    engine::ScopedCapture log;
    std::unique_ptr<testsupport::HeadlessGame> game;
    engine::Scene* run = nullptr;
    SpiderEntity* spider = nullptr;
    Description* description = nullptr;

private:
    std::uint64_t m_Seed;
};

} // namespace durnhold::shopabilitytest
