#include "interface/Dialogues/ClotsPrices.h"

// The clots shops answer this once they stand in the hub; until then a dialogue shows its tokens as written.
std::optional<int> NextClotsPrice(bool /*weapons*/) {
    return std::nullopt;
}
