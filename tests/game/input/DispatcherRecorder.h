/*
 * Attach subscribes one handler per dispatcher event, and each handler appends to one shared list
 * in the order the events arrive; Has, Count and Take then read that list. The handlers hold a
 * pointer to the recorder, so it has to stay at its address for as long as the dispatcher may
 * raise events. Assigning a fresh value to it keeps the address and therefore the subscriptions.
 * Attaching twice to one dispatcher would write each line twice.
 */
#pragma once
// Writes down the gameplay dispatcher's events as short labels, for tests to compare.
#include <string>
#include <vector>

#include "game/input/gameplay/PlayerInputSystemHandler.h"

namespace durnhold::testing {

struct DispatcherRecorder {
    std::vector<std::string> lines;
    bool withPerFrame = false; // aim, movement and Spider input arrive every frame

    void Attach(PlayerInputSystemHandler& d)
    {
        // The inner handler copies only the label's pointer, so a label must live as long as the
        // subscription; the string literals below do.
        auto note = [this](const char* label) { return [this, label] { lines.emplace_back(label); }; };
        d.OnTake().Add(note("Take"));
        d.OnDrop().Add(note("Drop"));
        d.OnInteract().Add(note("Interact"));
        d.OnSkip().Add(note("Skip"));
        d.OnQuitInteraction().Add(note("QuitInteraction"));
        d.OnPrimaryPush().Add(note("PrimaryPush"));
        d.OnPrimaryRelease().Add(note("PrimaryRelease"));
        d.OnAlternativePush().Add(note("AlternativePush"));
        d.OnAlternativeRelease().Add(note("AlternativeRelease"));
        d.OnShootStart().Add(note("ShootStart"));
        d.OnShootFinish().Add(note("ShootFinish"));
        d.OnDocking().Add(note("Docking"));
        d.OnUndocking().Add(note("Undocking"));
        d.OnPlayerAttaching().Add(note("PlayerAttaching"));
        d.OnPlayerDeattaching().Add(note("PlayerDeattaching"));
        d.OnShopOpening().Add(note("ShopOpening"));
        d.OnBuild().Add(note("Build"));
        d.OnBuildClose().Add(note("BuildClose"));
        d.OnTabNext().Add(note("TabNext"));
        d.OnTabPrev().Add(note("TabPrev"));
        d.OnSwitchTurret().Add([this](int step) { lines.push_back("SwitchTurret " + std::to_string(step)); });
        d.OnAbilityShot().Add([this](int n) { lines.push_back("AbilityShot " + std::to_string(n)); });
        d.OnRelicInput().Add([this](int n) { lines.push_back("RelicInput " + std::to_string(n)); });
        d.OnSwitchTurretWindow().Add([this](bool open) { lines.push_back(open ? "SwitchTurretWindow open" : "SwitchTurretWindow close"); });
        d.OnAimInput().Add([this](engine::Vec2 v) { PerFrame("Aim", v); });
        d.OnInput().Add([this](engine::Vec2 v) { PerFrame("Move", v); });
        d.OnSpiderInput().Add([this](float v) { PerFrame("Spider", {v, 0.0f}); });
    }
    void PerFrame(const char* label, engine::Vec2 v)
    {
        // The flag is read when the event arrives, not in Attach, so a test can turn these lines
        // on for a single call.
        if (!withPerFrame)
            return;
        char text[64];
        std::snprintf(text, sizeof text, "%s %.2f,%.2f", label, static_cast<double>(v.x), static_cast<double>(v.y));
        lines.emplace_back(text);
    }
    // The whole line must match: "SwitchTurret" does not find "SwitchTurret 1".
    bool Has(const std::string& line) const
    {
        for (const auto& l : lines)
            if (l == line)
                return true;
        return false;
    }
    int Count(const std::string& line) const
    {
        int n = 0;
        for (const auto& l : lines)
            n += l == line;
        return n;
    }
    // Leaves the list empty, so a call whose result is ignored clears what came before.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

} // namespace durnhold::testing
