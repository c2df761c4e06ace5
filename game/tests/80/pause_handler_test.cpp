// The pause handler: the delay count, Start (resume with a sound), Select
// (leave for the recorded entrance when the exit tests pass), and the clear
// of the level-return words.
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/level_frame.h"
#include "wram/shared.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

constexpr uint16_t kStart = 0x1000, kSelect = 0x2000;

// Fixture for running the pause handler alone. SetUp leaves a paused level whose Select exit has
// its progress bit set, and each test overrides only the words it varies. The sound request and
// the map screen's entry are stubs, so a test sees them as recorded calls with their registers.
class PauseHandlerTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_809AFF, lbl::CODE_809B8C});
        stub(lbl::Sound_QueueSFX_Alt2_Far, StubReturn::kRtl);
        stub(lbl::CODE_80E1F8, StubReturn::kRts);
        // Bit $0040 is the pause flag. The other set bits, $0201, are there to show that ending
        // the pause clears that one bit and keeps the rest.
        wram_word(wram::GameStateFlags, 0x0241);
        wram_word(wram::FrameCounter, 0x0100);
        wram_word(0x1E3D, 120);
        wram_word(0x0537, 0x0031);
        // Non-zero filler, so that a clear shows up and so does a clear on a path that should
        // leave these words alone.
        for (uint16_t i = 0; i < 8; i += 2) wram_word(static_cast<uint16_t>(wram::HeroInputWords + i), 0x1111);
        for (uint16_t i = 0; i < 10; i += 2) wram_word(static_cast<uint16_t>(wram::LevelReturnSave + i), 0x2222);
        wram_word(wram::EntranceNumber, 0x0012);
        wram_word(wram::ReturnEntranceNumber, 0x0034);
        wram_word(wram::PauseExitEntrance, 0x0020);
        wram_byte(wram::EntranceFlags + 0x20, 0x01);
    }
    Entry entry;
};

// How one handler frame ends. kPaused also covers a Select press that the exit tests refuse, since
// the level then simply stays paused.
enum class End { kPaused, kResumed, kLeft };

// The defaults give an entrance and a progress byte that allow leaving, so a refusal case changes
// just the one condition it is about.
struct PauseCase {
    const char* what;
    uint16_t timer, pad;
    uint16_t entrance = 0x0012, level_flags = 0, exit_entrance = 0x0020;
    uint8_t progress = 0x01;          // the byte at $0583 + the exit test's index
    // The expected timer follows the sign of the decremented value: $0020 becomes $001F and goes
    // on counting, while $0000 and $8001 both go negative and are stored as $FFFF. While it still
    // counts, Start reloads $0010 instead, even when $0001 has just reached 0.
    uint16_t timer_after = 0xFFFF;
    End end = End::kPaused;
};

