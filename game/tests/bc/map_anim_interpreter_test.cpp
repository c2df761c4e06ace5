// The map animation-script interpreter CODE_BCEF9A and its dispatch
// CODE_BCF0A9 over a synthetic script table at $BC:C388: timed and pose
// scripts, $FFFE and $FFFF entries, modes 0, 1, 2 and 3. Two commands are
// stubs (their calls count the command runs); the scenario runs real
// commands with the sound entries stubbed.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/map_links.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
namespace ma = wram::map_anim;

constexpr uint32_t kTable = 0xBCC388;
constexpr uint16_t kA = 0xC454, kB = 0xCF61;   // the two counted commands
constexpr uint16_t kOther = 0x9800;            // bytes of no command routine
constexpr uint16_t kFFFE = 0xFFFE, kFFFF = 0xFFFF;
constexpr uint16_t kSlot = 0x0A;

// Script numbers of the fixture.
constexpr uint16_t kTimed = 2, kLoop = 4, kChain = 6, kSecond = 8, kPose = 0x0A, kUnknown = 0x0C, kMode3 = 0x0E,
                   kLaunch = 0x10, kRecast = 0x12;

struct ScriptEntry {
    uint16_t cmd, mode, dur, frame;
};

class MapAnimInterpreterTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BCEF9A, lbl::CODE_BCF0A9, lbl::CODE_BCC458, lbl::CODE_BCE73B, lbl::CODE_BCCF6B});
        at_ = 0xBC9000; // free of listings, as is $BC:9800
        script(kTimed, {{kA, 1, 2, 0x11}, {kB, 2, 0, 0x12}, {kA, 2, 1, 0x13}, {kB, 1, kFFFE, 0x99}});
        script(kLoop, {{kA, 1, 1, 0x21}, {kB, 2, 0, 0x22}, {kB, 1, kFFFE, 0x99}});
        script(kChain, {{kB, 2, 1, 0x31}, {kA, 1, kFFFF, kSecond}});
        script(kSecond, {{kA, 1, 3, 0x41}, {0, 0, kFFFE, 0x99}});
        script(kPose, {{kA, 2, 0, 0x51}, {kB, 1, 5, 0x52}, {kA, 0, 0, 0x53}, {kB, 2, 7, 0x54}, {kA, 0, kFFFE, 0x99},
                       {kA, 0, kFFFF, kTimed}, {kB, 3, 9, 0x56}});
        script(kUnknown, {{kOther, 2, 5, 0x61}});
        script(kMode3, {{kA, 3, 1, 0x71}});
        script(kLaunch, {{0xC458, 1, 1, 0x80}, {0xE73B, 2, 1, 0x81}, {0, 0, kFFFF, kRecast}});
        script(kRecast, {{0xCF6B, 1, 2, 0x90}, {0, 0, kFFFE, 0x99}});
        // The unknown command: LDA #$00AA; STA $0B8D,X; RTS (run by the
        // interpreter in both runs).
        rom(0xBC0000 | kOther, {0xA9, 0xAA, 0x00, 0x9D, 0x8D, 0x0B, 0x60});
        stub(lbl::CODE_BCC454, StubReturn::kRts);
        stub(lbl::CODE_BCCF61, StubReturn::kRts);
        stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->a = 0x5A5A; });
    }
    void script(uint16_t number, std::vector<ScriptEntry> es) {
        rom_word(kTable + number, static_cast<uint16_t>(at_));
        for (const ScriptEntry& s : es) {
            rom_word(at_, s.cmd);
            rom_word(at_ + 2, s.mode);
            rom_word(at_ + 4, s.dur);
            rom_word(at_ + 6, s.frame);
            at_ += 8;
        }
    }
    void slot(uint16_t requested, uint16_t current, uint16_t position, uint16_t timer, uint16_t x = kSlot) {
        wram_word(ma::RequestedScript + x, requested);
        wram_word(ma::CurrentScript + x, current);
        wram_word(ma::ScriptPosition + x, position);
        wram_word(ma::EntryTimer + x, timer);
        wram_word(ma::DisplayFrame + x, 0xEEEE);
    }
    // As a main routine calls it: JSL with X = the slot, DB = $80 or another.
    static Entry anim(uint16_t x = kSlot) {
        Entry e;
        e.jsl = true;
        e.x = x;
        e.db = 0x7E;
        e.a = 0x1234;
        return e;
    }
    static Entry next(const Outcome& o, uint16_t x = kSlot) {
        Entry e = routine_test::continuing(o);
        e.jsl = true;
        e.x = x;
        e.db = 0x7E;
        return e;
    }
    // The commands run: "A" or "B" per stub call, with the entry offset in Y.
    static std::string commands(const Outcome& o) {
        std::string s;
        for (const auto& c : o.calls) {
            if (c.target == (0xBC0000u | kA)) s += "A" + std::to_string(c.y) + " ";
            else if (c.target == (0xBC0000u | kB)) s += "B" + std::to_string(c.y) + " ";
            else s += "? ";
        }
        return s;
    }
    static void expect_slot(const Outcome& o, uint16_t current, uint16_t position, uint16_t timer, uint16_t frame,
                            uint16_t x = kSlot) {
        EXPECT_EQ(word(o, ma::CurrentScript + x), current);
        EXPECT_EQ(word(o, ma::ScriptPosition + x), position);
        EXPECT_EQ(word(o, ma::EntryTimer + x), timer);
        EXPECT_EQ(word(o, ma::DisplayFrame + x), frame);
        EXPECT_EQ(o.cpu.db, 0x80);
        EXPECT_EQ(o.cpu.x, x);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    uint32_t at_ = 0;
};

