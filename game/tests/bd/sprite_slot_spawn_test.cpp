// Sprite VRAM blocks, slot searches and spawns of bank $BD: first free
// block, runs of blocks, the free count and the free of one block; the three
// slot ranges; spawns with one block or a run.
#include "sprite_slot_fixture.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"

#include <set>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
namespace ss = wram::sprite_slots;

class SpriteVramBlockTest : public routine_test::SpriteSlotFixture {
protected:
    // Block offsets 0..30: the listed ones free, all others owned by $00FE.
    void blocks(std::set<uint16_t> free) {
        for (uint16_t off = 0; off <= 30; off += 2) wram_word(ss::VramBlocks + off, free.count(off) ? 0 : 0x00FE);
    }
};

TEST_F(SpriteVramBlockTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings(routine_test::kSpriteSlotLabels, [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(SpriteVramBlockTest, FirstFreeBlock) {
    struct Case {
        const char* what;
        std::set<uint16_t> free;
        uint16_t attr;
        bool carry;
        uint16_t attr_after;
        uint16_t block; // block offset written with the slot
    };
    const Case cases[] = {
        {"none among 8..28", {0, 2, 4, 6, 30}, 0x3000, true, 0x3000, 0},
        {"only offset 8", {8}, 0x0000, false, 0x0080, 8},
        {"highest wins", {8, 20, 28}, 0xC6E0, false, 0xC7C0, 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        blocks(c.free);
        wram_word(ss::Attr + 6, c.attr);
        Entry e = long_entry();
        e.x = 6;
        e.y = 0x1234;
        Outcome o = check(lbl::CODE_BDF342, e);
        EXPECT_EQ(o.cpu.flag_c != 0, c.carry);
        EXPECT_EQ(word(o, ss::Attr + 6), c.attr_after);
        EXPECT_EQ(o.cpu.x, 6);
        for (uint16_t off = 0; off <= 30; off += 2)
            EXPECT_EQ(word(o, ss::VramBlocks + off), !c.carry && off == c.block ? 6 : (c.free.count(off) ? 0 : 0x00FE))
                << off;
    }
}

TEST_F(SpriteVramBlockTest, RunOfBlocks) {
    struct Case {
        const char* what;
        std::set<uint16_t> free;
        uint16_t n;
        bool carry;
        uint16_t tile;
        std::set<uint16_t> owned;
    };
    const Case cases[] = {
        {"two at the top", {26, 28}, 2, false, 0x1A0, {26, 28}},
        {"three below a taken block", {28, 26, 22, 20, 18}, 3, false, 0x120, {18, 20, 22}},
        {"no run of three", {28, 26}, 3, true, 0, {}},
        {"scattered blocks", {28, 20, 8}, 2, true, 0, {}},
        {"zero never completes", {8, 10, 12}, 0, true, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        blocks(c.free);
        wram_word(ss::Attr + 8, 0x2E00);
        wram_word(0x4C, c.n);
        Entry e;
        e.x = 8;
        Outcome o = check(lbl::CODE_BDF2EB, e);
        EXPECT_EQ(o.cpu.flag_c != 0, c.carry);
        EXPECT_EQ(word(o, ss::Attr + 8), c.carry ? 0x2E00 : (0x2E00 | c.tile));
        for (uint16_t off = 0; off <= 30; off += 2) {
            uint16_t want = c.owned.count(off) ? 8 : (c.free.count(off) ? 0 : 0x00FE);
            EXPECT_EQ(word(o, ss::VramBlocks + off), want) << off;
        }
        if (!c.carry) {
            EXPECT_EQ(word(o, 0x4C), 0);
            EXPECT_EQ(word(o, 0x4E), 0);
        } else {
            EXPECT_EQ(word(o, 0x4E), c.n);
        }
    }
}

TEST_F(SpriteVramBlockTest, CountOfFreeBlocks) {
    struct Case {
        std::set<uint16_t> free;
        uint16_t count;
    };
    const Case cases[] = {{{28, 20, 8}, 3}, {{0, 2, 4, 6, 30}, 0}, {{8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28}, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        blocks(c.free);
        Outcome o = check(lbl::CODE_BDF36E, long_entry());
        EXPECT_EQ(o.cpu.a, c.count);
        EXPECT_EQ(o.cpu.x, c.count);
        EXPECT_EQ(o.cpu.flag_c != 0, c.count == 0);
    }
}

TEST_F(SpriteVramBlockTest, FreeTheBlockOfTheAttributeWord) {
    blocks({});
    wram_word(ss::Attr + 10, 0x35E7); // tile 487: block offset 30
    Entry e = long_entry();
    e.x = 10;
    Outcome o = check(lbl::CODE_BDF388, e);
    EXPECT_EQ(word(o, 0x1A8D), 0);
    EXPECT_EQ(word(o, 0x1A8B), 0x00FE);
    EXPECT_EQ(o.cpu.a, 0);
    EXPECT_EQ(o.cpu.y, 30);
    EXPECT_EQ(o.cpu.x, 10);
}

class SpriteSlotSearchTest : public routine_test::SpriteSlotFixture {
protected:
    void taken(uint16_t from, uint16_t to) {
        for (uint16_t s = from; s <= to; s += 2) wram_word(ss::Type + s, 0x0100 + s);
    }
};

TEST_F(SpriteSlotSearchTest, ThreeRanges) {
    struct Case {
        const char* what;
        const KitLabel* label;
        uint16_t taken_from, taken_to;
        bool carry;
        uint16_t slot, x;
    };
    const Case cases[] = {
        {"heroes and 6..28 taken", &lbl::CODE_BDF39E, 2, 28, true, 0, 30},
        {"offset 2 taken, 4 free", &lbl::CODE_BDF39E, 2, 2, false, 4, 4},
        {"middle range full", &lbl::CODE_BDF3BF, 30, 50, true, 0, 52},
        {"middle range from 30", &lbl::CODE_BDF3BF, 2, 28, false, 30, 30},
        {"extra slot 52", &lbl::CODE_BDF49F, 2, 50, false, 52, 52},
        {"extra slots full", &lbl::CODE_BDF49F, 52, 114, true, 0, 116},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        taken(c.taken_from, c.taken_to);
        for (uint16_t s = 0; s <= 50; s += 2) wram_word(ss::PlacementIndex + s, 0x0007);
        wram_word(wram::SpawnedSpriteSlot, 0x00AA);
        Entry e = long_entry();
        e.y = 0x4321;
        Outcome o = check(*c.label, e);
        EXPECT_EQ(o.cpu.flag_c != 0, c.carry);
        EXPECT_EQ(word(o, wram::SpawnedSpriteSlot), c.slot);
        EXPECT_EQ(o.cpu.x, c.x);
        EXPECT_EQ(o.cpu.y, 0x4321);
        for (uint16_t s = 0; s <= 50; s += 2)
            EXPECT_EQ(word(o, ss::PlacementIndex + s), (!c.carry && s == c.slot && s < 52) ? 0x8000 : 0x0007) << s;
        // Slot 52 has no placement index word: $15FD + 52 is not written.
        EXPECT_EQ(word(o, ss::PlacementIndex + 52), 0);
        wram_word(ss::Type, 0); // the next case's own table
        for (uint16_t s = 2; s <= 114; s += 2) wram_word(ss::Type + s, 0);
    }
}

TEST_F(SpriteSlotSearchTest, SpawnWithoutAFreeBlockKeepsTheReservation) {
    taken(2, 4);
    for (uint16_t off = 0; off <= 30; off += 2) wram_word(ss::VramBlocks + off, 0x0002);
    wram_word(ss::Pose + 6, 0x1234);
    wram_word(ss::Attr + 6, 0x3000);
    Entry e = long_entry();
    e.y = 0xB5C0;
    Outcome o = check(lbl::Sprite_SpawnFromTemplate_A, e);
    EXPECT_TRUE(o.cpu.flag_c);
    EXPECT_EQ(word(o, wram::SpawnedSpriteSlot), 6);
    EXPECT_EQ(o.cpu.x, 6);
    EXPECT_EQ(o.cpu.y, 0xB5C0);
    EXPECT_EQ(word(o, ss::PlacementIndex + 6), 0x8000);
    EXPECT_EQ(word(o, ss::Pose + 6), 0);
    EXPECT_EQ(word(o, ss::Attr + 6), 0x3000);
    EXPECT_EQ(word(o, ss::Type + 6), 0) << "the slot is still free";
}

// A spawn whose range is full: carry set, and neither the slot past the
// range nor a sprite VRAM block is touched.
TEST_F(SpriteSlotSearchTest, SpawnIntoAFullRangeTakesNothing) {
    const struct {
        const char* what;
        const KitLabel* label;
        uint16_t from, to;
    } cases[] = {
        {"template A, 2 to 28 taken", &lbl::Sprite_SpawnFromTemplate_A, 2, 28},
        {"template B, 30 to 50 taken", &lbl::Sprite_SpawnFromTemplate_B, 30, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        taken(c.from, c.to);
        const uint16_t past = static_cast<uint16_t>(c.to + 2);
        for (uint16_t off = 0; off <= 30; off += 2) wram_word(ss::VramBlocks + off, 0);
        wram_word(ss::Pose + past, 0x5555);
        wram_word(ss::Attr + past, 0xC000);
        wram_word(wram::SpawnedSpriteSlot, 0x00AA);
        Entry e = long_entry();
        e.y = 0x8123;
        Outcome o = check(*c.label, e);
        EXPECT_TRUE(o.cpu.flag_c);
        EXPECT_EQ(word(o, wram::SpawnedSpriteSlot), 0);
        EXPECT_EQ(o.cpu.y, 0x8123);
        EXPECT_EQ(word(o, ss::Pose + past), 0x5555);
        EXPECT_EQ(word(o, ss::Attr + past), 0xC000);
        for (uint16_t off = 0; off <= 30; off += 2) EXPECT_EQ(word(o, ss::VramBlocks + off), 0) << off;
        for (uint16_t slot = c.from; slot <= c.to; slot += 2) wram_word(ss::Type + slot, 0);
    }
}

TEST_F(SpriteSlotSearchTest, SpawnsGiveSlotAndBlocks) {
    struct Case {
        const char* what;
        const KitLabel* label;
        uint16_t a;
        uint16_t slot;
        uint16_t tile;
        std::set<uint16_t> owned;
    };
    const Case cases[] = {
        {"template A", &lbl::Sprite_SpawnFromTemplate_A, 0, 6, 0x1C0, {28}},
        {"template B never below 30", &lbl::Sprite_SpawnFromTemplate_B, 0, 34, 0x1C0, {28}},
        {"run of three", &lbl::CODE_BDF3E0, 3, 6, 0x180, {24, 26, 28}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        taken(2, 4);
        taken(30, 32);
        for (uint16_t off = 0; off <= 30; off += 2) wram_word(ss::VramBlocks + off, 0);
        wram_word(ss::Pose + c.slot, 0x5555);
        wram_word(ss::Attr + c.slot, 0xC000);
        Entry e = long_entry();
        e.a = c.a;
        e.y = 0x8123;
        Outcome o = check(*c.label, e);
        EXPECT_FALSE(o.cpu.flag_c);
        EXPECT_EQ(o.cpu.x, c.slot);
        EXPECT_EQ(word(o, wram::SpawnedSpriteSlot), c.slot);
        EXPECT_EQ(o.cpu.y, 0x8123);
        EXPECT_EQ(word(o, ss::Pose + c.slot), 0);
        EXPECT_EQ(word(o, ss::PlacementIndex + c.slot), 0x8000);
        EXPECT_EQ(word(o, ss::Attr + c.slot), 0xC000 | c.tile);
        for (uint16_t off = 0; off <= 30; off += 2)
            EXPECT_EQ(word(o, ss::VramBlocks + off), c.owned.count(off) ? c.slot : 0) << off;
    }
}

} // namespace

namespace {

// Standard cycle counts with 16-bit registers: LDX # 3; a pass over a taken
// slot LDA abs,X 5, BEQ 2, INX 2, INX 2, CPX # 3, BNE taken 3; the free
// slot LDA 5, BEQ taken 3; STX dp 4, LDA # 3, STA abs,X 6, CLC 2, RTS 6.
TEST_F(SpriteSlotSearchTest, CyclesOfTheSearch) {
    taken(2, 2);
    Outcome o = run_direct(CODE_BDF3A2_M0X0, lbl::CODE_BDF3A2, Entry{});
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(o.cpu.x, 4);
    EXPECT_EQ(o.clocks, (3 + 17 + 8 + 21) * 6u);
}

} // namespace
