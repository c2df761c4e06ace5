// The oil drum (type $25) and the oil fire (type $28): the drum's state
// dispatch, its pairing test and knocked state; the fire's creation of its
// drum (retried while no slot is free), the knock check before the hero
// contact, the hero-strike conditions, the drum freed with the fire, the
// phase timer with its loop marker and stopped countdown, the yield policy,
// and a scenario from the fire's first frame to the drum knocked over. The
// fire's own knock check and phase timer run for real; the other callees
// are recording stubs.
#include "small_objects_ii_fixture.h"
#include "wram/hitbox.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace {

using namespace small_objects_ii;
using namespace wram;
using namespace wram::sprite_states;

// Each table holds one 16-bit handler address per state, so the word for state n lies at the table
// address + 2 * n.
constexpr uint32_t kDrumTable = 0xB6C2A4;
constexpr uint32_t kFireTable = 0xB6C2DF;
// The number is added straight to a field's base address, as in TypeParam1375 + kPartner, to reach
// that sprite's word.
constexpr uint16_t kPartner = 0x10; // the other sprite of the pair

// ---------------------------------------------------------------------------
// Oil drum (the drum in kSlot, its fire in kPartner).

class OilDrumTest : public SmallObjectsIITest {
protected:
    // The return kind has to match how the routine is called. RTS pulls two bytes and RTL three,
    // so a stub with the wrong kind would shift the stack, which the checks for 0x01FF would show.
    // Only the drum's half of the link is set here; the pairing test writes the partner's half for
    // each case.
    void SetUp() override {
        SmallObjectsIITest::SetUp();
        table(kDrumTable, {0xC2A8, 0xC2C4});
        callee(lbl::CODE_B696D2, StubReturn::kRts);
        callee(lbl::CODE_BDF421, StubReturn::kRtl);
        callee(lbl::Player_CallStateRoutine_Far, StubReturn::kRtl);
        callee(lbl::Anim_Advance, StubReturn::kRtl);
        slot_word(TypeParam1375, kPartner);
    }
    // The state is written before the run because the dispatch takes its table entry from it.
    Outcome frame(uint16_t state) {
        slot_word(SpriteState, state);
        return run(lbl::CODE_B6C299, main_entry(0x25));
    }
};