TEST_F(MapAnimInterpreterTest, FixtureHoldsTheListings) {
    routine_test::expect_rom_holds_listings({"CODE_BCEF9A", "CODE_BCF0A9"}, [this](uint32_t a) { return rom_byte(a); });
}

// One call from a given slot state, by case.
TEST_F(MapAnimInterpreterTest, OneCall) {
    struct Case {
        const char* name;
        uint16_t req, cur, pos, timer;
        uint16_t want_cur, want_pos, want_timer, want_frame;
        const char* commands;
    };
    const Case cases[] = {
        // A new timed script: entry 0 entered at once, its mode-1 command run.
        {"timed start", kTimed, kLoop, 0x10, 9, kTimed, 0, 2, 0x11, "A0 "},
        // The same script, timer left: the entry stays, mode 1 does not run.
        {"timed stays", kTimed, kTimed, 0, 2, kTimed, 0, 1, 0x11, ""},
        // Mode 2 runs in every call of its entry.
        {"mode 2 stays", kTimed, kTimed, 0x10, 1, kTimed, 0x10, 0, 0x13, "A16 "},
        // A timer run out: the next entry, its mode-2 command.
        {"next entry", kTimed, kTimed, 0, 0, kTimed, 8, 0, 0x12, "B8 "},
        // $FFFE entered: its own command (mode 1), then entry 0 entered and run.
        {"loop", kLoop, kLoop, 8, 0, kLoop, 0, 1, 0x21, "B16 A0 "},
        // Mode 3: no command.
        {"mode 3", kMode3, 0, 0, 0, kMode3, 0, 1, 0x71, ""},
        // $FFFF: the second script starts in the same call.
        {"chain", kChain, kChain, 0, 0, kSecond, 0, 3, 0x41, "A8 A0 "},
        // Pose script start: index 0, entry 0's mode-2 command.
        {"pose start", kPose, kTimed, 3, 4, kPose, 0, 4, 0x51, "A0 "},
        // Pose index 3: frame at +30, mode at +26, command at +24.
        {"pose 3", kPose, kPose, 3, 4, kPose, 3, 4, 0x54, "B24 "},
        // Pose, mode 1: never run.
        {"pose mode 1", kPose, kPose, 1, 4, kPose, 1, 4, 0x52, ""},
        // Pose, mode 0.
        {"pose mode 0", kPose, kPose, 2, 4, kPose, 2, 4, 0x53, ""},
        // Pose, mode 3 (any other value): no command.
        {"pose mode 3", kPose, kPose, 6, 4, kPose, 6, 4, 0x56, ""},
        // Pose $FFFE: index and timer 0, entry 0's frame, no command.
        {"pose loop", kPose, kPose, 4, 4, kPose, 0, 0, 0x51, ""},
        // Pose $FFFF: the timed script starts in the same call.
        {"pose chain", kPose, kPose, 5, 4, kTimed, 0, 2, 0x11, "A0 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        slot(c.req, c.cur, c.pos, c.timer);
        Outcome o = run_differential(lbl::CODE_BCEF9A, anim());
        expect_slot(o, c.want_cur, c.want_pos, c.want_timer, c.want_frame);
        EXPECT_EQ(commands(o), c.commands);
    }
}

// Durations 2 then 0: the first entry in three calls, the second in one, then
// the third; mode 1 only in the call of entering, mode 2 in each.
TEST_F(MapAnimInterpreterTest, TimedScriptOverCalls) {
    slot(kTimed, 0, 0, 0);
    struct Step {
        uint16_t pos, timer, frame;
        const char* commands;
    };
    const Step steps[] = {{0, 2, 0x11, "A0 "}, {0, 1, 0x11, ""},    {0, 0, 0x11, ""},
                          {8, 0, 0x12, "B8 "}, {0x10, 1, 0x13, "A16 "}, {0x10, 0, 0x13, "A16 "},
                          // $FFFE after entry 2: B (mode 1) at +24, entry 0 again.
                          {0, 2, 0x11, "B24 A0 "}};
    Outcome o = run_differential(lbl::CODE_BCEF9A, anim());
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(testing::Message() << "call " << i + 1);
        if (i > 0) {
            Outcome prev = o;
            o = run_differential(lbl::CODE_BCEF9A, next(prev));
        }
        expect_slot(o, kTimed, steps[i].pos, steps[i].timer, steps[i].frame);
        EXPECT_EQ(commands(o), steps[i].commands);
    }
}

