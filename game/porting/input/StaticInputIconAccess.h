#pragma once
// The icon set of Switch pads, held for the whole process by the porting layer; the prompts read it only under
// the Switch mode, which this build never enters, so it stays empty here.
namespace durnhold {

class InputIconSpriteData;

class StaticInputIconAccess {
public:
    static inline InputIconSpriteData* SwitchData = nullptr;
};

} // namespace durnhold
