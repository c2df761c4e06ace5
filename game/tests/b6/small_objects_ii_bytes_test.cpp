// Differential runs of bank-$B6 small-object routines on their listed bytes
// (the listing image, which every fixture starts with): the oil fire's phase
// timer, the two exit doors' take-overs, the land exit door, the breakable
// wall's break paths, the debris, Boulderback, the oil drum and the oil
// fire's creation. The tests place only what no listing holds: the
// dispatch tables and the phase timer's data. The runs compare registers,
// flags and WRAM (the dead stack below S left out where the routines push
// return addresses of their own), never addresses or cycles.
#include "small_objects_ii_fixture.h"
#include "wram/hero.h"
#include "wram/hitbox.h"
#include "wram/level_flow.h"
#include "wram/level_frame.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_contact.h"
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
        rom_listings({lbl::CODE_B6C395, lbl::CODE_B6C408, lbl::CODE_B6C4B2, lbl::CODE_B6C425});
        table(0xB6FD40, {0x0003, 0x8000, 0xFD50});
        table(0xB6FD50, {0x0002, 0x0000});
        wram_word(AreaReturnEntrance, 0x0077);
    }
};

TEST_F(SmallObjectsBytesTest, PhaseTimerMatchesTheInterpreter) {
    const struct {
        uint16_t countdown, pointer;
    } cases[] = {{0, 0xFD40}, {2, 0xFD40}, {1, 0xFD40}, {1, 0xFD42}, {1, 0xFD52}};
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

// The breakable wall's dispatcher, standing state, hiding step, waiting
// state and break effects ($B6:C4CF-$B6:C4D9, $B6:C4EC-$B6:C520 and
// $B6:C62D-$B6:C693), with a state table of the tests' own.
class WallBytesTest : public SmallObjectsBytesTest {
protected:
    void SetUp() override {
        SmallObjectsBytesTest::SetUp();
        rom_listings({lbl::CODE_B6C4CF, lbl::CODE_B6C4EC, lbl::CODE_B6C62D, lbl::CODE_B6C638, lbl::CODE_B6C661});
        table(0xB6C4DA, {0xC4EC, 0xC521, 0xC522, 0xC562, 0xC694, 0xC62D, 0xC638, 0xC599, 0xC694});
        for (const KitLabel* l : {&lbl::CODE_BDF4DF, &lbl::CODE_BDF388, &lbl::CODE_BDF2D6, &lbl::CODE_BE96FA,
                                  &lbl::CODE_BCBC37, &lbl::CODE_BFFAE7, &lbl::Anim_Start})
            stub(*l, StubReturn::kRtl);
        stub(lbl::CODE_B5802F, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->flag_c = cpu->y == 0x8B17 ? 1 : 0; });
        slot_word(hitbox::CollisionClass, 0x0023);
        slot_word(SpriteFrame, 0x0010);
        slot_word(SpriteAttributes, 0x0A40);
    }
};

TEST_F(WallBytesTest, BreakPathsMatchTheInterpreter) {
    const struct {
        uint16_t state, event;
    } cases[] = {{0, 0x0000}, {0, 0x0020}, {5, 0x0000}, {5, 0x8000}, {6, 0x0001}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << " " << c.event);
        slot_word(SpriteState, c.state);
        slot_word(SpriteEvent, c.event);
        Entry e = main_entry(0x14);
        e.dead_stack = true;
        Outcome o = run_differential(lbl::CODE_B6C4CF, e);
        EXPECT_EQ(o.calls.size(), c.event ? (c.state == 0 ? 10u : 9u) : 1u);
    }
}

// The debris, Boulderback, the oil drum and the oil fire's creation
// ($B6:C212-$B6:C2C3, $B6:C2D4-$B6:C312) with their state tables.
class SpriteBytesTest : public SmallObjectsBytesTest {
protected:
    void SetUp() override {
        SmallObjectsBytesTest::SetUp();
        rom_listings({lbl::CODE_B6C212, lbl::CODE_B6C233, lbl::CODE_B6C242, lbl::CODE_B6C27E, lbl::CODE_B6C299,
                      lbl::CODE_B6C2A8, lbl::CODE_B6C2C4, lbl::CODE_B6C2D4, lbl::CODE_B6C2E3});
        // The three state tables.
        table(0xB6C23E, {0xC242, 0xC27E});
        table(0xB6C2A4, {0xC2A8, 0xC2C4});
        table(0xB6C2DF, {0xC2E3, 0xC313});
        for (const KitLabel* l : {&lbl::Anim_Advance, &lbl::Anim_Start, &lbl::CODE_BDF421, &lbl::CODE_BDF4DF,
                                  &lbl::CODE_BDF4EE, &lbl::CODE_BFC703})
            stub(*l, StubReturn::kRtl);
        stub(lbl::Sprite_ApplyVelocity_Map, StubReturn::kRts);
        stub(lbl::CODE_B696D2, StubReturn::kRts);
        stub(lbl::Player_CallStateRoutine_Far, StubReturn::kRtl, [](RecompCpu* cpu) { kit_ldx16(cpu, 0x0F0E); });
        slot_word(TypeParam13E9, 0xFD40);
    }
    void differential(const KitLabel& main, uint16_t type) {
        Entry e = main_entry(type);
        e.dead_stack = true;
        run_differential(main, e);
    }
};

TEST_F(SpriteBytesTest, DebrisMatchesTheInterpreter) {
    for (uint16_t speed : {0xF840, 0xF83F, 0x0030, 0x8000}) {
        SCOPED_TRACE(speed);
        slot_word(SpriteYSpeed, speed);
        differential(lbl::CODE_B6C212, 0x2A);
    }
}

TEST_F(SpriteBytesTest, BoulderbackMatchesTheInterpreter) {
    slot_word(hitbox::CollisionClass, 0x0041);
    slot_word(SpriteXSpeed, 0x0123);
    for (uint16_t flags : {0x0000, 0x0200}) {
        for (uint16_t state : {0, 1}) {
            SCOPED_TRACE(testing::Message() << flags << " " << state);
            wram_word(GameStateFlags, flags);
            slot_word(SpriteState, state);
            differential(lbl::CODE_B6C233, 0x68);
        }
    }
}

TEST_F(SpriteBytesTest, OilDrumMatchesTheInterpreter) {
    const struct {
        uint16_t state, link_back, type;
    } cases[] = {{0, kSlot, 0x0028}, {0, kSlot, 0x0027}, {0, 0x000E, 0x0028}, {1, kSlot, 0x0028}};
    slot_word(TypeParam1375, 0x0010);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << " " << c.link_back << " " << c.type);
        slot_word(SpriteState, c.state);
        wram_word(TypeParam1375 + 0x10, c.link_back);
        wram_word(SpriteType + 0x10, c.type);
        differential(lbl::CODE_B6C299, 0x25);
    }
}

TEST_F(SpriteBytesTest, OilFireCreationMatchesTheInterpreter) {
    for (bool free : {false, true}) {
        SCOPED_TRACE(free);
        stub(lbl::CODE_B5804C, StubReturn::kRtl, [free](RecompCpu* cpu) {
            cpu->flag_c = free ? 0 : 1;
            if (free) kit_wr16(cpu, SpawnedSpriteSlot, 0x0010);
        });
        slot_word(SpriteState, 0);
        differential(lbl::CODE_B6C2D4, 0x28);
    }
}

} // namespace
