#pragma once

#include <string_view>

// The game's actions that a dialogue may call by name, at its start or at its end. Names match exactly.

/// Whether the name is one of them.
bool IsDialogueAction(std::string_view name);

/// Runs it, and gives false for a name that is none of them.
bool RunDialogueAction(std::string_view name);
