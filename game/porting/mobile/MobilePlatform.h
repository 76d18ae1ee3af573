#pragma once
// The platform switch: true on a phone. Off by default on desktop builds and on in the Android build; the
// --mobile option and tests turn it on, so the phone layout and the touch controls run on a desktop and
// headless too. Every phone-only branch of the game asks it.

namespace durnhold {

class MobilePlatform {
public:
    static bool IsMobile() { return s_IsMobile; }
    static void SetMobile(bool isMobile) { s_IsMobile = isMobile; }

private:
#if defined(__ANDROID__)
    static inline bool s_IsMobile = true;
#else
    static inline bool s_IsMobile = false;
#endif
};

} // namespace durnhold
