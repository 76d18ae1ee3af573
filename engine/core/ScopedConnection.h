#pragma once
// One event registration owned like a value: destroying it (or assigning over it) removes the handler. It
// reaches its event only through a weak link, so it may outlive the event and then does nothing.
#include <cstdint>
#include <memory>

namespace engine {

namespace detail {
// The part of an event's shared state a connection needs; kept weak, so the event alone decides its life.
class EventLink {
public:
    virtual void Disconnect(std::uint64_t id) = 0;

protected:
    ~EventLink() = default;
};
} // namespace detail

class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(std::weak_ptr<detail::EventLink> link, std::uint64_t id);
    ~ScopedConnection();
    ScopedConnection(ScopedConnection&& other) noexcept;
    ScopedConnection& operator=(ScopedConnection&& other) noexcept;
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;

    // Removes the handler now; later calls and the destructor then do nothing.
    void Disconnect();

private:
    std::weak_ptr<detail::EventLink> m_Link;
    std::uint64_t m_Id = 0;
};

} // namespace engine
