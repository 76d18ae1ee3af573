/*
 * Holds one subscription by its id and ends it at most once, on destruction, reassignment or an
 * explicit Disconnect. The link is held weakly, so a connection that outlives it finds nothing to
 * lock and does nothing.
 */
#include "engine/core/ScopedConnection.h"

#include <utility>

namespace engine {

ScopedConnection::ScopedConnection(std::weak_ptr<detail::EventLink> link, std::uint64_t id)
    : m_Link(std::move(link)), m_Id(id)
{
}

ScopedConnection::~ScopedConnection() { Disconnect(); }

ScopedConnection::ScopedConnection(ScopedConnection&& other) noexcept
    : m_Link(std::move(other.m_Link)), m_Id(std::exchange(other.m_Id, 0))
{
    other.m_Link.reset();
}

ScopedConnection& ScopedConnection::operator=(ScopedConnection&& other) noexcept
{
    if (this != &other) {
        // The subscription held so far must end first, while its link and id are still here.
        Disconnect();
        m_Link = std::move(other.m_Link);
        other.m_Link.reset();
        m_Id = std::exchange(other.m_Id, 0);
    }
    return *this;
}

void ScopedConnection::Disconnect()
{
    const std::uint64_t id = std::exchange(m_Id, 0);
    // Cleared before the removal runs: the removed handler's destructor may destroy this connection's owner.
    const std::shared_ptr<detail::EventLink> link = std::exchange(m_Link, {}).lock();
    if (link && id != 0)
        link->Disconnect(id);
}

} // namespace engine
