#pragma once
// A random live spawn point carrying the tag (the same tag asset; two absent tags count as the same). None
// carrying it: the line "Can't spawn enemy at point with tag '<tag>'" and no position.
#include <string_view>

#include "engine/assets/FieldReader.h"
#include "game/core/data/Tag.h"
#include "game/enemies/waves/IEnemyPositionProvider.h"

namespace durnhold::waves {

class AtPoint final : public IEnemyPositionProvider {
public:
    static constexpr std::string_view StaticTypeName = "Enemy.PositionProviders.AtPoint";
    std::string_view TypeName() const override { return StaticTypeName; }
    void ReadFields(engine::assets::FieldReader& reader) override { Describe(reader); }

    PointTag* Tag = nullptr;

    bool TryGet(std::span<const engine::Ref<EnemySpawnPoint>> spawnPoints, engine::Vec2& position) override;

    template <class V>
    void Describe(V& v)
    {
        v("Tag", Tag);
    }
};

} // namespace durnhold::waves
