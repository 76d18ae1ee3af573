#pragma once
// Pointer feedback of a button: its image takes a selected look while the pointer is over it (or while a pad
// kind highlights it), an optional child text takes a colour with it, and the button shrinks while the
// pointer holds it down. It rests at scale 1 whatever scale it was authored at; disabling it resets both.
// T is the kind of look: a colour or a sprite.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/PersistentCall.h"

namespace durnhold {

template <class T>
class ButtonElementsAnimationBehaviourBase : public engine::Component,
                                             public engine::ui::IPointerEnterHandler,
                                             public engine::ui::IPointerExitHandler,
                                             public engine::ui::IPointerDownHandler,
                                             public engine::ui::IPointerUpHandler {
public:
    std::string Image;     // path to the image's object; empty: this object
    T SelectSprite{};
    T UnselectSprite{};
    std::string ChildText; // path to the text's object; empty: no text follows
    engine::Color SelectColor{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color UnselectColor{0.0f, 0.0f, 0.0f, 0.0f};
    float ClickTransformSize = 0.9f;
    engine::Vec2 StartLocalScale{1.0f, 1.0f};

    bool IsActive() const { return isActive; }

    void OnPointerEnter(const engine::ui::PointerEventData&) override { SetSelect(true); }
    void OnPointerExit(const engine::ui::PointerEventData&) override { SetSelect(false); }
    void OnPointerDown(const engine::ui::PointerEventData&) override { Owner().SetLocalScale(StartLocalScale * ClickTransformSize); }
    void OnPointerUp(const engine::ui::PointerEventData&) override { Owner().SetLocalScale(StartLocalScale); }

    void SetSelect(bool value)
    {
        if (engine::ui::Image* image = TargetImage())
            SetGraphic(*image, value ? SelectSprite : UnselectSprite);
        if (engine::ui::Graphic* text = TargetText())
            text->color = value ? SelectColor : UnselectColor;
        isActive = value;
    }
    const T& GetSelectSprite() const { return SelectSprite; }
    engine::Color GetSelectColor() const { return SelectColor; }

protected:
    virtual void SetGraphic(engine::ui::Image& image, const T& data) = 0;

    template <class V>
    void DescribeAnimation(V& v)
    {
        v("Image", Image);
        v("SelectSprite", SelectSprite);
        v("UnselectSprite", UnselectSprite);
        v("ChildText", ChildText);
        v("SelectColor", SelectColor);
        v("UnselectColor", UnselectColor);
        v("ClickTransformSize", ClickTransformSize);
    }

    void OnStarted() override
    {
        StartLocalScale = {1.0f, 1.0f};
        Owner().SetLocalScale(StartLocalScale);
        if (!isActive)
            SetSelect(false);
    }
    void OnDisabled() override
    {
        Owner().SetLocalScale(StartLocalScale);
        SetSelect(false);
    }

private:
    engine::ui::Image* TargetImage() const
    {
        engine::SceneObject* o = engine::ui::PersistentCall::Resolve(Owner(), Image);
        return o ? o->template GetComponent<engine::ui::Image>() : nullptr;
    }
    engine::ui::Graphic* TargetText() const
    {
        if (ChildText.empty())
            return nullptr;
        engine::SceneObject* o = engine::ui::PersistentCall::Resolve(Owner(), ChildText);
        return o ? o->template GetComponent<engine::ui::Graphic>() : nullptr;
    }

    bool isActive = false;
};

} // namespace durnhold
