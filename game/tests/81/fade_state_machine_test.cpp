// The fade state machine (Fade_StateMachine): the staged colour fade of
// scene mode 4 and the three effect bits of the other scene modes, with
// every callee stubbed.
#include "routine_harness.h"
#include "wram/fades.h"
#include "wram/shared.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// Drives the fade state machine with its callees stubbed, so a test sees just the words it writes,
// the calls it makes and the clocks it spends. Requested and active states are set before each
// run. In scene mode 4 they select a colour fade set-up; in the other modes tested, bits 0, 1 and
// 2 of the same words switch a scroll, a palette and a spawn effect. The set-up stubs imitate the
// one side effect the machine must overwrite, and expected clocks are six per listed cycle plus
// the cost of each stub's return.
constexpr uint16_t kActive = wram::FadeState;                    // $1DF1
constexpr uint16_t kRequest = wram::FadeRequestedLevel;          // $1DF3
constexpr uint16_t kPhase = wram::FadeRequestedPosition;         // $1DF5
constexpr uint16_t kCounter = wram::FadeCurrentPosition;         // $1DF7, BG3 scroll in the effect modes
constexpr uint16_t kBg3Sc = wram::FlashBurstScrollX;             // $1DF9
constexpr uint16_t kPaletteLevel = wram::FlashRequestedPosition; // $1DFD

// What one stubbed call adds to the run's clocks: the stub's return,
// interpreted with the console's memory timing (the opcode from fast ROM, 6;
// each byte pulled from WRAM, 8; the other cycles, 6).
constexpr uint64_t kRtsStubClocks = 6 + 2 * 8 + 3 * 6;
// RTL pulls three return bytes where RTS pulls two, so the stubs cost 42 and 40 clocks.
constexpr uint64_t kRtlStubClocks = 6 + 3 * 8 + 2 * 6;

class FadeStateMachineTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::Fade_StateMachine);
        stub(lbl::CODE_81927E, StubReturn::kRts);
        // Every fade set-up leaves $1DF5 = $1DF7 = $20.
        auto set_up = [](RecompCpu* cpu) {
            // Writing $0020 here makes the order visible: rows with a set-up expect $1DF5 = 0,
            // which holds only if the machine stores its 0 after the call returns. A store made
            // before it would be left at $20.
            for (uint16_t a : {kPhase, kCounter}) {
                cpu->wram[a] = 0x20;
                cpu->wram[a + 1] = 0;
            }
        };
        for (const KitLabel* l : {&lbl::CODE_80ABCF, &lbl::CODE_80AB92, &lbl::CODE_80A9DF, &lbl::CODE_80AB3A,
                                  &lbl::CODE_80AAF9, &lbl::CODE_80AC0B})
            stub(*l, StubReturn::kRtl, set_up);
        stub(lbl::CODE_B6B324, StubReturn::kRtl);
        stub(lbl::CODE_81D06A, StubReturn::kRtl);
        stub(lbl::CODE_B5802F, StubReturn::kRtl);
        // Distinct non-zero values, so that a word the machine should leave alone can be told from
        // one it cleared or rewrote.
        wram_word(kPhase, 0x0013);
        wram_word(kCounter, 0x0011);
        wram_word(kBg3Sc, 0x0055);
        wram_word(kPaletteLevel, 0x1234);
    }
    static Entry far() {
        Entry e;
        e.jsl = true;
        e.db = 0x80;
        return e;
    }
    static std::vector<std::string> names(std::initializer_list<const char*> n) {
        return std::vector<std::string>(n.begin(), n.end());
    }
};

