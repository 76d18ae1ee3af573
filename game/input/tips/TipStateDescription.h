#pragma once
// The tips of the key-hint panel for one status of the Spider: each names actions, the device part of their
// bindings to show, the term of its text and, optionally, a condition.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/data/BalanceObject.h"
#include "game/input/prompts/InputKeys.h"
#include "game/input/tips/IInputCondition.h"

namespace engine::input {
class IInputActionCollection;
}

namespace durnhold {

struct TipData {
    std::unique_ptr<IInputCondition> Condition; // may be absent
    std::string BindingPath = "<Keyboard>";
    std::string locKey;
    std::vector<std::string> actionName;

    template <class V>
    void Describe(V& v)
    {
        v("Condition", Condition);
        v("BindingPath", BindingPath);
        v("locKey", locKey);
        v("actionName", actionName);
    }
};

class TipStateDescription : public BalanceObject {
public:
    DURN_ASSET(TipStateDescription)

    static constexpr const char* MousePath = "<Mouse>";
    static constexpr const char* KeyboardPath = "<Keyboard>";

    std::vector<TipData> TipsData;

    // Per tip whose condition holds: its term and the effective paths of its actions under its binding path; a
    // keyboard tip adds the mouse paths and a mouse tip the keyboard ones. A tip without paths is left out.
    std::vector<std::pair<std::string, std::vector<std::string>>> GeStringtMap(const engine::input::IInputActionCollection& input) const;
    // Per tip, conditions not tested: the keys, or the mouse buttons, of the default bindings.
    std::vector<std::pair<std::string, std::vector<Key>>> GetMap(const engine::input::IInputActionCollection& input) const;
    std::vector<std::pair<std::string, std::vector<MouseButton>>> GetMouseMap(const engine::input::IInputActionCollection& input) const;

    template <class V>
    void Describe(V& v)
    {
        v("TipsData", TipsData);
    }
};

} // namespace durnhold
