// The placement boss of bank $B6: its sub-machine dispatcher CODE_B6E2C1,
// the placement states CODE_B6E2DD and CODE_B6E2F6, approach and pacing
// (CODE_B6E3A2, CODE_B6E3C5), turn-back and return (CODE_B6E3E3,
// CODE_B6E40D), wait, hit reactions and defeat (CODE_B6E42D to CODE_B6E463).
// The hit check, the movement steps, the spawn step, the animation engine
// and the velocity step are stubs; the random step runs for real.
#include "routine_harness.h"
#include "wram/shared.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;
using Names = std::vector<std::string>;

// Slots are byte offsets added to the field bases below, two bytes per sprite, so the boss's x is
// the word at $0B19 + $10 = $0B29 and the controller's at $0B39.
constexpr uint16_t kBoss = 0x0010, kCtrl = 0x0020;
constexpr uint16_t kX = 0x0B19, kY = 0x0BC1, kAttr = 0x0C69, kCtrlSlot = 0x0DED, kXSpeed = 0x0E89;
constexpr uint16_t kYSpeed = 0x0EF1, kXTarget = 0x0F25, kTargetX = 0x0FC1, kBaseY = 0x0FF5;
constexpr uint16_t kHitFlags = 0x109D, kW1105 = 0x1105, kRate = 0x1139, kClass = 0x11A1, kW1341 = 0x1341;
// kCount serves two states in turn: placement loads it from the controller's kW1341 for the
// pacing, and the return travel reloads it from kW1105 for the wait.
constexpr uint16_t kChildren = 0x1375, kCount = 0x13E9, kPlaceX = 0x1491, kStartX = 0x14C5;
constexpr uint16_t kEntryOff = 0x14F9, kSub = 0x152D, kW0DB9 = 0x0DB9;

// Reads bank $7E of the running CPU, which the stubs need while a routine is still under way; the
// tests read finished runs through word() on the Outcome instead.
uint16_t rd(RecompCpu* cpu, uint16_t a) { return kit_rd16(cpu, 0x7E0000u + a); }

