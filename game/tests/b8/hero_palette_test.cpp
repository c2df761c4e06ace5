// The hero palettes: which palette goes to which slot for every combination
// of the active hero, the player mode and the current player, the carrier
// slot of a riding hero, and a stop at every block.
// The palette loader is a stand-in that records the palette (A) and slot (X).
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/animation.h"
#include "wram/hero.h"
#include "wram/shared.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

using Load = std::pair<uint16_t, uint16_t>; // palette, slot

class HeroPaletteTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_B88001, lbl::CODE_B8808E, lbl::CODE_B880D2});
        stub(lbl::CODE_BDF254, StubReturn::kRtl, [](RecompCpu* cpu) { kit_ldx16(cpu, 0x000E); });
    }
    static std::vector<Load> loads(const Outcome& o) {
        // Calls to other routines are skipped and the call order is kept, so the expected lists
        // below also fix which palette is loaded first.
        std::vector<Load> l;
        for (const routine_test::StubCall& c : o.calls)
            if (c.target == lbl::CODE_BDF254.addr) l.push_back({c.a, c.x});
        return l;
    }
    static Entry far() {
        Entry e;
        e.jsl = true;
        return e;
    }
};

TEST_F(HeroPaletteTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_B880CE", "CODE_B88128"}, [this](uint32_t a) { return rom_byte(a); });
}

// The active hero's palette is loaded first. Any selector but 1 takes the second hero's rows, 0
// included. Both palettes move up by $3C only when the mode is 2 and the player word is not zero:
// $849A becomes $84D6 for 1, 2, 1 and stays $849A for 1, 1, 1. The player $0100 case shows that
// the whole word is tested, not its low byte.
TEST_F(HeroPaletteTest, PaletteRowsByHeroModeAndPlayer) {
    struct Case {
        uint16_t active, mode, player;
        std::vector<Load> want;
    };
    const Case cases[] = {
        {1, 2, 1, {{0x849A + 0x3C, 2}, {0x8440 + 0x3C, 4}}},
        {1, 2, 0, {{0x849A, 2}, {0x8440, 4}}},
        {1, 0, 1, {{0x849A, 2}, {0x8440, 4}}},
        {1, 1, 1, {{0x849A, 2}, {0x8440, 4}}},
        {2, 2, 1, {{0x8422 + 0x3C, 4}, {0x84B8 + 0x3C, 2}}},
        {2, 2, 0, {{0x8422, 4}, {0x84B8, 2}}},
        {2, 0, 0, {{0x8422, 4}, {0x84B8, 2}}},
        {0, 0, 0, {{0x8422, 4}, {0x84B8, 2}}},
        {2, 2, 0x0100, {{0x8422 + 0x3C, 4}, {0x84B8 + 0x3C, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.active << " " << c.mode << " " << c.player);
        wram_word(wram::ActiveHeroSelector, c.active);
        wram_word(wram::PlayerModeFlag, c.mode);
        wram_word(wram::ActivePlayer, c.player);
        // A value the set-up never leaves, so the 0 expected without a palette offset has to be
        // written by the routine.
        wram_word(wram::ScratchPointer, 0x7777);
        Outcome o = run_differential(lbl::CODE_B880CE, far());
        EXPECT_EQ(loads(o), c.want);
        EXPECT_EQ(word(o, wram::ScratchPointer), c.mode == 2 && c.player != 0 ? 0x3C : 0);
        EXPECT_EQ(o.cpu.db, 0x80);
    }
}

// Only the active hero's load follows the carrier; the other hero's palette goes to its own slot,
// 2 or 4, even while that hero rides. In the last case both ride: $8422 goes to $0C, while $84B8
// goes to 2 and not to $0A.
TEST_F(HeroPaletteTest, ARiddenSpriteCarriesTheActiveHerosPalette) {
    struct Case {
        const char* name;
        uint16_t active, first_rides, second_rides;
        std::vector<Load> want;
    };
    const Case cases[] = {
        {"first hero rides $0A", 1, 0x0A, 0, {{0x849A, 0x0A}, {0x8440, 4}}},
        {"second hero rides, first active", 1, 0, 0x0C, {{0x849A, 2}, {0x8440, 4}}},
        {"second hero rides $0C", 2, 0x0A, 0x0C, {{0x8422, 0x0C}, {0x84B8, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wram_word(wram::ActiveHeroSelector, c.active);
        wram_word(wram::HeroInputWords, c.first_rides);
        wram_word(wram::HeroInputWords + 2, c.second_rides);
        Outcome o = run_differential(lbl::CODE_B880CE, far());
        EXPECT_EQ(loads(o), c.want);
    }
}

// The hero's slot comes in X, and its word lies at HeroInputWords + slot - 2, an offset returned
// in Y. X becomes the word, or stays the hero's own slot when the word is 0. Slot 4 with word $30
// gives X = $30, Y = 2; with word 0 it gives X = 4, Y = 2.
TEST_F(HeroPaletteTest, CarrierSlot) {
    struct Case {
        uint16_t hero_slot, word, x, y;
        bool zero;
    };
    const Case cases[] = {{2, 0, 2, 0, true}, {2, 0x0A, 0x0A, 0, false}, {4, 0, 4, 2, true}, {4, 0x30, 0x30, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hero_slot << " " << c.word);
        wram_word(wram::HeroInputWords + c.hero_slot - 2, c.word);
        Entry e;
        e.x = c.hero_slot;
        Outcome o = run_differential(lbl::CODE_B88128, e);
        EXPECT_EQ(o.cpu.x, c.x);
        EXPECT_EQ(o.cpu.y, c.y);
        EXPECT_EQ(o.cpu.a, c.word);
        // Z follows the word and not the slot returned in X, which is not zero in any of these
        // cases.
        EXPECT_EQ(o.cpu.flag_z != 0, c.zero);
        expect_every_yield_resumes(lbl::CODE_B88128, e);
    }
}

TEST_F(HeroPaletteTest, SetUpResumesFromEveryBlock) {
    wram_word(wram::ActiveHeroSelector, 1);
    wram_word(wram::HeroInputWords, 0x0A);
    std::vector<uint32_t> stops;
    for (const routine_test::YieldPoint& p : yield_points(lbl::CODE_B880CE, far())) stops.push_back(p.block);
    // This has to stop the test when it fails, since front() and back() need a list that is not
    // empty.
    ASSERT_GT(stops.size(), 3u);
    EXPECT_EQ(stops.front(), 0xB880CEu);
    EXPECT_EQ(stops.back(), 0xB880D1u); // the caller's RTL after the set-up
    expect_every_yield_resumes(lbl::CODE_B880CE, far());
    // The inner set-up is also entered on its own by a near call, and still makes both loads.
    Entry near = far();
    near.jsl = false;
    Outcome o = run_differential(lbl::CODE_B880D2, near);
    EXPECT_EQ(loads(o).size(), 2u);
}

} // namespace
