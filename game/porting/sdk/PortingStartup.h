#pragma once
// What the porting layer sets up once, right after the first scene of the application has loaded: the
// preference back end (so preferences report ready only from then on) and the default overlay provider.
namespace engine {
class SceneManager;
}

namespace durnhold {

class PortingStartup {
public:
    // Waits for the first scene load of these scenes; installing twice waits once.
    static void Install(engine::SceneManager& scenes);
    static bool HasRun() { return s_HasRun; }
    static void ResetForTests();

private:
    static inline engine::SceneManager* s_Scenes = nullptr;
    static inline unsigned long long s_Connection = 0;
    static inline bool s_HasRun = false;
};

} // namespace durnhold