TEST_F(PauseHandlerTest, OnePausedFrame) {
    const PauseCase cases[] = {
        {.what = "first paused frame", .timer = 0x0020, .pad = 0, .timer_after = 0x001F},
        {.what = "Select during the delay is ignored", .timer = 0x0010, .pad = kSelect, .timer_after = 0x000F},
        {.what = "Start during the delay reloads", .timer = 0x0008, .pad = kStart, .timer_after = 0x0010},
        {.what = "Start on the 32nd frame only reloads", .timer = 0x0001, .pad = kStart | kSelect, .timer_after = 0x0010},
        {.what = "the 33rd frame arms", .timer = 0x0000, .pad = 0},
        {.what = "armed, nothing pressed", .timer = 0xFFFF, .pad = 0x8FFF & ~kStart},
        {.what = "armed, far below", .timer = 0x8001, .pad = 0},
        {.what = "Start resumes", .timer = 0xFFFF, .pad = kStart, .end = End::kResumed},
        {.what = "Start wins over Select", .timer = 0xFFFF, .pad = kStart | kSelect, .end = End::kResumed},
        {.what = "Start on the arming frame", .timer = 0x0000, .pad = kStart, .end = End::kResumed},
        {.what = "Select leaves", .timer = 0xFFFF, .pad = kSelect, .end = End::kLeft},
        {.what = "Select with other buttons leaves", .timer = 0xFFFF, .pad = 0xEFFF, .end = End::kLeft},
        {.what = "entrance $0068 refuses", .timer = 0xFFFF, .pad = kSelect, .entrance = 0x0068},
        {.what = "entrance $0067 leaves", .timer = 0xFFFF, .pad = kSelect, .entrance = 0x0067, .end = End::kLeft},
        {.what = "entrance $00DF leaves", .timer = 0xFFFF, .pad = kSelect, .entrance = 0x00DF, .end = End::kLeft},
        {.what = "entrance $00E0 refuses", .timer = 0xFFFF, .pad = kSelect, .entrance = 0x00E0},
        {.what = "entrance $8000 refuses", .timer = 0xFFFF, .pad = kSelect, .entrance = 0x8000},
        {.what = "level flag bit 10 refuses", .timer = 0xFFFF, .pad = kSelect, .level_flags = 0x0400},
        {.what = "other level flags leave", .timer = 0xFFFF, .pad = kSelect, .level_flags = 0xFBFF, .end = End::kLeft},
        {.what = "progress bit clear refuses", .timer = 0xFFFF, .pad = kSelect, .progress = 0xFE},
        {.what = "exit $00EA tests index 1", .timer = 0xFFFF, .pad = kSelect, .exit_entrance = 0x00EA, .end = End::kLeft},
        {.what = "exit $00EA refused by index 1", .timer = 0xFFFF, .pad = kSelect, .exit_entrance = 0x00EA, .progress = 0x00},
    };
    // Results are not written back to the fixture's memory, so every case starts again from
    // SetUp's values plus the words set here; the frame counter therefore goes from $0100 to $00FF
    // each time.
    for (const PauseCase& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(wram::PauseDelayTimer, c.timer);
        wram_word(wram::ControllingPadNew, c.pad);
        wram_word(wram::EntranceNumber, c.entrance);
        wram_word(wram::LevelFlags, c.level_flags);
        wram_word(wram::PauseExitEntrance, c.exit_entrance);
        uint16_t index = c.exit_entrance == 0x00EA ? 1 : c.exit_entrance;
        // The tested byte, and the other candidate set the other way round.
        wram_byte(wram::EntranceFlags + 0x00EA, static_cast<uint8_t>(c.progress ^ 1));
        // Only bit 0 differs between the two bytes. With exit $00EA and progress $01, index 1
        // holds $01 and index $EA holds $00, so a handler that used $EA unmapped would refuse to
        // leave and fail the case.
        wram_byte(wram::EntranceFlags + index, c.progress);
        Outcome o = run_differential(lbl::CODE_809AFF, entry);
        EXPECT_EQ(word(o, wram::FrameCounter), 0x00FF);
        EXPECT_EQ(word(o, wram::PauseDelayTimer), c.timer_after);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        bool paused = c.end == End::kPaused;
        EXPECT_EQ(word(o, wram::GameStateFlags), paused ? 0x0241 : 0x0201);
        // Only a resume zeroes this word; leaving through Select keeps the 120.
        EXPECT_EQ(word(o, 0x1E3D), c.end == End::kResumed ? 0 : 120);
        switch (c.end) {
        case End::kPaused:
            EXPECT_TRUE(o.calls.empty());
            break;
        case End::kResumed:
            ASSERT_EQ(call_names(o), Names{"Sound_QueueSFX_Alt2_Far"});
            EXPECT_EQ(o.calls[0].a, 0x002D);
            break;
        case End::kLeft:
            ASSERT_EQ(call_names(o), Names{"CODE_80E1F8"});
            // $01FD is $01FF less the frame routine's own two-byte return address. A JSR would
            // have pushed two more and shown $01FB.
            EXPECT_EQ(o.calls[0].s, 0x01FD) << "a tail jump in the frame routine's call frame";
            break;
        }
        bool left = c.end == End::kLeft;
        // Both entrance words receive the exit entrance as recorded: $00EA stays $00EA here,
        // because the mapping to 1 applies only to the progress lookup.
        EXPECT_EQ(word(o, wram::EntranceNumber), left ? c.exit_entrance : c.entrance);
        EXPECT_EQ(word(o, wram::ReturnEntranceNumber), left ? c.exit_entrance : 0x0034);
        EXPECT_EQ(word(o, 0x0537), left ? 0 : 0x0031);
        for (uint16_t i = 0; i < 8; i += 2)
            EXPECT_EQ(word(o, wram::HeroInputWords + i), left ? 0 : 0x1111);
        for (uint16_t i = 0; i < 10; i += 2)
            EXPECT_EQ(word(o, wram::LevelReturnSave + i), left ? 0 : 0x2222);
    }
}

