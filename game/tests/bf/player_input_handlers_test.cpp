// The Up, Down and Left dispatchers of the hero input step and their own
// handlers: the vertical override of SpritePassCountdown, the dispatch by
// the input set through the cartridge's tables (placed here by the test),
// an unknown table word run in the interpreter, the target speeds, the
// crouch of CODE_BFB456 and the yield policy of the effect-form routines.
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_support.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

constexpr uint16_t kSlot = 4; // the second hero's slot
constexpr uint16_t kHero = 2;
constexpr uint32_t kUpTable = 0xBFC211, kDownTable = 0xBFC237, kLeftTable = 0xBFC1C5;

class PlayerInputHandlersTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        for (uint32_t table : {kUpTable, kDownTable, kLeftTable})
            for (uint32_t i = 0; i < 19; ++i) rom_word(table + 2 * i, 0xBA39);
        rom_listing(lbl::CODE_BFBA39);
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(wram::HeroIndex, kHero);
        wram_word(wram::SpriteYSpeed + kSlot, 0x1111);
        wram_word(wram::SpriteYTargetSpeed + kSlot, 0x2222);
        wram_word(wram::SpriteXTargetSpeed + kSlot, 0x3333);
        entry.a = 0xAAAA;
        entry.x = 0x0F0F;
        entry.y = 0x7777;
    }
    Entry entry;
};

TEST_F(PlayerInputHandlersTest, VerticalDispatchersApplyTheOverrideThenFollowTheTable) {
    struct Case {
        const KitLabel* dispatcher;
        uint32_t table;
        const KitLabel* handler;
        uint16_t countdown, level_flags;
        uint16_t y_speed, y_target;
    };
    const Case cases[] = {
        {&lbl::CODE_BFB38A, kUpTable, &lbl::CODE_BFB3A0, 0, 0, 0x1111, 0x0300},
        {&lbl::CODE_BFB38A, kUpTable, &lbl::CODE_BFB3A0, 2, 0x0400, 0x0200, 0x0400},
        {&lbl::CODE_BFB38A, kUpTable, &lbl::CODE_BFB3A0, 1, 0xFBFF, 0x0200, 0x0300},
        {&lbl::CODE_BFB38A, kUpTable, &lbl::CODE_BFB3BB, 0, 0x0400, 0x1111, 0x0200},
        {&lbl::CODE_BFB38A, kUpTable, &lbl::CODE_BFB3E5, 2, 0, 0x0200, 0x2222},
        {&lbl::CODE_BFB38A, kUpTable, &lbl::CODE_BFBA39, 2, 0, 0x0200, 0x2222},
        {&lbl::CODE_BFB3FE, kDownTable, &lbl::CODE_BFB413, 0, 0, 0x1111, 0xFD00},
        {&lbl::CODE_BFB3FE, kDownTable, &lbl::CODE_BFB413, 2, 0x0400, 0xFE00, 0xFC00},
        {&lbl::CODE_BFB3FE, kDownTable, &lbl::CODE_BFB413, 0, 0xFBFF, 0x1111, 0xFD00},
        {&lbl::CODE_BFB3FE, kDownTable, &lbl::CODE_BFB42E, 0, 0x0400, 0x1111, 0xFE00},
        {&lbl::CODE_BFB3FE, kDownTable, &lbl::CODE_BFBA39, 1, 0, 0xFE00, 0x2222},
    };
    for (uint16_t set : {0, 7, 0x12}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.dispatcher->name << " set " << set << " -> " << c.handler->name
                                            << " countdown " << c.countdown << " flags $" << std::hex
                                            << c.level_flags);
            rom_word(c.table + 2u * set, static_cast<uint16_t>(c.handler->addr));
            wram_word(wram::HeroInputSet, set);
            wram_word(wram::SpritePassCountdown, c.countdown);
            wram_word(wram::LevelFlags, c.level_flags);
            Outcome o = run_translated(*c.dispatcher, entry);
            EXPECT_EQ(word(o, wram::SpriteYSpeed + kSlot), c.y_speed);
            EXPECT_EQ(word(o, wram::SpriteYTargetSpeed + kSlot), c.y_target);
            EXPECT_EQ(word(o, wram::SpriteXTargetSpeed + kSlot), 0x3333);
            EXPECT_EQ(o.cpu.s, 0x01FF);
            rom_word(c.table + 2u * set, 0xBA39);
        }
    }
}

