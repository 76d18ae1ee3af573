// The game's turret relics: each one a player brings back must name the turret it grants, one of the
// Spider's turrets, or its window shows and nothing is unlocked or stored in the profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetRegistry.h"
#include "game/GameAssetTypes.h"
#include "game/wall/relics/RelicsSettings.h"
#include "game/worldgen/loot/DraggingRelicDescription.h"

namespace {

const std::filesystem::path Content = std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content";

TEST(TurretRelicsContent, EveryTurretRelicGrantsADistinctTurretOfTheSpider)
{
    engine::assets::AssetRegistry assets(Content.string());
    durnhold::RegisterGameAssetTypes(assets);
    const auto* relics = assets.Load<durnhold::RelicsSettings>("Resources/RelicsSettings");
    ASSERT_NE(relics, nullptr);
    ASSERT_FALSE(relics->Turrets.empty());

    std::ifstream file(Content / "Spider" / "Turrets" / "TurretSettings.json");
    const nlohmann::json settings = nlohmann::json::parse(file);
    const auto turrets = settings.at("Turrets").get<std::vector<std::string>>();
    const std::string starting = settings.at("StartingTurret").get<std::string>();

    std::set<std::string> granted;
    for (const auto& entry : relics->Turrets) {
        ASSERT_NE(entry.Relic, nullptr);
        SCOPED_TRACE(entry.Relic->AssetPath());
        EXPECT_TRUE(entry.Relic->IsTurret);
        ASSERT_NE(entry.Relic->Turret, nullptr) << "the relic names no turret";
        const std::string turret = entry.Relic->Turret->AssetPath();
        EXPECT_NE(std::find(turrets.begin(), turrets.end(), turret), turrets.end()) << turret << " is not a turret of the Spider";
        EXPECT_NE(turret, starting) << "the starting turret needs no relic";
        EXPECT_TRUE(granted.insert(turret).second) << turret << " is granted twice";
    }
}

} // namespace
