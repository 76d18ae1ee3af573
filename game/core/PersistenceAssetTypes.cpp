/*
 * Makes the designer data classes of achievements, statistics, back end choice and saves known to
 * the asset registry, one registration per concrete class; the condition and creator interfaces
 * get none.
 */
#include "game/core/PersistenceAssetTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "game/core/achievements/Achievement.h"
#include "game/core/achievements/AchievementSettings.h"
#include "game/core/achievements/And.h"
#include "game/core/achievements/EmptySdk.h"
#include "game/core/achievements/False.h"
#include "game/core/achievements/SdkSettings.h"
#include "game/core/achievements/Stat.h"
#include "game/core/achievements/StatCondition.h"
#include "game/core/save/FileSettings.h"

namespace durnhold {

void RegisterPersistenceAssetTypes(engine::assets::AssetRegistry& r)
{
    r.RegisterType<Stat>();
    r.RegisterType<Achievement>();
    r.RegisterType<And>();
    r.RegisterType<False>();
    r.RegisterType<StatCondition>();
    r.RegisterType<AchievementSettings>();
    r.RegisterType<SdkSettings>();
    // The back end itself is not designer data: only its nested creator is, under the type name
    // "EmptySdk.Creator".
    r.RegisterType<EmptySdk::Creator>();
    r.RegisterType<FileSettings>();
}

} // namespace durnhold