// Each test seeds the boss's and the controller's words, enters one state directly and checks the
// words it leaves and the callees it reached, in order. Placement leads to approach (2), pacing
// (3), turn-back (4), return (5) and wait (6), and the wait goes back to placement (1), so what
// one state stores, such as the start x, is what a later one reads.
class PlacementBossTest : public routine_test::RoutineTest {
protected:
    // The four placements: target x offset, y offset, start x offset, attribute bits.
    static constexpr uint16_t kPlacements[4][4] = {
        {0x0040, 0x0010, 0xFF80, 0x4000}, {0xFFC0, 0x0020, 0x0080, 0x0000},
        {0x0100, 0xFFF0, 0xFF00, 0x4002}, {0xFF00, 0x0000, 0x0100, 0x0001}};

    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_B6E2C1, lbl::CODE_B6E2DD, lbl::CODE_B6E2F6, lbl::CODE_B6E3A2, lbl::CODE_B6E3C5,
                      lbl::CODE_B6E3E3, lbl::CODE_B6E40D, lbl::CODE_B6E42D, lbl::CODE_B6E43A, lbl::CODE_B6E441,
                      lbl::CODE_B6E463, lbl::CODE_BFFA4D});
        // Order matters here, since the position in the array is the sub-state number. The ten
        // words fill $B6:E2C9 to $B6:E2DC, directly before the code of the first state at
        // $B6:E2DD.
        const KitLabel* states[] = {&lbl::CODE_B6E2DD, &lbl::CODE_B6E2F6, &lbl::CODE_B6E3A2, &lbl::CODE_B6E3C5,
                                    &lbl::CODE_B6E3E3, &lbl::CODE_B6E40D, &lbl::CODE_B6E42D, &lbl::CODE_B6E43A,
                                    &lbl::CODE_B6E441, &lbl::CODE_B6E463};
        for (int i = 0; i < 10; ++i) rom_word(0xB6E2C9 + 2u * i, static_cast<uint16_t>(states[i]->addr));
        // Entries are 8 bytes apart with 2 bytes per word: the attribute word of entry 2 goes to
        // $E382 + 16 + 6 = $E398.
        for (int i = 0; i < 4; ++i)
            for (int w = 0; w < 4; ++w) rom_word(0xB6E382 + 8u * i + 2u * w, kPlacements[i][w]);
        // The hit check answers in the carry. The stub reads hit_carry_ at the time of the call,
        // so a test can change the answer between runs without placing the stub again.
        stub(lbl::CODE_B6E49D, StubReturn::kRts, [this](RecompCpu* cpu) { cpu->flag_c = hit_carry_; });
        // Both movement stubs leave the boss's position alone and hand back X as the current slot,
        // so the distance tests work on exactly the x a case seeds.
        stub(lbl::CODE_B6E592, StubReturn::kRts, [](RecompCpu* cpu) { cpu->x = rd(cpu, wram::CurrentSpriteSlot); });
        stub(lbl::CODE_B6E58B, StubReturn::kRts, [](RecompCpu* cpu) { cpu->x = rd(cpu, wram::CurrentSpriteSlot); });
        stub(lbl::CODE_B6E61D, StubReturn::kRts);
        stub(lbl::Anim_Advance, StubReturn::kRtl);
        stub(lbl::Sprite_ApplyVelocity_Map, StubReturn::kRts, [](RecompCpu* cpu) {
            // x += x speed high byte, y += y speed high byte (whole pixels only).
            const uint16_t s = rd(cpu, wram::CurrentSpriteSlot);
            // The high byte is taken as signed and the fraction is dropped: $0180 moves 1 pixel,
            // $0080 none, and $FF80 moves -1.
            kit_wr16(cpu, 0x7E0000u + kX + s,
                     static_cast<uint16_t>(rd(cpu, kX + s) + static_cast<int8_t>(rd(cpu, kXSpeed + s) >> 8)));
            kit_wr16(cpu, 0x7E0000u + kY + s,
                     static_cast<uint16_t>(rd(cpu, kY + s) + static_cast<int8_t>(rd(cpu, kYSpeed + s) >> 8)));
            cpu->x = s;
        });
        wram_word(wram::CurrentSpriteSlot, kBoss);
        wram_word(kCtrlSlot + kBoss, kCtrl);
        // The controller's words are the source that the boss's states copy from. They differ from
        // one another so that a copy from the wrong field shows up in the expected values.
        wram_word(kX + kCtrl, 0x0200);
        wram_word(kY + kCtrl, 0x0080);
        wram_word(kXSpeed + kCtrl, 0x0180);
        wram_word(kW0DB9 + kCtrl, 0x0003);
        wram_word(kW1341 + kCtrl, 0x0040);
        wram_word(kW1105 + kCtrl, 0x0030);
        wram_word(kRate + kCtrl, 0x0120);
    }
    // A state routine as the dispatchers enter it: the sprite pass's JSL,
    // the jumps, Y = the boss's slot, A = X = twice the sub-state.
    static Entry state_entry(uint16_t sub) {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.y = kBoss;
        e.a = e.x = static_cast<uint16_t>(2 * sub);
        return e;
    }
    void sub_state(uint16_t sub) { wram_word(kSub + kBoss, sub); }
    // False means the hit check found nothing to deal with and the state runs its normal course;
    // true cuts the frame down to the animation.
    bool hit_carry_ = false;
    uint16_t random_ = 0;
};

