// Differential runs of bank-$B6 small-object routines on bytes assembled
// from their steps (their files, written by their effect, list none): the
// oil fire's phase timer, the two exit doors' take-overs and the land exit
// door. The bytes fill each routine's address range up to the next label
// exactly; the runs compare registers, flags and WRAM (the dead stack below
// S left out where the effect bodies push the kit's rule return addresses),
// never addresses or cycles.
#include "small_objects_ii_fixture.h"
#include "wram/hero.h"
#include "wram/hitbox.h"
#include "wram/level_flow.h"
#include "wram/level_frame.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace {

using namespace small_objects_ii;
using namespace wram;
using namespace wram::sprite_states;

class SmallObjectsBytesTest : public SmallObjectsIITest {
protected:
    void SetUp() override {
        SmallObjectsIITest::SetUp();
        // CODE_B6C395 ($B6:C395-$B6:C3C0).
        rom(0xB6C395, {0xA6, 0x82, 0xBD, 0x5D, 0x14, 0xF0, 0x23, 0xDE, 0x5D, 0x14, 0xD0, 0x1E, 0x8B, 0x4B, 0xAB,
                       0xBC, 0xE9, 0x13, 0xB9, 0x00, 0x00, 0x10, 0x07, 0xB9, 0x02, 0x00, 0xA8, 0xB9, 0x00, 0x00,
                       0x9D, 0x5D, 0x14, 0xC8, 0xC8, 0x98, 0x9D, 0xE9, 0x13, 0xAB, 0x38, 0x6B, 0x18, 0x6B});
        // CODE_B6C408 ($B6:C408-$B6:C424).
        rom(0xB6C408, {0xFE, 0x29, 0x10, 0xA9, 0x00, 0x00, 0x99, 0xA1, 0x11, 0xA9, 0x3C, 0x00, 0x99, 0x29, 0x10,
                       0x88, 0x88, 0xBD, 0x75, 0x13, 0xD0, 0x03, 0xAD, 0x65, 0x05, 0x99, 0x05, 0x17, 0x60});
        // CODE_B6C4B2 ($B6:C4B2-$B6:C4CE).
        rom(0xB6C4B2, {0xFE, 0x29, 0x10, 0xBD, 0xC1, 0x0B, 0x99, 0xC1, 0x0B, 0xA9, 0x1B, 0x00, 0x99, 0x29, 0x10,
                       0x88, 0x88, 0xBD, 0x75, 0x13, 0xD0, 0x03, 0xAD, 0x65, 0x05, 0x99, 0x05, 0x17, 0x60});
        // CODE_B6C425 ($B6:C425-$B6:C4B1): its JSRs stand at $B6:C43F and $B6:C4AE.
        rom(0xB6C425, {0xA6, 0x82, 0xBD, 0x29, 0x10, 0xF0, 0x30, 0x22, 0x9C, 0x9B, 0x80, 0xA6, 0x82, 0xB9, 0x29,
                       0x10, 0xC9, 0x1B, 0x00, 0xF0, 0x09, 0xC9, 0x1D, 0x00, 0xF0, 0x04, 0x20, 0xB2, 0xC4, 0x6B,
                       0xA5, 0x3E, 0x0A, 0xAA, 0xBF, 0x02, 0xD1, 0x81, 0x29, 0x20, 0x00, 0xD0, 0x07, 0xA9, 0x00,
                       0x00, 0x22, 0x12, 0xB9, 0xBC, 0x22, 0x88, 0xF4, 0xBD, 0x6B, 0xA5, 0x4A, 0x38, 0xFD, 0xC1,
                       0x0B, 0x38, 0xED, 0x95, 0x08, 0xC9, 0xE0, 0x00, 0x10, 0x29, 0x22, 0x9C, 0x9B, 0x80, 0xB9,
                       0xA1, 0x11, 0xF0, 0x20, 0xBB, 0xCA, 0xCA, 0xBD, 0xED, 0x16, 0x29, 0x00, 0x01, 0xF0, 0x15,
                       0xA6, 0x82, 0xB9, 0x19, 0x0B, 0x38, 0xFD, 0x19, 0x0B, 0x10, 0x0B, 0x22, 0xD0, 0xF7, 0xBD,
                       0x90, 0x04, 0x22, 0xD4, 0xF6, 0xBD, 0x6B, 0xB9, 0xC1, 0x0B, 0x38, 0xFD, 0xC1, 0x0B, 0x10,
                       0x04, 0x49, 0xFF, 0xFF, 0x1A, 0x38, 0xE9, 0x05, 0x00, 0x10, 0x09, 0xB9, 0xA5, 0x12, 0x4A,
                       0x90, 0x03, 0x20, 0xB2, 0xC4, 0x6B});
        table(0xB6A000, {0x0003, 0x8000, 0xA010});
        table(0xB6A010, {0x0002, 0x0000});
        wram_word(AreaReturnEntrance, 0x0077);
    }
};

