/*
 * Cuts an asset's name from its path: "Settings/TimeSettings" gives "TimeSettings".
 */
#include "engine/assets/Asset.h"

namespace engine::assets {

std::string Asset::AssetName() const
{
    const auto slash = m_AssetPath.find_last_of('/');
    return slash == std::string::npos ? m_AssetPath : m_AssetPath.substr(slash + 1);
}

} // namespace engine::assets