// Scene mode 4, the state table (even frames; a = $1DF1, r = $1DF3).
TEST_F(FadeStateMachineTest, SceneModeFourWalksTheStates) {
    constexpr uint16_t kSame = 0xEEEE; // $1DF5 left as it was ($0013)
    struct Case {
        uint16_t r, a, counter;
        uint16_t a_after;
        const char* set_up; // nullptr: none
        uint16_t phase_after;
        uint64_t cycles; // blocks and taken branches, callees left out
    };
    // The active state does not always jump to the request. A request of 3 from 4 or 5 runs a
    // set-up but keeps the active state, and a request of 1 from 2 or 5 changes nothing. Going
    // from 5 to 4 waits for $1DF7: at $1F the machine only requests position $20, and at $20 it
    // takes state 4. A request above 5 matches no state and leaves the words alone.
    const Case cases[] = {
        {3, 3, 0x11, 3, nullptr, kSame, 44},
        {0, 1, 0x11, 0, "CODE_80ABCF", 0, 67},
        {0, 0xFFFF, 0x11, 0, "CODE_80ABCF", 0, 67},
        {1, 0, 0x11, 1, nullptr, 0, 71},
        {1, 2, 0x11, 2, nullptr, kSame, 62},
        {1, 5, 0x11, 5, nullptr, kSame, 62},
        {2, 0, 0x11, 2, nullptr, kSame, 71},
        {2, 1, 0x11, 2, nullptr, kSame, 71},
        {2, 3, 0x11, 2, "CODE_80AB92", 0, 85},
        {2, 5, 0x11, 2, "CODE_80AB92", 0, 85},
        {3, 0, 0x11, 3, "CODE_80A9DF", 0, 89},
        {3, 2, 0x11, 3, "CODE_80A9DF", 0, 89},
        {3, 4, 0x11, 4, "CODE_80AB3A", 0, 85},
        {3, 5, 0x11, 5, "CODE_80AB3A", 0, 85},
        {4, 0, 0x11, 4, "CODE_80AAF9", 0, 94},
        {4, 3, 0x11, 4, "CODE_80AAF9", 0, 94},
        {4, 5, 0x20, 4, nullptr, kSame, 95},
        {4, 5, 0x1F, 5, nullptr, 0x20, 93},
        {5, 0, 0x11, 5, "CODE_80AC0B", 0, 95},
        {5, 4, 0x11, 5, "CODE_80AC0B", 0, 95},
        {5, 5, 0x11, 5, nullptr, kSame, 44},
        {6, 0, 0x11, 0, nullptr, kSame, 73},
        {0xFFFF, 2, 0x11, 2, nullptr, kSame, 73},
    };
    wram_word(wram::SceneMode, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "r " << c.r << ", a " << c.a << ", $1DF7 " << c.counter);
        wram_word(kRequest, c.r);
        wram_word(kActive, c.a);
        wram_word(kCounter, c.counter);
        wram_word(wram::FrameCounter, 0x0010);
        Outcome o = run_differential(lbl::Fade_StateMachine, far());
        EXPECT_EQ(word(o, kActive), c.a_after);
        EXPECT_EQ(word(o, kPhase), c.phase_after == kSame ? 0x0013 : c.phase_after);
        EXPECT_EQ(word(o, kRequest), c.r);
        // The stepping routine comes first in each list, so it still works on the position from
        // before any set-up.
        EXPECT_EQ(call_names(o), c.set_up ? names({"CODE_81927E", c.set_up}) : names({"CODE_81927E"}));
        // For the row with request 0 and active 1 this is 67 * 6 + 40 + 42 = 484 clocks.
        EXPECT_EQ(run_direct(Fade_StateMachine_M0X0, lbl::Fade_StateMachine, far()).clocks,
                  c.cycles * 6 + kRtsStubClocks + (c.set_up ? kRtlStubClocks : 0));
        expect_every_yield_resumes(lbl::Fade_StateMachine, far());

        // Odd frame: only the stepping runs, whatever the words hold.
        wram_word(wram::FrameCounter, 0x0011);
        Outcome odd = run_differential(lbl::Fade_StateMachine, far());
        EXPECT_EQ(word(odd, kActive), c.a);
        EXPECT_EQ(word(odd, kPhase), 0x0013);
        EXPECT_EQ(call_names(odd), names({"CODE_81927E"}));
        // The odd-frame path costs the same 32 cycles for every row, since it leaves before the
        // states are compared.
        EXPECT_EQ(run_direct(Fade_StateMachine_M0X0, lbl::Fade_StateMachine, far()).clocks, 32 * 6 + kRtsStubClocks);
    }
    // A direct page with a non-zero low byte: one more cycle in each of the
    // two blocks that read dp $32 and dp $28.
    Entry e = far();
    // With D = 1, dp $32 and dp $28 read $33 and $29, so the scene mode and the frame counter are
    // planted there. Request and active are equal, which takes the 44-cycle path, plus the two
    // extra cycles.
    e.d = 0x0001;
    wram_word(0x33, 4);
    wram_word(0x29, 0x0010);
    wram_word(kRequest, 2);
    wram_word(kActive, 2);
    EXPECT_EQ(call_names(run_differential(lbl::Fade_StateMachine, e)), names({"CODE_81927E"}));
    EXPECT_EQ(run_direct(Fade_StateMachine_M0X0, lbl::Fade_StateMachine, e).clocks, (44 + 2) * 6 + kRtsStubClocks);
}