// A command that is none of the 37: the interpreter runs it at $BC:address.
TEST_F(MapAnimInterpreterTest, UnknownCommandIsInterpreted) {
    slot(kUnknown, 0, 0, 0);
    Outcome o = run_differential(lbl::CODE_BCEF9A, anim());
    expect_slot(o, kUnknown, 0, 5, 0x61);
    EXPECT_EQ(word(o, ma::DisplayWord + kSlot), 0x00AA);
    EXPECT_EQ(word(o, ma::CommandAddress), kOther);
    expect_every_yield_resumes(lbl::CODE_BCEF9A, anim());
}

// The command's frame: X, Y, A, DB and the two return addresses on the stack
// (the JSR's $F02D or $F075 above the byte $80 above the JSL's).
TEST_F(MapAnimInterpreterTest, CommandContract) {
    for (bool pose : {false, true}) {
        SCOPED_TRACE(pose ? "pose" : "timed");
        slot(pose ? kPose : kTimed, 0, 0, 0);
        Outcome o = run_differential(lbl::CODE_BCEF9A, anim());
        ASSERT_EQ(o.calls.size(), 1u);
        const auto& c = o.calls[0];
        EXPECT_EQ(c.x, kSlot);
        EXPECT_EQ(c.y, 0);
        EXPECT_EQ(c.a, kA);
        EXPECT_EQ(c.db, 0xBC);
        EXPECT_EQ(c.pb, 0xBC);
        EXPECT_EQ(c.s, 0x01FF - 3 - 1 - 2);
        EXPECT_EQ(word(o, c.s + 1), pose ? 0xF075 : 0xF02D);
        EXPECT_EQ(o.wram[c.s + 3], 0x80);
        const uint32_t t = kTable + (pose ? kPose : kTimed);
        EXPECT_EQ(word(o, ma::ScriptAddress), rom_byte(t) | rom_byte(t + 1) << 8);
        EXPECT_EQ(word(o, ma::EnteredFlag), pose ? 0 : 1);
    }
}