// The count down has no floor at zero.
TEST_F(PauseHandlerTest, TheFrameCounterWraps) {
    wram_word(wram::FrameCounter, 0x0000);
    wram_word(wram::PauseDelayTimer, 0x0020);
    EXPECT_EQ(word(run_differential(lbl::CODE_809AFF, entry), wram::FrameCounter), 0xFFFF);
}

TEST_F(PauseHandlerTest, TheLevelReturnClearKeepsRegistersAndFlags) {
    entry.a = 0x1234;
    entry.x = 0x5678;
    entry.y = 0x9ABC;
    // The set flags are the ones a plain load or store of zero could disturb, so the routine has
    // to preserve them along with A, X and Y.
    entry.flags = 0xC3; // N V Z C set
    Outcome o = run_differential(lbl::CODE_809B8C, entry);
    for (uint16_t i = 0; i < 10; i += 2) EXPECT_EQ(word(o, wram::LevelReturnSave + i), 0);
    // The hero input words are outside this routine's clear; the leave path zeroes them
    // separately.
    EXPECT_EQ(word(o, wram::HeroInputWords), 0x1111);
    EXPECT_EQ(o.cpu.a, 0x1234);
    EXPECT_EQ(o.cpu.x, 0x5678);
    EXPECT_EQ(o.cpu.y, 0x9ABC);
    EXPECT_EQ(o.cpu.p & 0xC3, 0xC3);
}

TEST_F(PauseHandlerTest, EveryYieldPointResumesInTheInterpreter) {
    // In order: reload during the delay, plain counting, armed and idle, resume, and leave.
    const std::pair<uint16_t, uint16_t> paths[] = {{0x0020, kStart}, {0x0020, 0}, {0xFFFF, 0}, {0xFFFF, kStart},
                                                   {0xFFFF, kSelect}};
    for (auto [timer, pad] : paths) {
        SCOPED_TRACE(timer);
        SCOPED_TRACE(pad);
        wram_word(wram::PauseDelayTimer, timer);
        wram_word(wram::ControllingPadNew, pad);
        expect_every_yield_resumes(lbl::CODE_809AFF, entry);
    }
    // These runs rely on the loop's last pair still being in memory, an armed timer with Select
    // pressed. Moving that pair from the end would make them test another path. The first takes
    // the $00EA lookup through index 1, the second the refusal at entrance $0068.
    wram_word(wram::PauseExitEntrance, 0x00EA);
    wram_byte(wram::EntranceFlags + 1, 0x01);
    expect_every_yield_resumes(lbl::CODE_809AFF, entry);
    wram_word(wram::EntranceNumber, 0x0068);
    expect_every_yield_resumes(lbl::CODE_809AFF, entry);
    expect_every_yield_resumes(lbl::CODE_809B8C, entry);
}

} // namespace