// The other scene modes: the palette-effect bit on frames whose low three
// bits are set, the spawned-effect bit on any frame (scroll bit clear).
TEST_F(FadeStateMachineTest, EffectBitsSwitchOnTheirFrames) {
    struct Case {
        const char* what;
        uint16_t frame, a, r;
        uint16_t a_after, palette_level;
        std::vector<std::string> calls;
        uint64_t cycles;
    };
    // Each cycle sum lists the parts in the order they run: entry, palette, scroll, spawn and
    // return. An idle scroll part costs 15 and an idle spawn part 16. Switching the palette effect
    // off thus takes 12 + 66 + 15 + 16 + 6 = 115 cycles, or 732 clocks with its stub. Withdrawing
    // a spawn request does not clear the active bit, unlike the palette bit, which follows its
    // request in both directions.
    const std::vector<Case> cases = {
        {"palette off", 0x0007, 0x0002, 0x0000, 0x0000, 0x0020, {"CODE_B6B324"}, 12 + 66 + 15 + 16 + 6},
        {"palette on", 0x00FF, 0x0000, 0x0002, 0x0002, 0x0000, {"CODE_81D06A"}, 12 + 58 + 15 + 16 + 6},
        {"palette off, other bits kept", 0x0007, 0xFFFA, 0xFFF8, 0xFFF8, 0x0020, {"CODE_B6B324"},
         12 + 66 + 15 + 16 + 6},
        {"palette change on a frame without the low bits", 0x0006, 0x0002, 0x0000, 0x0002, 0x1234, {},
         12 + 12 + 15 + 16 + 6},
        {"palette unchanged", 0x000F, 0x0002, 0x0002, 0x0002, 0x1234, {}, 12 + 27 + 15 + 16 + 6},
        {"spawn", 0x0006, 0x0000, 0x0004, 0x0004, 0x1234, {"CODE_B5802F"}, 12 + 12 + 15 + 44 + 6},
        {"spawn request withdrawn", 0x0006, 0x0004, 0x0000, 0x0004, 0x1234, {}, 12 + 12 + 15 + 26 + 6},
        {"spawn already on", 0x0006, 0x0004, 0x0004, 0x0004, 0x1234, {}, 12 + 12 + 15 + 16 + 6},
        {"palette off and spawn", 0x0007, 0x0002, 0x0004, 0x0004, 0x0020, {"CODE_B6B324", "CODE_B5802F"},
         12 + 66 + 15 + 44 + 6},
    };
    for (uint16_t mode : {uint16_t{0}, uint16_t{5}}) {
        wram_word(wram::SceneMode, mode);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", scene mode " << mode);
            wram_word(wram::FrameCounter, c.frame);
            wram_word(kActive, c.a);
            wram_word(kRequest, c.r);
            Outcome o = run_differential(lbl::Fade_StateMachine, far());
            EXPECT_EQ(word(o, kActive), c.a_after);
            EXPECT_EQ(word(o, kPaletteLevel), c.palette_level);
            EXPECT_EQ(call_names(o), c.calls);
            for (const routine_test::StubCall& call : o.calls) {
                if (call.target == lbl::CODE_B5802F.addr) {
                    // The spawn routine takes its argument in Y, so the value is checked at the
                    // moment of the call.
                    EXPECT_EQ(call.y, 0x8DA7);
                }
            }
            // With bit 0 clear in both words, the scroll part must not touch its three words, even
            // on frames where another effect switches.
            EXPECT_EQ(word(o, kPhase), 0x0013);
            EXPECT_EQ(word(o, kCounter), 0x0011);
            EXPECT_EQ(word(o, kBg3Sc), 0x0055);
            EXPECT_EQ(run_direct(Fade_StateMachine_M0X0, lbl::Fade_StateMachine, far()).clocks,
                      c.cycles * 6 + c.calls.size() * kRtlStubClocks);
            if (mode == 0) expect_every_yield_resumes(lbl::Fade_StateMachine, far());
        }
    }
    // A direct page with a non-zero low byte: one more cycle in each of the
    // two blocks that read dp $32 and dp $28.
    Entry d1 = far();
    // The shifted direct page again: scene mode 0 goes to $33 and the frame counter to $29. With
    // no bits set, each part takes its idle path, 61 cycles plus the two extra.
    d1.d = 0x0001;
    wram_word(0x33, 0);
    wram_word(0x29, 0x0006);
    wram_word(kActive, 0);
    wram_word(kRequest, 0);
    EXPECT_TRUE(run_differential(lbl::Fade_StateMachine, d1).calls.empty());
    EXPECT_EQ(run_direct(Fade_StateMachine_M0X0, lbl::Fade_StateMachine, d1).clocks,
              (12 + 12 + 15 + 16 + 6 + 2) * 6u);

    // The spawn's active bit, cleared elsewhere while the request stays, spawns again.
    wram_word(wram::SceneMode, 0);
    wram_word(wram::FrameCounter, 0x0006);
    wram_word(kActive, 0x0000);
    wram_word(kRequest, 0x0004);
    Outcome first = run_translated(lbl::Fade_StateMachine, far());
    Entry next = routine_test::continuing(first);
    next.jsl = true;
    Outcome second = run_translated(lbl::Fade_StateMachine, next);
    EXPECT_TRUE(second.calls.empty());
    // Clears the low byte of the active word, which holds the spawn bit. The request is still 4,
    // so the next run sees a new request and spawns once more.
    first.wram[kActive] = 0;
    Entry again = routine_test::continuing(first);
    again.jsl = true;
    EXPECT_EQ(call_names(run_translated(lbl::Fade_StateMachine, again)), names({"CODE_B5802F"}));
}