TEST_F(PlayerInputHandlersTest, LeftDispatcherFollowsTheTable) {
    struct Case {
        uint16_t word;
        uint16_t level_flags;
        uint16_t x_target;
    };
    const Case cases[] = {
        {0xB5B6, 0, 0xFE00}, {0xB5B6, 0x0400, 0xFD00}, {0xB5B6, 0xFBFF, 0xFE00},
        {0xB5D1, 0x0400, 0xFE00}, {0xBA39, 0x0400, 0x3333},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "word $" << c.word << " flags $" << c.level_flags);
        rom_word(kLeftTable + 2 * 9, c.word);
        wram_word(wram::HeroInputSet, 9);
        wram_word(wram::LevelFlags, c.level_flags);
        wram_word(wram::SpritePassCountdown, 2); // no override for Left
        Outcome o = run_translated(lbl::CODE_BFB5AE, entry);
        EXPECT_EQ(word(o, wram::SpriteXTargetSpeed + kSlot), c.x_target);
        EXPECT_EQ(word(o, wram::SpriteYSpeed + kSlot), 0x1111);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    // The handlers of other Parts are entered with A = X = twice the set.
    rom_word(kLeftTable + 2 * 9, 0xC192);
    stub(lbl::CODE_BFC192, StubReturn::kRts);
    Outcome o = run_translated(lbl::CODE_BFB5AE, entry);
    ASSERT_EQ(call_names(o), Names{"CODE_BFC192"});
    EXPECT_EQ(o.calls[0].a, 18);
    EXPECT_EQ(o.calls[0].x, 18);
    EXPECT_EQ(o.calls[0].s, 0x01FD); // the caller's return address only
}

TEST_F(PlayerInputHandlersTest, AnUnknownTableWordRunsInTheInterpreter) {
    // A set above $12 reads past the table: the word names code no table holds.
    rom(0xBFF800, {0x8D, 0x00, 0x01, 0x60}); // STA $0100; RTS
    struct Case {
        const KitLabel* dispatcher;
        uint32_t table;
    };
    for (const Case& c : {Case{&lbl::CODE_BFB38A, kUpTable}, Case{&lbl::CODE_BFB3FE, kDownTable},
                          Case{&lbl::CODE_BFB5AE, kLeftTable}}) {
        SCOPED_TRACE(c.dispatcher->name);
        rom_word(c.table + 2 * 0x20, 0xF800);
        wram_word(wram::HeroInputSet, 0x20);
        Outcome o = run_translated(*c.dispatcher, entry);
        EXPECT_EQ(word(o, 0x0100), 0x0040);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        auto points = yield_points(*c.dispatcher, entry);
        ASSERT_FALSE(points.empty());
        EXPECT_EQ(points[0].block, c.dispatcher->addr);
        expect_every_yield_resumes(*c.dispatcher, entry);
    }
}

