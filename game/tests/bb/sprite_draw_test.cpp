// The drawing pass's common exit and the two entries of the unflipped frame
// drawer, run translated against their assembled bytes interpreted.
#include "hitbox_fixture.h"

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

class SpriteDrawEntryTest : public routine_test::HitboxFixture {};

TEST_F(SpriteDrawEntryTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings(routine_test::kSpriteDrawLabels,
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(SpriteDrawEntryTest, ExitSetsBank80AndEmptiesTheQueue) {
    wram_word(wram::SpriteTileUploadQueue, 0x0028);
    Entry e = long_entry(0x1111, 0x3333);
    e.x = 0x2222;
    e.db = 0xBB;
    Outcome o = check(lbl::CODE_BBAA37, e);
    EXPECT_EQ(o.cpu.db, 0x80);
    EXPECT_EQ(word(o, wram::SpriteTileUploadQueue), 0);
    EXPECT_EQ(o.cpu.a, 0x1111);
    EXPECT_EQ(o.cpu.x, 0x2222);
    EXPECT_EQ(o.cpu.y, 0x3333);
    EXPECT_TRUE(o.cpu.flag_n);
    EXPECT_FALSE(o.cpu.flag_z);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(SpriteDrawEntryTest, EntriesCopyTheHeaderAndEnterTheDrawer) {
    // Header 01 02 ... 08 at $C1:FFFC, so the reads carry into bank $C2.
    rom(0xC1FFFC, {0x01, 0x02, 0x03, 0x04});
    rom(0xC20000, {0x05, 0x06, 0x07, 0x08, 0x09});
    struct Case {
        const KitLabel* label;
        uint16_t y, a, w56;
    };
    for (const Case& c : {Case{&lbl::CODE_BBAAC4, 5, 0x0605, 0x7777}, Case{&lbl::CODE_BBAADF, 8, 0x0807, 0x0807}}) {
        SCOPED_TRACE(c.label->name);
        wram_word(0x5A, 0xFFFC);
        wram_word(0x5C, 0x00C1);
        wram_word(0x56, 0x7777);
        uint16_t seen_y = 0, seen_a = 0;
        stub(lbl::CODE_BBAAFE, StubReturn::kRts, [&](RecompCpu* cpu) {
            seen_y = cpu->y;
            seen_a = cpu->a;
        });
        Entry e;
        e.db = 0xBB;
        e.x = 0x0010;
        Outcome o = check(*c.label, e);
        EXPECT_EQ(routine_test::RoutineTest::call_names(o), std::vector<std::string>{"CODE_BBAAFE"});
        EXPECT_EQ(seen_y, c.y);
        EXPECT_EQ(seen_a, c.a);
        EXPECT_EQ(word(o, 0x50), 0x0201);
        EXPECT_EQ(word(o, 0x52), 0x0403);
        EXPECT_EQ(word(o, 0x54), 0x0605);
        EXPECT_EQ(word(o, 0x56), c.w56);
        EXPECT_EQ(o.cpu.x, 0x0010);
        EXPECT_EQ(o.cpu.s, 0x01FF);  // the drawer's RTS went to the entry's caller
    }
}

} // namespace
