#pragma once

struct ItemSO;

/// Does what the effect table holds for the item's name. A name that it lacks is only warned about.
void ApplyNamedEffect(const ItemSO& item);
/// Adds the record's own numbers to the run's stats, if it has any.
void ApplyAdditiveFields(const ItemSO& item);
