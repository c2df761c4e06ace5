// Hero states that run a fixed list of steps each frame: the unflipped
// state, the weak-gravity state with its reduced event check, the
// exit-above-view state, the hidden state, the state with the raised-point
// terrain test and the state with fixed speeds and a published hitbox. Each is entered by a tail
// jump inside the sprite pass's long call, as the hero state dispatcher
// enters it; the event checks answer by the carry, the other callees are
// stand-ins that record their entry.
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

constexpr uint16_t kSlot = 4; // the hero's slot offset (second hero)
constexpr uint16_t kAttr = 0x0C69 + kSlot;
constexpr uint16_t kOffsetTerm = 0x123D + kSlot;
constexpr uint16_t kY = 0x0BC1 + kSlot;
// The state number is held per slot; the tests that expect a state change or depend on the state
// seed this word themselves.
constexpr uint16_t kState = 0x1029 + kSlot;

// Words are stored low byte first, so 0x1234 lies in memory as 0x34, 0x12. The address a + 1 is
// computed as an int and does not wrap at 0xFFFF.
uint16_t rd(const RecompCpu* cpu, uint16_t a) { return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8); }
void wr(RecompCpu* cpu, uint16_t a, uint16_t v) {
    cpu->wram[a] = static_cast<uint8_t>(v);
    cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
}

class HeroStateStepsTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BF9C28, lbl::CODE_BF9763, lbl::CODE_BF9729, lbl::CODE_BF96D3, lbl::CODE_BF9606,
                      lbl::CODE_BF97F2});
        entry.tail_jump = true;
        entry.jsl = true;
        entry.a = 0xAAAA; // nothing at entry is relied on
        entry.x = 0x1234;
        entry.flags = 0x01;
        wram_word(wram::CurrentSpriteSlot, kSlot);
        // The hero index is the slot offset less 2. Words kept per hero, such as HeroFlags, are
        // therefore checked at + 2, and words kept per slot at + kSlot.
        wram_word(wram::HeroIndex, 2);
        events(false);
        // The input step sets the flip bit, as a press to the left would.
        stub(lbl::Player_ProcessInput, StubReturn::kRts,
             [](RecompCpu* cpu) { wr(cpu, kAttr, static_cast<uint16_t>(rd(cpu, kAttr) | 0x4000)); });
        stub(lbl::CODE_BF8584, StubReturn::kRtl);
        stub(lbl::CODE_BFA712, StubReturn::kRts);
        stub(lbl::CODE_BF881C, StubReturn::kRts);
        stub(lbl::CODE_BF8658, StubReturn::kRtl);
        stub(lbl::CODE_BF876C, StubReturn::kRts);
        stub(lbl::CODE_B5801C, StubReturn::kRtl);
        // The physics step without the X-speed update stores its camera
        // offset and returns with the hero's slot in X.
        stub(lbl::CODE_BF858B, StubReturn::kRtl, [](RecompCpu* cpu) {
            // A nonzero value is left here on purpose: a state expected to end with 0 in this word
            // has to clear it after the physics step, not before.
            wr(cpu, 0x1A69, 0x0030);
            cpu->x = rd(cpu, 0x82);
        });
        stub(lbl::CODE_BBA4C8, StubReturn::kRtl);
        stub(lbl::CODE_BF8711, StubReturn::kRts);
        terrain(false);
        stub(lbl::Player_SetAnimation, StubReturn::kRtl);
        stub(lbl::CODE_BFA44A, StubReturn::kRts);
        stub(lbl::CODE_BFA697, StubReturn::kRts);
    }
    // The raised-point terrain test: carry set while it finds a surface.
    void terrain(bool surface) {
        // The answer is captured by value, so each call installs a fresh stub with a fixed result;
        // a test switches it by calling terrain() again before the run.
        stub(lbl::CODE_BFA51B, StubReturn::kRts, [surface](RecompCpu* cpu) { cpu->flag_c = surface ? 1 : 0; });
    }
    // Both event checks answer: handled (carry set) or not.
    void events(bool handled) {
        // Both checks are set alike, so a state that calls the wrong one is caught by the list of
        // call names and not by its behaviour.
        for (const KitLabel* l : {&lbl::Player_HandleHitEvents, &lbl::CODE_BFA38F})
            stub(*l, StubReturn::kRts, [handled](RecompCpu* cpu) { cpu->flag_c = handled ? 1 : 0; });
    }
    Entry entry;
};

