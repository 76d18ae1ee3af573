#pragma once
// One step of a tutorial script: a plain object stored in a tutorial's tree of steps ("$type" names its
// kind). Handle builds a fresh routine for each call, so one step object may run in several tutorials at once;
// all state of a running step lives in its routine. A failure thrown inside the routine ends the tutorial.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/async/Routine.h"

namespace durnhold {

struct TutorialContext;

class TutorialAction : public engine::assets::Describable {
public:
    std::string Caption; // a label for the authoring tools, never read while the game runs

    virtual engine::async::Routine Handle(TutorialContext& context) = 0;

protected:
    template <class V>
    void DescribeCaption(V& v)
    {
        v("Caption", Caption);
    }
};

} // namespace durnhold

// Declares a tutorial step or test kind with its designer-facing type name.
#define DURN_TUTORIAL_KIND(Name)                                                                  \
public:                                                                                           \
    static constexpr std::string_view StaticTypeName = Name;                                      \
    std::string_view TypeName() const override { return StaticTypeName; }                         \
    void ReadFields(::engine::assets::FieldReader& reader) override { this->Describe(reader); }
