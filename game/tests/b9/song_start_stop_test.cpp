// Song start and stop (bank $B9): the song words the host's music-pack player
// reads change in a fixed order around the sound driver's transfers.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/level_setup.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;
using routine_test::StubReturn;

// What the sound driver sees at each of its calls: the call, and the three
// song words as they stand at that moment.
struct Step {
    std::string call;
    uint16_t arg; // A for the transfers, X for a command word
    uint16_t playing, loaded, current;
    bool operator==(const Step&) const = default;
};

void PrintTo(const Step& s, std::ostream* os) {
    *os << s.call << " " << std::hex << s.arg << " playing " << s.playing << " loaded " << s.loaded << " current "
        << s.current;
}

class SongTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        auto record = [this](const char* name, bool command) {
            return [this, name, command](RecompCpu* cpu) {
                auto w = [cpu](uint16_t a) { return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8); };
                steps_.push_back({name, command ? cpu->x : cpu->a, w(wram::SongPlayingFlag), w(wram::LoadedSongNumber),
                                  w(wram::CurrentSongNumber)});
            };
        };
        stub(lbl::CODE_8AB40F, StubReturn::kRtl, record("samples", false));
        stub(lbl::CODE_8AB1C6, StubReturn::kRtl, record("data", false));
        stub(lbl::APU_SubmitCommand, StubReturn::kRtl, record("command", true));
    }
    void song_state(uint16_t playing, uint16_t loaded, uint16_t current) {
        wram_word(wram::SongPlayingFlag, playing);
        wram_word(wram::LoadedSongNumber, loaded);
        wram_word(wram::CurrentSongNumber, current);
    }
    // The translated run's steps (the stubs record both runs: the
    // differential run interprets first, then translates).
    std::vector<Step> run(const KitLabel& l, Entry e) {
        steps_.clear();
        Outcome o = run_translated(l, e);
        last_ = o;
        std::vector<Step> s = steps_;
        steps_.clear();
        run_differential(l, e);
        return s;
    }
    static Entry long_entry(uint16_t a) {
        Entry e;
        e.jsl = true;
        e.a = a;
        return e;
    }
    std::vector<Step> steps_;
    Outcome last_;
};

TEST_F(SongTest, AStartChangesTheSongWordsInTheirOrder) {
    // From reset: nothing loaded, nothing playing.
    song_state(0, 0xFFFF, 0);
    EXPECT_EQ(run(lbl::CODE_B99036, long_entry(0x0007)),
              (std::vector<Step>{{"samples", 0x0007, 0, 0x0007, 0}, {"data", 0x0007, 0, 0x0007, 0x0007},
                                 {"command", 0x00FE, 1, 0x0007, 0x0007}}));
    EXPECT_EQ(last_.io, (std::vector<IoWrite>{{0x4200, 0x01}}));
    EXPECT_EQ(word(last_, wram::SongPlayingFlag), 1);

    // The song that plays, again: stop, no samples, data again, playing again.
    song_state(1, 0x0007, 0x0007);
    EXPECT_EQ(run(lbl::CODE_B99036, long_entry(0x0007)),
              (std::vector<Step>{{"command", 0x00FF, 0, 0x0007, 0}, {"data", 0x0007, 0, 0x0007, 0x0007},
                                 {"command", 0x00FE, 1, 0x0007, 0x0007}}));
    EXPECT_EQ(last_.io, (std::vector<IoWrite>{{0x4200, 0x01}}));
    EXPECT_EQ(last_.cpu.s, 0x01FF) << "the song number waited on the stack";
    expect_every_yield_resumes(lbl::CODE_B99036, long_entry(0x0007));
}

TEST_F(SongTest, StartUnlessCurrent) {
    song_state(1, 0x0107, 0x0107);
    EXPECT_TRUE(run(lbl::CODE_B99049, long_entry(0x0107)).empty());
    EXPECT_TRUE(last_.io.empty());
    // A number that differs in its high byte only is another song.
    EXPECT_EQ(run(lbl::CODE_B99049, long_entry(0x0007)),
              (std::vector<Step>{{"command", 0x00FF, 0, 0x0107, 0}, {"samples", 0x0007, 0, 0x0007, 0},
                                 {"data", 0x0007, 0, 0x0007, 0x0007}, {"command", 0x00FE, 1, 0x0007, 0x0007}}));
    expect_every_yield_resumes(lbl::CODE_B99049, long_entry(0x0007));
}

