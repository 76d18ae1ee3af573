#pragma once
// The stop token of one behaviour run. It is kept apart from std::stop_token on purpose: a task that takes a
// std::stop_token parameter is bound to it and ends at its first wait after a stop, while the behaviour rules
// test a stop at set places and let some waits absorb it. Delays take StopToken().
#include <stop_token>
#include <utility>

namespace durnhold {

class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::stop_token token) : m_Token(std::move(token)) {}

    bool IsCancellationRequested() const { return m_Token.stop_requested(); }
    const std::stop_token& StopToken() const { return m_Token; }

private:
    std::stop_token m_Token;
};

} // namespace durnhold
