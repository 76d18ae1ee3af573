#pragma once
// Base of everything a Ref<T> can point at. Each object owns a slot in a process-wide table with a
// generation number, so a handle to a destroyed object reads as none instead of dangling.
// Main thread only: objects are made, destroyed and resolved there, and the table has no lock.
#include <cstdint>

namespace engine {

struct ObjectHandle {
    std::uint32_t slot = 0;       // 0 is never a valid slot
    std::uint32_t generation = 0;
    bool operator==(const ObjectHandle&) const = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectHandle Handle() const { return m_Handle; }
    static Object* Resolve(ObjectHandle handle);
    static std::uint32_t LiveCount();
    // Objects made and destroyed since the start: a frame that made or destroyed one changes either, even when
    // the live count comes out the same.
    static std::uint64_t CreatedCount();
    static std::uint64_t DestroyedCount();

private:
    ObjectHandle m_Handle;
};

// A weak, generation-checked handle. Keep these across frames, never raw pointers to scene objects.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : m_Handle(object ? static_cast<const Object*>(object)->Handle() : ObjectHandle{}) {}

    T* Get() const { return static_cast<T*>(Object::Resolve(m_Handle)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return m_Handle == other.m_Handle; }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { m_Handle = {}; }
    ObjectHandle Handle() const { return m_Handle; }

    template <class U>
    Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(Get())); }

private:
    ObjectHandle m_Handle;
};

} // namespace engine
