#pragma once
// The lists a container keeps for the objects it creates, each run in binding order.

namespace engine::di {

struct IInitializable {
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

struct ITickable {
    virtual ~ITickable() = default;
    virtual void FrameTick() = 0;
};

struct IFixedTickable {
    virtual ~IFixedTickable() = default;
    virtual void FixedTick() = 0;
};

struct ILateTickable {
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

struct IDisposable {
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace engine::di
