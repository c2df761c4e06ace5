// The minecart's main routine and its state routines: the event-8
// diversion, the state table reads, the ready carts of both kinds, the
// riderless and riding states with boarding, the landing, the companion
// states and the failed spawn, the fade trigger, the priority bits, the end
// at brightness 0 and the rolling sound; the effect form's entry-only
// yields, barrier and call sites.
#include "minecart_fixture.h"
#include "wram/hero.h"

namespace {

using namespace minecart_test;
using namespace wram;
using namespace wram::minecart;
using hitbox::CollisionClass;
using hitbox::OtherSpriteSlot;
using routine_test::word;
using sprite_slots::CameraX;
using sprite_slots::GraceCounter;
using sprite_slots::GraceReload;

// Drives the cart through its main routine, one frame per call. Each run starts from the memory
// set through the fixture, and its results live in its Outcome alone: after a frame that ends in
// another state, the next frame() starts again from the state last given to state().
class CartTest : public MinecartTest {
protected:
    void state(uint16_t s) { wram_word(SpriteState + kCart, s); }
    Outcome frame() { return run_translated(lbl::CODE_B69C02, main_entry()); }
};

TEST_F(CartTest, OnlyEventEightDiverts) {
    // $0009 contains the bit of 8 and must still not divert, so the event is compared as a whole
    // word and not tested as a bit.
    for (uint16_t ev : {0x0001, 0x0008, 0x0009, 0x0080}) {
        SCOPED_TRACE(ev);
        state(9);  // CODE_B69D6A: the collision test and the off-screen check
        wram_word(SpriteEvent + kCart, ev);
        Outcome o = frame();
        if (ev == 8) {
            // The diversion takes the place of the state routine: neither of state 9's two calls
            // appears, and the cart leaves in state 15, where it waits for the hero.
            EXPECT_EQ(call_names(o), Names{"CODE_B6A6C3"});
            ASSERT_GE(o.calls.size(), 1u);
            EXPECT_EQ(o.calls[0].x, kCart);
            EXPECT_EQ(o.calls[0].y, kCart);
            EXPECT_EQ(slot(o, SpriteState), 15);
        } else {
            EXPECT_EQ(call_names(o), (Names{"CODE_B6A695", "CODE_BDF4BA"}));
            EXPECT_EQ(slot(o, SpriteEvent), ev);
        }
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(CartTest, StateTableReadsAndTheStateRoutinesEntry) {
    // Each state reads the word at $B6:9C18 + 2 x state; the routine sees
    // X = 2 x state and Y = the cart (seen by its first callee).
    std::vector<std::pair<uint16_t, uint16_t>> seen;
    // The stub notes X and Y on entry, before anything has changed them, then sets X to the
    // current slot in place of 2 x state.
    stub(lbl::CODE_B6A695, StubReturn::kRts, [&seen](RecompCpu* cpu) {
        seen.emplace_back(cpu->x, cpu->y);
        cpu->x = rd16(cpu, CurrentSpriteSlot);
    });
    // States 0 and 17 are the two ends of the table, at $B6:9C18 and $B6:9C3A. Both are pointed at
    // $9D6A, state 9's routine, because its first call is the stubbed one.
    for (uint16_t s : {0, 17}) {
        SCOPED_TRACE(s);
        seen.clear();
        state(s);
        rom_word(0xB69C18 + 2 * s, 0x9D6A);
        Outcome o = frame();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].first, 2 * s);
        EXPECT_EQ(seen[0].second, kCart);
        // Puts the entry's own target back, so that each round differs from the fixture's table in
        // one word only.
        rom_word(0xB69C18 + 2 * s, kTargets[s]);
    }
}

TEST_F(CartTest, AWordPastTheTableGoesToTheInterpreter) {
    state(18);  // reads $B6:9C3C, the first bytes of CODE_B69C3C: here a word of our own
    rom_word(0xB69C3C, 0xFD00);
    rom(0xB6FD00, {0xA9, 0x55, 0x55, 0x8D, 0x00, 0x03, 0x6B});  // LDA #$5555; STA $0300; RTL
    Outcome o = frame();
    // The stored word shows that the bytes above ran, and the stack pointer that their RTL
    // returned in the state routine's place.
    EXPECT_EQ(word(o, 0x0300), 0x5555);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

// State 0 runs straight on into state 1: the five calls after CODE_B69FA9 are the ones that state
// 1 makes without contact, all in the frame that made the cart ready.
TEST_F(CartTest, FirstKindReadyRunsTheRiderlessSteps) {
    state(0);
    wram_word(RollingSoundId + kCart, 0x0017);
    wram_word(ButtonAction + kCart, 1);
    Outcome o = frame();
    EXPECT_EQ(slot(o, SpriteState), 1);
    EXPECT_EQ(slot(o, ButtonAction), 0);
    EXPECT_EQ(slot(o, CollisionClass), 8);
    EXPECT_EQ(slot(o, RollingSoundId), 0);
    EXPECT_EQ(call_names(o), (Names{"CODE_B69FA9", "CODE_BFFB46", "CODE_B6A249", "CODE_B6A2FC", "CODE_BDF4BA",
                                    "CODE_B6A1AD"}));
}

// State 4 looks at the hero first. If the hero is not riding, the cart becomes ready with
// ButtonAction 1, and the frame ends there, without the riderless steps that the first kind runs
// at once.
TEST_F(CartTest, SecondKindReady) {
    state(4);
    wram_word(SpriteState + kHero, 0x0005);
    Outcome ready = frame();
    EXPECT_EQ(slot(ready, SpriteState), 1);
    EXPECT_EQ(slot(ready, ButtonAction), 1);
    EXPECT_EQ(slot(ready, CollisionClass), 8);
    EXPECT_EQ(call_names(ready), (Names{"Player_GetIndexOffset_Far", "CODE_B69FA9"}));
    // Only the hero's state differs from the first run. A riding hero makes the cart despawn; the
    // type goes to 0 while the state word stays 4.
    wram_word(SpriteState + kHero, kHeroRidesState);
    Outcome gone = frame();
    EXPECT_EQ(call_names(gone), (Names{"Player_GetIndexOffset_Far", "Sprite_Despawn"}));
    EXPECT_EQ(slot(gone, SpriteType), 0);
    EXPECT_EQ(slot(gone, SpriteState), 4);
    EXPECT_EQ(gone.cpu.s, 0x01FF);
}

TEST_F(CartTest, BoardingFromTheRiderlessStates) {
    for (uint16_t s : {1, 2}) {
        SCOPED_TRACE(s);
        state(s);
        contact_ = true;
        wram_word(SpriteState + kHero, 0x0003);
        // The high byte $FF must go as well: boarding writes the whole word, not only its low
        // byte.
        wram_word(RiddenCart, 0xFF00);
        Outcome o = frame();
        EXPECT_EQ(word(o, SpriteState + kHero), kHeroRidesState);
        EXPECT_EQ(slot(o, SpriteState), 3);
        EXPECT_EQ(slot(o, SpriteXTargetSpeed), 1);
        EXPECT_EQ(word(o, RiddenCart), kCart);
        EXPECT_EQ(word(o, CameraOffsetX), 0x0050);
        const Names boarding{"CODE_B5802F", "CODE_B69F6F", "CODE_B69F36", "CODE_BFA244"};
        Names expected = s == 1 ? Names{"CODE_BFFB46", "CODE_B6A249", "CODE_B6A2FC", "CODE_BDF4BA", "CODE_B6A1AD"}
                                : Names{"CODE_B6A38F", "CODE_B69FD9", "CODE_B6A249", "CODE_B6A2FC", "CODE_BDF4BA",
                                        "CODE_B6A1AD"};
        expected.insert(expected.end(), boarding.begin(), boarding.end());
        EXPECT_EQ(call_names(o), expected);
        // Boarding follows five calls in state 1 and six in state 2, so CODE_B5802F is call 5 or 6
        // and CODE_B69F6F the next. The size is asserted first because indexing past the end of a
        // vector is undefined.
        ASSERT_GE(o.calls.size(), s == 1 ? 7u : 8u);
        EXPECT_EQ(o.calls[s == 1 ? 5 : 6].y, 0x884B);  // the template
        EXPECT_EQ(o.calls[s == 1 ? 6 : 7].y, kHero);   // the hero found, linked
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(CartTest, RidingPassesTheDistanceBeforeTheGroundStep) {
    state(3);
    // The old distance is 7 and the new height 0, so the landing step must be given 7; a read
    // after the ground step would give it 0.
    wram_word(SpriteSurfaceDistance + kCart, 0x0007);
    height_ = 0;
    Outcome o = frame();
    EXPECT_EQ(landing_a_, (std::vector<uint16_t>{0x0007}));
    EXPECT_EQ(call_names(o), (Names{"CODE_B69F36", "CODE_B6A38F", "CODE_B6A249", "CODE_B6A2FC",
                                    "CODE_B69FF4", "CODE_B6A01F", "CODE_B6A0CB", "CODE_B6A1C9", "CODE_B6A523"}));
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(CartTest, AirborneLandsOnlyWhileFalling) {
    // Y speed is signed and positive upwards: 0 and $0100 do not land even at height 0. $FF00,
    // which is -256, calls the landing step at both heights, but only height 0 changes the state
    // to 3.
    const struct {
        uint16_t y_speed, height, state;
        bool landing;
    } cases[] = {{0x0000, 0, 5, false}, {0x0100, 0, 5, false}, {0xFF00, 3, 5, true}, {0xFF00, 0, 3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y_speed * 16 + c.height);
        // The list grows from frame to frame, so it is emptied to hold this frame's landing only.
        landing_a_.clear();
        state(5);
        wram_word(SpriteYSpeed + kCart, c.y_speed);
        height_ = c.height;
        Outcome o = frame();
        EXPECT_EQ(slot(o, SpriteState), c.state);
        EXPECT_EQ(landing_a_, c.landing ? std::vector<uint16_t>{0xFFFF} : std::vector<uint16_t>{});
    }
    // After a jump (state 16): a landing also makes it ready for other carts.
    landing_a_.clear();
    state(16);
    // $FFFF is -1, the slowest fall there is, and it still counts as falling.
    wram_word(SpriteYSpeed + kCart, 0xFFFF);
    height_ = 0;
    Outcome o = frame();
    EXPECT_EQ(slot(o, SpriteState), 3);
    EXPECT_EQ(slot(o, CollisionClass), 8);
    // The state is not set again: this run starts from 16 too, not from the 3 that the last one
    // ended in.
    height_ = 5;
    Outcome up = frame();
    EXPECT_EQ(slot(up, SpriteState), 16);
}

TEST_F(CartTest, CompanionStatesAndTheFailedSpawn) {
    state(6);
    // State 6 stores the companion's slot in the cart's FirstLink, the word that states 7 and 11
    // work through.
    Outcome seven = frame();
    EXPECT_EQ(slot(seven, SpriteState), 7);
    EXPECT_EQ(slot(seven, FirstLink), kCompanion);
    // State 10/11: a failed spawn lowers the state and repeats it all.
    spawn_ = false;
    state(10);
    Outcome failed = frame();
    EXPECT_EQ(slot(failed, SpriteState), 10);
    EXPECT_EQ(word(failed, RiddenCart) >> 8, 0xFF);
    EXPECT_EQ(slot(failed, GraceReload), 60);
    EXPECT_EQ(slot(failed, GraceCounter), 60);
    EXPECT_EQ(count(failed, "Sound_QueueSFX_Alt_Far") + count(failed, "Sound_QueueSFX_Far"), 2);
    ASSERT_GE(failed.calls.size(), 3u);
    EXPECT_EQ(failed.calls[1].a, 0x0023);
    EXPECT_EQ(failed.calls[2].a, 0x0023);
    spawn_ = true;
    Outcome spawned = frame();
    EXPECT_EQ(slot(spawned, SpriteState), 11);
    EXPECT_EQ(word(spawned, CollisionClass + kCompanion), 0);
    // The grace words tell the two results apart: 8 after a spawn against 60 after a failure, with
    // counter and reload equal in both.
    EXPECT_EQ(slot(spawned, GraceReload), 8);
    EXPECT_EQ(slot(spawned, GraceCounter), 8);
}

TEST_F(CartTest, CompanionGraceWords) {
    // State 7: a negative link gives state 0; else the counter is copied.
    state(7);
    // $8000 is negative as a signed word, so the cart goes to state 0 without reaching
    // CODE_B6A0CB.
    wram_word(FirstLink + kCart, 0x8000);
    Outcome neg = frame();
    EXPECT_EQ(slot(neg, SpriteState), 0);
    EXPECT_EQ(count(neg, "CODE_B6A0CB"), 0);
    // A link of 0 is not negative and passes as a slot, so the counter is copied to GraceCounter +
    // 0.
    wram_word(FirstLink + kCart, 0);
    wram_word(GraceCounter + kCart, 0x0033);
    Outcome zero = frame();
    EXPECT_EQ(word(zero, GraceCounter), 0x0033);  // slot offset 0
    EXPECT_EQ(count(zero, "CODE_B6A0CB"), 1);
    // State 11: the companion's counter is 2 x counter - reload.
    const struct {
        // Counter 3 and reload 8 give 6 - 8 = -2, stored as $FFFE, so the result wraps below zero.
        // With both at 60 it is 60 again.
        uint16_t counter, reload, out;
    } cases[] = {{3, 8, 0xFFFE}, {60, 60, 60}};
    for (const auto& c : cases) {
        state(11);
        wram_word(FirstLink + kCart, kCompanion);
        wram_word(GraceCounter + kCart, c.counter);
        wram_word(GraceReload + kCart, c.reload);
        EXPECT_EQ(word(frame(), GraceCounter + kCompanion), c.out);
    }
}

TEST_F(CartTest, AFreedCartClearsTheRiddenCartsHighByte) {
    // Acts as an off-screen check that frees the cart: it zeroes the type and returns as usual, so
    // the state routine has to notice the change by itself.
    stub(lbl::CODE_BDF4BA, StubReturn::kRtl, [](RecompCpu* cpu) {
        const uint16_t x = rd16(cpu, CurrentSpriteSlot);
        wr16(cpu, SpriteType + x, 0);
        cpu->x = x;
    });
    state(11);
    wram_word(RiddenCart, 0xFF12);
    Outcome o = frame();
    EXPECT_EQ(word(o, RiddenCart), 0x0012);
    EXPECT_EQ(count(o, "CODE_B6A695"), 1);   // the remaining steps still run
}

TEST_F(CartTest, UntilGroundedAndTheFadeTrigger) {
    state(12);
    height_ = 4;
    EXPECT_EQ(slot(frame(), SpriteState), 12);
    height_ = 0;
    EXPECT_EQ(slot(frame(), SpriteState), 13);
    const struct {
        // $00EF and $00F0 are the two sides of the limit, 240 pixels right of the camera. $FFFF is
        // a cart one pixel left of it: an unsigned comparison would place it far past the limit
        // and start the fade.
        uint16_t rel;
        bool fades;
    } cases[] = {{0x00EF, false}, {0x00F0, true}, {0xFFFF, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rel);
        state(13);
        wram_word(CameraX, 0x0400);
        // The sum wraps in 16 bits: $0400 + $FFFF gives $03FF.
        wram_word(SpriteXPos + kCart, static_cast<uint16_t>(0x0400 + c.rel));
        wram_word(InidispShadow, 0x000F);
        Outcome o = frame();
        EXPECT_EQ(word(o, InidispShadow), c.fades ? 0x820F : 0x000F);
        EXPECT_EQ(slot(o, SpriteState), c.fades ? 14 : 13);
    }
}

TEST_F(CartTest, PriorityBits) {
    const struct {
        // Bits 12 and 13 are replaced and the others stay: $F1FF without $3000 is $C1FF, and with
        // $2000 it is $E1FF.
        uint16_t in, out;
    } cases[] = {{0xF1FF, 0xE1FF}, {0x0000, 0x2000}, {0x3000, 0x2000}};
    for (const auto& c : cases) {
        wram_word(SpriteAttributes + kCart, c.in);
        Outcome o = run_translated(lbl::CODE_B69E57, near_entry());
        EXPECT_EQ(slot(o, SpriteAttributes), c.out);
        EXPECT_EQ(o.cpu.a, c.out);
    }
    // Empty links: the attribute word at slot offset 0 gets the bits too.
    wram_word(SpriteAttributes + kCart, 0x0000);
    wram_word(SpriteAttributes, 0x1000);
    wram_word(SpriteAttributes + kHero, 0x0000);
    // One link is empty and the other names the hero, so the routine reaches slot offset 0 and the
    // hero in one run. X ends as the hero's slot and Y as the cart's.
    wram_word(SecondRider + kCart, kHero);
    Outcome o = run_translated(lbl::CODE_B69E42, near_entry());
    EXPECT_EQ(word(o, SpriteAttributes), 0x2000);
    EXPECT_EQ(word(o, SpriteAttributes + kHero), 0x2000);
    EXPECT_EQ(o.cpu.x, kHero);
    EXPECT_EQ(o.cpu.y, kCart);
}

TEST_F(CartTest, TheExitAtBrightnessZero) {
    // Brightness is the low four bits: $0080 counts as 0 although the word is not, and $0001 does
    // not exit yet.
    for (uint16_t b : {0x000F, 0x0001, 0x0080, 0x0000}) {
        SCOPED_TRACE(b);
        state(14);
        wram_word(InidispShadow, b);
        wram_word(SpriteYSpeed + kCart, 0x0123);
        Outcome o = frame();
        EXPECT_EQ(count(o, "Level_HandleExit"), (b & 0x0F) == 0 ? 1 : 0);
        EXPECT_EQ(slot(o, SpriteYSpeed), 0);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(CartTest, WaitingCartBoardsAndJumps) {
    state(15);
    // A hero who is not free sends the waiting cart to state 17; with a free hero but no contact
    // it stays in 15.
    hero_free_ = false;
    EXPECT_EQ(slot(frame(), SpriteState), 17);
    hero_free_ = true;
    Outcome none = frame();
    EXPECT_EQ(slot(none, SpriteState), 15);
    contact_ = true;
    // The jump gets half the old Y speed with bit 15 set: 0 gives $8000, and $0401 gives $0200 +
    // $8000 = $8200, its lowest bit lost.
    for (uint16_t ys : {0x0000, 0x0401}) {
        uint16_t at_jump = 0;
        // Reads the speed at the moment of the call, not at the end of the frame. The stub is set
        // anew in each round because it holds a reference to that round's at_jump.
        stub(lbl::CODE_B6A209, StubReturn::kRts, [&at_jump](RecompCpu* cpu) {
            at_jump = rd16(cpu, SpriteYSpeed + rd16(cpu, CurrentSpriteSlot));
        });
        wram_word(SpriteYSpeed + kCart, ys);
        wram_word(SpriteSurfaceDistance + kCart, 3);
        Outcome o = frame();
        EXPECT_EQ(at_jump, ys == 0 ? 0x8000 : 0x8200);
        EXPECT_EQ(slot(o, SpriteState), 16);
        EXPECT_EQ(slot(o, SpriteSurfaceDistance), 0);
        EXPECT_EQ(word(o, SpriteState + kHero), kHeroRidesState);
    }
}

// Runs the rolling-sound step on its own. Without prev it starts from the fixture's memory; with
// prev it goes on from what that run left, which is needed to see that a sound already chosen is
// not queued again.
class RollingSoundTest : public MinecartTest {
protected:
    Outcome call(const Outcome* prev = nullptr) {
        if (prev) {
            Entry e = routine_test::continuing(*prev);
            e.dead_stack = true;
            return run_translated(lbl::CODE_B69F08, e);
        }
        return run_translated(lbl::CODE_B69F08, near_entry());
    }
};

TEST_F(RollingSoundTest, ChangesOnlyWhenTheChoiceChanges) {
    wram_word(RiddenCart, kCart);
    wram_word(FirstLink + kCart, kHero);
    Outcome a = call();
    ASSERT_EQ(call_names(a), Names{"Sound_QueueSFX_Alt_Far"});
    EXPECT_EQ(a.calls[0].a, 0x0017);
    EXPECT_EQ(word(a, RollingSound), 0x0017);
    EXPECT_EQ(slot(a, RollingSoundId), 0x0017);
    Outcome b = call(&a);
    EXPECT_EQ(call_names(b), Names{});
    set(b, SpriteSurfaceDistance + kCart, 3);
    Outcome c = call(&b);
    ASSERT_EQ(call_names(c), Names{"Sound_QueueSFX_Alt_Far"});
    EXPECT_EQ(c.calls[0].a, 0);
    EXPECT_EQ(word(c, RollingSound), 0);
    EXPECT_EQ(slot(c, RollingSoundId), 0);
}

TEST_F(RollingSoundTest, NoRiderNoOtherCartAndAFreedSlot) {
    wram_word(RiddenCart, kCart);
    wram_word(RollingSound, 0x0017);
    Outcome alone = call();                       // no rider: nothing
    EXPECT_EQ(call_names(alone), Names{});
    EXPECT_EQ(word(alone, RollingSound), 0x0017);
    wram_word(FirstLink + kCart, kHero);
    wram_word(SpriteType + kCart, 0);
    Outcome freed = call();                       // freed: effect 0
    ASSERT_EQ(call_names(freed), Names{"Sound_QueueSFX_Alt_Far"});
    EXPECT_EQ(freed.calls[0].a, 0);
    // The cart's type is still 0 here, so the silence shows that a cart that is not the ridden one
    // is passed over before a freed slot counts.
    wram_word(RiddenCart, 0xFF12);                // not the ridden cart
    EXPECT_EQ(call_names(call()), Names{});
}

TEST_F(CartTest, ResumesFromEveryBlockAndCallsFromTheirSites) {
    state(3);
    const auto points = yield_points(lbl::CODE_B69C02, main_entry());
    ASSERT_GT(points.size(), 1u); // every block is a stop
    EXPECT_EQ(points[0].block, 0xB69C02u);
    expect_every_yield_resumes(lbl::CODE_B69C02, main_entry());
    // The riding state with its translated rolling-sound step.
    wram_word(RiddenCart, kCart);
    const auto riding = yield_points(lbl::CODE_B69CB0, state_entry(3));
    ASSERT_GT(riding.size(), 1u);
    EXPECT_EQ(riding[0].block, 0xB69CB0u);
    expect_every_yield_resumes(lbl::CODE_B69CB0, state_entry(3));
    std::vector<uint32_t> rets;
    // CODE_B6A1C9 is called by JSR, which pushes two bytes, and CODE_BDF4BA by JSL, which pushes
    // three with the bank; the flag tells pushed_return which to read.
    stub(lbl::CODE_B6A1C9, StubReturn::kRts, [&rets, this](RecompCpu* cpu) { rets.push_back(pushed_return(cpu, false)); });
    stub(lbl::CODE_BDF4BA, StubReturn::kRtl, [&rets, this](RecompCpu* cpu) {
        rets.push_back(pushed_return(cpu, true));
        cpu->x = rd16(cpu, CurrentSpriteSlot);
    });
    // Of the two calls, state 3 makes only the JSR and state 5 only the JSL, which fixes the order
    // in the list. The pushed value is the address of the call's last byte: $9CCE + 2 for the
    // three-byte JSR, $9D11 + 3 for the four-byte JSL.
    frame();
    state(5);
    frame();
    // JSR CODE_B6A1C9 at $B6:9CCE; JSL CODE_BDF4BA at $B6:9D11.
    EXPECT_EQ(rets, (std::vector<uint32_t>{0x9CD0, 0xB69D14}));
}

} // namespace
