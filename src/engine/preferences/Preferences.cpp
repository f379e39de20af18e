/*
 * Gives typed access to the values in the current `PreferenceSystem`. Each getter looks the key up
 * once and picks the type it wants from the variant, converting between int and float where
 * needed, and otherwise returns the fallback.
 */
#include "engine/preferences/Preferences.h"

#include <climits>

#include "engine/base/Math.h"
#include "engine/preferences/PreferenceSystem.h"

namespace Preferences {
namespace {

PreferenceSystem& Store() {
    return PreferenceSystem::Current();
}

const float* FiniteFloat(const PreferenceValue* value) {
    // `get_if` gives null for a null pointer as well as for another type, so an absent key needs
    // no check of its own.
    const float* number = std::get_if<float>(value);
    return number && std::isfinite(*number) ? number : nullptr;
}

}  // namespace

bool Has(std::string_view key) {
    return Store().Find(key);
}

int GetInt(std::string_view key, int fallback) {
    const PreferenceValue* value = Store().Find(key);
    if (const int* whole = std::get_if<int>(value)) return *whole;
    const float* number = FiniteFloat(value);
    return number ? RoundToInt(*number) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const PreferenceValue* value = Store().Find(key);
    if (const int* whole = std::get_if<int>(value)) return static_cast<float>(*whole);
    const float* number = FiniteFloat(value);
    return number ? *number : fallback;
}

std::string_view GetString(std::string_view key, std::string_view fallback) {
    // The view points into the stored string and copies nothing.
    const std::string* text = std::get_if<std::string>(Store().Find(key));
    return text ? *text : fallback;
}

void SetInt(std::string_view key, int value) {
    Store().Set(key, value);
}
void SetFloat(std::string_view key, float value) {
    Store().Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    const std::string* text = std::get_if<std::string>(Store().Find(key));
    // Compares first, because `Set` takes a finished value and would need a new string even for an
    // unchanged text.
    if (!text || *text != value) Store().Set(key, std::string(value));
}

int Add(std::string_view key, int amount) {
    // Adds in 64 bits, where two ints cannot overflow: 2147483647 plus 1 is clamped back to
    // 2147483647. A key that is absent or holds a text counts from 0.
    const int sum = static_cast<int>(std::clamp<int64_t>(int64_t{GetInt(key)} + amount, INT_MIN, INT_MAX));
    SetInt(key, sum);
    return sum;
}

void Delete(std::string_view key) {
    Store().Delete(key);
}
void Save() {
    Store().Save();
}

}  // namespace Preferences
