// Leaving a level area: the four exits (the bit-5 and bit-10 returns, the
// move into a side area, leaving the level through an exit pair, level $68
// or the map), the negative AreaReturnEntrance, entrance $61, the hero's
// words by ActiveHeroSelector, the doubled exit entrance that loses bit 15;
// the completion record that keeps A, X and Y; a side trip over three runs;
// and the yield policy.
#include "tests/80/level_flow_fixture.h"
#include "wram/hero.h"
#include "wram/level_flow.h"
#include "wram/level_frame.h"
#include "wram/level_setup.h"
#include "wram/shared.h"
#include "wram/sprite_support.h"

#include <map>

namespace {

using namespace level_flow;
using namespace wram;

constexpr uint32_t kLevelFlagsTable = 0x81D102;

// LevelEntranceTable stand-in: the level of an entrance is its high nibble
// times 16, except the entrances named here.
uint16_t level_of(uint16_t entrance) {
    static const std::map<uint16_t, uint16_t> special = {{0x71, 0xE4}, {0x72, 0x68}, {0x73, 0xE0},
                                                         {0x74, 0xE1}, {0x75, 0xE5}, {0x76, 0xE2},
                                                         {0x77, 0xE3}};
    auto it = special.find(entrance & 0xFF);
    return it != special.end() ? it->second : static_cast<uint16_t>(entrance & 0xF0);
}

class LevelExitTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        hero_offset_stub();
        callee(lbl::CODE_BCBAAD, StubReturn::kRtl, [](RecompCpu* cpu) {
            cpu->x = cpu->a;
            cpu->a = level_of(cpu->a);
        });
        // The completion record: bit 4 when the level is finished for the first time.
        callee(lbl::CODE_BCB912, StubReturn::kRtl, [](RecompCpu* cpu) {
            set_wram16(cpu, 0x057D, wram16(cpu, 0x057D) | 0x0010);
            cpu->a = 0xAAAA;
            cpu->x = 0xBBBB;
            cpu->y = 0xCCCC;
        });
        callee(lbl::CODE_BCB999, StubReturn::kRtl, [](RecompCpu* cpu) {
            cpu->a = 0x1111;
            cpu->y = 0x2222;
        });
        for (const KitLabel* l : {&lbl::CODE_8081C5, &lbl::CODE_BCBBBA, &lbl::CODE_BCB963, &lbl::CODE_BCB9C2,
                                  &lbl::CODE_808159, &lbl::CODE_80EAA6, &lbl::CODE_B89633})
            callee(*l, StubReturn::kRtl);
        wram_word(ActiveHeroSelector, 1);
        wram_word(EntranceNumber, 0x25);
    }
    void exit_entrance(uint16_t hero_index, uint16_t entrance, uint16_t flags_word) {
        wram_word(HeroExitEntrance + hero_index, entrance);
        rom_word(kLevelFlagsTable + ((2u * entrance) & 0xFFFF), flags_word);
    }
    Outcome exit_run() {
        Entry e = far_entry();
        return run(lbl::Level_HandleExit, e);
    }
};

