#pragma once
// A designer data asset: loaded once from content/, shared by pointer, identified by its path.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/core/Object.h"

namespace engine::assets {

class Asset : public Object, public Describable {
public:
    const std::string& AssetPath() const { return m_AssetPath; }
    // The last part of the path, as designers name the asset.
    std::string AssetName() const;

private:
    friend class AssetRegistry;
    std::string m_AssetPath;
};

} // namespace engine::assets