TEST_F(HeroStateStepsTest, UnflippedStateClearsTheFlipAndTheOffsetTermBeforeThePhysics) {
    for (bool handled : {false, true}) {
        SCOPED_TRACE(handled ? "event handled" : "no event");
        events(handled);
        wram_word(kAttr, 0x3123);
        wram_word(kOffsetTerm, 0xFF80);
        Outcome o = run_differential(lbl::CODE_BF9C28, entry);
        if (handled) {
            EXPECT_EQ(call_names(o), Names{"Player_HandleHitEvents"});
            EXPECT_EQ(word(o, kAttr), 0x3123);
            EXPECT_EQ(word(o, kOffsetTerm), 0xFF80);
        } else {
            EXPECT_EQ(call_names(o), (Names{"Player_HandleHitEvents", "Player_ProcessInput", "CODE_BF8584",
                                            "CODE_BFA712", "CODE_BF881C"}));
            // A carries the input set number for the input step; each state here that takes input
            // passes its own.
            EXPECT_EQ(o.calls[1].a, 0x0001);
            EXPECT_EQ(word(o, kAttr), 0x3123); // the input step's flip bit cleared, the rest kept
            EXPECT_EQ(word(o, kOffsetTerm), 0);
        }
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BF9C28, entry);
    }
}

TEST_F(HeroStateStepsTest, ANonLocalReturnEndsTheStateAtOnce) {
    // The contact test unwinds to the pass: the grab check does not run.
    stub(lbl::CODE_BFA712, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->s = static_cast<uint16_t>(cpu->s + 2); });
    // The stub skips the two bytes its own JSR pushed, so its RTL takes the three bytes of the
    // pass's long call. Control lands in the pass, and CODE_BF881C, last in the normal order, must
    // be absent from the calls.
    Outcome o = run_differential(lbl::CODE_BF9C28, entry);
    EXPECT_EQ(call_names(o),
              (Names{"Player_HandleHitEvents", "Player_ProcessInput", "CODE_BF8584", "CODE_BFA712"}));
    EXPECT_EQ(o.cpu.s, 0x01FF);
    // Entering through run_direct must unwind in the same way. A caller that went on after the
    // callee had dropped its frame would show up as an extra call or a wrong stack pointer.
    Outcome direct = run_direct(CODE_BF9C28_M0X0, lbl::CODE_BF9C28, entry);
    EXPECT_EQ(call_names(direct), call_names(o));
    EXPECT_EQ(direct.cpu.s, 0x01FF);
}

TEST_F(HeroStateStepsTest, WeakGravityStateRunsInputPhysicsAndTheEventWordUnlessAnEventEndsIt) {
    for (bool handled : {false, true}) {
        SCOPED_TRACE(handled ? "event 1 or $20" : "no reacting event");
        events(handled);
        // This state asks CODE_BFA38F and not Player_HandleHitEvents. Carry set ends the frame
        // before input, physics and the event word step.
        Outcome o = run_differential(lbl::CODE_BF9763, entry);
        if (handled) {
            EXPECT_EQ(call_names(o), Names{"CODE_BFA38F"});
        } else {
            EXPECT_EQ(call_names(o), (Names{"CODE_BFA38F", "Player_ProcessInput", "CODE_BF8658", "CODE_BF876C"}));
            EXPECT_EQ(o.calls[1].a, 0x000F);
        }
        expect_every_yield_resumes(lbl::CODE_BF9763, entry);
    }
}

TEST_F(HeroStateStepsTest, ExitAboveViewSwitchesToState49AndFadesOnceTheRowIsNegative) {
    struct Case {
        bool handled;
        uint16_t frame;
        uint16_t row; // YReference - y - camera y
    };
    // The rows test the sign boundary: 0 is not yet above the view, 0xFFFF is, and 0x50 is well
    // inside. The last case has a negative row too, but the handled event must keep the state from
    // switching.
    const Case cases[] = {
        {false, 0x0010, 0x0000}, {false, 0x0011, 0xFFFF}, {false, 0x0011, 0x0050}, {true, 0x0011, 0xFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "handled " << c.handled << " frame " << c.frame << " row " << c.row);
        events(c.handled);
        wram_word(wram::FrameCounter, c.frame);
        wram_word(wram::GameStateFlags, 0x0101);
        wram_word(wram::sprite_slots::YReference, 0x0180);
        wram_word(wram::sprite_slots::CameraY, 0x0040);
        // Solves the row formula for y, so that the state computes the wanted row. Row 0xFFFF
        // gives y = 0x0141, and 0x0180 - 0x0141 - 0x0040 is -1, which is 0xFFFF as a word.
        wram_word(kY, static_cast<uint16_t>(0x0180 - 0x0040 - c.row));
        wram_word(kState, 0x0048);
        wram_word(wram::InidispShadow, 0x000F);
        wram_word(0x1A69, 0x0007);
        Outcome o = run_differential(lbl::CODE_BF9729, entry);
        const bool above = !c.handled && (c.row & 0x8000);
        if (c.handled) {
            EXPECT_EQ(call_names(o), Names{"Player_HandleHitEvents"});
            EXPECT_EQ(word(o, wram::GameStateFlags), 0x0101);
            EXPECT_EQ(word(o, 0x1A69), 0x0007);
        } else {
            Names calls{"Player_HandleHitEvents"};
            // The spawn call is made on odd frames only, and comes before the physics step. It
            // does not depend on the row: the 0x50 case spawns as well.
            if (c.frame & 1) calls.push_back("CODE_B5801C");
            calls.push_back("CODE_BF858B");
            EXPECT_EQ(call_names(o), calls);
            if (c.frame & 1) {
                EXPECT_EQ(o.calls[1].y, 0x86E3);
            }
            // Bit 0x0008 is added to the flags whether or not the hero has left the view.
            EXPECT_EQ(word(o, wram::GameStateFlags), 0x0109);
            EXPECT_EQ(word(o, 0x1A69), 0);
        }
        EXPECT_EQ(word(o, kState), above ? 0x0049 : 0x0048);
        // Only the high byte changes, to 0x82; the low byte keeps the 0x0F that was there.
        EXPECT_EQ(word(o, wram::InidispShadow), above ? 0x820F : 0x000F);
        expect_every_yield_resumes(lbl::CODE_BF9729, entry);
    }
}

