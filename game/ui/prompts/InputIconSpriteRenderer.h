#pragma once
// An action's icon in the world: the sprite renderer of its object takes the icon and hides without one.
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Object.h"
#include "game/ui/prompts/InputIcon.h"

namespace engine {
class SpriteRenderer;
}

namespace durnhold {

class InputIconSpriteRenderer final : public InputIcon {
public:
    DURN_DESCRIBABLE(InputIconSpriteRenderer)

    template <class V>
    void Describe(V& v)
    {
        DescribeIcon(v);
    }

    void UpdateButtonPrompt() override;

protected:
    void OnCreated() override;

private:
    engine::Ref<engine::SpriteRenderer> m_Image;
};

} // namespace durnhold
