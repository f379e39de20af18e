/*
 * Checks the item and upgrade strips and the stats sheet against a running game. The fixture
 * enters a quiet arena and binds the live singletons, so the tests put items straight into the
 * layout and write stats directly, then run frames before reading what is on screen. The shop's
 * lists supply the items, and the last test also sends key presses through the opened shop.
 */
#include "core/Stats.h"
#include "engine/ui/Box.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "items/displays/ItemLayout.h"
#include "items/displays/PauseSelector.h"
#include "items/displays/StatsShow.h"
#include "items/shop/ItemSelection.h"
#include "support/TestGame.h"
#include "weapons/gun/Weapon.h"
#include "weapons/gun/WeaponSO.h"

namespace {

using testing::HasSubstr;

class Displays : public testing::Test, public TestGame {
protected:
    Displays() { EnterQuietArena(); }

    // Tops the layout up to count, starting from what it already holds, so rising counts add just
    // the difference and a smaller count adds nothing. The shop's name and description lists grow
    // in step with the layout, one entry per item. The count must not exceed the size of epicPull.
    void Own(size_t count) {
        for (size_t i = layout.addedItems.size(); i < count; ++i) {
            layout.AddItem(*shop.epicPull[i]);
            shop.extraName.push_back(fmt::format(" #{}", i));
            shop.extraDes.emplace_back();
        }
    }

    ItemLayout& layout = *ItemLayout::instance;
    ItemSelection& shop = *ItemSelection::instance;
    StatsShow& sheet = *FindFirst<StatsShow>();
};

TEST_F(Displays, RemovingAnUpgradeTakesOneIconAndLeavesTheOthers) {
    const ItemSO &first = *shop.epicPull[0], &second = *shop.epicPull[1];
    // The first upgrade is added twice. Removing it once must take the earlier copy and leave
    // second, first; removing the third upgrade, which was not added, must change nothing.
    for (const ItemSO* upgrade : {&first, &second, &first}) layout.AddBullet(*upgrade);
    layout.RemoveBullet(first);
    layout.RemoveBullet(*shop.epicPull[2]);
    RunFrames();
    EXPECT_THAT(layout.addedBullets, testing::ElementsAre(&second, &first));
    ASSERT_EQ(layout.bulletGroup->Children().size(), 2u);
    EXPECT_EQ(layout.bulletGroup->Children()[0]->Get<Image>()->sprite, second.itemImage);
}

TEST_F(Displays, TheStripAndTheGridKeepToTheirRoomAsTheyFill) {
    for (const size_t count : {1, 12, 13, 28, 48, 49, 52}) {
        SCOPED_TRACE(count);
        Own(count);
        sheet.ShowBox(true);
        RunFrames(2);
        const Vec2 strip = layout.group->Get<Box>()->Area().Size();
        EXPECT_TRUE(strip.x <= layout.room.x && strip.y <= layout.room.y);
        size_t cells = 0;
        for (const PauseSelector& cell : FindAll<PauseSelector>()) {
            const Box& box = *cell.Get<Box>();
            // Contains counts as 0 or 1, so this totals the cells whose centre, taken to world
            // space, lies inside the grid.
            cells += Get<Box>("owned").Contains(cell.Object().WorldPose().Apply(box.Area().Centre()));
        }
        EXPECT_EQ(cells, count);
        sheet.ShowBox(false);
    }
}

TEST_F(Displays, ALongRunsUpgradesKeepToTheirRoom) {
    for (int count = 1; count <= 30; ++count) {
        layout.AddBullet(*shop.rarePull.front());
        RunFrames(2);
        const Vec2 strip = layout.bulletGroup->Get<Box>()->Area().Size();
        EXPECT_TRUE(strip.x <= layout.bulletRoom.x && strip.y <= layout.bulletRoom.y) << count;
    }
}

TEST_F(Displays, ValuesAreColouredAgainstTheirDefaults) {
    Stats::instance->accuracy = 0.9f;
    // The stat multiplies the gun's own speed, so dividing by that speed makes the sheet show 51.5
    // whichever gun is held.
    Stats::instance->bulletSpeed = 51.5f / Weapon::instance->weapon->speed;
    sheet.ShowBox(true);
    RunFrames();
    EXPECT_THAT(sheet.text->text, HasSubstr("<color=white>51.5</color>\n"));
    EXPECT_THAT(sheet.text->text, testing::EndsWith("<color=red>90.0%</color>\n"));
    EXPECT_THAT(sheet.secondBlock->text, HasSubstr("<color=white>100.0%</color>\n<color=grey>0%</color>\n"));
}

TEST_F(Displays, TheSheetFollowsTheFocusAndKeepsItsKeysFromTheShop) {
    Own(1);
    Stats::instance->gems = 1000;
    shop.OpenShop();
    RunSeconds(1);
    Tap(Key::Q);
    RunSeconds(0.6f);
    const Label& heading = Get<Label>("focus_name");
    EXPECT_EQ(heading.text, "DAMAGE");
    for (int i = 0; i < 9; ++i) {
        Tap(Key::S);
        RunSeconds(0.1f);
    }
    EXPECT_EQ(heading.text, shop.epicPull[0]->itemName + " #0");

    // With 1000 gems at hand a key that reached the shop could spend some, so an unchanged total
    // shows that the sheet kept these presses to itself.
    for (const Key key : {Key::Space, Key::E, Key::R}) Tap(key);
    RunSeconds(1);
    EXPECT_FALSE(sheet.box->IsActive());
    EXPECT_TRUE(shop.TakesInput());
    EXPECT_EQ(Stats::instance->gems, 1000);
}

}  // namespace
