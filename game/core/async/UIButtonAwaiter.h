#pragma once
// Waits for the next click of a UI button. It completes on the first click after it was made, even when that
// click comes before anything waits; a wait begun afterwards passes at once, and so does a wait on a missing
// or destroyed button. GetResult ends it: later clicks do nothing.
// A button is any engine object with an `engine::Event<> OnClick` raised on each click.
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/core/async/IAwaitable.h"

namespace durnhold {

template <class TButton>
concept ClickableButton = std::is_base_of_v<engine::Object, TButton> && requires(TButton& button) {
    { button.OnClick.Add(std::function<void()>{}) } -> std::same_as<engine::EventConnection>;
    button.OnClick.Remove(engine::EventConnection{});
};

template <ClickableButton TButton>
class UIButtonAwaiter final : public IAwaitable {
public:
    explicit UIButtonAwaiter(TButton* button) : m_State(std::make_shared<State>())
    {
        if (!button)
            return;
        m_State->AwaitingButton = engine::Ref<TButton>(button);
        std::weak_ptr<State> weak = m_State;
        m_State->Click = button->OnClick.Add([weak] {
            if (auto state = weak.lock())
                Clicked(*state);
        });
    }
    UIButtonAwaiter(UIButtonAwaiter&&) noexcept = default;
    UIButtonAwaiter& operator=(UIButtonAwaiter&&) noexcept = default;
    // A wait left early (its task canceled) must never be resumed: the click handler and continuation go.
    ~UIButtonAwaiter() override { Dispose(); }

    bool IsCompleted() const override { return m_State && m_State->IsCompleted; }
    bool IsDisposed() const override { return !m_State || m_State->IsDisposed; }
    void GetResult() override { Dispose(); }

    void OnCompleted(std::function<void()> continuation) override
    {
        if (!m_State || !continuation)
            return;
        if (!m_State->AwaitingButton || m_State->IsCompleted) {
            continuation();
            return;
        }
        m_State->OnCompleteCallback = std::move(continuation);
    }

    void Dispose() override
    {
        if (!m_State || m_State->IsDisposed)
            return;
        if (TButton* button = m_State->AwaitingButton.Get())
            button->OnClick.Remove(m_State->Click);
        m_State->AwaitingButton.Reset();
        m_State->OnCompleteCallback = nullptr;
        m_State->IsDisposed = true;
    }

private:
    struct State {
        std::function<void()> OnCompleteCallback; // may be empty
        engine::Ref<TButton> AwaitingButton;
        engine::EventConnection Click;
        bool IsCompleted = false;
        bool IsDisposed = false;
    };

    static void Clicked(State& state)
    {
        if (state.IsDisposed)
            return;
        state.IsCompleted = true;
        // Taken out first: the continuation usually ends this awaiter while it runs.
        std::function<void()> continuation = std::exchange(state.OnCompleteCallback, nullptr);
        if (continuation)
            continuation();
    }

    std::shared_ptr<State> m_State;
};

} // namespace durnhold
