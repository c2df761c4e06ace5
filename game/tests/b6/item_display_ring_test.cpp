// The item display on its controller's ring: the ring and collapse states, the leaving states,
// the touch test, the animation tick, the command dispatch and its six commands, the radius
// approach, the blink and the sparkle burst, against their reconstructed bytes; and three
// scenarios over frames with the test standing in for the controller.
#include "item_display_fixture.h"

namespace {

using namespace item_display_test;

// Starts each test with a display already on the ring, shown with frame $0042. Its item number 2
// is what makes a command with selector $02 address it, and $11 is the value expected in A at the
// motion call.
class ItemDisplayRingTest : public ItemDisplayTest {
protected:
    void SetUp() override {
        ItemDisplayTest::SetUp();
        field(wram::SpriteState, 5);
        field(DisplayMotion, 0x0011);
        field(ItemNumber, 2);
        field(wram::SpriteFrame, 0x0042);
    }
    static Entry ring_entry() { return state_entry(5); }
    // Runs every display once, as the sprite pass would, from the previous frame.
    Outcome pass(Outcome o, std::initializer_list<uint16_t> slots) {
        for (uint16_t s : slots) o = frame(o, s);
        return o;
    }
};

// ---- Ring and touch ------------------------------------------------------------------------

TEST_F(ItemDisplayRingTest, TouchClaimsAndAnswersByItemCode) {
    touch_ = true;
    struct Case {
        uint16_t code;
        Names tail;  // the calls after the touch test
        uint16_t rate;
    };
    // The codes lie around two limits: $11 gets no answer, $12 and $14 an animation at rate $0200,
    // $15 a CODE_B6D1FA call. $FFFF goes with the last group, so the comparison is unsigned.
    const Case cases[] = {
        {0x0011, {}, 0},
        {0x0012, {"Anim_Start", "Sound_QueueSFX_Alt_Far", "Sound_QueueSFX_Far"}, 0x0200},
        {0x0014, {"Anim_Start", "Sound_QueueSFX_Alt_Far", "Sound_QueueSFX_Far"}, 0x0200},
        {0x0015, {"CODE_B6D1FA", "Sound_QueueSFX_Alt_Far", "Sound_QueueSFX_Far"}, 0},
        {0xFFFF, {"CODE_B6D1FA", "Sound_QueueSFX_Alt_Far", "Sound_QueueSFX_Far"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        field(ItemCode, c.code);
        // Results go to o and not back into the fixture's memory, so the claim is still 0 at the
        // start of each case though the case before ended with $8006.
        Outcome o = run_differential(lbl::CODE_B6D56D, ring_entry());
        Names want{"Player_CallStateRoutine_Far", "Sprite_ComputeHitbox", "CODE_BBA574", "CODE_B5802F"};
        want.insert(want.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(call_names(o), want);
        ASSERT_GE(o.calls.size(), 4u);
        EXPECT_EQ(o.calls[0].a, 0x0011);
        EXPECT_EQ(o.calls[2].a, 0x0041);
        EXPECT_EQ(o.calls[3].y, 0x884B);
        // The claim is bit 15 with the slot of the display: $8000 | $06. It is made, and the
        // sparkles started, even for code $11, which gets no answer.
        EXPECT_EQ(field(o, DisplayClaim, kC), 0x8006);
        EXPECT_EQ(field(o, DisplaySparkles), 60);
        EXPECT_EQ(field(o, wram::AnimRate), c.rate);
        if (c.tail.empty()) continue;
        ASSERT_GE(o.calls.size(), 5u);
        EXPECT_EQ(o.calls[4].a, c.rate ? 0x0191 : 0x8E72);
        EXPECT_EQ(o.calls[4].x, kD);
        EXPECT_EQ(sounds(o), (std::vector<uint16_t>(2, c.rate ? 0x49 : 0x21)));
    }
    // Claimed already: no touch test at all; and no touch: nothing is claimed.
    for (uint16_t claim : {uint16_t{0x8002}, uint16_t{0}}) {
        SCOPED_TRACE(claim);
        // With a claim in place the overlap stub is set to report a touch, so the unchanged claim
        // shows that the test was skipped and not that it missed.
        touch_ = claim != 0;
        field(DisplayClaim, claim, kC);
        Outcome o = run_differential(lbl::CODE_B6D56D, ring_entry());
        EXPECT_EQ(field(o, DisplayClaim, kC), claim);
        EXPECT_EQ(field(o, DisplaySparkles), 0);
        EXPECT_EQ(count(o, lbl::Sprite_ComputeHitbox), claim ? 0 : 1);
    }
}

// Calls the touch test by itself. Bit 15 alone decides whether the controller is claimed, so $7FFF
// still runs the test while $8000 ends it before the hitbox.
TEST_F(ItemDisplayRingTest, TouchTestReportsInTheCarry) {
    struct Case {
        uint16_t claim;
        bool touch, carry;
        Names calls;
    };
    const Case cases[] = {
        {0x8000, true, false, {}},
        {0x0000, false, false, {"Sprite_ComputeHitbox", "CODE_BBA574"}},
        {0x7FFF, true, true, {"Sprite_ComputeHitbox", "CODE_BBA574", "CODE_B5802F"}},  // spawn fails
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.claim);
        touch_ = c.touch;
        field(DisplayClaim, c.claim, kC);
        Outcome o = run_differential(lbl::CODE_B6D762, near_entry());
        EXPECT_EQ(o.cpu.flag_c != 0, c.carry);
        EXPECT_EQ(call_names(o), c.calls);
        // The routine reports the touch and leaves the claim alone; writing $8006 is up to the
        // ring state that calls it.
        EXPECT_EQ(field(o, DisplayClaim, kC), c.claim);
    }
}

TEST_F(ItemDisplayRingTest, ACommandActsInTheFrameItIsRead) {
    field(DisplayCommand, 0x0201, kC);  // set state, display 2
    field(DisplayCommandArg, 6, kC);
    touch_ = true;
    Outcome o = run_differential(lbl::CODE_B6D56D, ring_entry());
    EXPECT_EQ(field(o, wram::SpriteState), 6);
    // One motion call shows that the routine of state 6, which makes such a call too, waits for
    // the next frame: the ring state finishes this one, touch included.
    EXPECT_EQ(count(o, lbl::Player_CallStateRoutine_Far), 1);
    EXPECT_EQ(field(o, DisplayClaim, kC), 0x8006);
}

TEST_F(ItemDisplayRingTest, AnimationTickOnlyWithAnAnimation) {
    // $8000 is here because the test is for nonzero and not for the sign. X enters as $1234 and
    // must come back as the slot even when there is no animation to advance.
    for (uint16_t anim : {uint16_t{0}, uint16_t{0x0005}, uint16_t{0x8000}}) {
        SCOPED_TRACE(anim);
        field(wram::AnimNumber, anim);
        Outcome o = run_differential(lbl::CODE_B6D784, near_entry(0x1234));
        EXPECT_EQ(count(o, lbl::Anim_Advance), anim ? 1 : 0);
        EXPECT_EQ(o.cpu.x, kD);
    }
}

// ---- Collapse ------------------------------------------------------------------------------

TEST_F(ItemDisplayRingTest, CollapseShrinksAtDoubleStepAndReopens) {
    struct Case {
        const char* name;
        uint16_t radius, code, saved;
        uint16_t after, state, target, pointer;
        bool palette;
    };
    const Case cases[] = {
        {"far out", 0x0400, 0x0080, 0x0500, 0x0200, 10, 0, 3, false},
        {"two steps close it, code $7F", 0x0180, 0x007F, 0x0500, 0, 5, 0x0500, 0, false},
        {"code $80 takes $86F2", 0x0200, 0x0080, 0x0500, 0, 5, 0x0500, 0, true},
        {"a saved target of 0", 0x0100, 0x0003, 0x0000, 0, 5, 0, 0, false},
    };
    // Twice the step is $0200 a frame: $0400 goes to $0200 and stays in state 10, while $0180
    // would pass below 0 and stops there. At 0 the display returns to state 5, takes the saved
    // radius as its target and clears the controller's pointer. Code $80, unlike $7F, also makes
    // the CODE_B6D1FA call, but not before the ring is closed, as the first case shows.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field(wram::SpriteState, 10);
        field(DisplayRadius, c.radius);
        field(DisplayTargetRadius, 0);
        field(DisplayRadiusStep, 0x0100);
        field(DisplaySavedRadius, c.saved);
        field(ItemCode, c.code);
        field(DisplayPointer, 3, kC);
        field(wram::SpriteFrame, 0);
        field(DisplaySavedFrame, 0x0055);
        Outcome o = run_differential(lbl::CODE_B6D4A3, pass_entry());
        EXPECT_EQ(field(o, DisplayRadius), c.after);
        EXPECT_EQ(field(o, wram::SpriteState), c.state);
        EXPECT_EQ(field(o, DisplayTargetRadius), c.target);
        EXPECT_EQ(field(o, DisplayPointer, kC), c.pointer);
        EXPECT_EQ(field(o, wram::SpriteFrame), 0x0055);  // shown again
        Names want;
        if (c.palette) want.push_back("CODE_B6D1FA");
        want.push_back("Player_CallStateRoutine_Far");
        EXPECT_EQ(call_names(o), want);
        if (c.palette) {
            ASSERT_GE(o.calls.size(), 1u);
            EXPECT_EQ(o.calls[0].a, 0x86F2);
        }
    }
}

// ---- Leaving -------------------------------------------------------------------------------

TEST_F(ItemDisplayRingTest, LeaveAtOnceReversesTheTurn) {
    // The new turn is the negated target speed, 0 - $0180 = $FE80, written to both speed words;
    // the current speed of $1234 plays no part.
    for (auto [target, turn] : {std::pair<uint16_t, uint16_t>{0x0180, 0xFE80}, {0x0000, 0x0000}}) {
        SCOPED_TRACE(target);
        field(wram::SpriteState, 6);
        field(wram::SpriteXTargetSpeed, target);
        field(wram::SpriteXSpeed, 0x1234);
        field(DisplayRadius, 0x0300);
        field(DisplayTargetRadius, 0x0400);
        field(DisplayCommandArg, 7, kC);
        Outcome o = run_differential(lbl::CODE_B6D4A3, pass_entry());
        EXPECT_EQ(field(o, wram::SpriteXTargetSpeed), turn);
        EXPECT_EQ(field(o, wram::SpriteXSpeed), turn);
        EXPECT_EQ(field(o, DisplayTargetRadius), 0);
        EXPECT_EQ(field(o, DisplayRadiusStep), 0x0100);
        EXPECT_EQ(field(o, DisplayRadius), 0x0200);
        EXPECT_EQ(field(o, wram::SpriteState), 7);
        // Here the command argument serves as a count: a leaving display adds one in each frame
        // that it is still there.
        EXPECT_EQ(field(o, DisplayCommandArg, kC), 8);
        EXPECT_EQ(sounds(o), (std::vector<uint16_t>{0x58}));
        ASSERT_FALSE(o.calls.empty());
        EXPECT_EQ(call_names(o).back(), "Player_CallStateRoutine_Far");
    }
}

// A radius of 0 ends the display in the frame that finds it: the delay of 50 does not hold it
// back. State 6 still plays its own sound $58 first. The removal takes the place of the motion
// call and of the count, which stays 7.
TEST_F(ItemDisplayRingTest, RadiusZeroIsRemovedInEveryLeavingState) {
    for (uint16_t state : {6, 7, 8, 9}) {
        SCOPED_TRACE(state);
        field(wram::SpriteState, state);
        field(DisplayRadius, 0);
        field(DisplayLeaveDelay, 50);
        field(DisplayCommandArg, 7, kC);
        Outcome o = run_differential(lbl::CODE_B6D4A3, pass_entry());
        EXPECT_EQ(sounds(o), state == 6 ? (std::vector<uint16_t>{0x58, 0x22}) : (std::vector<uint16_t>{0x22}));
        ASSERT_FALSE(o.calls.empty());
        EXPECT_EQ(call_names(o).back(), "Sprite_Despawn");
        EXPECT_EQ(field(o, wram::SpriteType), 0);
        EXPECT_EQ(field(o, DisplayCommandArg, kC), 7);
    }
}

TEST_F(ItemDisplayRingTest, DelayedLeaveWaitsTwentyFourFramesAnIndex) {
    field(DisplayLeaveBound, 4, kC);
    field(wram::SpriteState, 8);
    field(DisplayRadius, 0x0800);
    field(DisplayTargetRadius, 0x0800);
    for (uint16_t index : {0, 1, 2, 3, 4, 5}) {
        SCOPED_TRACE(index);
        field(ItemNumber, index);
        Outcome o = run_differential(lbl::CODE_B6D4A3, pass_entry());
        // An index below the bound of 4 waits 24 frames for each place, counted from 1: index 1
        // gets 48 and reads 47 after this frame. From the bound on there is no wait: 0 counted
        // down once wraps to $FFFF, and the first step, $0800 - $0140 = $06C0, is taken at once.
        const uint16_t k = index < 4 ? index + 1 : 0;
        EXPECT_EQ(field(o, DisplayLeaveDelay), static_cast<uint16_t>(24 * k - 1));  // counted once already
        EXPECT_EQ(field(o, DisplayTargetRadius), k ? 0x0800 : 0);
        EXPECT_EQ(field(o, DisplayRadius), k ? 0x0800 : 0x06C0);
        EXPECT_EQ(field(o, DisplayRadiusStep), 0x0140);
        EXPECT_EQ(field(o, wram::SpriteState), 9);
    }
}

// Index 1 sets a delay of 48. It reads 47 after the first frame and 0 after frame 48, so frame 49
// passes below 0 and starts the shrinking. Steps of $0140 then take $0300 to $01C0, $0080 and 0 in
// frames 49 to 51, and frame 52 finds radius 0 and removes the display.
TEST_F(ItemDisplayRingTest, ADelayedLeaveOverFrames) {
    field(DisplayLeaveBound, 4, kC);
    field(ItemNumber, 1);
    field(wram::SpriteState, 8);
    field(DisplayRadius, 0x0300);
    field(DisplayTargetRadius, 0x0300);
    Outcome o = run_differential(lbl::CODE_B6D4A3, pass_entry());
    int frames = 1, first_shrink = 0;
    std::vector<uint16_t> radii;
    while (field(o, wram::SpriteType) != 0 && frames < 80) {
        const uint16_t count = field(o, DisplayCommandArg, kC);
        o = run_differential(lbl::CODE_B6D4A3, next(o));
        ++frames;
        if (field(o, wram::SpriteType) == 0) {
            EXPECT_EQ(field(o, DisplayCommandArg, kC), count);  // the removal frame counts nothing
            break;
        }
        EXPECT_EQ(field(o, DisplayCommandArg, kC), count + 1);
        if (field(o, DisplayTargetRadius) == 0 && !first_shrink) first_shrink = frames;
        if (first_shrink) radii.push_back(field(o, DisplayRadius));
    }
    EXPECT_EQ(first_shrink, 49);
    EXPECT_EQ(radii, (std::vector<uint16_t>{0x01C0, 0x0080, 0x0000}));
    EXPECT_EQ(frames, 52);
    EXPECT_EQ(field(o, DisplayCommandArg, kC), 51);
}

// ---- Commands ------------------------------------------------------------------------------

TEST_F(ItemDisplayRingTest, CommandsByNumberAndSelector) {
    struct Case {
        const char* name;
        // The low byte of command is the number and the high byte the selector: $02 must equal the
        // whole index word, so $0102 does not match, while $80 and $FF address a display whatever
        // its index.
        uint16_t command, arg, index, speed;
        // turn is the speed expected afterwards. For set radius the argument holds both values:
        // $0310 gives target $0300 from its high byte and step $10 * 16 = $0100 from its low one.
        // Collapse moves the old target into saved and sets the target to 0.
        uint16_t state, target, step, turn, saved;
    };
    // Start: state 5, target $0500, step $0020, speed as given, saved $1111.
    const Case cases[] = {
        {"no operation", 0xFF00, 9, 2, 0x0100, 5, 0x0500, 0x0020, 0x0100, 0x1111},
        {"set state, display 2", 0x0201, 9, 2, 0, 9, 0x0500, 0x0020, 0, 0x1111},
        {"set state, display 3 not addressed", 0x0201, 9, 3, 0, 5, 0x0500, 0x0020, 0, 0x1111},
        {"set state, index $0102 not addressed", 0x0201, 9, 0x0102, 0, 5, 0x0500, 0x0020, 0, 0x1111},
        {"set state, all ($FF)", 0xFF01, 9, 7, 0, 9, 0x0500, 0x0020, 0, 0x1111},
        {"set state, all ($80)", 0x8001, 9, 7, 0, 9, 0x0500, 0x0020, 0, 0x1111},
        {"set radius $0310", 0xFF02, 0x0310, 2, 0, 5, 0x0300, 0x0100, 0, 0x1111},
        {"set radius $00FF", 0xFF02, 0x00FF, 2, 0, 5, 0x0000, 0x0FF0, 0, 0x1111},
        {"speed up to the limit", 0xFF03, 0x0200, 2, 0x0500, 5, 0x0500, 0x0020, 0x0600, 0x1111},
        {"speed up from 0", 0xFF03, 0x0300, 2, 0x0000, 5, 0x0500, 0x0020, 0x0300, 0x1111},
        {"speed up by 0 pulls back", 0xFF03, 0x0000, 2, 0x0700, 5, 0x0500, 0x0020, 0x0600, 0x1111},
        {"speed up by 0 keeps -6", 0xFF03, 0x0000, 2, 0xFA00, 5, 0x0500, 0x0020, 0xFA00, 0x1111},
        {"speed up, negative side", 0xFF03, 0x0100, 2, 0xFC00, 5, 0x0500, 0x0020, 0xFB00, 0x1111},
        {"speed up, negative clamp", 0xFF03, 0x0200, 2, 0xFB00, 5, 0x0500, 0x0020, 0xFA00, 0x1111},
        {"speed up, wrapped negative", 0xFF03, 0x0200, 2, 0x8100, 5, 0x0500, 0x0020, 0xFA00, 0x1111},
        {"speed up, past $8000", 0xFF03, 0x0200, 2, 0x7F00, 5, 0x0500, 0x0020, 0x0600, 0x1111},
        {"reverse of 0", 0xFF04, 0, 2, 0x0000, 5, 0x0500, 0x0020, 0x0000, 0x1111},
        {"reverse", 0xFF04, 0, 2, 0x0180, 5, 0x0500, 0x0020, 0xFE80, 0x1111},
        {"reverse, display 3 not addressed", 0x0204, 0, 3, 0x0180, 5, 0x0500, 0x0020, 0x0180, 0x1111},
        {"collapse", 0xFF05, 0, 2, 0x0100, 10, 0x0000, 0x0020, 0x0100, 0x0500},
        {"collapse, display 3 not addressed", 0x0205, 0, 3, 0x0100, 5, 0x0500, 0x0020, 0x0100, 0x1111},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field(DisplayCommand, c.command, kC);
        field(DisplayCommandArg, c.arg, kC);
        field(ItemNumber, c.index);
        // Speed up moves the speed away from 0 on its own side and limits it to $0600 or $FA00.
        // The side is taken before the sum: $7F00 + $0200 = $8100 looks negative and still gives
        // $0600, and $8100 - $0200 = $7F00 still gives $FA00.
        field(wram::SpriteXSpeed, c.speed);
        field(DisplayTargetRadius, 0x0500);
        field(DisplayRadiusStep, 0x0020);
        field(DisplaySavedRadius, 0x1111);
        Outcome o = run_differential(lbl::CODE_B6D790, near_entry());
        EXPECT_EQ(field(o, wram::SpriteState), c.state);
        EXPECT_EQ(field(o, DisplayTargetRadius), c.target);
        EXPECT_EQ(field(o, DisplayRadiusStep), c.step);
        EXPECT_EQ(field(o, wram::SpriteXSpeed), c.turn);
        EXPECT_EQ(field(o, DisplaySavedRadius), c.saved);
        EXPECT_EQ(field(o, DisplayCommand, kC), c.command);  // the display never clears it
    }
    // An unknown table word runs in the interpreter at $B6:word.
    rom(0xB6FE00, {0xA9, 0x21, 0x43, 0x60});  // LDA #$4321; RTS
    // Replaces command 4 in the table, so this has to come after the loop, whose reverse cases
    // need the real entry.
    rom_word(0xB6D7AA + 2 * 4, 0xFE00);
    field(DisplayCommand, 0xFF04, kC);
    Outcome o = run_translated(lbl::CODE_B6D790, near_entry());
    EXPECT_EQ(o.cpu.a, 0x4321);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

// ---- Radius, blink and sparkles ------------------------------------------------------------

TEST_F(ItemDisplayRingTest, RadiusApproachesItsTarget) {
    struct Case {
        uint16_t radius, target, step, after;
    };
    const Case cases[] = {
        {0x0100, 0x0050, 0x0030, 0x00D0}, {0x0070, 0x0050, 0x0030, 0x0050}, {0xFF00, 0xFFFF, 0x0200, 0xFFFF},
        {0x0100, 0x0000, 0x0200, 0x0000}, {0x0300, 0x0300, 0x0000, 0x0300}, {0x0200, 0x0300, 0x0000, 0x0200},
        {0x0200, 0x0100, 0x0000, 0x0200}, {0x0000, 0x0300, 0x0140, 0x0140}, {0x0280, 0x0300, 0x0140, 0x0300},
    };
    // The radius moves by one step and stops at the target from either side. $0070 - $0030 = $0040
    // would pass $0050 and gives $0050; $FF00 + $0200 and $0100 - $0200 leave the 16-bit range and
    // also end on the target. A step of 0 moves nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.radius << " to " << c.target << " by " << c.step);
        field(DisplayRadius, c.radius);
        field(DisplayTargetRadius, c.target);
        field(DisplayRadiusStep, c.step);
        Outcome o = run_differential(lbl::CODE_B6D852, near_entry());
        EXPECT_EQ(field(o, DisplayRadius), c.after);
        EXPECT_EQ(o.cpu.a, c.after);
        EXPECT_EQ(o.cpu.x, kD);
    }
}

TEST_F(ItemDisplayRingTest, BlinkSequences) {
    struct Case {
        const char* name;
        // Two conditions start the blink: the claim names this slot and the sparkle countdown
        // runs, or the pointer equals the item number 2 and the enable word is set. With neither,
        // the display is shown and the counter stays as it is.
        uint16_t claim, sparkles, enable, pointer, counter;
        std::string shown;  // one letter a call: S shown, H hidden
        uint16_t counter_after;
    };
    const Case cases[] = {
        {"touched, from 8", 0x8006, 60, 0, 0, 8, "SSHHSSHHS", 0xFFFF},
        {"touched, countdown 0", 0x8006, 0, 0, 0, 8, "S", 8},
        {"pointed at, from $0010", 0, 0, 1, 2, 0x0010, "SSSSSSSSSSHHHHHH", 0},
        {"pointed at, enable 0", 0, 0, 0, 2, 0x0010, "S", 0x0010},
        {"pointer elsewhere", 0, 0, 1, 3, 0x0010, "S", 0x0010},
        {"claim of another slot", 0x8008, 60, 0, 0, 8, "S", 8},
    };
    // Each blinking call counts down first. For a touch, bit 1 of the new value shows the display:
    // from 8, the values 7 and 6 show, 5 and 4 hide, and $FFFF at the end shows. For the pointer,
    // values of 6 and up show: from $10, 15 to 6 are ten calls and 5 to 0 are six.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field(DisplayClaim, c.claim, kC);
        field(DisplaySparkles, c.sparkles);
        field(DisplayBlinkEnable, c.enable);
        field(DisplayPointer, c.pointer, kC);
        field(DisplayBlinkCounter, c.counter);
        field(DisplaySavedFrame, 0x0777);
        Outcome o = run_differential(lbl::CODE_B6D87B, near_entry());
        std::string seen;
        for (size_t i = 0;; ++i) {
            const uint16_t f = field(o, wram::SpriteFrame);
            seen += f ? 'S' : 'H';
            // While hidden, the frame is 0 and the picture is in the saved frame. A second hide in
            // a row must not save again, or it would store the 0 and the picture would be lost.
            EXPECT_EQ(f ? f : field(o, DisplaySavedFrame), 0x0042);  // a double hide keeps the first frame
            EXPECT_EQ(o.cpu.x, kD);
            EXPECT_EQ(o.cpu.y, kC);
            if (i + 1 == c.shown.size()) break;
            o = run_differential(lbl::CODE_B6D87B, next(o, false));
        }
        EXPECT_EQ(seen, c.shown);
        EXPECT_EQ(field(o, DisplayBlinkCounter), c.counter_after);
    }
}

TEST_F(ItemDisplayRingTest, ShowKeepsANewerFrame) {
    struct Case {
        uint16_t frame, saved, after;
    };
    // A nonzero frame wins over the saved one. Frame 0 takes the saved frame, and if that is 0 too
    // the display stays hidden with A at 0.
    for (const Case& c : {Case{0x0050, 0x0042, 0x0050}, Case{0, 0x0042, 0x0042}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.frame);
        field(wram::SpriteFrame, c.frame);
        field(DisplaySavedFrame, c.saved);
        Outcome o = run_differential(lbl::CODE_B6D8CD, near_entry(kD, 0x3333));
        EXPECT_EQ(field(o, wram::SpriteFrame), c.after);
        EXPECT_EQ(o.cpu.a, c.after);
        EXPECT_EQ(o.cpu.y, 0x3333);
    }
}

TEST_F(ItemDisplayRingTest, SparkleBurstSteps) {
    // Only low bits of each word count, and 4 is added: $1230 gives 0 + 4, $FFF7 gives 7 + 4.
    random_ = {0x1230, 0xFFF7};  // offsets 4 (x, first) and 11 (y)
    struct Case {
        const char* name;
        uint16_t countdown, frame_counter;
        bool slots_full;
        uint16_t after;
        bool spawned;
        int randoms;
    };
    const Case cases[] = {
        {"countdown 0", 0, 0, false, 0, false, 0},
        {"countdown 1, odd frame", 1, 7, false, 0, false, 0},
        {"even frame", 5, 8, false, 4, true, 2},
        {"even frame, slots full", 5, 8, true, 4, false, 0},
    };
    // The countdown falls by one on odd and even frames alike and stays at 0 once there. The spawn
    // is tried on even frames; the random words are drawn after it succeeds, so full slots leave
    // the script where it was.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field(DisplaySparkles, c.countdown);
        wram_word(wram::FrameCounter, c.frame_counter);
        for (uint16_t s = 30; s <= 50; s += 2) wram_word(wram::SpriteType + s, c.slots_full ? 0x0001 : 0);
        Entry e = near_entry();
        e.db = 0x80;
        Outcome o = run_differential(lbl::CODE_B6D8D9, e);
        EXPECT_EQ(field(o, DisplaySparkles), c.after);
        EXPECT_EQ(count(o, lbl::CODE_BFFA4D), c.randoms);
        EXPECT_EQ(count(o, lbl::CODE_B5801C), c.countdown && !(c.frame_counter & 1) ? 1 : 0);
        if (c.spawned) {
            ASSERT_GE(o.calls.size(), 1u);
            EXPECT_EQ(o.calls[0].y, 0x8C5F);
            EXPECT_EQ(field(o, wram::AnimRate, 30), 0x0300);
            EXPECT_EQ(field(o, wram::SpriteXPos, 30), 0x0104);
            EXPECT_EQ(field(o, wram::SpriteYPos, 30), 0x020B);
            EXPECT_EQ(o.cpu.a, 0x020B);
            EXPECT_EQ(o.cpu.x, kD);
            EXPECT_EQ(o.cpu.y, 30);
            EXPECT_EQ(o.cpu.db, 0xB5);
        } else {
            EXPECT_EQ(o.cpu.db, 0x80);
        }
    }
}

