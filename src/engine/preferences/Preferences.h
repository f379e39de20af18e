#pragma once

#include <string_view>

/// What is kept from one launch to the next: whole numbers, floats and texts under keys.
/// An absent key reads as the fallback, and so does a text read as a number, a number read as a text, and a
/// float that is not finite. Reading, and writing a number to a key that exists, never allocate.
namespace Preferences {

bool Has(std::string_view key);

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
/// Valid until the key is next written.
std::string_view GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
/// Raises or lowers a counter, which stops at the limits of an int. Gives the new value.
int Add(std::string_view key, int amount = 1);
void Delete(std::string_view key);

/// Starts writing to storage and returns at once. It does nothing when nothing changed.
void Save();

}  // namespace Preferences
