/*
 * Rewrites two columns of stat values after each frame for as long as their box is active. Each
 * value becomes a Line with the lowest figure that still counts as good, and Write turns that into
 * coloured text. The output holds bare values without names, so the order of the lists is all that
 * tells the rows apart.
 */
#include "items/displays/StatsShow.h"

#include "core/Stats.h"
#include "engine/content/Schema.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerSO.h"
#include "weapons/gun/Weapon.h"
#include "weapons/gun/WeaponSO.h"

namespace {

struct Line {
    float value;
    float lowestGood = 0;
    bool isPercent = false;
};

// Scales the threshold along with the share, since Write compares the two directly: an accuracy of
// 0.85 against 1 becomes 85 against 100 and prints as a red "85.0%".
Line Percent(float share, float lowestGood = 0) {
    return {share * 100, lowestGood * 100, true};
}

void Write(Label& label, std::initializer_list<Line> lines) {
    label.text.clear();
    const auto out = std::back_inserter(label.text);
    for (const auto& [value, lowestGood, isPercent] : lines) {
        const char* colour = value >= lowestGood ? "white" : "red";
        // Zero is grey whatever its threshold, so a rate of 0 against 1 does not turn red.
        if (value == 0) {
            fmt::format_to(out, "<color=grey>0{}</color>\n", isPercent ? "%" : "");
        } else if (isPercent) {
            fmt::format_to(out, "<color={}>{:.1f}%</color>\n", colour, value);
        } else {
            fmt::format_to(out, "<color={}>{:g}</color>\n", colour, value);
        }
    }
}

}  // namespace

void StatsShow::Describe(Schema<StatsShow>& schema) {
    schema.Field("text", &StatsShow::text).Required();
    schema.Field("secondBlock", &StatsShow::secondBlock).Required();
    schema.Field("box", &StatsShow::box).Required();
    schema.Method("ShowBox", &StatsShow::ShowBox);
}

void StatsShow::ShowBox(bool show) {
    box->SetActive(show);
}

void StatsShow::OnLateFrame() {
    // ShowBox only toggles the box; the values are filled in here, and a hidden box costs nothing.
    if (!box->IsActive()) return;
    const Stats& stats = *Stats::instance;
    const Player& player = *Player::instance;
    const PlayerSO& mask = *player.character;
    const float gunSpeed = Weapon::instance->weapon->speed;
    Write(*text, {
                     Percent(stats.damageMulti),
                     {player.hpMax, static_cast<float>(mask.hp)},
                     {stats.regenFlat + mask.regenPerLevel * static_cast<float>(player.level)},
                     Percent(stats.critChanceMulti),
                     {gunSpeed * stats.bulletSpeed, gunSpeed},
                     Percent(stats.agilityMulti),
                     {stats.rangeMultiplier},
                     Percent(stats.luckMulti),
                     Percent(stats.accuracy, 1),
                 });
    Write(*secondBlock, {
                            Percent(stats.rechargeMultiplier, 1),
                            Percent(stats.firerateMultiplier, 1),
                            Percent(stats.dodgeChance),
                            {stats.soulManipulation},
                            Percent(stats.lifeStealChance),
                            Percent(stats.armor),
                            Percent(stats.gravityMultiplier, 1),
                            Percent(stats.infection),
                        });
}
