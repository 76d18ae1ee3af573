/*
 * Turns asset paths into objects filled from JSON files and keeps the loaded ones in m_Loaded,
 * which owns them. Load answers from that cache or calls ReadFile, which checks the path, parses
 * the file, creates the object through the factory for its "$type" and lets a FieldReader fill it.
 * References met while filling come back into Load, so one load can bring in others. A type must
 * be registered before a file naming it is read.
 */
#include "engine/assets/AssetRegistry.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/assets/FieldReader.h"
#include "engine/log/Log.h"

namespace engine::assets {
namespace {
bool IsSafeAssetPath(std::string_view path)
{
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    // With <= a trailing slash still yields its empty last part: for "a/" the second pass starts
    // at 2, the size, and refuses the path.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}
} // namespace

AssetRegistry::AssetRegistry(std::filesystem::path contentRoot) : m_ContentRoot(std::move(contentRoot)) {}

AssetRegistry::~AssetRegistry()
{
    // Destroying a registry that is not the main one leaves the main pointer alone.
    if (s_Main == this)
        s_Main = nullptr;
}

bool AssetRegistry::IsRegistered(std::string_view typeName) const { return m_Factories.find(typeName) != m_Factories.end(); }

std::unique_ptr<Describable> AssetRegistry::Create(std::string_view typeName) const
{
    auto it = m_Factories.find(typeName);
    return it == m_Factories.end() ? nullptr : it->second();
}

std::string AssetRegistry::FileFor(std::string_view path) const
{
    // The extension is appended, not replaced, so a dot in the name survives: "a/b.c" becomes
    // "a/b.c.json".
    return (m_ContentRoot / (std::string(path) + ".json")).string();
}

bool AssetRegistry::Exists(std::string_view path) const
{
    std::error_code ec;
    return IsSafeAssetPath(path) && std::filesystem::is_regular_file(FileFor(path), ec);
}

// A failed read caches nothing, so the next call for the same path tries the file and logs again.
Asset* AssetRegistry::Load(std::string_view path)
{
    if (auto it = m_Loaded.find(path); it != m_Loaded.end())
        return it->second.get();
    (void)ReadFile(path, /*cache*/ true);
    auto it = m_Loaded.find(path);
    return it == m_Loaded.end() ? nullptr : it->second.get();
}

// Null means failure only when cache is false. With caching, Load tells success from failure by
// looking in m_Loaded afterwards.
std::unique_ptr<Asset> AssetRegistry::ReadFile(std::string_view path, bool cache)
{
    if (!IsSafeAssetPath(path)) {
        Logger::Error("Asset path \"" + std::string(path) + "\" is not a path inside the content folder");
        return nullptr;
    }
    const std::string file = FileFor(path);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Logger::Error(file + ": asset not found");
        return nullptr;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(buffer.str());
    } catch (const nlohmann::json::exception& e) { // a syntax error, or a number no double holds (1e400)
        Logger::Error(file + ": not valid JSON: " + e.what());
        return nullptr;
    }
    if (!json.is_object() || !json.contains("$type") || !json["$type"].is_string()) {
        Logger::Error(file + ": field '$type': expected the asset's type name");
        return nullptr;
    }
    const std::string type = json["$type"].get<std::string>();
    std::unique_ptr<Describable> made = Create(type);
    // The cast also turns away a registered type that is not an Asset, and passes on the null of
    // an unknown one. Until the release below, made still owns the object and frees it on the
    // early return.
    auto* asset = dynamic_cast<Asset*>(made.get());
    if (!asset) {
        Logger::Error(file + ": field '$type': \"" + type + "\" is not a known asset type");
        return nullptr;
    }
    made.release();
    std::unique_ptr<Asset> owned(asset);
    owned->m_AssetPath = std::string(path);
    // Taken before owned may be moved into the cache, which leaves it null.
    Asset* raw = owned.get();
    if (cache) {
        // Cached before its fields are read so that references back to it resolve to this same asset.
        m_Loaded.emplace(std::string(path), std::move(owned));
    }
    FieldReader reader(this, file, json);
    raw->ReadFields(reader);
    reader.ReportUnknownFields();
    if (cache)
        return std::unique_ptr<Asset>(); // owned by the cache
    return owned;
}

// The asset must not be null. One already cached under this path is destroyed.
void AssetRegistry::Adopt(std::string_view path, std::unique_ptr<Asset> asset)
{
    asset->m_AssetPath = std::string(path);
    m_Loaded[std::string(path)] = std::move(asset);
}

void AssetRegistry::ReportTypeMismatch(std::string_view path, std::string_view actual) const
{
    Logger::Error(FileFor(path) + ": field '$type': \"" + std::string(actual) + "\" is not the type this asset is used as");
}

std::vector<std::string> AssetRegistry::ListAssets(std::string_view folder) const
{
    std::vector<std::string> out;
    std::error_code ec;
    const auto root = folder.empty() ? m_ContentRoot : m_ContentRoot / std::string(folder);
    if (!std::filesystem::is_directory(root, ec))
        return out;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec); !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json")
            continue;
        // Relative to the content root even when a folder was given, with forward slashes and no
        // extension, which is the form Load takes.
        auto rel = std::filesystem::relative(it->path(), m_ContentRoot, ec).replace_extension().generic_string();
        out.push_back(rel);
    }
    // Directory iteration has no specified order.
    std::sort(out.begin(), out.end());
    return out;
}

void AssetRegistry::UnloadAll() { m_Loaded.clear(); }

} // namespace engine::assets