// The routine reached is recognised by its first callee. States 7 and 8 both begin with
// CODE_B6E592 here, the latter only because the target x is far away.
TEST_F(PlacementBossTest, DispatcherJumpsToTheSubStatesRoutine) {
    struct Case {
        uint16_t sub;
        const char* first_call;
    } const cases[] = {{2, "CODE_B6E49D"}, {7, "CODE_B6E592"}, {8, "CODE_B6E592"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sub);
        sub_state(c.sub);
        wram_word(kTargetX + kBoss, 0x0500); // far: no easing
        // A and X enter as 0 whatever the case, so the jump can come out right only if the
        // dispatcher takes the sub-state from the boss's $152D word.
        Outcome o = run_differential(lbl::CODE_B6E2C1, state_entry(0));
        ASSERT_FALSE(o.calls.empty());
        EXPECT_EQ(call_names(o)[0], c.first_call);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    // A sub-state above the table reads the next word: it runs in the interpreter.
    sub_state(10);
    // Index 10 lands on $E2C9 + 20 = $E2DD, the first two bytes of CODE_B6E2DD. Overwriting them
    // breaks that state's code, so this has to come after the loop over the real sub-states.
    rom_word(0xB6E2DD, 0xFD00);
    rom(0xB6FD00, {0xA9, 0x34, 0x12, 0x6B}); // LDA #$1234; RTL, in ROM no listing holds
    Outcome o = run_translated(lbl::CODE_B6E2C1, state_entry(0));
    EXPECT_EQ(o.cpu.a, 0x1234);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

// The state starts the random sequence afresh and goes on into the placement in the same frame,
// hence sub-state 2 at the end rather than 1. The words seeded at $34 and $36 must leave no trace
// in the result, which makes the first draw pick entry 0 each time.
TEST_F(PlacementBossTest, FirstAppearanceReseedsAndPlacesAtEntryZero) {
    for (uint16_t flip_bits : {uint16_t{0x4000}, uint16_t{0x0000}}) {
        SCOPED_TRACE(flip_bits);
        rom_word(0xB6E388, flip_bits); // word +6 of entry 0
        wram_word(0x34, 0x1234);
        wram_word(0x36, 0x9876);
        wram_word(kAttr + kBoss, 0x3123);
        sub_state(0);
        Outcome o = run_differential(lbl::CODE_B6E2DD, state_entry(0));
        EXPECT_EQ(word(o, 0x34), 0x0B27);
        EXPECT_EQ(word(o, 0x36), 0x05BB);
        EXPECT_EQ(word(o, kEntryOff + kBoss), 0);
        EXPECT_EQ(word(o, kSub + kBoss), 2);
        // The speed here is $0080 or its negative, not the $0180 seeded in the controller's slot;
        // only the later placements are expected to follow that seeded word.
        EXPECT_EQ(word(o, kXSpeed + kBoss), flip_bits ? 0x0080 : 0xFF80);
        EXPECT_EQ(word(o, kXTarget + kBoss), flip_bits ? 0x0040 : 0xFFC0);
        EXPECT_EQ(word(o, kAttr + kBoss), (0x3123 & 0xBFFF) | flip_bits);
        EXPECT_EQ(o.cpu.db, 0xB6);
        EXPECT_EQ(call_names(o), Names{});
    }
}

// With the random step replaced, each case selects its entry directly, and the four cases together
// cover all four entries. The speeds include 0 and $8000, the two values that negation leaves
// unchanged.
TEST_F(PlacementBossTest, PlacementArithmeticPerEntry) {
    struct Case {
        uint16_t random, speed;
    } const cases[] = {{0x0000, 0x0180}, {0x0008, 0x0180}, {0x0013, 0x0000}, {0xFFFF, 0x8000}};
    stub(lbl::CODE_BFFA4D, StubReturn::kRtl, [this](RecompCpu* cpu) { cpu->a = random_; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.random);
        // Bits 3 and 4 of the random word choose the entry, which makes the masked value the byte
        // offset itself: $0013 & $18 = $10, so n = 2 and the offset is 16.
        const int n = (c.random & 0x18) >> 3;
        random_ = c.random;
        wram_word(kXSpeed + kCtrl, c.speed);
        wram_word(kAttr + kBoss, 0x7001);
        sub_state(1);
        Outcome o = run_differential(lbl::CODE_B6E2F6, state_entry(1));
        // For entry 2 the target is $0200 + $0100 = $0300, the start x $0300 + $FF00 = $0200 after
        // the wrap, and y $0080 + $FFF0 = $0070. The start offset counts from the target, not from
        // the controller.
        const uint16_t target = static_cast<uint16_t>(0x0200 + kPlacements[n][0]);
        EXPECT_EQ(word(o, kEntryOff + kBoss), 8 * n);
        EXPECT_EQ(word(o, kTargetX + kBoss), target);
        // The target x is kept twice because the turn-back overwrites kTargetX with the start x,
        // while the defeat state still compares against kPlaceX.
        EXPECT_EQ(word(o, kPlaceX + kBoss), target);
        EXPECT_EQ(word(o, kX + kBoss), static_cast<uint16_t>(target + kPlacements[n][2]));
        EXPECT_EQ(word(o, kStartX + kBoss), static_cast<uint16_t>(target + kPlacements[n][2]));
        EXPECT_EQ(word(o, kY + kBoss), static_cast<uint16_t>(0x0080 + kPlacements[n][1]));
        EXPECT_EQ(word(o, kBaseY + kBoss), static_cast<uint16_t>(0x0080 + kPlacements[n][1]));
        // Bit 14 is cleared before the entry's bits are merged in, so an earlier flip cannot
        // survive: $7001 becomes $3001, and entry 1 leaves it at that.
        EXPECT_EQ(word(o, kAttr + kBoss), (0x7001 & 0xBFFF) | kPlacements[n][3]);
        const bool flipped = kPlacements[n][3] & 0x4000;
        EXPECT_EQ(word(o, kXSpeed + kBoss), flipped ? c.speed : static_cast<uint16_t>(-c.speed));
        EXPECT_EQ(word(o, kXTarget + kBoss), flipped ? 0x0040 : 0xFFC0);
        EXPECT_EQ(word(o, kClass + kBoss), 7);
        EXPECT_EQ(word(o, kHitFlags + kBoss), 7);
        EXPECT_EQ(word(o, kChildren + kBoss), 3);
        EXPECT_EQ(word(o, kCount + kBoss), 0x0040);
        EXPECT_EQ(word(o, kRate + kBoss), 0x0120);
        EXPECT_EQ(word(o, kSub + kBoss), 2);
        EXPECT_EQ(o.cpu.x, kBoss);
        EXPECT_EQ(o.cpu.y, kCtrl);
        EXPECT_EQ(o.cpu.db, 0xB6);
    }
    expect_every_yield_resumes(lbl::CODE_B6E2F6, state_entry(1));
}

// Arrival needs a distance below 24 on either side: 23 arrives, 24 does not. At x = $8100 the
// difference is $8000, which stays negative when negated and must still count as far away.
TEST_F(PlacementBossTest, ApproachEndsWithin24Pixels) {
    struct Case {
        uint16_t x;
        bool arrives;
    } const cases[] = {{0x0100 + 23, true}, {0x0100 - 23, true}, {0x0100 + 24, false},
                       {0x0100 - 24, false}, {0x8100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        wram_word(kX + kBoss, c.x);
        wram_word(kTargetX + kBoss, 0x0100);
        sub_state(2);
        Outcome o = run_differential(lbl::CODE_B6E3A2, state_entry(2));
        EXPECT_EQ(word(o, kSub + kBoss), c.arrives ? 3 : 2);
        EXPECT_EQ(call_names(o), (Names{"CODE_B6E49D", "CODE_B6E592", "Anim_Advance"}));
    }
    // The boss stands right on its target here, so sub-state 2 afterwards shows that a set carry
    // skips the arrival test as well as the movement.
    hit_carry_ = true; // the check dealt with something: only the animation
    wram_word(kX + kBoss, 0x0100);
    Outcome o = run_differential(lbl::CODE_B6E3A2, state_entry(2));
    EXPECT_EQ(word(o, kSub + kBoss), 2);
    EXPECT_EQ(call_names(o), (Names{"CODE_B6E49D", "Anim_Advance"}));
    hit_carry_ = false;
    expect_every_yield_resumes(lbl::CODE_B6E3A2, state_entry(2));
}

// Any nonzero child count holds the countdown, even $8001 with its sign bit set, and keeps the hit
// flags at 7. Once it is 0 the flags are cleared and the count drops by one each frame. A count of
// 0 becomes $FFFF and leaves at once, while $8000 becomes $7FFF and stays.
TEST_F(PlacementBossTest, PacingCountsDownOnceNoChildIsLeft) {
    struct Case {
        uint16_t children, count;
        uint16_t count_after, flags_after, sub_after;
        Names calls;
    } const cases[] = {
        {0x8001, 5, 5, 7, 3, {"CODE_B6E49D", "CODE_B6E58B", "CODE_B6E61D", "Anim_Advance"}},
        {0x0002, 5, 5, 7, 3, {"CODE_B6E49D", "CODE_B6E58B", "CODE_B6E61D", "Anim_Advance"}},
        {0x0000, 5, 4, 0, 3, {"CODE_B6E49D", "CODE_B6E58B", "CODE_B6E61D", "Anim_Advance"}},
        {0x0000, 0x8000, 0x7FFF, 0, 3, {"CODE_B6E49D", "CODE_B6E58B", "CODE_B6E61D", "Anim_Advance"}},
        // Leaves in this frame through the turn-back: the hit check runs twice.
        {0x0000, 0, 0xFFFF, 0, 5, {"CODE_B6E49D", "CODE_B6E49D", "CODE_B6E592", "Anim_Advance"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        wram_word(kChildren + kBoss, c.children);
        wram_word(kCount + kBoss, c.count);
        wram_word(kHitFlags + kBoss, 7);
        wram_word(kAttr + kBoss, 0x4000);
        wram_word(kStartX + kBoss, 0x0180);
        wram_word(kXTarget + kBoss, 0x0040);
        sub_state(3);
        Outcome o = run_differential(lbl::CODE_B6E3C5, state_entry(3));
        EXPECT_EQ(word(o, kHitFlags + kBoss), c.flags_after);
        EXPECT_EQ(word(o, kSub + kBoss), c.sub_after);
        EXPECT_EQ(call_names(o), c.calls);
        EXPECT_EQ(word(o, kCount + kBoss), c.count_after);
        if (c.sub_after == 5) {
            EXPECT_EQ(word(o, kTargetX + kBoss), 0x0180); // the start x
            // The turn-back makes the speed $FE80 and its target $FFC0. Both are negative, so the
            // return travel that runs in the same frame does not move on and the sub-state rests
            // at 5.
            EXPECT_EQ(word(o, kXSpeed + kBoss), 0xFE80);  // flipped: negated
        }
    }
    // The last case left a count of 0 seeded, which would leave the pacing in this frame; 5 keeps
    // the run inside it.
    wram_word(kCount + kBoss, 5);
    expect_every_yield_resumes(lbl::CODE_B6E3C5, state_entry(3));
}

// The signs are the reverse of the placement's: a flipped boss travelled in with the controller's
// speed as it is and a target of $0040, and goes back with the speed negated and $FFC0.
TEST_F(PlacementBossTest, TurnBackNegatesTheTravelSpeedWhenFlipped) {
    struct Case {
        uint16_t attr, speed, x_speed, x_target;
    } const cases[] = {{0x0000, 0x0180, 0x0180, 0x0040}, {0x4000, 0x0180, 0xFE80, 0xFFC0},
                       {0x4000, 0x8000, 0x8000, 0xFFC0}, {0x4000, 0x0000, 0x0000, 0xFFC0},
                       {0x0000, 0xFF00, 0xFF00, 0x0040}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        wram_word(kXSpeed + kCtrl, c.speed);
        wram_word(kAttr + kBoss, c.attr);
        wram_word(kStartX + kBoss, 0x0123);
        wram_word(kCount + kBoss, 0x7777);
        sub_state(4);
        Outcome o = run_differential(lbl::CODE_B6E3E3, state_entry(4));
        EXPECT_EQ(word(o, kXSpeed + kBoss), c.x_speed);
        EXPECT_EQ(word(o, kXTarget + kBoss), c.x_target);
        EXPECT_EQ(word(o, kTargetX + kBoss), 0x0123);
        // The return travel ran in the same frame; opposite signs move it on at once.
        const bool differ = ((c.x_speed ^ c.x_target) & 0x8000) != 0;
        // The return ends when speed and target speed differ in bit 15. A flipped boss with speed
        // 0 gives $0000 against $FFC0, so it reaches 6 at once and loads the wait count $0030;
        // otherwise the marker $7777 must stay untouched.
        EXPECT_EQ(word(o, kSub + kBoss), differ ? 6 : 5);
        EXPECT_EQ(word(o, kCount + kBoss), differ ? 0x0030 : 0x7777);
        EXPECT_EQ(call_names(o), (Names{"CODE_B6E49D", "CODE_B6E592", "Anim_Advance"}));
    }
}

TEST_F(PlacementBossTest, ReturnTravelAddsOneToTheSubState) {
    wram_word(kXSpeed + kBoss, 0x0180);
    wram_word(kXTarget + kBoss, 0xFFC0);
    sub_state(0x0015); // not 5: the test adds one to what it finds
    Outcome o = run_differential(lbl::CODE_B6E40D, state_entry(5));
    EXPECT_EQ(word(o, kSub + kBoss), 0x0016);
    EXPECT_EQ(word(o, kCount + kBoss), 0x0030);
    hit_carry_ = true;
    // This run starts from the seeded words again, not from the result of the run before, which is
    // why the sub-state is expected at $0015 and not $0016.
    o = run_differential(lbl::CODE_B6E40D, state_entry(5));
    EXPECT_EQ(word(o, kSub + kBoss), 0x0015);
    EXPECT_EQ(call_names(o), (Names{"CODE_B6E49D", "Anim_Advance"}));
}

// The wait ends when the count passes below 0, so a count of n lasts n + 1 frames: 5 goes through
// 4, 3, 2, 1 and 0, and the sixth frame leaves $FFFF and sub-state 1, the next placement.
TEST_F(PlacementBossTest, WaitCountdowns) {
    struct Case {
        uint16_t count;
        int frames; // frames until the sub-state becomes 1
    } const cases[] = {{0, 1}, {5, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        wram_word(kCount + kBoss, c.count);
        sub_state(6);
        Outcome o = run_differential(lbl::CODE_B6E42D, state_entry(6));
        for (int f = 1; f < c.frames; ++f) {
            EXPECT_EQ(word(o, kSub + kBoss), 6);
            // Carries the memory left by the last frame into the next one. The entry conditions
            // are set again because each frame comes in through the sprite pass's call with a
            // fresh stack and the slot in Y.
            Entry e = routine_test::continuing(o);
            e.jsl = e.tail_jump = true;
            e.s = 0x01FF;
            e.y = kBoss;
            o = run_differential(lbl::CODE_B6E42D, e);
        }
        EXPECT_EQ(word(o, kSub + kBoss), 1);
        EXPECT_EQ(word(o, kCount + kBoss), 0xFFFF);
        EXPECT_EQ(call_names(o), Names{}); // no movement, no animation
    }
    // A count with the sign bit already set does not end the wait: it is lowered to $7FFF and the
    // sub-state stays 6.
    wram_word(kCount + kBoss, 0x8000);
    Outcome o = run_differential(lbl::CODE_B6E42D, state_entry(6));
    EXPECT_EQ(word(o, kCount + kBoss), 0x7FFF);
    EXPECT_EQ(word(o, kSub + kBoss), 6);
}

// Neither state calls the hit check or changes the sub-state. State 8 uses the same 24-pixel limit
// as the approach, but only to choose the step: CODE_B6E58B, the one the pacing uses, when near,
// and CODE_B6E592 when far.
TEST_F(PlacementBossTest, HitReactionStates) {
    sub_state(7);
    Outcome o = run_differential(lbl::CODE_B6E43A, state_entry(7));
    EXPECT_EQ(call_names(o), (Names{"CODE_B6E592", "Anim_Advance"}));
    struct Case {
        uint16_t x;
        const char* step;
    } const cases[] = {{0x0100 + 23, "CODE_B6E58B"}, {0x0100 - 23, "CODE_B6E58B"}, {0x0100 + 24, "CODE_B6E592"},
                       {0x8100, "CODE_B6E592"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        wram_word(kX + kBoss, c.x);
        wram_word(kTargetX + kBoss, 0x0100);
        sub_state(8);
        o = run_differential(lbl::CODE_B6E441, state_entry(8));
        EXPECT_EQ(call_names(o), (Names{c.step, "Anim_Advance"}));
        EXPECT_EQ(word(o, kSub + kBoss), 8);
    }
}

// A nonzero y speed loses $50 per frame, so $0030 becomes $FFE0, and 0 stays 0. The fall stops at
// the controller's y + 18 in 16 bits: $0080 gives $0092, and $FFF0 wraps to $0002. The x speed is
// cleared once the boss is past kPlaceX in its direction of travel; exactly on it, only the
// leftward case stops.
TEST_F(PlacementBossTest, DefeatFallAndDrift) {
    struct Case {
        const char* what;
        uint16_t x, place_x, x_speed, y_speed, y, ctrl_y;
        uint16_t x_speed_after, y_speed_after;
    } const cases[] = {
        {"no fall from 0", 0x0100, 0x0180, 0x0080, 0x0000, 0x0090, 0x0080, 0x0080, 0x0000},
        {"a fall starts", 0x0100, 0x0180, 0x0080, 0x0030, 0x00A0, 0x0080, 0x0080, 0xFFE0},
        {"the fall stops at y + 18", 0x0100, 0x0180, 0x0080, 0xFF00, 0x0093, 0x0080, 0x0080, 0x0000},
        {"wrapped controller y: still falling", 0x0100, 0x0180, 0x0080, 0xFF00, 0x0010, 0xFFF0, 0x0080, 0xFEB0},
        {"wrapped controller y: stops at 2", 0x0100, 0x0180, 0x0080, 0xFF00, 0x0003, 0xFFF0, 0x0080, 0x0000},
        {"passed the target x", 0x0181, 0x0180, 0x0080, 0x0000, 0x0090, 0x0080, 0x0000, 0x0000},
        {"on the target, moving left", 0x0180, 0x0180, 0xFF80, 0x0000, 0x0090, 0x0080, 0x0000, 0x0000},
        {"on the target, moving right", 0x0180, 0x0180, 0x0080, 0x0000, 0x0090, 0x0080, 0x0080, 0x0000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(kX + kBoss, c.x);
        wram_word(kPlaceX + kBoss, c.place_x);
        wram_word(kXSpeed + kBoss, c.x_speed);
        wram_word(kYSpeed + kBoss, c.y_speed);
        wram_word(kY + kBoss, c.y);
        wram_word(kY + kCtrl, c.ctrl_y);
        sub_state(9);
        Outcome o = run_differential(lbl::CODE_B6E463, state_entry(9));
        EXPECT_EQ(word(o, kXSpeed + kBoss), c.x_speed_after);
        EXPECT_EQ(word(o, kYSpeed + kBoss), c.y_speed_after);
        EXPECT_EQ(call_names(o), (Names{"Sprite_ApplyVelocity_Map", "Anim_Advance"}));
    }
}

} // namespace
