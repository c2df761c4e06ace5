// The screen brightness fade step (CODE_80AF77; CODE_80AFCF runs the same
// steps before the flash sequencer): the periods, the ends of the fades,
// the counter that runs past its period, forced blank, and a fade out and
// back in frame by frame.
#include "routine_harness.h"
#include "wram/fades.h"
#include "wram/shared.h"

#include <cstdint>

namespace {

using routine_test::Entry;
using routine_test::Outcome;

class BrightnessFadeTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_80AF77, lbl::CODE_80AFCF});
    }
    // Brightness, control and counter after `calls` calls from the state.
    struct State {
        uint8_t brightness, control, counter;
    };
    State after(State s, int calls, int* first_step = nullptr) {
        wram_byte(wram::InidispShadow, s.brightness);
        wram_byte(wram::BrightnessFadeControl, s.control);
        wram_byte(wram::BrightnessFadeCounter, s.counter);
        Outcome o = run_translated(lbl::CODE_80AF77, Entry{});
        for (int call = 1;; ++call) {
            if (first_step && !*first_step && o.wram[wram::InidispShadow] != s.brightness) *first_step = call;
            if (call == calls) break;
            Entry next = routine_test::continuing(o);
            o = run_translated(lbl::CODE_80AF77, next);
        }
        return {o.wram[wram::InidispShadow], o.wram[wram::BrightnessFadeControl], o.wram[wram::BrightnessFadeCounter]};
    }
    static void expect_state(State got, State want) {
        EXPECT_EQ(got.brightness, want.brightness);
        EXPECT_EQ(got.control, want.control);
        EXPECT_EQ(got.counter, want.counter);
    }
};

TEST_F(BrightnessFadeTest, OneStepByCase) {
    struct Case {
        const char* what;
        State before, after;
    };
    const Case cases[] = {
        {"idle", {0x0F, 0x00, 0x07}, {0x0F, 0x00, 0x07}},
        {"fade out counts", {0x0F, 0x82, 0x00}, {0x0F, 0x82, 0x01}},
        {"fade out steps", {0x0F, 0x82, 0x01}, {0x0E, 0x82, 0x00}},
        {"fade out reaches 0", {0x01, 0x82, 0x01}, {0x00, 0x00, 0x00}},
        {"fade out below 0", {0x00, 0x81, 0x00}, {0x00, 0x00, 0x00}},
        {"fade out from forced blank", {0x8F, 0x81, 0x00}, {0x00, 0x00, 0x00}},
        {"fade in steps", {0x03, 0x02, 0x01}, {0x04, 0x02, 0x00}},
        {"fade in past 15", {0x0F, 0x02, 0x01}, {0x0F, 0x00, 0x00}},
        {"fade in from forced blank", {0x80, 0x01, 0x00}, {0x0F, 0x00, 0x00}},
        {"counter above the period", {0x05, 0x03, 0x09}, {0x05, 0x03, 0x0A}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_byte(wram::InidispShadow, c.before.brightness);
        wram_byte(wram::BrightnessFadeControl, c.before.control);
        wram_byte(wram::BrightnessFadeCounter, c.before.counter);
        wram_byte(wram::BrightnessFadeCounter + 1, 0x5A); // the next byte is not touched
        Entry e;
        e.a = 0x1234;
        e.x = 0x4321;
        e.db = 0x7E;
        Outcome o = run_differential(lbl::CODE_80AF77, e);
        expect_state({o.wram[wram::InidispShadow], o.wram[wram::BrightnessFadeControl],
                      o.wram[wram::BrightnessFadeCounter]},
                     c.after);
        EXPECT_EQ(o.wram[wram::BrightnessFadeCounter + 1], 0x5A);
        EXPECT_EQ(o.cpu.a >> 8, 0x12); // only the low byte of A changes
        EXPECT_EQ(o.cpu.x, 0x4321);
        EXPECT_EQ(o.cpu.flag_m, 0);
        expect_every_yield_resumes(lbl::CODE_80AF77, e);
    }
}

TEST_F(BrightnessFadeTest, PeriodsAndEnds) {
    // $82 from 15: the first call counts, the second steps; 30 calls to 0.
    int first = 0;
    expect_state(after({0x0F, 0x82, 0x00}, 2, &first), {0x0E, 0x82, 0x00});
    EXPECT_EQ(first, 2);
    expect_state(after({0x0F, 0x82, 0x00}, 30), {0x00, 0x00, 0x00});
    // $02 from 0: 15 after 30 calls and still running; the 32nd ends it.
    expect_state(after({0x00, 0x02, 0x00}, 30), {0x0F, 0x02, 0x00});
    expect_state(after({0x00, 0x02, 0x00}, 31), {0x0F, 0x02, 0x01});
    expect_state(after({0x00, 0x02, 0x00}, 32), {0x0F, 0x00, 0x00});
    // $80: period 0, a step every 256 calls (the counter wraps to 0).
    first = 0;
    expect_state(after({0x0F, 0x80, 0x00}, 256, &first), {0x0E, 0x80, 0x00});
    EXPECT_EQ(first, 256);
    // The word $0200 stored at $051A leaves a counter of 5: the first step
    // comes on the 253rd call.
    first = 0;
    expect_state(after({0x00, 0x02, 0x05}, 253, &first), {0x01, 0x02, 0x00});
    EXPECT_EQ(first, 253);
}

// The per-frame palette effect runs the same steps before the sequencer.
TEST_F(BrightnessFadeTest, LevelFrameTwinTakesTheSameSteps) {
    stub(lbl::FX_ScriptedPaletteFlashSequencer, routine_test::StubReturn::kRts);
    for (State s : {State{0x0F, 0x82, 0x01}, State{0x0F, 0x02, 0x01}, State{0x8F, 0x81, 0x00},
                    State{0x01, 0x82, 0x01}, State{0x0F, 0x82, 0x00}, State{0x0F, 0x02, 0x00}}) {
        SCOPED_TRACE(testing::Message() << int(s.brightness) << " " << int(s.control) << " " << int(s.counter));
        wram_byte(wram::InidispShadow, s.brightness);
        wram_byte(wram::BrightnessFadeControl, s.control);
        wram_byte(wram::BrightnessFadeCounter, s.counter);
        Outcome a = run_differential(lbl::CODE_80AF77, Entry{});
        Outcome b = run_differential(lbl::CODE_80AFCF, Entry{});
        EXPECT_EQ(a.wram[wram::InidispShadow], b.wram[wram::InidispShadow]);
        EXPECT_EQ(a.wram[wram::BrightnessFadeControl], b.wram[wram::BrightnessFadeControl]);
        EXPECT_EQ(a.wram[wram::BrightnessFadeCounter], b.wram[wram::BrightnessFadeCounter]);
        EXPECT_EQ(call_names(b), std::vector<std::string>{"FX_ScriptedPaletteFlashSequencer"});
        expect_every_yield_resumes(lbl::CODE_80AFCF, Entry{});
    }
}

} // namespace
