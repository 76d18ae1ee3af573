#pragma once
// A test that tutorial steps branch and wait on: stateless, changes nothing, evaluated as often as a step
// asks (once per frame while a step waits on it). A test that lacks a required field or a service throws,
// which ends the tutorial that asked.
#include "engine/assets/Describable.h"

namespace durnhold {

struct TutorialContext;

class ITutorialCondition : public engine::assets::Describable {
public:
    virtual bool IsMet(TutorialContext& context) const = 0;
};

} // namespace durnhold
