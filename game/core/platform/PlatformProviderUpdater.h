#pragma once
// The one process-wide object that drives the platform service providers: it updates each of them every
// frame, in the order they were set up, and shuts them down when the application quits. Lives on the hidden
// object "StorageProviderUpdater", which survives scene loads.
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Application;
}

namespace durnhold {

class IPlatformProvider;

class PlatformProviderUpdater final : public engine::Component {
public:
    static constexpr const char* ObjectName = "StorageProviderUpdater";

    // Creates the updater on its first call; later calls do nothing. Needs a running application.
    static void SetupUpdate();
    // Appends a provider; nothing happens while no updater exists.
    static void AddProvider(IPlatformProvider* provider);

    static PlatformProviderUpdater* Instance() { return s_Instance.Get(); }
    static bool IsInitialized() { return bInitialized; }
    // The text form of a provider in log lines: "<object name> (<class>)" for a component, else the class.
    static std::string Describe(const engine::Object* object, const std::type_info& type);
    static void ResetForTests();

    std::size_t ProviderCount() const { return providers.size(); }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    struct Entry {
        IPlatformProvider* provider = nullptr;
        engine::ObjectHandle handle; // set when the provider is an engine object, so a destroyed one is skipped
    };
    IPlatformProvider* Live(const Entry& entry) const;
    void OnQuitting();

    std::vector<Entry> providers;
    engine::EventConnection m_QuitConnection;
    engine::Application* m_App = nullptr; // whose quitting notice we listen to
    static inline bool bInitialized = false;
    static inline engine::Ref<PlatformProviderUpdater> s_Instance;
};

} // namespace durnhold
