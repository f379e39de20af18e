#pragma once

#include <string_view>

/// The scene that a launch opens.
inline constexpr std::string_view firstScene = "Main_Title";

/// Makes everything that Vantrel's content may name known to the loader.
void RegisterGameTypes();
