#pragma once
// The full text of a failure for the log: its kind and its message ("std::runtime_error: no such tier").
#include <exception>
#include <string>

namespace engine::async {

std::string FailureText(const std::exception_ptr& failure);

} // namespace engine::async
