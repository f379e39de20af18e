#pragma once

#include "engine/base/Log.h"

/// Counts the errors that are logged while it lives.
class ErrorCount {
public:
    ErrorCount() { Log::Messages().Subscribe<&ErrorCount::Note>(*this, subscription); }

    int count = 0;

private:
    void Note(Log::Level level, std::string_view) { count += level == Log::Level::Error; }

    Subscription subscription;
};
