#pragma once
// A row of the options window with a previous and a next arrow: enabling binds them, disabling unbinds them.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"

namespace durnhold {

class OptionsSwitchBase : public engine::Component {
public:
    std::string PrevButton; // paths from this object
    std::string NextButton;

    virtual void OnNextSwitch() = 0;
    virtual void OnPrevSwitch() = 0;

protected:
    template <class V>
    void DescribeSwitch(V& v)
    {
        v("PrevButton", PrevButton);
        v("NextButton", NextButton);
    }
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::ScopedConnection m_Prev, m_Next;
};

} // namespace durnhold
