#pragma once
// One registry of typed designer data. An asset path such as "Settings/TimeSettings" names the file
// content/Settings/TimeSettings.json, whose "$type" names its class; references between assets are paths.
// A bad file or field gives one error line naming the file and field path, and the asset keeps its defaults.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine::assets {

class AssetRegistry {
public:
    explicit AssetRegistry(std::filesystem::path contentRoot);
    ~AssetRegistry();

    const std::filesystem::path& ContentRoot() const { return m_ContentRoot; }

    template <class T>
    void RegisterType()
    {
        static_assert(std::is_base_of_v<Describable, T>);
        m_Factories[std::string(T::StaticTypeName)] = [] { return std::unique_ptr<Describable>(new T()); };
    }
    bool IsRegistered(std::string_view typeName) const;
    std::unique_ptr<Describable> Create(std::string_view typeName) const;

    // Cached; null (with an error line) when the file is missing or not an asset.
    Asset* Load(std::string_view path);

    // Cached. When the file is missing, unreadable or of another type, logs and returns null.
    template <class T>
    T* Load(std::string_view path)
    {
        Asset* asset = Load(path);
        if (!asset)
            return nullptr;
        if (auto* typed = dynamic_cast<T*>(asset))
            return typed;
        ReportTypeMismatch(path, asset->TypeName());
        return nullptr;
    }

    // Loads or, when the file fails, gives a default-constructed T under that path, so callers always get one.
    template <class T>
    T& LoadOrDefault(std::string_view path)
    {
        if (T* t = TryCached<T>(path))
            return *t;
        if (T* t = Load<T>(path))
            return *t;
        auto fallback = std::make_unique<T>();
        T& ref = *fallback;
        Adopt(path, std::move(fallback));
        return ref;
    }

    // A fresh, uncached copy read from the file: for containers that need their own instance.
    template <class T>
    std::unique_ptr<T> LoadCopy(std::string_view path)
    {
        auto made = ReadFile(path, /*cache*/ false);
        if (auto* typed = dynamic_cast<T*>(made.get())) {
            made.release();
            return std::unique_ptr<T>(typed);
        }
        if (made)
            ReportTypeMismatch(path, made->TypeName());
        return nullptr;
    }

    bool Exists(std::string_view path) const;
    // Every asset path under a folder of content/ (recursively), sorted.
    std::vector<std::string> ListAssets(std::string_view folder = {}) const;
    // Drops every loaded asset; pointers to them must not be used afterwards.
    void UnloadAll();
    size_t LoadedCount() const { return m_Loaded.size(); }

    // The registry the running game uses (set by the application; tests set their own).
    static AssetRegistry* Main() { return s_Main; }
    static void SetMain(AssetRegistry* registry) { s_Main = registry; }

    std::string FileFor(std::string_view path) const;

private:
    template <class T>
    T* TryCached(std::string_view path)
    {
        auto it = m_Loaded.find(std::string(path));
        return it == m_Loaded.end() ? nullptr : dynamic_cast<T*>(it->second.get());
    }
    std::unique_ptr<Asset> ReadFile(std::string_view path, bool cache);
    void Adopt(std::string_view path, std::unique_ptr<Asset> asset);
    void ReportTypeMismatch(std::string_view path, std::string_view actual) const;

    std::filesystem::path m_ContentRoot;
    std::map<std::string, std::function<std::unique_ptr<Describable>()>, std::less<>> m_Factories;
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> m_Loaded;
    std::vector<std::string> m_Loading; // guards against reference cycles while reading
    static inline AssetRegistry* s_Main = nullptr;
};

} // namespace engine::assets
