// The keg's hit tests (the sprite test with its three entries, the hero
// test) and the break-up spawns, and where the keg's later routines stop
// for a yield: at their labels only, whichever way they are entered. The
// box, the searches and the spawn entry are the fixture's stubs.
#include "keg_share_fixture.h"

#include <algorithm>

namespace {

using namespace keg_share;

class KegShareHitTest : public KegShareTest {};

// The sprite test: no overlap or a hero found is no hit; a sprite at 6-28
// is knocked away against the keg's direction and marked; type $27 widens
// the mask; a failed effect spawn leaves the hit standing.
TEST_F(KegShareHitTest, SpriteTestKnocksTheFoundSpriteAway) {
    struct Case {
        bool found;
        uint16_t slot, keg_speed, type;
        int free;
        bool hit;
        uint16_t speed, target;
    };
    const Case cases[] = {
        {false, 0x0016, 0x0180, 0x22, 8, false, 0, 0}, {true, 0x0002, 0x0180, 0x22, 8, false, 0, 0},
        {true, 0x0004, 0x8000, 0x22, 8, false, 0, 0},  {true, 0x0006, 0x0000, 0x22, 8, true, 0xFC00, 0xFE00},
        {true, 0x001C, 0x8000, 0x22, 8, true, 0x0400, 0x0200}, {true, 0x0016, 0x0180, 0x27, 8, true, 0xFC00, 0xFE00},
        {true, 0x0016, 0xFFFF, 0x24, 0, true, 0x0400, 0x0200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " keg speed " << c.keg_speed << " type " << c.type);
        found_ = c.found, found_slot_ = c.slot;
        wram_word(kFreeSlots, static_cast<uint16_t>(c.free));
        wram_word(wram::SpriteType + kKeg, c.type);
        wram_word(wram::SpriteXSpeed + kKeg, c.keg_speed);
        for (uint16_t s : {uint16_t{2}, uint16_t{4}, c.slot}) {
            wram_word(wram::SpriteEvent + s, 0x0001);
            wram_word(wram::SpriteXSpeed + s, 0x0111);
        }
        Entry e;
        e.a = 0x000A;
        Outcome o = run_translated(lbl::CODE_BFD2B3, e);
        EXPECT_EQ(o.cpu.flag_c, c.hit ? 1 : 0);
        EXPECT_EQ(a_of(o, lbl::CODE_BBA4C8), std::vector<uint16_t>{0x000A});
        EXPECT_EQ(a_of(o, lbl::CODE_BBA58D), std::vector<uint16_t>{static_cast<uint16_t>(c.type == 0x27 ? 0x0221 : 0x0021)});
        EXPECT_EQ(word(o, wram::SpriteEvent + c.slot), c.hit ? 0x0020 : 0x0001);
        EXPECT_EQ(word(o, wram::SpriteXSpeed + c.slot), c.hit ? c.speed : 0x0111);
        if (c.hit) {
            EXPECT_EQ(word(o, wram::SpriteEventSource + c.slot), kKeg);
            EXPECT_EQ(word(o, wram::SpriteXTargetSpeed + c.slot), c.target);
            EXPECT_EQ(y_of(o, lbl::CODE_B5802F), std::vector<uint16_t>{0x884B});
        } else {
            EXPECT_TRUE(y_of(o, lbl::CODE_B5802F).empty());
        }
        for (uint16_t hero : {uint16_t{2}, uint16_t{4}})
            EXPECT_EQ(word(o, wram::SpriteEvent + hero), 0x0001);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

// The entries: record 13 and 3 by the near ones (a tail transfer whose
// RTS returns to their caller), the caller's A by the long one.
TEST_F(KegShareHitTest, EntriesChooseTheRecord) {
    found_ = true, found_slot_ = 0x0016;
    struct Case {
        const KitLabel& entry;
        bool jsl;
        uint16_t a, record;
    };
    const Case cases[] = {{lbl::CODE_BFD2AB, false, 0x7777, 0x000D},
                          {lbl::CODE_BFD2B0, false, 0x7777, 0x0003},
                          {lbl::CODE_BFD2A7, true, 0x000D, 0x000D},
                          {lbl::CODE_BFD2A7, true, 0x1234, 0x1234}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.name);
        Entry e;
        e.jsl = c.jsl;
        e.a = c.a;
        Outcome o = run_translated(c.entry, e);
        EXPECT_EQ(a_of(o, lbl::CODE_BBA4C8), std::vector<uint16_t>{c.record});
        EXPECT_EQ(o.cpu.flag_c, 1);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

// The hero test: contact with the active hero gives it event $20 only; A
// holds $0800 or $F800 by the keg's direction when the effect is spawned.
TEST_F(KegShareHitTest, HeroTestMarksTheHeroOnly) {
    struct Case {
        bool contact;
        uint16_t keg_speed, a_at_spawn;
    };
    const Case cases[] = {{false, 0x0180, 0}, {true, 0x0180, 0xF800}, {true, 0x0000, 0xF800}, {true, 0xFE00, 0x0800}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "contact " << c.contact << " keg speed " << c.keg_speed);
        found_ = c.contact, found_slot_ = 2;
        wram_word(wram::SpriteXSpeed + kKeg, c.keg_speed);
        wram_word(wram::SpriteXSpeed + 2, 0x0111);
        wram_word(wram::SpriteEventSource + 2, 0x0099);
        Outcome o = run_translated(lbl::CODE_BFD30D, Entry{});
        EXPECT_EQ(o.cpu.flag_c, c.contact ? 1 : 0);
        EXPECT_EQ(a_of(o, lbl::CODE_BBA4C8), std::vector<uint16_t>{0x0003});
        EXPECT_EQ(a_of(o, lbl::CODE_BBA574), std::vector<uint16_t>{0x0021});
        EXPECT_EQ(word(o, wram::SpriteEvent + 2), c.contact ? 0x0020 : 0);
        EXPECT_EQ(word(o, wram::SpriteXSpeed + 2), 0x0111);
        EXPECT_EQ(word(o, wram::SpriteEventSource + 2), 0x0099);
        EXPECT_EQ(a_of(o, lbl::CODE_B5802F),
                  c.contact ? std::vector<uint16_t>{c.a_at_spawn} : std::vector<uint16_t>{});
    }
}

// The spawn orders, whatever the free slots; the five-piece spawn runs on
// into the two-piece one and returns to its caller.
TEST_F(KegShareHitTest, BreakUpSpawnsTryEveryPiece) {
    const std::vector<uint16_t> five{0x8985, 0x8A53, 0x8A67, 0x8A7B, 0x8A8F}, two{0x8A7B, 0x8A8F};
    struct Case {
        const KitLabel& entry;
        bool jsl;
        int free;
        const std::vector<uint16_t>& order;
    };
    const Case cases[] = {{lbl::CODE_BFD283, false, 0, five}, {lbl::CODE_BFD283, false, 3, five},
                          {lbl::CODE_BFD298, false, 3, two},  {lbl::CODE_BFD27F, true, 0, five},
                          {lbl::CODE_BFD27F, true, 8, five}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.entry.name << " free " << c.free);
        wram_word(kFreeSlots, static_cast<uint16_t>(c.free));
        Entry e;
        e.jsl = c.jsl;
        Outcome o = run_translated(c.entry, e);
        EXPECT_EQ(y_of(o, lbl::CODE_B5802F), c.order);
        EXPECT_EQ(o.cpu.flag_c, c.free < static_cast<int>(c.order.size()) ? 1 : 0); // the last spawn's
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

// A yield stops these routines only at their labels: a JSR helper, a long
// entry, and a state routine reached by the main routine's table jump.
TEST_F(KegShareHitTest, YieldsResumeInEveryBlock) {
    // The ground test stops at its entry and at the no-landing exit.
    std::vector<uint32_t> helper;
    for (const auto& p : yield_points(lbl::CODE_BFD357, Entry{})) helper.push_back(p.block);
    EXPECT_EQ(helper, (std::vector<uint32_t>{0xBFD357, 0xBFD364}));
    expect_every_yield_resumes(lbl::CODE_BFD357, Entry{});

    // The long entry stops at its JSR, in the hit test's blocks and at its
    // RTL.
    Entry jsl;
    jsl.jsl = true;
    jsl.a = 0x000D;
    std::vector<uint32_t> long_entry;
    for (const auto& p : yield_points(lbl::CODE_BFD2A7, jsl)) long_entry.push_back(p.block);
    ASSERT_GE(long_entry.size(), 3u);
    EXPECT_EQ(long_entry.front(), 0xBFD2A7u);
    EXPECT_EQ(long_entry[1], 0xBFD2B3u);
    EXPECT_EQ(long_entry.back(), 0xBFD2AAu);
    expect_every_yield_resumes(lbl::CODE_BFD2A7, jsl);

    rom_word(0xBFCE9E + 2 * 4, 0xD0DD); // the table word of state 4
    wram_word(wram::SpriteState + kKeg, 4);
    wram_word(kCountdown + kKeg, 0x0040);
    Entry pass = state_entry();
    pass.x = pass.a = 4 * 0x22;
    std::vector<uint32_t> blocks;
    for (const auto& p : yield_points(lbl::QVR1_NorSpr22_SteelKeg_Main, pass)) blocks.push_back(p.block);
    EXPECT_EQ(std::count(blocks.begin(), blocks.end(), 0xBFD0DD), 1);
    EXPECT_EQ(std::count(blocks.begin(), blocks.end(), 0xBFD0E5), 1); // after the event test
    EXPECT_EQ(std::count(blocks.begin(), blocks.end(), 0xBFD109), 1); // the jump to the movement
    expect_every_yield_resumes(lbl::QVR1_NorSpr22_SteelKeg_Main, pass);
    Outcome o = run_translated(lbl::QVR1_NorSpr22_SteelKeg_Main, pass);
    EXPECT_EQ(call_names(o), (Names{"CODE_BFCD16", "CODE_BFCF39"}));
    EXPECT_EQ(word(o, kCountdown + kKeg), 0x003F);
}

} // namespace
