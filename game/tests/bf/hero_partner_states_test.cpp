// The hero states slaved to the partner hero (the other hero slot, slot
// offset XOR 6): the wait on the partner's state $26, the hold by the
// partner's state $25 with its frame mapping, and the two follower states
// (the wait on the partner's state $29 and the walk along the follow path). Entered by a tail jump inside
// the sprite pass's long call with Y = the hero's slot, as the hero state
// dispatcher enters them; the callees are stubs.
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

// Each test picks the hero's slot and the partner's state through hero(), runs one state routine
// and compares the words of both slots. Seeds persist from one loop pass to the next, so a test
// that checks for an untouched word has to set it again.
class HeroPartnerStatesTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BF9973, lbl::CODE_BF99AC, lbl::CODE_BF9A3C, lbl::CODE_BF9A7D});
        // The return kind of each stub has to match the call that reaches it: RTL pops three bytes
        // and RTS two. A mismatch would break the return and the final stack check against $01FF.
        stub(lbl::Player_SetAnimation, StubReturn::kRtl);
        stub(lbl::CODE_BCB872, StubReturn::kRtl);
        stub(lbl::CODE_BFA9B3, StubReturn::kRts);
        stub(lbl::Anim_Advance, StubReturn::kRtl);
        stub(lbl::CODE_BFC501, StubReturn::kRts);
        stub(lbl::CODE_BF8CB0, StubReturn::kRts);
    }
    // The hero in `slot` (2 or 4), its partner in slot ^ 6 in `partner_state`.
    Entry hero(uint16_t slot, uint16_t partner_state) {
        wram_word(wram::CurrentSpriteSlot, slot);
        // The hero's own state is seeded with $40, a value no exit writes, so that staying in the
        // state and leaving for state 2 can be told apart.
        wram_word(0x1029 + slot, 0x0040);
        // XOR 6 turns slot 2 into 4 and 4 into 2.
        wram_word(0x1029 + (slot ^ 6), partner_state);
        // The routines set bit 15 of this word and keep the rest, so the tests expect $8012.
        wram_word(0x1271 + slot, 0x0012);
        Entry e;
        e.tail_jump = true;
        e.jsl = true;
        e.a = e.x = 0x0080; // the doubled state number: not used
        e.y = slot;
        return e;
    }
};

TEST_F(HeroPartnerStatesTest, WaitOnState26CopiesOnlyTheFacingThenLeavesForState2) {
    struct Case {
        uint16_t partner_state, hero_attr, partner_attr, attr_after;
    };
    // The facing is bit 14. $B123 has it clear and takes it from $4000, giving $F123; $F123 loses
    // it to $3E00, whose other bits must not come across. In the last row the partner is in state
    // $25, so nothing is copied although its bit 14 is set.
    const Case cases[] = {
        {0x0026, 0xB123, 0x4000, 0xF123}, {0x0026, 0xF123, 0x3E00, 0xB123}, {0x0025, 0xB123, 0x4000, 0xB123}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "partner state " << c.partner_state << " attr " << c.partner_attr);
        for (uint16_t slot : {uint16_t{2}, uint16_t{4}}) {
            Entry e = hero(slot, c.partner_state);
            wram_word(0x0C69 + slot, c.hero_attr);
            wram_word(0x0C69 + (slot ^ 6), c.partner_attr);
            Outcome o = run_differential(lbl::CODE_BF9973, e);
            EXPECT_EQ(word(o, 0x1271 + slot), 0x8012); // marked on every path
            EXPECT_EQ(word(o, 0x0C69 + slot), c.attr_after);
            // The copy goes one way: the partner's word must stay as seeded.
            EXPECT_EQ(word(o, 0x0C69 + (slot ^ 6)), c.partner_attr);
            const bool waits = c.partner_state == 0x0026;
            EXPECT_EQ(word(o, 0x1029 + slot), waits ? 0x0040 : 0x0002);
            EXPECT_EQ(call_names(o), waits ? Names{} : (Names{"Player_SetAnimation", "CODE_BCB872"}));
            if (!waits) {
                EXPECT_EQ(o.calls[0].a, 0x0007);
            }
            EXPECT_EQ(o.cpu.s, 0x01FF);
            expect_every_yield_resumes(lbl::CODE_BF9973, e);
        }
    }
}

