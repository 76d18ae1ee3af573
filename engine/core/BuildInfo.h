#pragma once
// Facts about the running build that code may branch on. A development build is chosen at configure time
// (DURNHOLD_DEV_BUILD) and can be switched by tests.

namespace engine {

class BuildInfo {
public:
    static bool IsDevelopmentBuild() { return s_DevelopmentBuild; }
    static void SetDevelopmentBuild(bool value) { s_DevelopmentBuild = value; }

private:
#ifdef DURNHOLD_DEV_BUILD
    static inline bool s_DevelopmentBuild = true;
#else
    static inline bool s_DevelopmentBuild = false;
#endif
};

} // namespace engine
