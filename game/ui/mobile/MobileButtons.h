#pragma once
// The phone's look of buttons that have no hover: a relic-shop card shows its buttons selected for good.
namespace engine {
class SceneObject;
}

namespace durnhold {

class MobileButtons {
public:
    // Every button under root, inactive ones included, that swaps sprites on hover: the swapping stops, the
    // button's image shows the select sprite and every active text under the button takes the select colour.
    static void UseSelectGraphicsOnMobile(engine::SceneObject& root);
};

} // namespace durnhold