TEST_F(HeroStateStepsTest, HiddenStateHidesTheHeroAndItsMount) {
    struct Case {
        uint16_t mount; // $0512 of the hero (HeroIndex 2)
        uint16_t flags, flags_after;
    };
    // The state clears bit 0x0080 and sets bit 0x0200 in the hero's flags. Starting from 0xFFFF
    // shows the clear (0xFF7F), starting from 0 shows the set (0x0200). The mount value is itself
    // a slot offset, 8, and 0 means no mount.
    const Case cases[] = {{0, 0xFFFF, 0xFF7F}, {0x0008, 0x0000, 0x0200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mount " << c.mount << " flags " << c.flags);
        wram_word(wram::HeroInputWords + 2, c.mount);
        wram_word(wram::HeroFlags + 2, c.flags);
        // Slot 8 gets the same seeds as the hero even without a mount, so a stray write to it
        // shows. The uint16_t{8} is needed because both list elements must have one type; a plain
        // 8 would not compile.
        for (uint16_t slot : {kSlot, uint16_t{8}}) {
            wram_word(0x0D11 + slot, 0x0123);
            wram_word(0x0AE5 + slot, 0x0045);
            wram_word(0x1139 + slot, 0x0006);
        }
        wram_word(0x11A1 + kSlot, 0x0003);
        wram_word(0x12A5 + kSlot, 0x0001);
        wram_word(0x1631 + kSlot, 0x0020);
        wram_word(0x16E5 + 2, 0x0009);
        wram_word(wram::GameStateFlags, 0x0010);
        Outcome o = run_differential(lbl::CODE_BF96D3, entry);
        // No event check appears here although the stubs for both are in place: this state goes
        // straight to the input step.
        EXPECT_EQ(call_names(o), (Names{"Player_ProcessInput", "CODE_BBA4C8", "CODE_BF8711"}));
        EXPECT_EQ(o.calls[0].a, 0x000D);
        EXPECT_EQ(o.calls[1].a, 0x000C);
        EXPECT_EQ(word(o, 0x0D11 + kSlot), 0);
        EXPECT_EQ(word(o, 0x0AE5 + kSlot), 0);
        EXPECT_EQ(word(o, 0x11A1 + kSlot), 0);
        EXPECT_EQ(word(o, 0x12A5 + kSlot), 0);
        EXPECT_EQ(word(o, 0x1631 + kSlot), 1);
        // This word goes by hero index (+ 2), unlike the slot words around it.
        EXPECT_EQ(word(o, 0x16E5 + 2), 0);
        EXPECT_EQ(word(o, wram::HeroFlags + 2), c.flags_after);
        EXPECT_EQ(word(o, wram::GameStateFlags), 0x0018);
        EXPECT_EQ(word(o, 0x1139 + kSlot), 0x0006); // the hero's own rate is kept
        // Used as a factor: 1 expects the seeds of slot 8 unchanged, 0 expects them cleared. The
        // mount also loses its $1139 word, which the hero keeps.
        const uint16_t mount_words = c.mount ? 0 : 1;
        EXPECT_EQ(word(o, 0x0D11 + 8), mount_words * 0x0123);
        EXPECT_EQ(word(o, 0x0AE5 + 8), mount_words * 0x0045);
        EXPECT_EQ(word(o, 0x1139 + 8), mount_words * 0x0006);
        expect_every_yield_resumes(lbl::CODE_BF96D3, entry);
    }
}

TEST_F(HeroStateStepsTest, RaisedPointStateStartsAnimation59OnlyInState27OnceTheTestFails) {
    struct Case {
        bool handled, surface;
        uint16_t state, hero, animation;
        bool starts;
    };
    // The animation starts only if no event was handled, no surface was found, the state is 0x27
    // and animation 0x59 is not already current. That last condition keeps it from being started
    // again on each following frame. Each case that must not start it breaks one of these
    // conditions.
    const Case cases[] = {
        {false, false, 0x0027, 0, 0x0056, true},  {false, true, 0x0027, 0, 0x0056, false},
        {false, false, 0x0027, 0, 0x0059, false}, {false, false, 0x0027, 2, 0x0056, true},
        {false, false, 0x0027, 2, 0x0059, false}, {false, false, 0x0028, 0, 0x0056, false},
        {true, false, 0x0027, 0, 0x0056, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "handled " << c.handled << " surface " << c.surface << " state "
                                        << c.state << " hero " << c.hero << " animation " << c.animation);
        events(c.handled);
        terrain(c.surface);
        const uint16_t slot = c.hero ? 4 : 2;
        wram_word(wram::CurrentSpriteSlot, slot);
        wram_word(wram::HeroIndex, c.hero);
        // The other hero's word holds 0x0011 as a decoy. In the cases where the current animation
        // is 0x59, reading the wrong hero's word would find 0x0011 and start the animation by
        // mistake.
        wram_word(wram::HeroAnimation, c.hero ? 0x0011 : c.animation); // the second hero reads $16AF
        wram_word(wram::HeroAnimation + 2, c.hero ? c.animation : 0x0011);
        wram_word(0x1029 + slot, c.state);
        Outcome o = run_differential(lbl::CODE_BF9606, entry);
        Names calls{"Player_HandleHitEvents"};
        if (!c.handled) {
            // The terrain test is expected in state 0x28 too; the state number only decides
            // whether its result starts the animation.
            for (const char* n : {"Player_ProcessInput", "CODE_BF8584", "CODE_BFA51B"}) calls.push_back(n);
        }
        if (c.starts) calls.push_back("Player_SetAnimation");
        EXPECT_EQ(call_names(o), calls);
        if (!c.handled) {
            EXPECT_EQ(o.calls[1].a, 0x000B);
        }
        if (c.starts) {
            EXPECT_EQ(o.calls.back().a, 0x0059);
        }
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BF9606, entry);
    }
}

