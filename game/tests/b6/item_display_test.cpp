// The item display (normal sprite type $6E): its state dispatch, the falls, the hero-contact test
// and the item resolution, the single banana, the flight, the hop, the follow steps and the
// homing state, against their reconstructed bytes; a flight over frames that ends in a record's
// type; and the yields of the effect-form routines.
#include "item_display_fixture.h"

namespace {

using namespace item_display_test;

// ---- State dispatch ----------------------------------------------------------------------

TEST_F(ItemDisplayTest, DispatchReachesEveryState) {
    // A flight count of 5 drops to 4 in the single run of state 11, so that state is still flying
    // when the run ends.
    field(DisplayRadius, 0x0400);
    field(DisplayFlightCount, 5);
    // The after field is the state left in the slot at the end of the run. It differs from the
    // starting state where a routine moves on within the same frame: 6 to 7, 8 to 9 and 10 to 5.
    struct Case {
        uint16_t state;
        const char* first;  // the first far service the state calls ("" = none)
        uint16_t after;
    };
    const Case cases[] = {
        {0, "", 0},
        {1, "CODE_BFD8CD", 1},
        {2, "CODE_BFD8CD", 2},
        {3, "CODE_BFD8CD", 3},
        {4, "Anim_Advance", 4},
        {5, "Player_CallStateRoutine_Far", 5},
        {6, "Sound_QueueSFX_Far", 7},
        {7, "Player_CallStateRoutine_Far", 7},
        {8, "Player_CallStateRoutine_Far", 9},
        {9, "Player_CallStateRoutine_Far", 9},
        {10, "Player_CallStateRoutine_Far", 5},  // one step of $0400 closes it
        {11, "Sprite_ApplyVelocity_Map", 11},
        {12, "Player_GetIndexOffset_Far", 12},
        {13, "Anim_Advance", 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        field(wram::SpriteState, c.state);
        // State 12 takes $0070 off this speed and moves on to 13 once the result is negative.
        // $0400 becomes $0390, so the hop is still rising and the case expects 12 again.
        field(wram::SpriteYSpeed, 0x0400);
        Outcome o = run_differential(lbl::CODE_B6D4A3, pass_entry());
        const Names names = call_names(o);
        // State 0 makes no far call, and front() on an empty list is undefined, so the empty list
        // is turned into "" before the comparison.
        EXPECT_EQ(names.empty() ? std::string() : names.front(), c.first);
        EXPECT_EQ(field(o, wram::SpriteState), c.after);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    // An unknown table word runs in the interpreter at $B6:word.
    rom(0xB6FE00, {0xA9, 0x21, 0x43, 0x6B});  // LDA #$4321; RTL
    // The table starts at $B6D4AD with one word per state, so the word for state 6 lies at
    // $B6D4B9. Pointing it at $FE00 leads to the four bytes planted above.
    rom_word(0xB6D4AD + 2 * 6, 0xFE00);
    field(wram::SpriteState, 6);
    Outcome o = run_translated(lbl::CODE_B6D4A3, pass_entry());
    EXPECT_EQ(o.cpu.a, 0x4321);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    // The planted bytes write no memory, so the state stays 6, where the routine normally listed
    // there moves it to 7.
    EXPECT_EQ(field(o, wram::SpriteState), 6);
}

// ---- Falls, contact and resolution ---------------------------------------------------------

TEST_F(ItemDisplayTest, FallsBounceSettleAndResolve) {
    struct Case {
        const char* name;
        uint16_t state, code;
        bool landed, touch;
        uint16_t after, speed, type, anim;
        uint8_t db;
    };
    // A landing in state 1 or 2 bounces with $0500 or $0300 and raises the state by one, while a
    // landing in state 3 resolves the item. A speed still at $0111 means no bounce took place, and
    // an animation of 0 means none was started.
    const Case cases[] = {
        {"first fall, standing already", 1, 3, false, false, 1, 0x0111, 0x006E, 0, 0x80},
        {"first landing", 1, 3, true, false, 2, 0x0500, 0x006E, 0, 0x80},
        {"second landing", 2, 3, true, false, 3, 0x0300, 0x006E, 0, 0x80},
        {"last landing: settled state", 3, 3, true, false, 4, 0x0111, 0x0015, 0x0123, 0xBE},
        {"bounce and contact in one frame", 1, 3, true, true, 7, 0x0500, 0x0015, 0x0123, 0xBE},
        {"contact ignored by the record", 2, 5, false, true, 2, 0x0111, 0x006E, 0, 0xB6},
        {"settling ignores the contact state's sign", 3, 5, true, false, 2, 0x0111, 0x0020, 0x0124, 0xBE},
        {"contact in the last fall", 3, 20, false, true, 9, 0x0111, 0x0030, 0x0126, 0xBE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        landed_ = c.landed;
        touch_ = c.touch;
        field(ItemCode, c.code);
        field(wram::SpriteState, c.state);
        field(wram::SpriteYSpeed, 0x0111);
        // The end bits are both set so that a rotation through the carry shows in the result, and
        // $7777 below is a marker that reveals whether the banana count was written.
        wram_word(ResolveCarry, 0x8001);
        field(BunchBananas, 0x7777);
        Outcome o = run_differential(lbl::CODE_B6D4A3, pass_entry());
        EXPECT_EQ(field(o, wram::SpriteState), c.after);
        EXPECT_EQ(field(o, wram::SpriteYSpeed), c.speed);
        EXPECT_EQ(field(o, wram::SpriteType), c.type);
        EXPECT_EQ(field(o, wram::AnimNumber), c.anim);
        EXPECT_EQ(o.cpu.db, c.db);
        // A data bank of $80 marks the runs that never reached the resolution and so leave $8001
        // alone. In the others the top bit is lost on the way out and back, which leaves $0001.
        // The contact that the record ignores is among them, since its record is still consulted.
        EXPECT_EQ(routine_test::word(o, ResolveCarry), c.db == 0x80 ? 0x8001 : 0x0001);  // rotated and back
        // In these cases type $0015 comes from code 3, which stores 10 bananas. For the other
        // types the marker has to survive.
        EXPECT_EQ(field(o, BunchBananas), c.type == 0x0015 ? 10 : 0x7777);
    }
}

// Calls the resolution directly, so the carry can be chosen without staging a landing or a touch.
// Codes 3 and 16 give type $0015 and store their banana count, 10 and 1, while the other types
// leave $5555 in place.
TEST_F(ItemDisplayTest, ResolutionByCode) {
    // Entered by the last fall's jump with the carry as given; code 0 reads the record before the
    // table, the index carrying into bank $B7.
    rom_word(0xB7F13E, 0x0040);      // record "0": type,
    rom_word(0xB7F13E + 2, 0x0199);  // animation,
    rom_word(0xB7F13E + 4, 0x0003);  // settled state
    struct Case {
        uint16_t code;
        bool contact;
        uint16_t state, type, bananas, anim;
    };
    const Case cases[] = {
        {16, false, 4, 0x0015, 1, 0x0125},
        {16, true, 6, 0x0015, 1, 0x0125},
        {3, true, 7, 0x0015, 10, 0x0123},
        {20, false, 1, 0x0030, 0x5555, 0x0126},
        {0, false, 3, 0x0040, 0x5555, 0x0199},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        field(ItemCode, c.code);
        field(BunchBananas, 0x5555);
        field(wram::SpriteState, 3);
        Entry e = state_entry(3);
        // Bit 0 of the status flags is the carry. Set, it selects the contact state, and clear,
        // the settled state: code 16 ends in 6 or in 4, with the same type, count and animation
        // either way.
        e.flags = c.contact ? 0x01 : 0x00;
        Outcome o = run_differential(lbl::CODE_B6D505, e);
        EXPECT_EQ(field(o, wram::SpriteState), c.state);
        EXPECT_EQ(field(o, wram::SpriteType), c.type);
        EXPECT_EQ(field(o, BunchBananas), c.bananas);
        EXPECT_EQ(call_names(o), (Names{"Anim_Start"}));
        ASSERT_GE(o.calls.size(), 1u);
        // The animation number travels in A. The data bank is still $B6 at this moment, although
        // the resolving runs of the test above end with $BE once an animation has been started.
        EXPECT_EQ(o.calls[0].a, c.anim);
        EXPECT_EQ(o.calls[0].db, 0xB6);
    }
}

// Code 8 bypasses the record's type: the sprite keeps $006E and takes state 4 until a touch
// collects and despawns it. The type therefore tells the two outcomes apart, 0 after a touch and
// $006E without one.
TEST_F(ItemDisplayTest, SingleBananaIsCollectedOnTouch) {
    field(ItemCode, 8);
    for (bool touch : {false, true}) {
        SCOPED_TRACE(touch);
        touch_ = touch;
        // Settled in the last fall: the banana state follows at once, with animation $0190.
        landed_ = true;
        field(wram::SpriteState, 3);
        // $4000 becomes $8000, one place to the left with a clear carry shifted in. Unlike the
        // records' path above, this one does not shift the word back.
        wram_word(ResolveCarry, 0x4000);
        Outcome o = run_differential(lbl::CODE_B6D4A3, pass_entry());
        EXPECT_EQ(field(o, wram::SpriteState), 4);
        EXPECT_EQ(field(o, wram::AnimNumber), 0x0190);
        EXPECT_EQ(routine_test::word(o, ResolveCarry), 0x8000);  // keeps its rotation
        EXPECT_EQ(o.cpu.db, 0xBE);
        // The order shows two states sharing one frame: the fall's own service, the start of the
        // animation, then the banana state's advance and contact test. A touch appends the
        // collection before the despawn.
        Names want{"CODE_BFD8CD", "Anim_Start", "Anim_Advance", "Sprite_ComputeHitbox", "CODE_BBA574"};
        if (touch) want.insert(want.end(), {"CODE_BFD862", "Sprite_Despawn"});
        EXPECT_EQ(call_names(o), want);
        EXPECT_EQ(field(o, wram::SpriteType), touch ? 0 : 0x006E);
        if (touch) {
            ASSERT_GE(o.calls.size(), 6u);
            // Call 5 is CODE_BFD862, the first of the two added by a touch, and it must receive
            // the display's own slot in X. The size assertion before it keeps the index in range.
            EXPECT_EQ(o.calls[5].x, kD);
        }
        // The banana waits in state 4 until touched.
        landed_ = false;
        field(wram::SpriteState, 4);
        o = run_differential(lbl::CODE_B6D4A3, pass_entry());
        EXPECT_EQ(field(o, wram::SpriteType), touch ? 0 : 0x006E);
        EXPECT_EQ(count(o, lbl::Anim_Advance), 1);
    }
    // Touched while bouncing: the state goes up by the bounce, then again for the banana.
    touch_ = true;
    landed_ = true;
    field(wram::SpriteState, 1);
    Outcome o = run_differential(lbl::CODE_B6D4A3, pass_entry());
    // The bounce takes the state from 1 to 2 and the banana raises it to 3, so the banana code
    // adds one to the state and does not store 4. From the last fall, 3 plus one gives the usual
    // 4.
    EXPECT_EQ(field(o, wram::SpriteState), 3);
    EXPECT_EQ(field(o, wram::SpriteYSpeed), 0x0500);
    EXPECT_EQ(field(o, wram::SpriteType), 0);
}

// ---- Flight, hop and follow ---------------------------------------------------------------

TEST_F(ItemDisplayTest, FlightCountsDownAndEndsSettled) {
    // Code 20 is useful here because its settled state, 1, differs from the flight state 11, so
    // the end of the flight is visible in the state as well as in the type.
    field(ItemCode, 20);
    field(wram::SpriteYSpeed, 0x0200);
    field(DisplayTargetRadius, 0xFFC0);  // the flight's acceleration
    field(wram::SpriteYPos, 0x0080);
    struct Case {
        uint16_t count, after;
        bool ends;
    };
    // The count is decremented first and the flight ends if the result is negative as a signed
    // word. So 0 ends it by becoming $FFFF, while $8000 becomes $7FFF, which is positive, and the
    // flight goes on.
    for (const Case& c : {Case{1, 0, false}, Case{0, 0xFFFF, true}, Case{0xFFF0, 0xFFEF, true},
                          Case{0x8000, 0x7FFF, false}}) {
        SCOPED_TRACE(c.count);
        field(DisplayFlightCount, c.count);
        field(wram::SpriteState, 11);
        Outcome o = run_differential(lbl::CODE_B6D4A3, pass_entry());
        EXPECT_EQ(field(o, DisplayFlightCount), c.after);
        // $0200 plus the acceleration $FFC0, which is -$40, gives $01C0.
        EXPECT_EQ(field(o, wram::SpriteYSpeed), 0x01C0);
        EXPECT_EQ(field(o, wram::SpriteYPos), 0x0082);  // moved by the old speed first
        // The frame that ends the flight goes straight to the resolution and skips the hitbox and
        // contact test, so a touch in that frame cannot select the contact state.
        const Names want = c.ends ? Names{"Sprite_ApplyVelocity_Map", "Anim_Start"}
                                  : Names{"Sprite_ApplyVelocity_Map", "Sprite_ComputeHitbox", "CODE_BBA574"};
        EXPECT_EQ(call_names(o), want);
        EXPECT_EQ(field(o, wram::SpriteState), c.ends ? 1 : 11);  // the settled state
        EXPECT_EQ(field(o, wram::SpriteType), c.ends ? 0x0030 : 0x006E);
    }
}

TEST_F(ItemDisplayTest, HopRisesSlowerAndStepsOnWhenFalling) {
    wram_word(wram::SpriteXPos + kH, 200);
    // The seen position equals the hero's, so the follow step carries the item by nothing and the
    // horizontal result comes from the closing speed alone.
    field(DisplayHeroSeenX, 200);
    field(wram::SpriteXPos, 100);
    struct Case {
        uint16_t speed, after_speed, state;
    };
    // Each frame takes $0070 off the speed, and the step to state 13 needs a negative result.
    // $0070 lands exactly on 0 and stays in 12, while $0050 gives $FFE0 and moves on.
    for (const Case& c : {Case{0x0050, 0xFFE0, 13}, Case{0x0070, 0x0000, 12}, Case{0xFF00, 0xFE90, 13},
                          Case{0x0300, 0x0290, 12}}) {
        SCOPED_TRACE(c.speed);
        field(wram::SpriteYSpeed, c.speed);
        field(wram::SpriteState, 12);
        Outcome o = run_differential(lbl::CODE_B6D4A3, pass_entry());
        EXPECT_EQ(field(o, wram::SpriteYSpeed), c.after_speed);
        EXPECT_EQ(field(o, wram::SpriteState), c.state);
        EXPECT_EQ(field(o, wram::SpriteXSpeed), 0x0640);  // (200 - 100) x 16
        // $0640 is 6.25 pixels a frame, so the whole part of the position goes from 100 to 106 and
        // the quarter pixel does not show in this word.
        EXPECT_EQ(field(o, wram::SpriteXPos), 106);       // moved by it
        EXPECT_EQ(call_names(o), (Names{"Player_GetIndexOffset_Far", "Sprite_ApplyVelocity_Map", "Anim_Advance"}));
    }
}

// A follow step first shifts the item by the hero's movement since the last frame, then sets a
// speed of 16 times the remaining distance. In the first case the hero moved 4, so the item goes
// to 104, and (200 - 104) x 16 = $0600.
TEST_F(ItemDisplayTest, FollowStepsCarryAndClose) {
    struct Case {
        const char* name;
        uint16_t hero, seen, item;
        uint16_t item_after, speed;
    };
    const Case cases[] = {
        {"hero 200 seen 196, item 100", 200, 196, 100, 104, 0x0600},
        {"3 px to the left", 97, 97, 100, 100, 0xFFD0},
        {"2048 px", 2148, 2148, 100, 100, 0x8000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool vertical : {false, true}) {
            const uint16_t pos = vertical ? wram::SpriteYPos : wram::SpriteXPos;
            const uint16_t seen = vertical ? DisplayHeroSeenY : DisplayHeroSeenX;
            const uint16_t speed = vertical ? wram::SpriteYSpeed : wram::SpriteXSpeed;
            wram_word(pos + kH, c.hero);
            field(seen, c.seen);
            field(pos, c.item);
            Outcome o = run_differential(vertical ? lbl::CODE_B6D6FC : lbl::CODE_B6D6DC, near_entry(kD, kH));
            EXPECT_EQ(field(o, pos), c.item_after);
            // The seen position has to catch up with the hero on every step, otherwise the same
            // movement would be carried again in the next frame.
            EXPECT_EQ(field(o, seen), c.hero);
            EXPECT_EQ(field(o, speed), c.speed);
            // The speed is also returned in A, and both index registers come back unchanged, so
            // the horizontal and vertical steps can be called one after the other.
            EXPECT_EQ(o.cpu.a, c.speed);
            EXPECT_EQ(o.cpu.x, kD);
            EXPECT_EQ(o.cpu.y, kH);
        }
    }
}

// ---- Homing ------------------------------------------------------------------------------

TEST_F(ItemDisplayTest, HomingCollectsInsideItsWindow) {
    move_ = false;  // the window on the positions as they stand
    struct Case {
        int dx, dy;  // item minus hero
        bool collected;
    };
    // The window is -7 to 7 across and 0 to 27 in height, and the cases sit on both sides of its
    // edges. The offset -32768 has no positive counterpart in 16 bits and must still count as
    // outside.
    const Case cases[] = {{7, 0, true},   {-7, 27, true},  {8, 0, false},     {-8, 0, false},
                          {0, 28, false}, {0, -1, false},  {-32768, 0, false}, {3, 13, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        const uint16_t hx = 0x1000, hy = 0x0800;
        wram_word(wram::SpriteXPos + kH, hx);
        wram_word(wram::SpriteYPos + kH, hy);
        field(DisplayHeroSeenX, hx);
        field(DisplayHeroSeenY, hy);
        field(wram::SpriteXPos, static_cast<uint16_t>(hx + c.dx));
        field(wram::SpriteYPos, static_cast<uint16_t>(hy + c.dy));
        field(wram::SpriteState, 13);
        Outcome o = run_differential(lbl::CODE_B6D4A3, pass_entry());
        // Both outcomes share the first three calls, since the item advances and moves before the
        // window is tested. Outside the window CODE_BDF4EE follows, and inside it the collection,
        // its sound $21 and the despawn do.
        const Names want = c.collected ? Names{"Anim_Advance", "Player_GetIndexOffset_Far", "Sprite_ApplyVelocity_Map",
                                               "CODE_BFD862", "Sound_QueueSFX_Far", "Sprite_Despawn"}
                                       : Names{"Anim_Advance", "Player_GetIndexOffset_Far", "Sprite_ApplyVelocity_Map",
                                               "CODE_BDF4EE"};
        EXPECT_EQ(call_names(o), want);
        if (c.collected) {
            ASSERT_GE(o.calls.size(), 5u);
            EXPECT_EQ(o.calls[3].x, kD);
            EXPECT_EQ(o.calls[4].a, 0x21);
        }
        EXPECT_EQ(field(o, wram::SpriteState), 13);
    }
}

TEST_F(ItemDisplayTest, HomingFromBelowWaitsForTheLastPixel) {
    // One pixel below the hero: a speed of $0010 a frame, so 16 frames to gather the pixel.
    wram_word(wram::SpriteXPos + kH, 0x1000);
    wram_word(wram::SpriteYPos + kH, 0x0800);
    field(DisplayHeroSeenX, 0x1000);
    field(DisplayHeroSeenY, 0x0800);
    field(wram::SpriteXPos, 0x1000);
    field(wram::SpriteYPos, 0x07FF);
    field(wram::SpriteState, 13);
    Outcome o = run_differential(lbl::CODE_B6D4A3, pass_entry());
    // The run above was already the first frame. The limit of 40 stops the loop if the item never
    // arrives, and the count check below then fails.
    int frames = 1;
    while (count(o, lbl::Sprite_Despawn) == 0 && frames < 40) {
        // The speed stays at $0010 because it is worked out from whole pixels, and the whole part
        // does not change until the sixteenth step completes $0100. Height -1 lies outside the
        // window, so nothing is collected before that.
        EXPECT_EQ(field(o, wram::SpriteYSpeed), 0x0010);
        o = run_differential(lbl::CODE_B6D4A3, next(o));
        ++frames;
    }
    EXPECT_EQ(frames, 16);
    EXPECT_EQ(field(o, wram::SpriteYPos), 0x0800);
}

// ---- A flight over frames ------------------------------------------------------------------

TEST_F(ItemDisplayTest, AFlightEndsInTheRecordsType) {
    field(ItemCode, 16);
    field(wram::SpriteYSpeed, 0x0400);
    field(wram::SpriteXSpeed, 0x0100);
    field(DisplayTargetRadius, 0xFF80);
    // A count of 9 reaches 0 after nine frames, and the tenth makes it negative, which is why ten
    // frames are expected.
    field(DisplayFlightCount, 9);
    field(wram::SpriteState, 11);
    field(wram::SpriteXPos, 0x0100);
    field(wram::SpriteYPos, 0x0100);
    Outcome o = run_differential(lbl::CODE_B6D4A3, pass_entry());
    int frames = 1;
    while (field(o, wram::SpriteType) == 0x006E && frames < 30) {
        o = run_differential(lbl::CODE_B6D4A3, next(o));
        ++frames;
    }
    EXPECT_EQ(frames, 10);
    EXPECT_EQ(field(o, wram::SpriteType), 0x0015);
    EXPECT_EQ(field(o, wram::SpriteState), 4);
    EXPECT_EQ(field(o, BunchBananas), 1);
    EXPECT_EQ(field(o, wram::AnimNumber), 0x0125);
    // Ten frames at $0100, one pixel each, add $0A. The closing frame moves the sprite too, before
    // it resolves.
    EXPECT_EQ(field(o, wram::SpriteXPos), 0x010A);
    // y: 4 + 3.5 + 3 + ... over ten frames of a speed falling by 0.5 a frame.
    EXPECT_EQ(field(o, wram::SpriteYPos), 0x0100 + 17);
    // Ten steps of -$80 take $0400 down to -$0100. The last of them is applied after the final
    // move and so has no part in the height above, whose sum of 17.5 shows as 17.
    EXPECT_EQ(field(o, wram::SpriteYSpeed), 0xFF00);
}

// ---- Yields --------------------------------------------------------------------------------

TEST_F(ItemDisplayTest, RoutinesResumeFromEveryBlock) {
    field(wram::SpriteState, 5);
    field(DisplayRadius, 0x0100);
    field(DisplayTargetRadius, 0x0400);
    field(DisplayRadiusStep, 0x0040);
    // The dispatcher, and the ring state entered directly with its translated callees.
    for (const KitLabel* l : {&lbl::CODE_B6D4A3, &lbl::CODE_B6D56D}) {
        SCOPED_TRACE(l->name);
        // The ring state is entered here without the dispatcher, so Y has to be loaded with the
        // display's slot by hand.
        const Entry e = l == &lbl::CODE_B6D4A3 ? pass_entry() : [] {
            Entry s = pass_entry();
            s.y = kD;
            return s;
        }();
        const auto points = yield_points(*l, e);
        // More than one stop is required so that the resume check has something beyond the entry
        // point to work on, and the first stop must be the routine's own address.
        ASSERT_GT(points.size(), 1u); // every block is a stop
        EXPECT_EQ(points[0].block, l->addr);
        expect_every_yield_resumes(*l, e);
    }
}

} // namespace
