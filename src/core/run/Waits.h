#pragma once

#include "engine/scene/Sequence.h"

// What holds a wave up. Each ends at once when there is nothing to wait for.

/// `betweenLooks` is how long it waits before it looks again.
Sequence AwaitDialogueEnd(Wait betweenLooks);
Sequence AwaitLivingPlayer();
