#pragma once
// Command-line options of the game executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AppOptions {
    bool headless = false;               // no window, no audio device
    long long frames = -1;               // stop after this many frames; -1 runs until quit
    std::optional<std::uint64_t> seed;   // seeds every random source of the run
    std::string dataDir;                 // profiles, preferences, logs; empty: the platform's folder
    std::string contentDir = "content";  // designer data
    std::string screenshot;              // PNG of the last frame
    std::string inputScript;             // timed input events
    bool mobile = false;                 // the phone layout and touch controls on any platform
    std::string scene;                   // a scene to switch to once the first one is up; empty: none
    int width = 1280;                    // window size in pixels
    int height = 720;
    bool sizeGiven = false;              // --size was passed: headless runs use it instead of 1920 x 1080
    float headlessFrameTime = 1.0f / 60.0f; // s per frame when headless
};

// Parses argv into options. Returns false with a message for a bad option; "--help" gives the usage text.
bool ParseOptions(const std::vector<std::string>& args, AppOptions& options, std::string& message);
std::string UsageText();

} // namespace engine
