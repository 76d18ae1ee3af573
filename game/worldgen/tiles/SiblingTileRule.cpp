#include "game/worldgen/tiles/SiblingTileRule.h"

#include <algorithm>

namespace durnhold {

void SiblingTileRule::StartUp() { IsVisible = IsAlwaysVisible; }

bool SiblingTileRule::IsSibling(const engine::assets::Asset* other) const
{
    return other && std::find(Siblings.begin(), Siblings.end(), other) != Siblings.end();
}

bool SiblingTileRule::RuleMatch(int neighbor, const engine::assets::Asset* other) const
{
    switch (neighbor) {
    case This: return other == this || IsSibling(other);
    case NotThis: return other != this && !IsSibling(other);
    default: return true;
    }
}

SiblingTileRule::TileData SiblingTileRule::GetTileData() const
{
    TileData data{Sprite};
    if (!IsAlwaysVisible && !IsVisible)
        data.Sprite = FogSprite;
    return data;
}

} // namespace durnhold