TEST_F(SongTest, Stop) {
    song_state(0, 0x0003, 0x0003);
    Entry e = long_entry(0);
    e.x = 0x1234;
    EXPECT_TRUE(run(lbl::CODE_B990E7, e).empty());
    EXPECT_TRUE(last_.io.empty());
    EXPECT_EQ(word(last_, wram::CurrentSongNumber), 0);
    EXPECT_EQ(last_.cpu.x, 0x1234);

    song_state(1, 0x0003, 0x0003);
    EXPECT_EQ(run(lbl::CODE_B990E7, e), (std::vector<Step>{{"command", 0x00FF, 0, 0x0003, 0}}));
    EXPECT_EQ(word(last_, wram::LoadedSongNumber), 3);
    expect_every_yield_resumes(lbl::CODE_B990E7, e);
}

TEST_F(SongTest, TheStoredSongAndTheSampleSetAlone) {
    song_state(1, 0x0002, 0x0002);
    wram_word(wram::StoredSongNumber, 10);
    EXPECT_TRUE(run(lbl::CODE_B991A2, Entry{}).empty());

    // 0 (its value after a WRAM clear) is a song like any other; NMITIMEN
    // is not written.
    wram_word(wram::StoredSongNumber, 0);
    EXPECT_EQ(run(lbl::CODE_B991A2, Entry{}),
              (std::vector<Step>{{"command", 0x00FF, 0, 0x0002, 0}, {"samples", 0, 0, 0, 0}, {"data", 0, 0, 0, 0},
                                 {"command", 0x00FE, 1, 0, 0}}));
    EXPECT_TRUE(last_.io.empty());
    expect_every_yield_resumes(lbl::CODE_B991A2, Entry{});

    // The sample set alone: only LoadedSongNumber changes, no command word.
    song_state(0, 0xFFFF, 0);
    EXPECT_EQ(run(lbl::CODE_B99023, long_entry(0x0011)), (std::vector<Step>{{"samples", 0x0011, 0, 0x0011, 0}}));
    EXPECT_TRUE(run(lbl::CODE_B99023, long_entry(0xFFFF)).empty()) << "already loaded";
    expect_every_yield_resumes(lbl::CODE_B99023, long_entry(0x0011));
}

TEST_F(SongTest, AScenarioFromResetThroughAStop) {
    // Frame after frame: a start from reset, a start of the playing song,
    // the start-unless-current of that song (nothing), then a stop. Each
    // run continues from the state the previous one left.
    song_state(0, 0xFFFF, 0);
    steps_.clear();
    Outcome first = run_translated(lbl::CODE_B99036, long_entry(0x0004));
    Entry again = routine_test::continuing(first);
    again.jsl = true;
    again.a = 0x0004;
    Outcome second = run_translated(lbl::CODE_B99036, again);
    Entry unless = routine_test::continuing(second);
    unless.jsl = true;
    unless.a = 0x0004;
    Outcome third = run_translated(lbl::CODE_B99049, unless);
    Entry stop = routine_test::continuing(third);
    stop.jsl = true;
    Outcome fourth = run_translated(lbl::CODE_B990E7, stop);
    EXPECT_EQ(steps_, (std::vector<Step>{{"samples", 4, 0, 4, 0},
                                         {"data", 4, 0, 4, 4},
                                         {"command", 0x00FE, 1, 4, 4},
                                         {"command", 0x00FF, 0, 4, 0},
                                         {"data", 4, 0, 4, 4},
                                         {"command", 0x00FE, 1, 4, 4},
                                         {"command", 0x00FF, 0, 4, 0}}));
    EXPECT_TRUE(third.io.empty());
    EXPECT_EQ(word(fourth, wram::SongPlayingFlag), 0);
    EXPECT_EQ(word(fourth, wram::LoadedSongNumber), 4);
    EXPECT_EQ(word(fourth, wram::CurrentSongNumber), 0);
}

TEST_F(SongTest, NmiOff) {
    Entry e;
    e.a = 0x5500;
    Outcome o = run_differential(lbl::CODE_B99061, e);
    EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x4200, 0x01}}));
    EXPECT_EQ(o.cpu.a, 0x5501);
}

TEST_F(SongTest, TheFixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_B99023", "CODE_B99027", "CODE_B99036", "CODE_B99049",
                                            "CODE_B99061", "CODE_B990CE", "CODE_B990E7", "CODE_B991A2"},
                                           [this](uint32_t a) { return rom_byte(a); });
}

} // namespace
