#pragma once
// Sets the platform switch for a test's scope and puts back what it was.
#include "game/porting/mobile/MobilePlatform.h"

namespace testsupport {

class MobileSwitch {
public:
    explicit MobileSwitch(bool isMobile) : m_Before(durnhold::MobilePlatform::IsMobile()) { durnhold::MobilePlatform::SetMobile(isMobile); }
    ~MobileSwitch() { durnhold::MobilePlatform::SetMobile(m_Before); }
    MobileSwitch(const MobileSwitch&) = delete;
    MobileSwitch& operator=(const MobileSwitch&) = delete;

private:
    bool m_Before;
};

} // namespace testsupport