TEST_F(SmallObjectsBytesTest, PhaseTimerMatchesTheInterpreter) {
    const struct {
        uint16_t countdown, pointer;
    } cases[] = {{0, 0xA000}, {2, 0xA000}, {1, 0xA000}, {1, 0xA002}, {1, 0xA012}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.countdown << " " << c.pointer);
        slot_word(TypeParam145D, c.countdown);
        slot_word(TypeParam13E9, c.pointer);
        Entry e;
        e.jsl = true;
        e.y = 0x1234;
        e.a = 0x5555;
        run_differential(lbl::CODE_B6C395, e);
    }
}

TEST_F(SmallObjectsBytesTest, TakeOversMatchTheInterpreter) {
    const struct {
        uint16_t state, parameter, hero;
    } cases[] = {{0x0000, 0x0055, 2}, {0xFFFF, 0x0000, 4}, {0x0001, 0x8000, 2}};
    for (const KitLabel* l : {&lbl::CODE_B6C4B2, &lbl::CODE_B6C408}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << l->name << " " << c.state << " " << c.parameter);
            slot_word(SpriteState, c.state);
            slot_word(TypeParam1375, c.parameter);
            slot_word(SpriteYPos, 0x0123);
            wram_word(hitbox::CollisionClass + c.hero, 0x0003);
            Entry e;
            e.x = kSlot;
            e.y = c.hero;
            Outcome o = run_differential(*l, e);
            EXPECT_EQ(o.cpu.y, c.hero - 2);
            EXPECT_EQ(word(o, HeroExitEntrance + c.hero - 2), c.parameter ? c.parameter : 0x0077);
        }
    }
}

TEST_F(SmallObjectsBytesTest, ExitDoorMatchesTheInterpreter) {
    // The hero lookup runs from its listing on both sides; the exits' callees are stubs.
    stub(lbl::CODE_BCB912, StubReturn::kRtl);
    stub(lbl::CODE_BDF488, StubReturn::kRtl);
    stub(lbl::CODE_BDF6D4, StubReturn::kRtl);
    stub(lbl::CODE_BDF7D0, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->flag_c = 1; });
    wram_word(EntranceNumber, 0x0003);
    rom_word(0x81D102 + 6, 0x0000);
    wram_word(sprite_slots::YReference, 0x00F0);
    slot_word(SpriteXPos, 0x0800);
    slot_word(SpriteYPos, 0x0040);
    slot_word(TypeParam1375, 0x0055);
    hero_word(hitbox::CollisionClass, 1);
    hero_word(SpriteCollisionFlags, 1);
    wram_word(HeroHeldButtons, 0x0100);
    const struct {
        uint16_t door_state, door_y, hero_state, hero_x, hero_y;
    } cases[] = {
        {0, 0x0040, 0x05, 0x0800, 0x0044}, // take-over
        {0, 0x0040, 0x05, 0x0800, 0x003B}, // 5 below
        {0, 0x0040, 0x05, 0x07FF, 0x0040}, // left of it: the window
        {0, 0x0010, 0x05, 0x0800, 0x0010}, // row 224
        {1, 0x0040, 0x1D, 0x0800, 0x0040}, // exit
        {1, 0x0040, 0x05, 0x0100, 0x0100}, // taken over again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.door_state << " " << c.hero_x << " " << c.hero_y);
        slot_word(SpriteState, c.door_state);
        slot_word(SpriteYPos, c.door_y);
        hero_word(SpriteState, c.hero_state);
        hero_word(SpriteXPos, c.hero_x);
        hero_word(SpriteYPos, c.hero_y);
        Entry e = main_entry(0x6A);
        e.dead_stack = true;
        run_differential(lbl::CODE_B6C425, e);
    }
}

} // namespace