TEST_F(LevelExitTest, ReturnsFromBitFiveAreas) {
    const struct {
        const char* what;
        uint16_t level_flags, entrance, area_return, exit_word;
        uint16_t ret_after, area_return_after;
        Names calls;
    } cases[] = {
        {"bits 5 and 10: the bit-5 return", 0x0420, 0x25, 0x0012, 0x0000, 0x0012, 0, {"CODE_8081C5"}},
        {"negative: made positive and kept", 0x0020, 0x25, 0xFFE8, 0x0000, 0x0033, 0x0018,
         {"Player_GetIndexOffset_Far", "CODE_8081C5"}},
        {"$8000 stays $8000", 0x0020, 0x25, 0x8000, 0x0000, 0x0033, 0x8000,
         {"Player_GetIndexOffset_Far", "CODE_8081C5"}},
        {"nothing to return to", 0x0020, 0x25, 0x0000, 0x0000, 0x0000, 0, {"CODE_8081C5"}},
        {"entrance $61, exit word bit 5: onward", 0x0020, 0x61, 0x0012, 0x0020, 0x0033, 0x0012,
         {"Player_GetIndexOffset_Far", "CODE_8081C5"}},
        {"entrance $61, exit word without bit 5", 0x0020, 0x61, 0x0012, 0x0C00, 0x0012, 0,
         {"Player_GetIndexOffset_Far", "CODE_8081C5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(LevelFlags, c.level_flags);
        wram_word(EntranceNumber, c.entrance);
        wram_word(AreaReturnEntrance, c.area_return);
        wram_word(ProgressEventWord, 0x0100);
        wram_word(0x1A6B, 0x0300);
        wram_word(0x1A6D, 0x0400);
        exit_entrance(0, 0x0033, c.exit_word);
        Outcome o = exit_run();
        ASSERT_EQ(seen_names(), c.calls);
        EXPECT_EQ(seen_.back().a, 0x81E5);
        EXPECT_EQ(word(o, ReturnEntranceNumber), c.ret_after);
        EXPECT_EQ(word(o, AreaReturnEntrance), c.area_return_after);
        EXPECT_EQ(word(o, ProgressEventWord), 0x0101);
        EXPECT_EQ(word(o, 0x1A6B), 0);
        EXPECT_EQ(word(o, 0x1A6D), 0);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        EXPECT_EQ(o.stop_pc, 0xB8FF05u); // back in the caller, past its wait
    }
}

TEST_F(LevelExitTest, BitTenReturnAndSideAreasUseTheActiveHero) {
    const struct {
        uint16_t selector, index;
    } heroes[] = {{0, 0}, {1, 0}, {2, 2}, {3, 0}};
    for (const auto& h : heroes) {
        SCOPED_TRACE(testing::Message() << "selector " << h.selector);
        wram_word(ActiveHeroSelector, h.selector);
        wram_word(HeroInputWords, 0x0101);
        wram_word(HeroInputWords + 2, 0x0202);
        // The bit-10 return: the saved mount words put back.
        wram_word(LevelFlags, 0x0400);
        wram_word(SavedMountWord, 0x0014);
        wram_word(SavedMountType, 0x000B);
        wram_word(AreaReturnEntrance, 0x0044);
        Outcome o = exit_run();
        EXPECT_EQ(word(o, HeroInputWords + h.index), 0x0014);
        EXPECT_EQ(word(o, HeroInputWords + (h.index ^ 2)), h.index ? 0x0101 : 0x0202);
        EXPECT_EQ(word(o, HeroInputWords + 4), 0x000B);
        EXPECT_EQ(word(o, ReturnEntranceNumber), 0x0044);
        EXPECT_EQ(word(o, AreaReturnEntrance), 0);
        EXPECT_EQ(seen_names(), (Names{"Player_GetIndexOffset_Far", "CODE_8081C5"}));
        // Into a side area: the active hero's exit entrance and mount.
        wram_word(LevelFlags, 0);
        wram_word(HeroInputWords + 4, 0x000A);
        wram_word(CarriedMountType, 0x0077);
        exit_entrance(h.index, 0x0052, 0x0800);
        exit_entrance(h.index ^ 2, 0x0053, 0x0000);
        o = exit_run();
        EXPECT_EQ(word(o, ReturnEntranceNumber), 0x0052);
        EXPECT_EQ(word(o, CarriedMountType), 0x000A);
        EXPECT_EQ(seen_names(), (Names{"Player_GetIndexOffset_Far", "Player_GetIndexOffset_Far", "CODE_BCBBBA",
                                       "CODE_8081C5"}));
    }
}

TEST_F(LevelExitTest, DestinationBitsChooseSideAreaOrLevelExit) {
    const struct {
        const char* what;
        uint16_t exit, word, mount;
        bool side;
        uint16_t carried_after;
    } cases[] = {
        {"bit 5", 0x0052, 0x0020, 3, true, 0x000A},   {"bit 10", 0x0052, 0x0400, 3, true, 0x000A},
        {"bit 11 only", 0x0052, 0x0800, 3, true, 0x000A}, {"bit 11, no mount", 0x0052, 0x0800, 0, true, 0x0077},
        {"none of them", 0x0052, 0xF3DF, 3, false, 0x0077},
        {"$8005: read at offset 10", 0x8005, 0x0800, 3, true, 0x000A},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(LevelFlags, 0);
        wram_word(HeroInputWords, c.mount);
        wram_word(HeroInputWords + 2, 5);
        wram_word(HeroInputWords + 4, 0x000A);
        wram_word(CarriedMountType, 0x0077);
        exit_entrance(0, c.exit, c.word);
        Outcome o = exit_run();
        EXPECT_EQ(word(o, ReturnEntranceNumber), c.exit);
        EXPECT_EQ(word(o, CarriedMountType), c.carried_after);
        if (c.side) {
            EXPECT_EQ(seen_names().back(), "CODE_8081C5");
            EXPECT_EQ(word(o, HeroInputWords), c.mount);
        } else {
            EXPECT_EQ(seen_names(), (Names{"Player_GetIndexOffset_Far", "CODE_BCBAAD", "CODE_BCB963", "CODE_808159"}));
            EXPECT_EQ(word(o, HeroInputWords), 0);
            EXPECT_EQ(word(o, HeroInputWords + 2), 0);
        }
    }
}

TEST_F(LevelExitTest, ExitPairRecordsBothLevels) {
    // Each row of the exit-pair table: the level left and the pair word's entrances.
    const struct {
        uint16_t entrance, level;
        uint16_t next, back; // the next EntranceNumber (high byte), ReturnEntranceNumber (low byte)
    } cases[] = {
        {0x73, 0xE0, 0xEC, 0xED}, {0x74, 0xE1, 0xED, 0xE9}, {0x75, 0xE5, 0xE9, 0xE8},
        {0x76, 0xE2, 0xE8, 0xE7}, {0x77, 0xE3, 0xE7, 0xE6}, {0x71, 0xE4, 0xE6, 0x68},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        wram_word(LevelFlags, 0);
        wram_word(EntranceNumber, c.entrance);
        wram_word(ProgressEventWord, 0);
        exit_entrance(0, 0x0052, 0);
        Outcome o = exit_run();
        EXPECT_EQ(seen_names(), (Names{"Player_GetIndexOffset_Far", "CODE_BCBAAD", "CODE_BCB999", "CODE_BCB912",
                                       "CODE_BCB999", "CODE_BCB912", "CODE_BCB9C2", "CODE_808159"}));
        ASSERT_EQ(seen_.size(), 8u);
        EXPECT_EQ(seen_[2].entrance, c.entrance);
        EXPECT_EQ(seen_[4].entrance, c.next);
        EXPECT_EQ(seen_[3].a, 0);
        EXPECT_EQ(seen_[6].x, c.back);
        EXPECT_EQ(seen_[6].y, c.next);
        EXPECT_EQ(word(o, EntranceNumber), c.next);
        EXPECT_EQ(word(o, ReturnEntranceNumber), c.back);
        EXPECT_EQ(word(o, ProgressEventWord), 0x0001); // bit 4 taken back
    }
}

TEST_F(LevelExitTest, LevelSixtyEightGoesToTheLevelEntryScreen) {
    wram_word(LevelFlags, 0);
    wram_word(EntranceNumber, 0x72); // level $68
    wram_word(ActiveHeroSelector, 2);
    wram_word(ProgressEventWord, 0);
    wram_word(GameStateFlags, 0x0100);
    exit_entrance(2, 0x0052, 0);
    Outcome o = exit_run();
    EXPECT_EQ(seen_names(), (Names{"Player_GetIndexOffset_Far", "CODE_BCBAAD", "CODE_BCB999", "CODE_BCB912",
                                   "CODE_BCB912", "CODE_B89633", "CODE_80EAA6"}));
    EXPECT_EQ(seen_[2].entrance, 0x72);  // the level left, for the active hero
    EXPECT_EQ(seen_[4].entrance, 0x5E);  // then entrance $5E for the first hero
    EXPECT_EQ(seen_[4].a, 0);
    for (uint32_t a : {uint32_t{ReturnEntranceNumber}, uint32_t{EntranceNumber}, uint32_t{AreaReturnEntrance},
                       uint32_t{PauseExitEntrance}})
        EXPECT_EQ(word(o, a), 0x0016) << std::hex << a;
    EXPECT_EQ(word(o, ActiveHeroSelector), 1);
    EXPECT_EQ(word(o, ProgressEventWord), 0x0411);
    EXPECT_EQ(word(o, GameStateFlags), 0x0101);
}

TEST_F(LevelExitTest, CompletionRecordKeepsTheRegisters) {
    Entry e = near_entry();
    e.a = 0x1234;
    e.x = 0x5678;
    e.y = 0x9ABC;
    Outcome o = run(lbl::CODE_B8851A, e);
    EXPECT_EQ(seen_names(), (Names{"CODE_BCB999", "CODE_BCB912"}));
    EXPECT_EQ(seen_[1].a, 0);
    EXPECT_EQ(o.cpu.a, 0x1234);
    EXPECT_EQ(o.cpu.x, 0x5678);
    EXPECT_EQ(o.cpu.y, 0x9ABC);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

// A side trip over four runs: into a side area mounted, the side area's
// start (the mount hand-over, then the end of the level start with the
// placement restore), and the return through the bit-5 area.
TEST_F(LevelExitTest, SideTripScenario) {
    rom_listings({lbl::CODE_8081D1, lbl::CODE_8081D4});
    for (const KitLabel* l : {&lbl::CODE_808447, &lbl::CODE_80A203, &lbl::CODE_809E1E})
        callee(*l, StubReturn::kRts);
    for (const KitLabel* l : {&lbl::CODE_BDFDBD, &lbl::CODE_B6A804}) callee(*l, StubReturn::kRtl);
    callee(lbl::CODE_BCBBBA, StubReturn::kRtl,
           [](RecompCpu* cpu) { set_wram16(cpu, 0x0537, wram16(cpu, 0x3E)); });
    callee(lbl::CODE_BCBBCF, StubReturn::kRtl);
    wram_word(LevelFlags, 0);
    wram_word(EntranceNumber, 0x25);
    wram_word(HeroInputWords, 0x0010); // riding the mount in slot $10
    wram_word(HeroInputWords + 4, 0x000A);
    wram_word(AreaReturnEntrance, 0x0026);
    wram_word(SequenceStepTable, 0x81E5);
    exit_entrance(0, 0x0027, 0x0060); // a bit-5 side area that takes mounts (bit 6)

    // 1. Into the side area.
    Outcome in = exit_run();
    EXPECT_EQ(word(in, CarriedMountType), 0x000A);
    EXPECT_EQ(word(in, SavedPlacementEntrance), 0x25);
    EXPECT_EQ(word(in, ReturnEntranceNumber), 0x0027);

    // 2. The side area starts: the step's load puts it in place.
    in.wram[EntranceNumber] = 0x27;
    in.wram[LevelFlags] = 0x60;
    in.wram[HeroInputWords] = 0;
    Entry next = routine_test::continuing(in);
    next.jsl = false;
    Outcome hand_over = run(lbl::CODE_80838C, next);
    EXPECT_EQ(word(hand_over, CarriedMountType), 0);
    EXPECT_EQ(word(hand_over, HeroInputWords), 2); // the mount requested
    Entry end = routine_test::continuing(hand_over);
    end.jsl = false;
    end.tail_jump = true;
    Outcome started = run(lbl::CODE_8083BF, end);
    EXPECT_EQ(seen_names().back(), "CODE_BCBBCF"); // same level ($20): placement bits back
    EXPECT_EQ(word(started, SavedPlacementEntrance), 0);

    // 3. Back through the bit-5 area: AreaReturnEntrance consumed.
    Entry back = routine_test::continuing(started);
    back.jsl = true;
    Outcome out = run(lbl::Level_HandleExit, back);
    EXPECT_EQ(word(out, ReturnEntranceNumber), 0x0026);
    EXPECT_EQ(word(out, AreaReturnEntrance), 0);
}

// The exit's bytes interpreted give the translation's state, and every
// block of the exit, on the negative return and on a level exit, and of the
// completion record resumes in the interpreter.
TEST_F(LevelExitTest, TranslatedAsInterpretedAndEveryYieldResumes) {
    wram_word(LevelFlags, 0x0020);
    wram_word(AreaReturnEntrance, 0xFFE8);
    run_differential(lbl::Level_HandleExit, far_entry());
    expect_every_yield_resumes(lbl::Level_HandleExit, far_entry());
    wram_word(LevelFlags, 0);
    wram_word(EntranceNumber, 0x71);
    run_differential(lbl::Level_HandleExit, far_entry());
    expect_every_yield_resumes(lbl::Level_HandleExit, far_entry());
    expect_every_yield_resumes(lbl::CODE_B8851A, near_entry());
}

} // namespace
