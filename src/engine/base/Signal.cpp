/*
 * Links subscriptions and signals in both directions, so whichever is destroyed first detaches the
 * other. Cancelling only marks an entry; marked entries are swept out later.
 */
#include "engine/base/Signal.h"

#include "engine/base/Room.h"

void Subscription::Cancel() {
    if (!signal) return;
    // The entry stays in place, because removing it would shift the indices that other
    // subscriptions and a running Raise rely on.
    signal->subscribers[index].subscription = nullptr;
    ++signal->cancelled;
    signal = nullptr;
}

SignalBase::~SignalBase() {
    for (const Subscriber& subscriber : subscribers) {
        if (subscriber.subscription) subscriber.subscription->signal = nullptr;
    }
}

void SignalBase::Add(const Subscriber& subscriber) {
    // A subscription serves one signal at a time, so any earlier tie is cut first.
    subscriber.subscription->Cancel();
    // A signal that is never raised must not grow for ever.
    if (cancelled > subscribers.size() / 2) DropCancelled();
    subscriber.subscription->signal = this;
    subscriber.subscription->index = subscribers.size();
    subscribers.push_back(subscriber);
}

void SignalBase::ShrinkToFit() {
    DropCancelled();
    ShrinkToPowerOfTwo(subscribers);
}

void SignalBase::DropCancelled() {
    if (cancelled == 0 || raising > 0) return;
    std::erase_if(subscribers, [](const Subscriber& subscriber) { return !subscriber.subscription; });
    // Erasing moved the later entries down.
    for (size_t i = 0; i < subscribers.size(); ++i) subscribers[i].subscription->index = i;
    cancelled = 0;
}
