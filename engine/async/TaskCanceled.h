#pragma once
// Thrown at a task's await when its stop token was requested or its owner was destroyed; a task that ends
// with it counts as canceled, not failed, and nothing is logged. It is deliberately not a std::exception, so
// an ordinary catch (const std::exception&) in a task body cannot swallow a cancellation.
namespace engine::async {

class TaskCanceled {
public:
    const char* what() const noexcept { return "the task was canceled"; }
};

} // namespace engine::async
