#pragma once
// Whether the build settings ("BuildSettings") switch developer cheat keys on; off when the asset is missing.
namespace durnhold {

class CheatsGate {
public:
    static bool IsEnabled();
};

} // namespace durnhold