// The frame is looked at first. A partner frame inside the mapped range gives the hero's frame
// directly; outside it, the partner's animation decides whether the hero's own animation is run.
TEST_F(HeroPartnerStatesTest, HoldByState25MapsThePartnersFrameOrFollowsItsAnimation) {
    struct Case {
        uint16_t slot, partner_frame;
        uint16_t partner_animation;
        uint16_t frame_after; // 0: unmapped, the hero's frame stays $0101
        bool animates;
    };
    // The ranges $0DC0-$0DD7 and $0714-$072B lie $06AC apart: slot 2 subtracts that from the
    // partner's frame, slot 4 adds it, so $0DD7 becomes $072B and back. The frames just outside
    // each end are unmapped; there animations $5C and $5D animate, while $11 and $5E do nothing.
    // With $0DD7 the mapping wins even under animation $5C.
    const Case cases[] = {
        {2, 0x0DC0, 0x0011, 0x0714, false}, {2, 0x0DD7, 0x005C, 0x072B, false},
        {2, 0x0DBF, 0x005C, 0, true},       {2, 0x0DD8, 0x005D, 0, true},
        {2, 0x0DD8, 0x005E, 0, false},      {4, 0x0714, 0x0011, 0x0DC0, false},
        {4, 0x072B, 0x0011, 0x0DD7, false}, {4, 0x0713, 0x005D, 0, true},
        {4, 0x072C, 0x0011, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " partner frame " << c.partner_frame
                                        << " animation " << c.partner_animation);
        const uint16_t partner = c.slot ^ 6;
        Entry e = hero(c.slot, 0x0025);
        // Only bit 14 is taken from the partner's $4001, so the result is $7000 without the
        // partner's bit 0.
        wram_word(0x0C69 + c.slot, 0x3000);
        wram_word(0x0C69 + partner, 0x4001);
        wram_word(0x0B19 + partner, 0x0345);
        wram_word(0x0BC1 + partner, 0x0067);
        wram_word(0x0D11 + c.slot, 0x0101);
        wram_word(0x0D11 + partner, c.partner_frame);
        // This table goes by hero index, which is the slot less 2, and not by the slot itself.
        wram_word(wram::HeroAnimation + (partner - 2), c.partner_animation);
        Outcome o = run_differential(lbl::CODE_BF99AC, e);
        EXPECT_EQ(word(o, 0x1271 + c.slot), 0x8012);
        EXPECT_EQ(word(o, 0x0C69 + c.slot), 0x7000);
        EXPECT_EQ(word(o, 0x0B19 + c.slot), 0x0345);
        EXPECT_EQ(word(o, 0x0BC1 + c.slot), 0x0067);
        EXPECT_EQ(word(o, 0x0D11 + c.slot), c.frame_after ? c.frame_after : 0x0101);
        EXPECT_EQ(word(o, 0x1029 + c.slot), 0x0040);
        EXPECT_EQ(call_names(o), c.animates ? (Names{"CODE_BFA9B3", "Anim_Advance"}) : Names{});
        if (c.animates) {
            // The partner's animation number is handed over in A before the hero's animation is
            // advanced.
            EXPECT_EQ(o.calls[0].a, c.partner_animation);
        }
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BF99AC, e);
    }
}

// Any state but $25 would do for the partner; 2 is used. The mark in bit 15 is still made, but the
// position is not taken over on the frame the hold ends.
TEST_F(HeroPartnerStatesTest, HoldEndsWithState2AndAnimation7WhenThePartnerLeaves) {
    Entry e = hero(4, 0x0002);
    wram_word(0x0B19 + 2, 0x0345);
    Outcome o = run_differential(lbl::CODE_BF99AC, e);
    EXPECT_EQ(word(o, 0x1271 + 4), 0x8012);
    EXPECT_EQ(word(o, 0x1029 + 4), 0x0002);
    EXPECT_EQ(word(o, 0x0B19 + 4), 0); // nothing copied
    EXPECT_EQ(call_names(o), (Names{"Player_SetAnimation", "CODE_BCB872"}));
    EXPECT_EQ(o.calls[0].a, 0x0007);
    expect_every_yield_resumes(lbl::CODE_BF99AC, e);
}