// Forced yields through the listed blocks: the entry loop, both command
// sites, the $FFFE and $FFFF ends of both forms.
TEST_F(MapAnimInterpreterTest, EveryYieldResumes) {
    struct Case {
        uint16_t req, cur, pos, timer;
    };
    for (const Case& c : {Case{kLoop, kLoop, 8, 0}, Case{kChain, kChain, 0, 0}, Case{kPose, kPose, 5, 0},
                          Case{kPose, kPose, 4, 0}, Case{kTimed, kTimed, 0x10, 1}}) {
        SCOPED_TRACE(testing::Message() << "script " << c.req << " position " << c.pos);
        slot(c.req, c.cur, c.pos, c.timer);
        expect_every_yield_resumes(lbl::CODE_BCEF9A, anim());
    }
}

// Two slots over six frames with real commands: a sound once (mode 1), a
// launch in every call of its entry (mode 2), a $FFFF chain to the script
// whose entry 0 recasts the slot as type $14.
TEST_F(MapAnimInterpreterTest, TwoSlotsOverFrames) {
    constexpr uint16_t s1 = 4, s2 = 6;
    slot(kLaunch, 0, 0, 0, s1);
    slot(kLaunch, kLaunch, 8, 0, s2);
    wram_word(ma::Type + s1, 0x1A);
    wram_word(ma::Type + s2, 0x1A);
    wram_word(ma::PosX + s1, 0x40);
    wram_word(ma::XSpeed + s1, 0x0800);
    struct Frame {
        uint16_t frame1, frame2, type1, type2;
        size_t sounds;
        bool launched;
    };
    const Frame frames[] = {
        {0x80, 0x90, 0x1A, 0x14, 1, false}, {0x80, 0x90, 0x1A, 0x14, 0, false}, {0x81, 0x90, 0x1A, 0x14, 0, true},
        {0x81, 0x90, 0x1A, 0x14, 0, true},  {0x90, 0x90, 0x14, 0x14, 0, true},  {0x90, 0x90, 0x14, 0x14, 0, true},
    };
    Outcome o2;
    for (size_t f = 0; f < std::size(frames); ++f) {
        SCOPED_TRACE(testing::Message() << "frame " << f + 1);
        Outcome o1 = f == 0 ? run_differential(lbl::CODE_BCEF9A, anim(s1)) : run_differential(lbl::CODE_BCEF9A, next(o2, s1));
        EXPECT_EQ(o1.calls.size(), frames[f].sounds);
        if (!o1.calls.empty()) {
            EXPECT_EQ(o1.calls[0].target, 0xBFFB09u);
            EXPECT_EQ(o1.calls[0].a, 0x0059); // command word $0559 outside scene mode 5
        }
        Outcome o = run_differential(lbl::CODE_BCEF9A, next(o1, s2));
        EXPECT_TRUE(o.calls.empty());
        EXPECT_EQ(word(o, ma::DisplayFrame + s1), frames[f].frame1);
        EXPECT_EQ(word(o, ma::DisplayFrame + s2), frames[f].frame2);
        EXPECT_EQ(word(o, ma::Type + s1), frames[f].type1);
        EXPECT_EQ(word(o, ma::Type + s2), frames[f].type2);
        if (frames[f].launched) {
            EXPECT_EQ(word(o, ma::PosX + s1), 0x5CD0);
            EXPECT_EQ(word(o, ma::XSpeed + s1), 0);
        } else {
            EXPECT_EQ(word(o, ma::PosX + s1), 0x40);
            EXPECT_EQ(word(o, ma::XSpeed + s1), 0x0800);
        }
        o2 = o;
    }
    // The recast slot's start values: y velocity $2600 (after the launch's
    // $01E0).
    EXPECT_EQ(word(o2, ma::YSpeed + s1), 0x2600);
    EXPECT_EQ(word(o2, ma::YSpeed + s2), 0x2600);
    EXPECT_EQ(word(o2, ma::CurrentScript + s1), kRecast);
}

} // namespace
