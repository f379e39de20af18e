#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Prefetch.h"

class SignalBase;

/// Keeps one subscriber on a signal until it is cancelled or destroyed.
class Subscription {
public:
    Subscription() = default;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Cancel(); }

    void Cancel();

private:
    friend class SignalBase;
    SignalBase* signal = nullptr;
    size_t index = 0;
};

/// The bookkeeping of `Signal` that does not depend on its arguments.
class SignalBase {
public:
    SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;
    ~SignalBase();

    /// Forgets those who have left and keeps no more room than the rest need.
    void ShrinkToFit();

protected:
    struct Subscriber {
        Subscription* subscription;  // null once cancelled
        void* target;
        void (*call)();
    };

    void Add(const Subscriber& subscriber);
    void DropCancelled();

    std::vector<Subscriber> subscribers;
    int raising = 0;

private:
    friend class Subscription;
    size_t cancelled = 0;
};

/// An event raised in code. Subscribers are called in the order they joined, and may join or leave
/// while it is being raised; one that joins then is first called by the next raise.
template <class... Args>
class Signal : public SignalBase {
public:
    /// `signal.Subscribe<&Bullet::Step>(*this, tick)` calls `Step` until `tick` is cancelled.
    template <auto method, class Target>
    void Subscribe(Target& target, Subscription& subscription) {
        const Call call = [](void* self, Args... args) { (static_cast<Target*>(self)->*method)(args...); };
        Add({&subscription, &target, reinterpret_cast<void (*)()>(call)});
    }

    void Raise(Args... args) {
        DropCancelled();
        ++raising;
        for (size_t i = 0, count = subscribers.size(); i < count; ++i) {
            if (i + Prefetch::turnsAhead < count)
                Prefetch::Bytes(subscribers[i + Prefetch::turnsAhead].target, 1);
            const Subscriber subscriber = subscribers[i];
            if (subscriber.subscription) reinterpret_cast<Call>(subscriber.call)(subscriber.target, args...);
        }
        --raising;
    }

private:
    using Call = void (*)(void*, Args...);
};