TEST_F(HeroPartnerStatesTest, FollowerWaitOnState29RejoinsWithState2AndClearsFrameAndPoseAfterTheCalls) {
    // The animation start writes a frame and a pose; the rejoin clears both
    // after it.
    stub(lbl::Player_SetAnimation, StubReturn::kRtl, [](RecompCpu* cpu) {
        // The slot comes from the direct-page word at $82, as in the routine. Only the low bytes
        // are written, which is enough: a clear made before this call would leave $0033 and $0044
        // in place of 0.
        const uint16_t slot = static_cast<uint16_t>(cpu->wram[0x82] | cpu->wram[0x83] << 8);
        cpu->wram[0x0D11 + slot] = 0x33;
        cpu->wram[0x0AE5 + slot] = 0x44;
    });
    // $28 and $2A are the neighbours of $29, so a range test in place of an exact comparison would
    // show.
    for (uint16_t partner_state : {uint16_t{0x0029}, uint16_t{0x0028}, uint16_t{0x002A}}) {
        for (uint16_t slot : {uint16_t{2}, uint16_t{4}}) {
            SCOPED_TRACE(testing::Message() << "partner state " << partner_state << " slot " << slot);
            Entry e = hero(slot, partner_state);
            const uint16_t partner = slot ^ 6;
            wram_word(0x0B19 + partner, 0x0345);
            wram_word(0x0BC1 + partner, 0x0067);
            // Needed because the pass before seeded this slot as the partner, with $0345 and
            // $0067. Without the reset, a waiting hero would seem to have copied the position.
            wram_word(0x0B19 + slot, 0);
            wram_word(0x0BC1 + slot, 0);
            wram_word(0x0D11 + slot, 0x0101);
            wram_word(0x0AE5 + slot, 0x0202);
            wram_word(0x1271 + partner, 0x0001);
            Outcome o = run_differential(lbl::CODE_BF9A3C, e);
            const bool waits = partner_state == 0x0029;
            EXPECT_EQ(word(o, 0x1271 + slot), 0x8012);
            EXPECT_EQ(word(o, 0x1271 + partner), 0x0001); // never the partner's
            // The frame is cleared on both paths, the pose below only on the rejoin; a waiting
            // hero keeps its pose $0202.
            EXPECT_EQ(word(o, 0x0D11 + slot), 0);
            EXPECT_EQ(word(o, 0x0AE5 + slot), waits ? 0x0202 : 0);
            EXPECT_EQ(word(o, 0x0B19 + slot), waits ? 0 : 0x0345);
            EXPECT_EQ(word(o, 0x0BC1 + slot), waits ? 0 : 0x0067);
            EXPECT_EQ(word(o, 0x1029 + slot), waits ? 0x0040 : 0x0002);
            EXPECT_EQ(call_names(o), waits ? Names{} : (Names{"Player_SetAnimation", "CODE_BCB872"}));
            if (!waits) {
                // The rejoin starts animation $17, unlike the exits of the two states above, which
                // start 7.
                EXPECT_EQ(o.calls[0].a, 0x0017);
            }
            EXPECT_EQ(o.cpu.s, 0x01FF);
            expect_every_yield_resumes(lbl::CODE_BF9A3C, e);
        }
    }
}

// The order of the three calls is fixed by the list. Bits 0 and 1 of the flags are cleared and the
// rest kept: $FFFF becomes $FFFC, $0013 becomes $0010 and 0 stays 0.
TEST_F(HeroPartnerStatesTest, FollowerOnThePathStepsAndClearsTheLowFollowFlags) {
    for (uint16_t flags : {uint16_t{0xFFFF}, uint16_t{0x0013}, uint16_t{0x0000}}) {
        SCOPED_TRACE(testing::Message() << "follow flags " << flags);
        Entry e = hero(4, 0x0002);
        wram_word(0x1917, flags);
        Outcome o = run_differential(lbl::CODE_BF9A7D, e);
        EXPECT_EQ(call_names(o), (Names{"CODE_BFC501", "CODE_BF8CB0", "Anim_Advance"}));
        EXPECT_EQ(word(o, 0x1271 + 4), 0x8012);
        EXPECT_EQ(word(o, 0x1917), flags & 0xFFFC);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BF9A7D, e);
    }
}

} // namespace