TEST_F(PlayerInputHandlersTest, AttachedSpriteHandlersFollowItsWordAndTheYButton) {
    struct Case {
        const KitLabel* handler;
        uint16_t attached_word, held;
        uint16_t y_target;
    };
    const Case cases[] = {
        {&lbl::CODE_BFB3C4, 0x0000, 0x0800, 0x0180}, {&lbl::CODE_BFB3C4, 0x0000, 0x4800, 0x0280},
        {&lbl::CODE_BFB3C4, 0x8000, 0x4000, 0x0280}, {&lbl::CODE_BFB3C4, 0xFFFF, 0x0000, 0x0180},
        {&lbl::CODE_BFB3C4, 0x0001, 0x4800, 0x2222}, {&lbl::CODE_BFB3C4, 0x7FFF, 0x0800, 0x2222},
        {&lbl::CODE_BFB437, 0x0000, 0x0400, 0xFD80}, {&lbl::CODE_BFB437, 0x0000, 0x4400, 0xFC80},
        {&lbl::CODE_BFB437, 0x7FFF, 0x4400, 0xFC80}, {&lbl::CODE_BFB437, 0x8000, 0x4400, 0x2222},
        {&lbl::CODE_BFB437, 0xFFFF, 0x0400, 0x2222},
    };
    wram_word(wram::HeroAttachedSlot, 0x0010);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.handler->name << std::hex << " word $" << c.attached_word << " held $"
                                        << c.held);
        wram_word(wram::sprite_slots::GraceReload + 0x10, c.attached_word);
        wram_word(wram::PadHeldButtons, c.held);
        Entry e = entry;
        e.tail_jump = true;
        Outcome o = run_translated(*c.handler, e);
        EXPECT_EQ(word(o, wram::SpriteYTargetSpeed + kSlot), c.y_target);
        EXPECT_EQ(o.cpu.y, 0x0010);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(PlayerInputHandlersTest, LeftWalkWhileFacingRightGoesOnInTheWalkStep) {
    stub(lbl::CODE_BFB64B, StubReturn::kRts);
    for (uint16_t attributes : {0x4000, 0xB000}) {
        SCOPED_TRACE(attributes);
        wram_word(wram::SpriteAttributes + kSlot, attributes);
        Entry e = entry;
        e.tail_jump = true;
        Outcome o = run_translated(lbl::CODE_BFB5DA, e);
        EXPECT_EQ(call_names(o), attributes & 0x4000 ? Names{} : Names{"CODE_BFB64B"});
        if (!o.calls.empty()) {
            EXPECT_EQ(o.calls[0].s, 0x01FD); // no return address of its own
        }
        EXPECT_EQ(word(o, wram::SpriteXTargetSpeed + kSlot), 0x3333);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

class CrouchTest : public PlayerInputHandlersTest {
protected:
    void SetUp() override {
        PlayerInputHandlersTest::SetUp();
        stub(lbl::CODE_BFA9B3, StubReturn::kRts);
        // Every condition of the crouch holds.
        wram_word(wram::HeroAnimation + kHero, 0x0001);
        wram_word(wram::SpriteCollisionFlags + kSlot, 0x0101);
        wram_word(wram::HeroPendingWord, 0x0002);
        wram_word(wram::SpriteYSpeed + kSlot, 0xFFFF);
        wram_word(wram::HeroAction + kHero, 0x0003);
        wram_word(wram::SpriteState + kSlot, 0x0001);
        entry.tail_jump = true;
    }
};

TEST_F(CrouchTest, EntersStateTwentyTwoOnlyWhenEveryConditionHolds) {
    struct Case {
        const char* what;
        uint16_t addr, value, fixture;
    };
    const Case blocks[] = {
        {"animation $67", wram::HeroAnimation + kHero, 0x0067, 0x0001},
        {"animation $17", wram::HeroAnimation + kHero, 0x0017, 0x0001},
        {"animation $16", wram::HeroAnimation + kHero, 0x0016, 0x0001},
        {"first frame of ground contact", wram::SpriteCollisionFlags + kSlot, 0x0001, 0x0101},
        {"no contact this frame", wram::SpriteCollisionFlags + kSlot, 0x0100, 0x0101},
        {"pending word bit 0", wram::HeroPendingWord, 0x0001, 0x0002},
        {"Y speed 0", wram::SpriteYSpeed + kSlot, 0x0000, 0xFFFF},
        {"Y speed up", wram::SpriteYSpeed + kSlot, 0x0100, 0xFFFF},
        {"carrying", wram::HeroLinkedSlot + kHero, 0x0008, 0},
        {"mounted", wram::HeroInputWords + kHero, 0x0008, 0},
        {"sub-state 4", wram::HeroAction + kHero, 0x0004, 0x0003},
        {"animation $54 already", wram::HeroAnimation + kHero, 0x0054, 0x0001},
        {"animation $58", wram::HeroAnimation + kHero, 0x0058, 0x0001},
        {"animation $57", wram::HeroAnimation + kHero, 0x0057, 0x0001},
        {"animation $56", wram::HeroAnimation + kHero, 0x0056, 0x0001},
    };
    for (const Case& c : blocks) {
        SCOPED_TRACE(c.what);
        wram_word(c.addr, c.value);
        Outcome o = run_translated(lbl::CODE_BFB456, entry);
        EXPECT_TRUE(o.calls.empty());
        EXPECT_EQ(word(o, wram::SpriteState + kSlot), 1);
        EXPECT_EQ(word(o, wram::HeroAction + kHero), c.addr == wram::HeroAction + kHero ? c.value : 3);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        wram_word(c.addr, c.fixture); // back to the fixture where every condition holds
    }
    Outcome o = run_translated(lbl::CODE_BFB456, entry);
    ASSERT_EQ(call_names(o), Names{"CODE_BFA9B3"});
    EXPECT_EQ(o.calls[0].a, 0x0054);
    EXPECT_EQ(word(o, wram::SpriteState + kSlot), 0x22);
    EXPECT_EQ(word(o, wram::HeroAction + kHero), 0);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(CrouchTest, TheDownOverrideMakesTheYSpeedNegativeForTheCrouch) {
    rom_word(kDownTable + 2 * 3, 0xB456);
    wram_word(wram::HeroInputSet, 3);
    wram_word(wram::SpriteYSpeed + kSlot, 0x0000);
    for (uint16_t countdown : {0, 2}) {
        SCOPED_TRACE(countdown);
        wram_word(wram::SpritePassCountdown, countdown);
        Entry e = entry;
        e.tail_jump = false;
        Outcome o = run_translated(lbl::CODE_BFB3FE, e);
        EXPECT_EQ(word(o, wram::SpriteState + kSlot), countdown ? 0x22 : 1);
    }
}

TEST_F(PlayerInputHandlersTest, EveryHandlerResumesFromEachOfItsBlocks) {
    stub(lbl::CODE_BFB64B, StubReturn::kRts);
    stub(lbl::CODE_BFA9B3, StubReturn::kRts);
    for (const KitLabel* l : {&lbl::CODE_BFB3A0, &lbl::CODE_BFB3BB, &lbl::CODE_BFB3C4, &lbl::CODE_BFB3E5,
                              &lbl::CODE_BFB413, &lbl::CODE_BFB42E, &lbl::CODE_BFB437, &lbl::CODE_BFB5B6,
                              &lbl::CODE_BFB5D1, &lbl::CODE_BFB5DA, &lbl::CODE_BFB456}) {
        SCOPED_TRACE(l->name);
        auto points = yield_points(*l, entry);
        ASSERT_FALSE(points.empty());
        EXPECT_EQ(points[0].block, l->addr);
        expect_every_yield_resumes(*l, entry);
    }
}

} // namespace
