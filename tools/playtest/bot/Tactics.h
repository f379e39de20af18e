#pragma once

/// Whether the mask's ability is ready, and this a fair moment for it.
bool ShouldUseAbility();
