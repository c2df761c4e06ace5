// The music handlers of the level load (bank $B9): each hands its entrance's
// song number to the song start with the level load chain's frame.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/level_setup.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;

struct Song {
    const KitLabel* handler;
    uint16_t song;
};

// Song 4 belongs to two handlers, and 0 is an ordinary song number here. None of the handlers uses
// 9, which the last test relies on as the number of a different song; a new row with 9 would break
// it.
const Song kSongs[] = {
    {&lbl::CODE_B986FC, 0x0011}, {&lbl::CODE_B98703, 0x0000}, {&lbl::CODE_B98908, 0x0001},
    {&lbl::CODE_B989F0, 0x0002}, {&lbl::CODE_B98A84, 0x0003}, {&lbl::CODE_B98B75, 0x0005},
    {&lbl::CODE_B98BC1, 0x0004}, {&lbl::CODE_B98C16, 0x0008}, {&lbl::CODE_B98C59, 0x0004},
    {&lbl::CODE_B98CE8, 0x0007}, {&lbl::CODE_B98D5F, 0x0006}, {&lbl::CODE_B98DC3, 0x000B},
    {&lbl::CODE_B98E1B, 0x0013}, {&lbl::CODE_B98E61, 0x000D}, {&lbl::CODE_B98FB4, 0x0018},
};

class MusicHandlerTest : public routine_test::RoutineTest {
protected:
    // The sound driver's routines are stubs because they wait for answers from the sound CPU.
    // CODE_B99036, the song start that the handlers jump to, is loaded for real; the frame test
    // puts a stub over it.
    void SetUp() override {
        RoutineTest::SetUp();
        stub(lbl::CODE_8AB40F, StubReturn::kRtl);
        stub(lbl::CODE_8AB1C6, StubReturn::kRtl);
        stub(lbl::APU_SubmitCommand, StubReturn::kRtl);
        for (const Song& s : kSongs) rom_listing(*s.handler);
        rom_listing(lbl::CODE_B99036);
    }
    static Entry handler_entry() {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.a = e.x = 0x0046; // twice the entrance: not used
        return e;
    }
};

TEST_F(MusicHandlerTest, FixtureKeepsTheListings) {
    for (const Song& s : kSongs)
        routine_test::expect_rom_holds_listings({s.handler->name}, [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(MusicHandlerTest, EachHandlerHandsItsSongToTheSongStartWithTheChainsFrame) {
    stub(lbl::CODE_B99036, StubReturn::kRtl);
    for (const Song& s : kSongs) {
        SCOPED_TRACE(s.handler->name);
        Outcome o = run_differential(*s.handler, handler_entry());
        ASSERT_EQ(call_names(o), (std::vector<std::string>{"CODE_B99036"}));
        EXPECT_EQ(o.calls[0].a, s.song);
        EXPECT_EQ(o.calls[0].p & 0x30, 0) << "16-bit A and index registers";
        // The JSL into the chain pushed three bytes, which gives $01FC. Had the handler called the
        // song start with a JSL of its own, S would be $01F9 here.
        EXPECT_EQ(o.calls[0].s, 0x01FF - 3) << "the chain's return address on top: the jump is a tail jump";
        EXPECT_TRUE(o.io.empty());
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(*s.handler, handler_entry());
    }
}

TEST_F(MusicHandlerTest, TheSongStartWritesTheSongWordsAndLeavesNmiOff) {
    // The song words start at values that differ from every expected song, so a missing store
    // shows up.
    wram_word(wram::SongPlayingFlag, 1);
    wram_word(wram::CurrentSongNumber, 0x0009);
    for (const Song& s : kSongs) {
        SCOPED_TRACE(s.handler->name);
        // Set again in each pass, because the second half of the pass before left that handler's
        // own song here. With 9 loaded, the data transfer CODE_8AB40F has to run.
        wram_word(wram::LoadedSongNumber, 0x0009);
        Outcome o = run_differential(*s.handler, handler_entry());
        EXPECT_EQ(word(o, wram::LoadedSongNumber), s.song);
        EXPECT_EQ(word(o, wram::CurrentSongNumber), s.song);
        EXPECT_EQ(word(o, wram::SongPlayingFlag), 1);
        EXPECT_EQ(call_names(o), (std::vector<std::string>{"APU_SubmitCommand", "CODE_8AB40F", "CODE_8AB1C6",
                                                            "APU_SubmitCommand"}));
        EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x4200, 0x01}})) << "NMI off, joypad read on; not switched back";
        EXPECT_EQ(o.cpu.s, 0x01FF);
        // The song loaded last: only the transfer of its data block is left out.
        wram_word(wram::LoadedSongNumber, s.song);
        // Only LoadedSongNumber was changed for this run, so it is what decides whether
        // CODE_8AB40F is skipped. The other three calls keep their order, and the current song is
        // still stored.
        Outcome again = run_differential(*s.handler, handler_entry());
        EXPECT_EQ(call_names(again),
                  (std::vector<std::string>{"APU_SubmitCommand", "CODE_8AB1C6", "APU_SubmitCommand"}));
        EXPECT_EQ(word(again, wram::CurrentSongNumber), s.song);
    }
}

} // namespace
