// The snake (type $29) and the helmeted reptile (type $06): their main
// routines' state tables, the three states of each and their event
// routines. The shared movement routines, the animation calls, the contact
// test, the window tests, the slot release and the sounds are stubs.
#include "routine_harness.h"
#include "listing_check.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;
using Names = std::vector<std::string>;

constexpr uint16_t kSlot = 0x0012;
constexpr uint16_t kSender = 0x0002;
constexpr uint16_t kMoveRoutine = 0x152D; // slot word: the live state's shared movement routine
constexpr uint16_t kDisplay = 0x0B8D;
constexpr uint16_t kKeptTarget = 0x1491;  // the reptile's target speed before a knock-back
// Free ROM of bank $BF for a state routine the translation does not know:
// LDA #$5555, RTL (the buddy's speed table, which no routine here reads).
constexpr uint16_t kStandIn = 0xCC14;

struct Kind {
    const char* name;
    const KitLabel& main;
    uint8_t type;
    uint32_t table;
    const KitLabel& event;
};
const Kind kSnake{"snake", lbl::QVR1_NorSpr29_Coilsnake_Main, 0x29, 0xBFC79D, lbl::CODE_BFC7D5};
const Kind kReptile{"reptile", lbl::QVR1_NorSpr06_Helmback_Main, 0x06, 0xBFC81B, lbl::CODE_BFC853};

class SnakeReptileTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::QVR1_NorSpr29_Coilsnake_Main, lbl::CODE_BFC7A3, lbl::CODE_BFC7BB, lbl::CODE_BFC7CA,
                      lbl::CODE_BFC7D5, lbl::QVR1_NorSpr06_Helmback_Main, lbl::CODE_BFC821, lbl::CODE_BFC839,
                      lbl::CODE_BFC848, lbl::CODE_BFC853});
        tables(0xC7A3, 0xC7BB, 0xC7CA, 0xC821, 0xC839, 0xC848);
        rom(0xBF0000 | kStandIn, {0xA9, 0x55, 0x55, 0x6B});
        stub(lbl::Player_CallStateRoutine, StubReturn::kRts, [](RecompCpu* cpu) { cpu->x = 0x7777; });
        stub(lbl::Anim_Advance, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->x = 0x6666; });
        stub(lbl::Anim_Start, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->x = 0x5555; });
        stub(lbl::CODE_BFC70F, StubReturn::kRts, [](RecompCpu* cpu) { cpu->flag_c = 1; });
        stub(lbl::CODE_BDF4EE, StubReturn::kRtl);
        stub(lbl::CODE_BDF421, StubReturn::kRtl);
        stub(lbl::CODE_BFFA85, StubReturn::kRtl);
        stub(lbl::Sound_QueueSFX, StubReturn::kRts);
        stub(lbl::Sprite_Despawn, StubReturn::kRtl,
             [](RecompCpu* cpu) { kit_wr16(cpu, 0x7E0000u + wram::SpriteType + kSlot, 0); });
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(kMoveRoutine + kSlot, 0x0021);
        wram_word(wram::SpriteYPos + kSlot, 0x0140);
        wram_word(wram::SpriteXPos + kSlot, 0x0300);
        wram_word(wram::SpriteXSpeed + kSlot, 0x0180);
        wram_word(wram::SpriteXTargetSpeed + kSlot, 0x0200);
        wram_word(wram::SpriteYSpeed + kSlot, 0xFF00);
        wram_word(wram::hitbox::CollisionClass + kSlot, 0x0023);
        wram_word(kDisplay + kSlot, 0x00D0);
        wram_word(wram::SpriteEventSource + kSlot, kSender);
    }
    void tables(uint16_t s0, uint16_t s1, uint16_t s2, uint16_t r0, uint16_t r1, uint16_t r2) {
        rom_word(kSnake.table, s0), rom_word(kSnake.table + 2, s1), rom_word(kSnake.table + 4, s2);
        rom_word(kReptile.table, r0), rom_word(kReptile.table + 2, r1), rom_word(kReptile.table + 4, r2);
    }
    // As the sprite pass enters a main routine: its JSL into the dispatcher,
    // which jumps on with X = 4 x type.
    static Entry from_sprite_pass(const Kind& k) {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.a = e.x = static_cast<uint16_t>(4 * k.type);
        e.y = 0x4321;
        e.db = 0x7E;
        return e;
    }
};

TEST_F(SnakeReptileTest, ListingsStayWholeBesideTheTables) {
    routine_test::expect_rom_holds_listings({"QVR1_NorSpr29_Coilsnake_Main", "CODE_BFC7A3", "CODE_BFC7BB", "CODE_BFC7CA",
                               "CODE_BFC7D5", "QVR1_NorSpr06_Helmback_Main", "CODE_BFC821", "CODE_BFC839",
                               "CODE_BFC848", "CODE_BFC853"},
                              [this](uint32_t a) { return rom_byte(a); });
}