// ---- Scenarios over frames -----------------------------------------------------------------

TEST_F(ItemDisplayRingTest, ARingOfThreeTakesItsControllersCommands) {
    const uint16_t slots[3] = {0x06, 0x08, 0x0A};
    for (int i = 0; i < 3; ++i) {
        const uint16_t s = slots[i];
        wram_word(wram::SpriteType + s, 0x006E);
        field(wram::SpriteState, 5, s);
        field(ItemOwner, kC, s);
        field(ItemNumber, static_cast<uint16_t>(i), s);
        field(ItemCode, 3, s);
        field(wram::SpriteFrame, 0x0042, s);
        field(wram::SpriteXSpeed, 0x0100, s);
    }
    field(DisplayPointer, 1, kC);
    // Set radius: target $0400, step $0100; the displays grow for four frames.
    field(DisplayCommand, 0xFF02, kC);
    field(DisplayCommandArg, 0x0410, kC);
    Outcome o = run_differential(lbl::CODE_B6D4A3, pass_entry());  // display 6 first
    o = pass(o, {0x08, 0x0A});
    for (int f = 0; f < 4; ++f) o = pass(o, {0x06, 0x08, 0x0A});
    for (uint16_t s : slots) {
        EXPECT_EQ(field(o, DisplayRadius, s), 0x0400);
        EXPECT_EQ(field(o, DisplayTargetRadius, s), 0x0400);
    }
    // Speed up for one frame, then collapse for one frame.
    o.wram[DisplayCommand + kC] = 0x03;
    o.wram[DisplayCommandArg + kC] = 0x00;
    o.wram[DisplayCommandArg + kC + 1] = 0x01;
    o = pass(o, {0x06, 0x08, 0x0A});
    for (uint16_t s : slots) EXPECT_EQ(field(o, wram::SpriteXSpeed, s), 0x0200);
    o.wram[DisplayCommand + kC] = 0x05;
    o = pass(o, {0x06, 0x08, 0x0A});
    // The displays do not clear the command. Left at 5, it would collapse them again as soon as
    // they are back in state 5.
    o.wram[DisplayCommand + kC] = 0x00;
    for (uint16_t s : slots) {
        EXPECT_EQ(field(o, wram::SpriteState, s), 10);
        EXPECT_EQ(field(o, DisplaySavedRadius, s), 0x0400);
        EXPECT_EQ(field(o, DisplayRadius, s), 0x0300);  // the ring state's own step of that frame
    }
    o = pass(o, {0x06, 0x08, 0x0A});
    for (uint16_t s : slots) {
        EXPECT_EQ(field(o, DisplayRadius, s), 0x0100);  // two steps a frame
        EXPECT_EQ(field(o, wram::SpriteState, s), 10);
    }
    EXPECT_EQ(field(o, DisplayPointer, kC), 1);
    o = pass(o, {0x06, 0x08, 0x0A});
    for (uint16_t s : slots) {
        EXPECT_EQ(field(o, DisplayRadius, s), 0);
        EXPECT_EQ(field(o, wram::SpriteState, s), 5);
        EXPECT_EQ(field(o, DisplayTargetRadius, s), 0x0400);
        EXPECT_EQ(field(o, wram::SpriteXSpeed, s), 0x0200);
    }
    EXPECT_EQ(field(o, DisplayPointer, kC), 0);
    o = pass(o, {0x06, 0x08, 0x0A});  // and they open again
    for (uint16_t s : slots) EXPECT_EQ(field(o, DisplayRadius, s), 0x0100);
}