// The scroll effect of bit 0, phase by phase (v = $1DF5).
TEST_F(FadeStateMachineTest, ScrollEffectPhases) {
    struct Case {
        const char* what;
        uint16_t a, r, v;
        uint16_t v_after, vofs, bg3sc;
        bool on;
        uint64_t cycles; // of the scroll step
    };
    // The phase v grows by 8 per frame. While requested, a sum of $200 folds back to $100, so the
    // effect loops from $100 to $1F8. Once the request is gone the fold is skipped and v runs on
    // to $2F8; the next step ends the effect, leaves v there and writes $FFFF and $24. A request
    // made again at $2F8 gives $300, which is not folded, so v then keeps counting up to the
    // 16-bit wrap.
    const Case cases[] = {
        {"start", 0, 1, 0x1234, 0x0008, 0x01F7, 0x2A, true, 107},
        {"first pass ends", 1, 1, 0x00F8, 0x0100, 0x00FF, 0x2C, true, 84},
        {"running", 1, 1, 0x01F0, 0x01F8, 0x0007, 0x2C, true, 84},
        {"fold of $200 to $100", 1, 1, 0x01F8, 0x0100, 0x00FF, 0x2C, true, 86},
        {"stop from $1F8", 1, 0, 0x01F8, 0x0200, 0x02FF, 0x2A, true, 95},
        {"stopping", 1, 0, 0x02F0, 0x02F8, 0x0207, 0x2A, true, 95},
        {"stopped", 1, 0, 0x02F8, 0x02F8, 0xFFFF, 0x24, false, 83},
        {"requested again while stopping", 1, 1, 0x02F8, 0x0300, 0x03FF, 0x2C, true, 86},
        {"through the 16-bit wrap", 1, 1, 0xFFF8, 0x0000, 0x01FF, 0x2A, true, 84},
        {"off", 0, 0, 0x1234, 0x1234, 0x0011, 0x55, false, 15},
    };
    wram_word(wram::SceneMode, 0);
    // The low three bits are not all set, so the palette part takes its 12-cycle skip, while the
    // scroll part runs on this frame too.
    wram_word(wram::FrameCounter, 0x0002);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Bit 4 is set in both words and has no effect of its own; it must still be there when bit
        // 0 has been set or cleared.
        wram_word(kActive, static_cast<uint16_t>(0x0010 | c.a));
        wram_word(kRequest, static_cast<uint16_t>(0x0010 | c.r));
        wram_word(kPhase, c.v);
        Outcome o = run_differential(lbl::Fade_StateMachine, far());
        EXPECT_EQ(word(o, kPhase), c.v_after);
        // The low byte of the scroll is the inverse of v's low byte in each running row: v = $0008
        // gives $F7 and v = $01F8 gives $07.
        EXPECT_EQ(word(o, kCounter), c.vofs);
        // Bit 8 of the new v selects the value while the effect runs: $0008 and $0200 give $2A,
        // $0100 and $0300 give $2C.
        EXPECT_EQ(word(o, kBg3Sc), c.bg3sc);
        EXPECT_EQ(word(o, kActive), c.on ? 0x0011 : 0x0010);
        EXPECT_TRUE(o.calls.empty());
        EXPECT_EQ(run_direct(Fade_StateMachine_M0X0, lbl::Fade_StateMachine, far()).clocks,
                  (12 + 12 + c.cycles + 16 + 6) * 6);
        expect_every_yield_resumes(lbl::Fade_StateMachine, far());
    }
    // From the start, 31 more frames reach v = $100.
    wram_word(kActive, 0);
    wram_word(kRequest, 1);
    Outcome o = run_translated(lbl::Fade_StateMachine, far());
    // The first run sets v to 8 whatever it held before, and 8 + 31 * 8 = 256, which is $100. Each
    // pass continues from the previous Outcome, as the fixture's own memory keeps the starting
    // words.
    for (int frame = 0; frame < 31; ++frame) {
        Entry next = routine_test::continuing(o);
        next.jsl = true;
        Outcome n = run_translated(lbl::Fade_StateMachine, next);
        o = n;
    }
    EXPECT_EQ(word(o, kPhase), 0x0100);
    EXPECT_EQ(word(o, kCounter), 0x00FF);
    EXPECT_EQ(word(o, kBg3Sc), 0x2C);
}

} // namespace
