/*
 * Loads a content folder and reports on it: how long the load took, how many records of several
 * kinds it holds, what goes unused, and which baked sounds and pictures are no good. The command
 * loads the content itself, so that it can time it. Load errors, silent sounds and flat sprites
 * fail the check, while unused things are only listed.
 */
#include <chrono>
#include <set>

#include "core/run/StageSO.h"
#include "enemies/EnemySO.h"
#include "engine/base/Files.h"
#include "engine/content/Content.h"
#include "engine/scene/ComponentType.h"
#include "items/ItemSO.h"
#include "playtest/BakedMedia.h"
#include "playtest/Commands.h"
#include "playtest/Report.h"

namespace {

// One count in the report: `key` is its label, and `name` is what the content is searched for.
struct Kind {
    std::string_view key;
    std::string_view name;  // of a record type or a section
};

constexpr Kind recordKinds[] = {{"masks", "PlayerSO"},
                                {"guns", "WeaponSO"},
                                {"enemies", "EnemySO"},
                                {"levels", "LevelSO"},
                                {"dialogues", "DialogueData"}};
constexpr std::string_view countedSections[] = {"sprites", "sounds", "music"};

bool IsBoss(const Record* record) {
    const auto* enemy = dynamic_cast<const EnemySO*>(record);
    return enemy && enemy->showBossBar;
}

bool IsItem(const ItemSO* item) {
    // Bullet items are counted as upgrades instead, and there only by their first tier.
    return !item->isBullet;
}

/// A chain of tiers counts once.
bool StartsUpgradeChain(const ItemSO* item) {
    return item->isBullet && item->tier == "I";
}

size_t CountMaps(const std::vector<const Record*>& records) {
    // A set, so that a map shared by stages counts once: {A, B} and {B, C} make three.
    std::set<const Template*> maps;
    for (const Record* record : records) {
        if (const auto* stage = dynamic_cast<const StageSO*>(record))
            maps.insert(stage->stages.begin(), stage->stages.end());
    }
    return maps.size();
}

std::vector<std::string> UnusedComponents(const Content& content) {
    std::vector<std::string> names;
    for (const ComponentType* type : AllComponentTypes()) {
        // Types that code adds by itself are passed over, as the content need not name them.
        if (!type->addedByCode && !content.Uses(*type->info)) names.emplace_back(type->info->name);
    }
    return names;
}

}  // namespace

int CheckCommand(const std::filesystem::path& contentFolder) {
    const auto start = std::chrono::steady_clock::now();
    const Content content({.folder = contentFolder});
    // Taken before the errors are printed, so that printing does not count as loading.
    const std::chrono::duration<double, std::milli> loadTime = std::chrono::steady_clock::now() - start;
    const bool isSound = content.PrintErrors();

    Report report;
    report.Number("errors", content.Errors().size()).Number("load_ms", loadTime.count());
    const std::vector<const Record*> records = content.All<Record>();
    for (const Kind& kind : recordKinds)
        report.Number(kind.key, std::ranges::count(records, kind.name, &Record::type));
    const std::vector<const ItemSO*> items = content.All<ItemSO>();
    report.Number("items", std::ranges::count_if(items, IsItem))
        .Number("upgrades", std::ranges::count_if(items, StartsUpgradeChain));
    report.Number("bosses", std::ranges::count_if(records, IsBoss)).Number("maps", CountMaps(records));
    for (const std::string_view section : countedSections)
        report.Number(section, content.All(section).size());
    report.List("unused_components", UnusedComponents(content))
        .List("unused_content", content.UnusedAssets());
    // Only the game's own content has been baked.
    const std::filesystem::path baked = DataFolder() / "baked";
    // Compares the folders themselves and not their spelling, so a relative path or a link also
    // matches.
    const bool isOwnContent = std::filesystem::equivalent(contentFolder, DataFolder() / "content");
    // Other content gets empty lists, which pass the test at the end.
    const std::vector<std::string> silent =
        isOwnContent ? SilentSounds(content, baked) : std::vector<std::string>{};
    const std::vector<std::string> flat =
        isOwnContent ? FlatSprites(content, baked) : std::vector<std::string>{};
    report.List("silent_sounds", silent).List("flat_sprites", flat);
    return report.Finish(isSound && silent.empty() && flat.empty());
}
