// The item collection path of the element pass: the collection steps
// CODE_B8BC1E and CODE_B8BC43 (both variants), the horizontal placement
// CODE_B8BC68 (both variants), the vertical placement CODE_B8BC94 with its
// count, timer and sound, and the lone RTL CODE_B8C0DE.
#include "routine_harness.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;
using namespace wram;
using Names = std::vector<std::string>;

constexpr uint16_t kSlot = 0x0040; // an extra slot
constexpr uint16_t kHudTimer = 0x052F, kBananas = 0x057B;
constexpr uint16_t kWord1375 = 0x1375, kWord13E9 = 0x13E9;

uint16_t rd(RecompCpu* cpu, uint16_t a) { return kit_rd16(cpu, 0x7E0000u + a); }
void wr(RecompCpu* cpu, uint16_t a, uint16_t v) { kit_wr16(cpu, 0x7E0000u + a, v); }

class ItemCollectionTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_B8BC1E, lbl::CODE_B8BC43, lbl::CODE_B8BC68, lbl::CODE_B8BC94, lbl::CODE_B8C0DE});
        // Both answers of the spawn. With a free slot, carry is clear and the slot is in X and
        // SpawnedSpriteSlot; with none, carry is set and SpawnedSpriteSlot is 0. The handler reads
        // free_ at the call, so a test can change it after SetUp.
        stub(lbl::CODE_B58037, StubReturn::kRtl, [this](RecompCpu* cpu) {
            wr(cpu, SpawnedSpriteSlot, free_ ? kSlot : 0);
            if (free_) wr(cpu, SpriteType + kSlot, 0x0099);
            cpu->flag_c = !free_;
            cpu->a = 0;
            cpu->x = free_ ? kSlot : 0x0074;
            // The bank is left changed on success, so the collection steps must have DB back at
            // $B8 before they read their tables and when they return.
            if (free_) cpu->db = 0xB5;
        });
        stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
        // Adds A to the count and holds it at 999: 998 + 1 gives 999, and 999 stays there.
        stub(lbl::CODE_BFD8DA, StubReturn::kRtl, [](RecompCpu* cpu) {
            uint16_t v = static_cast<uint16_t>(rd(cpu, kBananas) + cpu->a);
            if (v >= 999) v = 999;
            wr(cpu, kBananas, v);
            cpu->a = v;
        });
        // Column x offsets, by column offset; the y offsets by remaining row bits.
        for (uint16_t c = 0; c < 8; ++c) rom_word(0xB8BD9C + 2u * c, static_cast<uint16_t>(8 * c));
        // The two steps read different tables with the same X: CODE_B8BC1E takes $08 from
        // $B8:BFDE, CODE_B8BC43 takes $48 from $B8:BEDE.
        rom(0xB8BFDE + 0x05, {0x08});
        rom(0xB8BEDE + 0x05, {0x48});
        rom(0xB8BFDE + 0xFF, {0x10});
        wram_word(0x56, 0x0300);   // x base of the columns
        wram_word(0x58, 0x0100);   // the element's y
        wram_word(0x4C, 0x00C0);   // camera y
        wram_word(0x1B23, 0x0080); // the level's lower x bound
        wram_word(0x088B, 0x0360); // camera x
        // The placement tests enter past the spawn, so the slot and its type must already be in
        // place. The type is not zero, so that a freed slot, whose type is 0, can be told apart.
        wram_word(SpawnedSpriteSlot, kSlot);
        wram_word(SpriteType + kSlot, 0x0099);
    }
    bool free_ = true;
};