// Each state word reaches the routine of its table entry with Y = the slot;
// the live state runs the slot's movement routine, the others 100 and 101;
// all return to the pass by RTL.
TEST_F(SnakeReptileTest, StateWordPicksTheTableEntry) {
    const Names live{"Player_CallStateRoutine", "Anim_Advance", "CODE_BFC70F", "CODE_BDF4EE"};
    const Names defeated{"Player_CallStateRoutine", "Anim_Advance", "CODE_BDF421"};
    const Names knocked{"Player_CallStateRoutine", "Anim_Advance"};
    for (const Kind* k : {&kSnake, &kReptile}) {
        for (uint16_t state = 0; state < 3; ++state) {
            SCOPED_TRACE(testing::Message() << k->name << " state " << state);
            wram_word(wram::SpriteState + kSlot, state);
            const Entry e = from_sprite_pass(*k);
            Outcome o = run_differential(k->main, e);
            EXPECT_EQ(call_names(o), state == 0 ? live : state == 1 ? defeated : knocked);
            ASSERT_FALSE(o.calls.empty());
            EXPECT_EQ(o.calls[0].a, state == 0 ? 0x0021 : state == 1 ? 0x0064 : 0x0065);
            EXPECT_EQ(o.calls[0].y, kSlot);
            EXPECT_EQ(o.calls[0].s, 0x01FA); // the JSR on the pass's JSL frame
            EXPECT_EQ(o.cpu.s, 0x01FF);
            EXPECT_EQ(word(o, wram::SpriteState + kSlot), state);
            expect_every_yield_resumes(k->main, e);
        }
    }
}

// The tables are read from the cartridge: a word naming a routine the
// translation does not know runs in the interpreter on the same frame.
TEST_F(SnakeReptileTest, UnknownTableWordRunsInTheInterpreter) {
    tables(0xC7A3, kStandIn, 0xC7CA, 0xC821, 0xC839, kStandIn);
    for (const auto& [k, state] : {std::pair{&kSnake, 1}, std::pair{&kReptile, 2}}) {
        SCOPED_TRACE(k->name);
        wram_word(wram::SpriteState + kSlot, static_cast<uint16_t>(state));
        const Entry e = from_sprite_pass(*k);
        Outcome o = run_differential(k->main, e);
        EXPECT_TRUE(o.calls.empty());
        EXPECT_EQ(o.cpu.a, 0x5555);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(k->main, e);
    }
}

