#pragma once

/// For a component on a pooled object's root that sets itself up for each life.
class IPoolable {
public:
    /// On every hand-out, the first included, once the object is placed and active.
    virtual void OnObjectSpawn() = 0;

protected:
    ~IPoolable() = default;
};
