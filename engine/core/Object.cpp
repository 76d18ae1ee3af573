#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {
struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// The main thread's table, without a lock: objects are made, destroyed and resolved there only. World
// generation's workers and the save thread read plain data and touch no object, so no lock is paid on
// every Ref.
std::vector<Slot> g_Slots(1);
std::vector<std::uint32_t> g_FreeSlots;
std::uint32_t g_Live = 0;
std::uint64_t g_Created = 0;
std::uint64_t g_Destroyed = 0;
} // namespace

Object::Object()
{
    std::uint32_t slot;
    if (!g_FreeSlots.empty()) {
        slot = g_FreeSlots.back();
        g_FreeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(g_Slots.size());
        g_Slots.emplace_back();
    }
    g_Slots[slot].object = this;
    m_Handle = {slot, g_Slots[slot].generation};
    ++g_Live;
    ++g_Created;
}

Object::~Object()
{
    Slot& slot = g_Slots[m_Handle.slot];
    slot.object = nullptr;
    ++slot.generation;
    g_FreeSlots.push_back(m_Handle.slot);
    --g_Live;
    ++g_Destroyed;
}

Object* Object::Resolve(ObjectHandle handle)
{
    if (handle.slot == 0 || handle.slot >= g_Slots.size())
        return nullptr;
    const Slot& slot = g_Slots[handle.slot];
    return slot.generation == handle.generation ? slot.object : nullptr;
}

std::uint32_t Object::LiveCount() { return g_Live; }

std::uint64_t Object::CreatedCount() { return g_Created; }

std::uint64_t Object::DestroyedCount() { return g_Destroyed; }

} // namespace engine