TEST_F(ItemDisplayRingTest, ATouchSparklesAndBlinksForSixtyFrames) {
    random_ = {0x0000, 0x0007};
    touch_ = true;
    Outcome o = run_differential(lbl::CODE_B6D4A3, pass_entry());
    touch_ = false;
    ASSERT_EQ(field(o, DisplayClaim, kC), 0x8006);
    ASSERT_EQ(field(o, DisplaySparkles), 60);
    int spawns = 0, hidden = 0, hitboxes = 0;
    for (int f = 1; f <= 62; ++f) {
        SCOPED_TRACE(f);
        o.wram[wram::FrameCounter] = static_cast<uint8_t>(f);
        // Without this, eleven spawns would fill the slots and the later ones fail; it also keeps
        // each new sparkle in slot 30, where the position is read.
        for (uint16_t s = 30; s <= 50; s += 2) o.wram[wram::SpriteType + s] = 0;  // sparkles live a frame
        o = run_differential(lbl::CODE_B6D4A3, next(o));
        spawns += count(o, lbl::CODE_B5801C);
        hitboxes += count(o, lbl::Sprite_ComputeHitbox);
        hidden += field(o, wram::SpriteFrame) == 0;
        if (count(o, lbl::CODE_B5801C)) {
            EXPECT_EQ(field(o, wram::SpriteXPos, 30), 0x0104);
            EXPECT_EQ(field(o, wram::SpriteYPos, 30), 0x020B);
        }
    }
    // The countdown runs out in frame 60, so the spawns fall on the even frames 2 to 60, and
    // frames 61 and 62 add none. Each spawn draws two random words, which makes the 60 in the
    // script index.
    EXPECT_EQ(spawns, 30);
    EXPECT_EQ(field(o, DisplaySparkles), 0);
    EXPECT_EQ(hitboxes, 0);  // claimed: no further touch tests
    EXPECT_EQ(hidden, 30);
    EXPECT_EQ(field(o, wram::SpriteFrame), 0x0042);
    EXPECT_EQ(routine_test::word(o, kRandomIndex), 60);
}

} // namespace