TEST_F(OilDrumTest, StaysWhilePairedElseLeavesByTheWindowCheck) {
    // The pairing has two conditions: the partner's TypeParam1375 must name the drum's slot, and
    // the partner's type must be 0x28. Each later row breaks just one of them, so neither
    // condition can hide the loss of the other.
    const struct {
        const char* what;
        uint16_t link_back, type;
        bool checked;
    } cases[] = {
        {"pairing intact", kSlot, 0x0028, false},
        {"slot reused by another type", kSlot, 0x0027, true},
        {"partner names another slot", 0x000E, 0x0028, true},
        {"partner freed", kSlot, 0x0000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(TypeParam1375 + kPartner, c.link_back);
        wram_word(SpriteType + kPartner, c.type);
        Outcome o = frame(0);
        // CODE_B696D2 runs in every case and comes first; a broken pairing only adds the call to
        // CODE_BDF421 after it.
        EXPECT_EQ(seen_names(), c.checked ? (Names{"CODE_B696D2", "CODE_BDF421"}) : (Names{"CODE_B696D2"}));
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(OilDrumTest, KnockedStateAndTheTable) {
    Outcome o = frame(1);
    EXPECT_EQ(seen_names(), (Names{"Player_CallStateRoutine_Far", "Anim_Advance", "CODE_BDF421"}));
    // A failed EXPECT_EQ on the names lets the test go on, so this guard stops it before an empty
    // list is indexed.
    ASSERT_GE(seen_.size(), 1u);
    EXPECT_EQ(seen_[0].a, 0x0064);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    // The offset of 2 is state 1's word. It is replaced only after the normal run above, which
    // still needs the real handler address.
    unknown_target(kDrumTable + 2);
    EXPECT_TRUE(ran_unknown_target(frame(1)));
}

TEST_F(OilDrumTest, ResumesFromEveryBlock) {
    for (uint16_t state : {0, 1}) {
        SCOPED_TRACE(state);
        slot_word(SpriteState, state);
        expect_every_yield_resumes(lbl::CODE_B6C299, main_entry(0x25));
    }
}

// ---------------------------------------------------------------------------
// Oil fire (the fire in kSlot, its drum in kPartner).

constexpr uint32_t kPhases = 0xB6FD40;  // ROM that no listing holds

// SetUp leaves a fire in its creation state with a free slot waiting and no hero contact. Tests
// then replace single stubs or call burning() to begin in the second state.
class OilFireTest : public SmallObjectsIITest {
protected:
    void SetUp() override {
        SmallObjectsIITest::SetUp();
        table(kFireTable, {0xC2E3, 0xC313});
        table(kDrumTable, {0xC2A8, 0xC2C4}); // for the drum's frame in the scenario
        callee(lbl::Player_CallStateRoutine_Far, StubReturn::kRtl);
        callee(lbl::CODE_BDF421, StubReturn::kRtl);
        // Phase list: 3, a loop marker to $FD50; at $FD50: 2, 0.
        table(kPhases, {0x0003, 0x8000, 0xFD50});
        // The second list starts at 0xFD50, the address that follows the marker. From 0xFD40 the
        // timer therefore reads 3, then jumps and reads 2, then 0.
        table(kPhases + 0x10, {0x0002, 0x0000});
        spawn_succeeds(true);
        callee(lbl::CODE_BDF4DF, StubReturn::kRtl);
        callee(lbl::Anim_Start, StubReturn::kRtl);
        callee(lbl::Anim_Advance, StubReturn::kRtl);
        callee(lbl::Sprite_ComputeHitbox, StubReturn::kRtl);
        contact(false);
        callee(lbl::CODE_BFC756, StubReturn::kRtl);
        // Frees the slot in CurrentSpriteSlot, as the real one does.
        callee(lbl::Sprite_Despawn, StubReturn::kRtl, [](RecompCpu* cpu) {
            // The slot number is a little-endian word. The shift binds tighter than the OR and the
            // result is an int, hence the cast back to 16 bits.
            const uint16_t s = static_cast<uint16_t>(cpu->wram[0x82] | cpu->wram[0x83] << 8);
            kit_wr16(cpu, SpriteType + s, 0);
        });
        wram_word(SpriteType + kSlot, 0x0028);
        // The default spawn stub reports a slot number but writes no type, so the drum's type has
        // to be in place beforehand.
        wram_word(SpriteType + kPartner, 0x0025);
        // This is the low word of kPhases. Only the 16-bit address is kept in the slot, without
        // the bank.
        slot_word(TypeParam13E9, 0xFD40);
    }
    // Carry clear means that a slot was found, and only then is SpawnedSpriteSlot written. The
    // flag is captured by value because the stub runs after this function has returned.
    void spawn_succeeds(bool ok) {
        callee(lbl::CODE_B5804C, StubReturn::kRtl, [ok](RecompCpu* cpu) {
            cpu->flag_c = ok ? 0 : 1;
            if (ok) kit_wr16(cpu, SpawnedSpriteSlot, kPartner);
        });
    }
    // The carry has the opposite sense to the spawn stub: set means that a contact was found, with
    // the hero's slot left in OtherSpriteSlot.
    void contact(bool found) {
        callee(lbl::CODE_BBA574, StubReturn::kRtl, [found](RecompCpu* cpu) {
            cpu->flag_c = found ? 1 : 0;
            if (found) kit_wr16(cpu, hitbox::OtherSpriteSlot, kHero);
        });
    }
    // A fire burning beside its linked drum.
    void burning() {
        // The link is written in both directions, as creation leaves it. The frame must be
        // non-zero, since a fire with frame 0 skips the contact test altogether.
        slot_word(SpriteState, 1);
        slot_word(TypeParam1375, kPartner);
        wram_word(TypeParam1375 + kPartner, kSlot);
        slot_word(SpriteFrame, 0x0004);
    }
    Outcome frame() { return run(lbl::CODE_B6C2D4, main_entry(0x28)); }
};

TEST_F(OilFireTest, CreationIsRetriedWhileNoSlotIsFree) {
    spawn_succeeds(false);
    Outcome o = frame();
    EXPECT_EQ(seen_names(), (Names{"CODE_B5804C", "CODE_BDF4DF"}));
    ASSERT_GE(o.calls.size(), 1u);
    EXPECT_EQ(o.calls[0].y, 0x8933);
    // Staying in state 0 is what brings the retry, as the next frame is dispatched to the creation
    // code again. The countdown must stay 0 too, because no schedule has begun.
    EXPECT_EQ(slot(o, SpriteState), 0);
    EXPECT_EQ(slot(o, TypeParam145D), 0);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(OilFireTest, CreationLinksBothSlotsAndStartsTheSchedule) {
    Outcome o = frame();
    EXPECT_EQ(seen_names(), (Names{"CODE_B5804C", "Anim_Start"}));
    ASSERT_GE(seen_.size(), 2u);
    EXPECT_EQ(seen_[1].a, 0x018B);
    // CurrentSpriteSlot must name the fire, not the new drum, when the animation is started.
    EXPECT_EQ(seen_[1].dp82, kSlot);
    EXPECT_EQ(slot(o, SpriteState), 1);
    EXPECT_EQ(slot(o, TypeParam1375), kPartner);
    EXPECT_EQ(word(o, TypeParam1375 + kPartner), kSlot);
    EXPECT_EQ(slot(o, TypeParam145D), 3);      // the first phase length, loaded at once
    EXPECT_EQ(slot(o, TypeParam13E9), 0xFD42); // one word on
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(OilFireTest, PhaseTimer) {
    // A countdown of 0 is left alone and does not wrap to 0xFFFF. A countdown of 1 drops to 0 and
    // loads the next word. At 0xFD42 that word is the marker, so the pointer goes to 0xFD50, takes
    // the length 2 and ends at 0xFD52. The carry reports each load, even that of a length of 0.
    const struct {
        const char* what;
        uint16_t countdown, pointer;
        bool carry;
        uint16_t countdown_after, pointer_after;
    } cases[] = {
        {"stopped", 0, 0xFD40, false, 0, 0xFD40},
        {"counting", 2, 0xFD40, false, 1, 0xFD40},
        {"expired: a length", 1, 0xFD40, true, 3, 0xFD42},
        {"expired: a loop marker", 1, 0xFD42, true, 2, 0xFD52},
        {"expired: a length of 0 stops it", 1, 0xFD52, true, 0, 0xFD54},
    };
    // X enters with a value that is no slot and must leave as kSlot, so the routine has to load it
    // itself. The data bank is 0x80 while the list lies in bank 0xB6: the read cannot rely on the
    // caller's bank, and that bank must come back unchanged.
    Entry e;
    e.jsl = true;
    e.db = 0x80;
    e.x = 0x0F0F;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        slot_word(TypeParam145D, c.countdown);
        slot_word(TypeParam13E9, c.pointer);
        Outcome o = run(lbl::CODE_B6C395, e);
        EXPECT_EQ(o.cpu.flag_c != 0, c.carry);
        EXPECT_EQ(slot(o, TypeParam145D), c.countdown_after);
        EXPECT_EQ(slot(o, TypeParam13E9), c.pointer_after);
        EXPECT_EQ(o.cpu.x, kSlot);
        EXPECT_EQ(o.cpu.db, 0x80);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    // With a countdown of 1 the walk goes through the reload, not just the plain decrement.
    slot_word(TypeParam145D, 1);
    expect_every_yield_resumes(lbl::CODE_B6C395, e);
}

TEST_F(OilFireTest, KnockCheckComesBeforeTheContact) {
    burning();
    // The hero meets every condition for a strike here, so the absence of the contact calls below
    // shows that the knock ends the frame first.
    contact(true);
    hero_word(SpriteCollisionFlags, 0x1101);
    hero_word(SpriteYSpeed, 0xFF00);
    wram_word(SpriteEvent + kPartner, 0x0020);
    // The class starts non-zero and the speed starts at 0, so that both the clearing and the new
    // speed of 0x0600 can be seen.
    wram_word(hitbox::CollisionClass + kPartner, 0x0003);
    wram_word(SpriteYSpeed + kPartner, 0x0000);
    Outcome o = frame();
    EXPECT_EQ(seen_names(), Names{"Sprite_Despawn"});
    ASSERT_GE(seen_.size(), 1u);
    EXPECT_EQ(seen_[0].dp82, kSlot); // the fire frees itself
    EXPECT_EQ(word(o, SpriteEvent + kPartner), 0);
    EXPECT_EQ(word(o, hitbox::CollisionClass + kPartner), 0);
    EXPECT_EQ(word(o, SpriteState + kPartner), 1);
    EXPECT_EQ(word(o, SpriteYSpeed + kPartner), 0x0600);
    EXPECT_EQ(word(o, SpriteSlideWord + kPartner), 0x00F4);
    EXPECT_EQ(word(o, SpriteType + kPartner), 0x0025); // the drum stays
    EXPECT_EQ(slot(o, SpriteType), 0);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(OilFireTest, OtherDrumEventsAreLeftAlone) {
    burning();
    wram_word(SpriteEvent + kPartner, 0x0001);
    Outcome o = frame();
    EXPECT_EQ(seen_names(), (Names{"Sprite_ComputeHitbox", "CODE_BBA574", "Anim_Advance", "CODE_BDF4DF"}));
    ASSERT_GE(seen_.size(), 2u);
    // The second call is CODE_BBA574, and the fire passes it 0x0001 in A.
    EXPECT_EQ(seen_[1].a, 0x0001);
    EXPECT_EQ(word(o, SpriteEvent + kPartner), 0x0001);
    // Event 0x0001 lacks the value 0x0020 that knocks the drum over, so neither the event nor the
    // drum's state may change.
    EXPECT_EQ(word(o, SpriteState + kPartner), 0);
}

TEST_F(OilFireTest, StrikesOnlyAFallingHeroWithAllOfItsFlags) {
    // The flags needed are 0x1101, that is bits 12, 8 and 0 together; extra bits do no harm. The
    // speed is signed: 0xFF00 is -256 and counts as falling, while 0 does not.
    const struct {
        const char* what;
        uint16_t frame, flags, speed;
        bool touching, struck;
    } cases[] = {
        {"falling, all flags", 4, 0x1101, 0xFF00, true, true},
        {"more flags set", 4, 0xFFFF, 0x8000, true, true},
        {"bit 0 clear", 4, 0x1100, 0xFF00, true, false},
        {"bit 8 clear", 4, 0x1001, 0xFF00, true, false},
        {"bit 12 clear", 4, 0x0101, 0xFF00, true, false},
        {"speed 0", 4, 0x1101, 0x0000, true, false},
        {"rising", 4, 0x1101, 0x0100, true, false},
        {"not touching", 4, 0x1101, 0xFF00, false, false},
        {"no frame shown", 0, 0x1101, 0xFF00, true, false},
    };
    burning();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        contact(c.touching);
        slot_word(SpriteFrame, c.frame);
        hero_word(SpriteCollisionFlags, c.flags);
        hero_word(SpriteYSpeed, c.speed);
        Outcome o = frame();
        Names expected;
        if (c.frame != 0) expected = {"Sprite_ComputeHitbox", "CODE_BBA574"};
        // A strike ends the frame at CODE_BFC756: the animation does not advance and CODE_BDF4DF
        // is not called.
        if (c.struck) {
            expected.push_back("CODE_BFC756");
        } else {
            expected.push_back("Anim_Advance");
            expected.push_back("CODE_BDF4DF");
        }
        EXPECT_EQ(seen_names(), expected);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(OilFireTest, TheLinkedSlotIsFreedWithTheFire) {
    burning();
    // The stub clears the fire's own type, as if the check had removed it. The fire must notice
    // this after the call and then free its partner.
    callee(lbl::CODE_BDF4DF, StubReturn::kRtl, [](RecompCpu* cpu) { kit_wr16(cpu, SpriteType + kSlot, 0); });
    for (uint16_t partner_type : {0x0025, 0x0031}) { // the drum, or whatever the slot now holds
        SCOPED_TRACE(partner_type);
        wram_word(SpriteType + kPartner, partner_type);
        Outcome o = frame();
        EXPECT_EQ(seen_names(), (Names{"Sprite_ComputeHitbox", "CODE_BBA574", "Anim_Advance", "CODE_BDF4DF",
                                       "Sprite_Despawn"}));
        ASSERT_FALSE(seen_.empty());
        // Sprite_Despawn takes its slot from CurrentSpriteSlot, so the fire has to point that at
        // the partner for the call and put its own number back afterwards.
        EXPECT_EQ(seen_.back().dp82, kPartner);
        EXPECT_EQ(word(o, CurrentSpriteSlot), kSlot); // restored
        EXPECT_EQ(o.cpu.x, kSlot);
        EXPECT_EQ(word(o, SpriteType + kPartner), 0);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(OilFireTest, ResumesFromEveryBlock) {
    expect_every_yield_resumes(lbl::CODE_B6C2D4, main_entry(0x28)); // creation
    burning();
    slot_word(TypeParam145D, 1);
    expect_every_yield_resumes(lbl::CODE_B6C2D4, main_entry(0x28)); // burning
    // The event is set last because it sends the frame down the knock path, which would keep the
    // walk above from reaching the contact test.
    wram_word(SpriteEvent + kPartner, 0x0020);
    expect_every_yield_resumes(lbl::CODE_B6C2D4, main_entry(0x28)); // the knock
}

TEST_F(OilFireTest, FromRetriesToTheKnockedDrum) {
    int attempts = 0;
    callee(lbl::CODE_B5804C, StubReturn::kRtl, [&attempts](RecompCpu* cpu) {
        // Attempts 1 and 2 return with carry set; the third finds a slot.
        const bool ok = ++attempts >= 3; // two frames with every slot taken
        cpu->flag_c = ok ? 0 : 1;
        if (ok) {
            kit_wr16(cpu, SpawnedSpriteSlot, kPartner);
            // The type is written here, unlike in spawn_succeeds, because this test starts with
            // the partner slot empty.
            kit_wr16(cpu, SpriteType + kPartner, 0x0025);
        }
    });
    wram_word(SpriteType + kPartner, 0x0000);
    Outcome full1 = frame();
    // next_frame carries the memory of the finished frame into the new one, so the states follow
    // from the code under test and not from the fixture.
    Outcome full2 = run(lbl::CODE_B6C2D4, next_frame(full1, 0x28));
    EXPECT_EQ(slot(full2, SpriteState), 0);
    Outcome created = run(lbl::CODE_B6C2D4, next_frame(full2, 0x28));
    // Three frames made three attempts, so the fire tries once per frame.
    EXPECT_EQ(attempts, 3);
    EXPECT_EQ(slot(created, SpriteState), 1);
    EXPECT_EQ(slot(created, TypeParam1375), kPartner);
    EXPECT_EQ(word(created, TypeParam1375 + kPartner), kSlot);

    Outcome burns = run(lbl::CODE_B6C2D4, next_frame(created, 0x28));
    EXPECT_EQ(seen_names(), (Names{"Anim_Advance", "CODE_BDF4DF"})); // frame 0 so far: no contact test
    set_word(burns, SpriteEvent + kPartner, 0x0020);                  // something hits the drum

    Outcome knocked = run(lbl::CODE_B6C2D4, next_frame(burns, 0x28));
    EXPECT_EQ(word(knocked, SpriteState + kPartner), 1);
    EXPECT_EQ(word(knocked, SpriteYSpeed + kPartner), 0x0600);
    EXPECT_EQ(word(knocked, SpriteEvent + kPartner), 0);
    EXPECT_EQ(slot(knocked, SpriteType), 0); // the fire is gone
    EXPECT_EQ(word(knocked, SpriteType + kPartner), 0x0025);

    // The drum's own next frame runs its knocked state.
    set_word(knocked, CurrentSpriteSlot, kPartner);
    // The drum has its own entry point and type number. CurrentSpriteSlot was moved to its slot
    // just before, since the fire's frames had run with kSlot.
    Outcome drum = run(lbl::CODE_B6C299, next_frame(knocked, 0x25));
    EXPECT_EQ(seen_names(), (Names{"Player_CallStateRoutine_Far", "Anim_Advance", "CODE_BDF421"}));
    ASSERT_GE(seen_.size(), 1u);
    EXPECT_EQ(seen_[0].a, 0x0064);
    EXPECT_EQ(drum.cpu.s, 0x01FF);
}

} // namespace