// The live state: an event taken (or the snake's removal) ends the frame
// before the contact and window tests; without one both run, contact first.
TEST_F(SnakeReptileTest, LiveStateEndsItsFrameOnAnEvent) {
    struct Case {
        const Kind* k;
        uint16_t event, y;
        Names calls;
    };
    const Case cases[] = {
        {&kSnake, 0, 0x0140, {"Player_CallStateRoutine", "Anim_Advance", "CODE_BFC70F", "CODE_BDF4EE"}},
        {&kSnake, 0x0001, 0x0140, {"Player_CallStateRoutine", "Anim_Advance", "Anim_Start", "CODE_BFFA85"}},
        {&kSnake, 0, 0x8000, {"Player_CallStateRoutine", "Anim_Advance", "Sprite_Despawn"}},
        {&kReptile, 0, 0x8000, {"Player_CallStateRoutine", "Anim_Advance", "CODE_BFC70F", "CODE_BDF4EE"}},
        {&kReptile, 0x0004, 0x0140, {"Player_CallStateRoutine", "Anim_Advance", "Anim_Start", "Sound_QueueSFX"}},
        {&kReptile, 0x0020, 0x0140, {"Player_CallStateRoutine", "Anim_Advance", "Anim_Start", "Sound_QueueSFX"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.k->name << " event " << c.event << " y " << c.y);
        wram_word(wram::SpriteState + kSlot, 0);
        wram_word(wram::SpriteEvent + kSlot, c.event);
        wram_word(wram::SpriteYPos + kSlot, c.y);
        wram_word(wram::SpriteType + kSlot, c.k->type);
        const Entry e = from_sprite_pass(*c.k);
        Outcome o = run_differential(c.k->main, e);
        EXPECT_EQ(call_names(o), c.calls);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        EXPECT_EQ(word(o, wram::SpriteEvent + kSlot), 0);
        expect_every_yield_resumes(c.k->main, e);
    }
}

// The event routines, called as the live state calls them (JSR).
TEST_F(SnakeReptileTest, EventRoutinesDefeatKnockBackOrRemove) {
    enum Result { kNothing, kDefeat, kKnockBack, kRemoved };
    struct Case {
        const Kind* k;
        uint16_t event, y, sender_attr;
        Result result;
    };
    const Case cases[] = {
        {&kSnake, 0x0000, 0x7FFF, 0, kNothing},      {&kSnake, 0x0000, 0x8000, 0, kRemoved},
        {&kSnake, 0x0001, 0x8000, 0, kDefeat},       {&kSnake, 0x0004, 0x0140, 0x4000, kDefeat},
        {&kSnake, 0x0100, 0x0140, 0, kDefeat},       {&kReptile, 0x0000, 0x8000, 0, kNothing},
        {&kReptile, 0x0001, 0x0140, 0x4000, kDefeat}, {&kReptile, 0x0008, 0x0140, 0, kDefeat},
        {&kReptile, 0x0020, 0x0140, 0, kDefeat},     {&kReptile, 0x0400, 0x0140, 0, kDefeat},
        {&kReptile, 0x0004, 0x0140, 0x4000, kKnockBack}, {&kReptile, 0x0004, 0x0140, 0x0000, kKnockBack},
        {&kReptile, 0x0004, 0x0140, 0x8000, kKnockBack}, {&kReptile, 0x0004, 0x0140, 0xFFFF, kKnockBack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.k->name << " event " << c.event << " y " << c.y << " sender "
                                        << c.sender_attr);
        wram_word(wram::SpriteEvent + kSlot, c.event);
        wram_word(wram::SpriteYPos + kSlot, c.y);
        wram_word(wram::SpriteType + kSlot, c.k->type);
        wram_word(wram::SpriteState + kSlot, 0);
        wram_word(wram::SpriteAttributes + kSender, c.sender_attr);
        wram_word(wram::SpriteAttributes + kSlot, 0x4000); // the reptile's own flip plays no part
        Outcome o = run_differential(c.k->event, Entry{});
        const bool reptile = c.k == &kReptile;
        EXPECT_EQ(o.cpu.flag_c, c.result == kNothing ? 0 : 1);
        EXPECT_EQ(word(o, wram::SpriteEvent + kSlot), 0);
        EXPECT_EQ(word(o, wram::SpriteType + kSlot), c.result == kRemoved ? 0 : c.k->type);
        EXPECT_EQ(word(o, wram::SpriteState + kSlot), c.result == kDefeat ? 1 : c.result == kKnockBack ? 2 : 0);
        const bool defeat = c.result == kDefeat;
        EXPECT_EQ(word(o, wram::hitbox::CollisionClass + kSlot), defeat ? 0 : 0x0023);
        EXPECT_EQ(word(o, wram::SpriteYSpeed + kSlot), defeat ? 0x0600 : 0xFF00);
        EXPECT_EQ(word(o, kDisplay + kSlot), defeat ? 0x00F4 : 0x00D0);
        EXPECT_EQ(word(o, wram::SpriteYPos + kSlot), c.y);
        EXPECT_EQ(word(o, wram::SpriteXPos + kSlot), 0x0300);
        if (c.result == kKnockBack) {
            EXPECT_EQ(word(o, wram::SpriteXSpeed + kSlot), (c.sender_attr & 0x4000) ? 0xFC00 : 0x0400);
            EXPECT_EQ(word(o, wram::SpriteXTargetSpeed + kSlot), 0);
            EXPECT_EQ(word(o, kKeptTarget + kSlot), 0x0200);
            EXPECT_EQ(call_names(o), (Names{"Anim_Start", "Sound_QueueSFX"}));
            EXPECT_EQ(o.calls[0].a, 0x00F0);
            EXPECT_EQ(o.calls[1].a, 0x0028);
        } else {
            EXPECT_EQ(word(o, wram::SpriteXSpeed + kSlot), 0x0180);
            EXPECT_EQ(word(o, wram::SpriteXTargetSpeed + kSlot), 0x0200);
            EXPECT_EQ(word(o, kKeptTarget + kSlot), 0);
        }
        if (defeat) {
            EXPECT_EQ(call_names(o), reptile ? Names({"Anim_Start", "Sound_QueueSFX"})
                                             : Names({"Anim_Start", "CODE_BFFA85"}));
            EXPECT_EQ(o.calls[0].a, reptile ? 0x00EE : 0x0121);
            if (reptile) {
                EXPECT_EQ(o.calls[1].a, 0x0048);
            }
        }
        if (c.result == kRemoved) {
            EXPECT_EQ(call_names(o), Names{"Sprite_Despawn"});
        }
        if (c.result == kNothing) {
            EXPECT_TRUE(o.calls.empty());
        }
        expect_every_yield_resumes(c.k->event, Entry{});
    }
}

} // namespace
