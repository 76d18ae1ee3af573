#pragma once
// Turns engine things into awaiters that a Task can co_await: a scene load or unload (complete at 90 % or
// when done) and a UI button's next click.
#include <memory>

#include "game/core/async/AsyncOperationAwaiter.h"
#include "game/core/async/UIButtonAwaiter.h"

namespace engine {
class AsyncOperation;
}

namespace durnhold {

class AsyncExtensions {
public:
    static AsyncOperationAwaiter GetAwaiter(std::shared_ptr<engine::AsyncOperation> operation)
    {
        return AsyncOperationAwaiter(std::move(operation));
    }

    template <ClickableButton TButton>
    static UIButtonAwaiter<TButton> GetAwaiter(TButton* button)
    {
        return UIButtonAwaiter<TButton>(button);
    }
};

} // namespace durnhold
