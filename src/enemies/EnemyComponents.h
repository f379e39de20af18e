#pragma once

/// Makes the components and records of this subsystem known to content.
void RegisterEnemyComponents();