// With the camera at $0388 the screen x is 0 and the item stays; one pixel further it is -1 and
// the slot is freed. The position is stored with its bytes swapped: 255 ($00FF) becomes $FF00, and
// 256 ($0100) becomes $0001.
TEST_F(ItemCollectionTest, HorizontalPlacementWords) {
    const struct {
        uint16_t camera_x;
        bool freed;
        uint16_t x, w1375;
    } cases[] = {{0x0380 + 0x0008, false, 0x0000, 0x0000}, {0x0380 + 0x0009, true, 0, 0},
                 {0x0380 + 0x0008 - 255, false, 0xFF00, 0xF808}, {0x0380 + 0x0008 - 256, false, 0x0001, 0x0000}};
    for (bool x8 : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << x8 << " " << c.camera_x);
            wram_word(0x088B, c.camera_x);
            Entry e;
            e.x8 = x8;
            e.db = 0xB8;
            e.y = 2; // column 1: x offset 8; screen x = 8 + $300 + $80 - camera x
            Outcome o = run_differential(lbl::CODE_B8BC68, e);
            // The slot is handed back in Y, where the vertical placement expects it.
            EXPECT_EQ(o.cpu.y, kSlot);
            EXPECT_EQ(word(o, SpriteType + kSlot), c.freed ? 0 : 0x0099);
            EXPECT_EQ(word(o, SpriteXPos + kSlot), c.x);
            EXPECT_EQ(word(o, kWord1375 + kSlot), c.w1375);
        }
    }
}

// Screen y is 8 + $100 - camera y. At camera $0108 it is 0 and the item stays uncounted; at $0109
// it is -1, so the slot is freed and one banana is added. The timer and the sound are set in both
// cases.
TEST_F(ItemCollectionTest, VerticalPlacementWordsCountTimerAndSound) {
    const struct {
        uint16_t camera_y, bananas;
        bool counted;
        uint16_t y, w13E9, bananas_after;
    } cases[] = {{0x0108, 5, false, 0x0000, 0x0000, 5},   {0x0109, 5, true, 0, 0, 6},
                 {0x0108 - 255, 5, false, 0xFF00, 0xF808, 5}, {0x0108 - 256, 5, false, 0x0001, 0x0000, 5},
                 {0x0200, 998, true, 0, 0, 999},            {0x0200, 999, true, 0, 0, 999}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.camera_y << " " << c.bananas);
        wram_word(0x4C, c.camera_y);
        wram_word(kBananas, c.bananas);
        Entry e;
        e.a = 0xAB08; // offset 8; the high byte is the next ROM byte
        e.y = kSlot;
        e.db = 0xB8;
        Outcome o = run_differential(lbl::CODE_B8BC94, e);
        // The count comes before the sound, and an item still on screen makes no count call.
        EXPECT_EQ(call_names(o), c.counted ? (Names{"CODE_BFD8DA", "Sound_QueueSFX_Far"}) : (Names{"Sound_QueueSFX_Far"}));
        EXPECT_EQ(o.calls.back().a, 33);
        EXPECT_EQ(word(o, kHudTimer), 60);
        EXPECT_EQ(word(o, kBananas), c.bananas_after);
        EXPECT_EQ(word(o, SpriteType + kSlot), c.counted ? 0 : 0x0099);
        EXPECT_EQ(word(o, SpriteYPos + kSlot), c.y);
        EXPECT_EQ(word(o, kWord13E9 + kSlot), c.w13E9);
    }
}

TEST_F(ItemCollectionTest, CollectionStepsPlaceCountAndKeepXY) {
    for (const KitLabel* step : {&lbl::CODE_B8BC1E, &lbl::CODE_B8BC43}) {
        SCOPED_TRACE(step->name);
        Entry e;
        e.x8 = true;
        e.x = 0x05;
        e.y = 0x02;
        e.db = 0xB8;
        Outcome o = run_differential(*step, e);
        EXPECT_EQ(call_names(o), (Names{"CODE_B58037", "Sound_QueueSFX_Far"}));
        // Y carries the address of the init script to the spawn.
        EXPECT_EQ(o.calls[0].y, 0x8787);
        EXPECT_EQ(o.cpu.x, 0x05);
        EXPECT_EQ(o.cpu.y, 0x02);
        EXPECT_NE(o.cpu.flag_x, 0);
        EXPECT_EQ(o.cpu.db, 0xB8);
        // Screen x 8 + $300 + $80 - $360 = $28; screen y = offset + $100 - $C0.
        EXPECT_EQ(word(o, SpriteXPos + kSlot), 0x2800);
        const uint16_t offset = step == &lbl::CODE_B8BC1E ? 0x08 : 0x48;
        // $40 is the element's y less the camera's, $100 - $C0. The sum goes in the high byte: $08
        // gives $4800, $48 gives $8800.
        EXPECT_EQ(word(o, SpriteYPos + kSlot), static_cast<uint16_t>((offset + 0x40) << 8));
        EXPECT_EQ(word(o, kHudTimer), 60);
    }
}