TEST_F(HeroStateStepsTest, FixedSpeedStateWritesItsSpeedsAndPublishesTheHitbox) {
    for (bool handled : {false, true}) {
        SCOPED_TRACE(handled ? "event handled" : "no event");
        events(handled);
        // Seeding a bit in each flag word shows that the state adds to them: 0x0001 becomes 0x0081
        // and 0x0004 becomes 0x0204. Plain stores would lose the seeds.
        wram_word(wram::GameStateFlags, 0x0001);
        wram_word(wram::HeroFlags + 2, 0x0004);
        wram_word(0x0EF1 + kSlot, 0x0123);
        wram_word(0x0E89 + kSlot, 0x0456);
        Outcome o = run_differential(lbl::CODE_BF97F2, entry);
        if (handled) {
            EXPECT_EQ(call_names(o), Names{"Player_HandleHitEvents"});
            EXPECT_EQ(word(o, wram::GameStateFlags), 0x0001);
            EXPECT_EQ(word(o, wram::HeroFlags + 2), 0x0004);
            EXPECT_EQ(word(o, 0x0EF1 + kSlot), 0x0123);
            EXPECT_EQ(word(o, 0x0E89 + kSlot), 0x0456);
        } else {
            EXPECT_EQ(call_names(o), (Names{"Player_HandleHitEvents", "Player_ProcessInput", "CODE_BBA4C8",
                                            "CODE_BF8711", "CODE_BFA44A", "CODE_BFA697", "CODE_BF876C"}));
            EXPECT_EQ(o.calls[1].a, 0x0010);
            EXPECT_EQ(o.calls[2].a, 0x000C);
            EXPECT_EQ(o.calls[5].x, kSlot); // the fall-out check uses X as loaded
            EXPECT_EQ(word(o, wram::GameStateFlags), 0x0081);
            EXPECT_EQ(word(o, wram::HeroFlags + 2), 0x0204);
            // 0xF000 is -0x1000 as a signed word. Both speeds are overwritten whatever they held
            // before, but only when no event ended the frame.
            EXPECT_EQ(word(o, 0x0EF1 + kSlot), 0xF000);
            EXPECT_EQ(word(o, 0x0E89 + kSlot), 0);
        }
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BF97F2, entry);
    }
}

} // namespace