// When the spawn reports no slot, the step skips both placements, so there is no sound, timer or
// count, yet X and Y are still restored.
TEST_F(ItemCollectionTest, NoFreeExtraSlotLosesTheItem) {
    free_ = false;
    for (const KitLabel* step : {&lbl::CODE_B8BC1E, &lbl::CODE_B8BC43}) {
        SCOPED_TRACE(step->name);
        Entry e;
        e.x8 = true;
        e.x = 0x05;
        e.y = 0x04;
        e.db = 0xB8;
        Outcome o = run_differential(*step, e);
        EXPECT_EQ(call_names(o), (Names{"CODE_B58037"}));
        EXPECT_EQ(o.cpu.x, 0x05);
        EXPECT_EQ(o.cpu.y, 0x04);
        EXPECT_NE(o.cpu.flag_x, 0);
        EXPECT_EQ(word(o, kHudTimer), 0);
        EXPECT_EQ(word(o, kBananas), 0);
    }
}

// X = $FF reaches $B8:C0DD, the byte just before the lone RTL at $C0DE. SetUp puts $10 there, so y
// is $10 + $40 = $50, stored as $5000.
TEST_F(ItemCollectionTest, IndexFFReadsTheByteAfterTheTable) {
    Entry e;
    e.x8 = true;
    e.x = 0xFF;
    e.y = 0x00;
    e.db = 0xB8;
    Outcome o = run_differential(lbl::CODE_B8BC1E, e);
    EXPECT_EQ(word(o, SpriteYPos + kSlot), static_cast<uint16_t>((0x10 + 0x40) << 8));
}

TEST_F(ItemCollectionTest, SixteenBitRowsPullBytes) {
    // The dispatch-table rows entered with 16-bit index registers: two words
    // pushed, two bytes pulled; the kit's return rules take it as the
    // interpreter does.
    Entry e;
    e.x = 0x0005;
    e.y = 0x0002;
    e.db = 0xB8;
    Outcome o = run_differential(lbl::CODE_B8BC1E, e);
    // Only the spawn call is checked. The unbalanced pulls make the RTS take the pushed X word as
    // its return address, so the registers at the end are no normal return.
    EXPECT_EQ(call_names(o)[0], "CODE_B58037");
}

TEST_F(ItemCollectionTest, LoneRtl) {
    Entry e;
    e.jsl = true;
    e.a = 0x1234;
    e.x = 0x5678;
    e.flags = 0x83;
    Outcome o = run_differential(lbl::CODE_B8C0DE, e);
    EXPECT_EQ(o.cpu.a, 0x1234);
    EXPECT_EQ(o.cpu.x, 0x5678);
}

TEST_F(ItemCollectionTest, EveryBlockResumes) {
    Entry e;
    e.x8 = true;
    e.x = 0x05;
    e.y = 0x02;
    e.db = 0xB8;
    for (const KitLabel* step : {&lbl::CODE_B8BC1E, &lbl::CODE_B8BC43}) {
        SCOPED_TRACE(step->name);
        const auto points = yield_points(*step, e);
        EXPECT_GT(points.size(), 4u); // the entry, after each call, the closing pulls
        expect_every_yield_resumes(*step, e);
    }
    // With SetUp's camera this item is at screen y $48, so the stops follow the path that makes no
    // count call.
    Entry place;
    place.a = 0xAB08;
    place.y = 0x0010;
    place.db = 0xB8;
    expect_every_yield_resumes(lbl::CODE_B8BC94, place);
}

} // namespace
