// Song start and stop at the sound ports: the real sound driver interface
// runs against a sound CPU that echoes late, so frames end inside its waits.
// The host's music-pack player reads SongPlayingFlag and LoadedSongNumber
// after every frame, and a frame can end at any block head: the states it
// can see, in order, together with the port messages sent between them, are
// the interface. The scenario runs a start from reset, a start of the
// playing song, the start-unless-current of that song and a stop, each run
// continuing from the state the previous one left.
#include "../8a/sound_cpu_double.h"
#include "routine_harness.h"
#include "wram/level_setup.h"
#include "wram/shared.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::YieldPoint;
using Timeline = std::vector<std::string>;

constexpr uint16_t kSong = 4;

struct SongWords {
    uint16_t current, playing, loaded;
};

class SongPortScenarioTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        sound_ = std::make_shared<sound_test::SoundCpu>();
        sound_->delay = 3;
        sound_->initial0 = 0x29;
        std::shared_ptr<sound_test::SoundCpu> s = sound_;
        apu_answer([s](int port, const uint8_t written[4], int index) { return s->answer(port, written, index); });
        wram_byte(wram::SoundPortToggle, 0x29);
        // Song 4: an empty sample list, and data set 4 one block of two
        // bytes for sound-CPU address $0A00.
        rom_word(0x8AB20D + 2 * kSong, 0xF100);
        rom_word(0x8AF100, 0xFFFF);
        rom(0x8AB159 + 3 * kSong, {0x00, 0x20, 0xC5});
        rom(0xC52000, {0x02, 0x00, 0x00, 0x0A, 0x30, 0x31});
        wram_word(wram::SongPlayingFlag, 0);
        wram_word(wram::LoadedSongNumber, 0xFFFF);
        wram_word(wram::CurrentSongNumber, 0);
    }

    static SongWords words(const std::vector<uint8_t>& w) {
        auto word = [&w](uint16_t a) { return static_cast<uint16_t>(w[a] | w[a + 1] << 8); };
        return {word(wram::CurrentSongNumber), word(wram::SongPlayingFlag), word(wram::LoadedSongNumber)};
    }

    // What a frame boundary at each block head of the run shows: the song
    // words that changed since the previous boundary (words that change
    // between the same two boundaries are seen together), and between two
    // changes the port messages sent: one command word, or a transfer.
    Timeline timeline(const KitLabel& l, const Entry& e, SongWords prev, Outcome* last) {
        std::vector<Outcome> stops;
        for (const YieldPoint& p : yield_points(l, e)) stops.push_back(run_translated(l, e, p.deadline));
        *last = run_translated(l, e);
        stops.push_back(*last);
        Timeline out;
        size_t flushed = 0;
        std::vector<sound_test::Message> m;
        auto flush = [&] {
            if (m.size() == flushed) return;
            char b[16] = "transfer";
            if (m.size() == flushed + 1 && m[flushed].port2 == 0) std::snprintf(b, sizeof b, "command %02X", m[flushed].port1);
            out.push_back(b);
            flushed = m.size();
        };
        for (const Outcome& o : stops) {
            m = sound_test::messages(o);
            const SongWords now = words(o.wram);
            std::string change;
            auto note = [&change](const char* name, uint16_t v) {
                char b[32];
                std::snprintf(b, sizeof b, "%s%s=%04X", change.empty() ? "" : " ", name, v);
                change += b;
            };
            if (now.current != prev.current) note("current", now.current);
            if (now.playing != prev.playing) note("playing", now.playing);
            if (now.loaded != prev.loaded) note("loaded", now.loaded);
            if (!change.empty()) {
                flush();
                out.push_back(change);
            }
            prev = now;
        }
        flush();
        return out;
    }

    // A run that continues where `previous` ended finds port 0 showing the
    // last stamp the sound CPU echoed, which SoundPortToggle holds.
    Entry call(uint16_t a, const Outcome* previous) {
        if (previous) sound_->initial0 = previous->wram[wram::SoundPortToggle];
        Entry e = previous ? routine_test::continuing(*previous) : Entry{};
        e.jsl = true;
        e.a = a;
        return e;
    }

    // Frames that end inside the sound waits, continued in the interpreter,
    // end as the uninterrupted run does: a few stops spread over the waits.
    void expect_wait_stops_resume(const KitLabel& l, const Entry& e) {
        std::vector<uint64_t> deadlines;
        for (const YieldPoint& p : yield_points(l, e))
            if (p.block == 0x8AB1AF || p.block == 0x8AB512 || p.block == 0x8AB1EF || p.block == 0x8AB204)
                deadlines.push_back(p.deadline);
        ASSERT_FALSE(deadlines.empty()) << "no stop inside a wait";
        std::vector<uint64_t> some;
        for (size_t i = 0; i < deadlines.size(); i += (deadlines.size() + 5) / 6) some.push_back(deadlines[i]);
        some.push_back(deadlines.back());
        expect_yields_resume_at(l, e, some);
    }

    std::shared_ptr<sound_test::SoundCpu> sound_;
};

TEST_F(SongPortScenarioTest, FramesSeeTheSongWordsAndMessagesInTheirOrder) {
    // A start from reset: the samples after LoadedSongNumber, the data set
    // after CurrentSongNumber, the play command after SongPlayingFlag.
    Outcome first;
    const Entry start = call(kSong, nullptr);
    EXPECT_EQ(timeline(lbl::CODE_B99036, start, SongWords{0, 0, 0xFFFF}, &first),
              (Timeline{"loaded=0004", "transfer", "current=0004", "transfer", "playing=0001", "command FE"}));
    expect_wait_stops_resume(lbl::CODE_B99036, start);

    // The playing song again: the stop command after both words are
    // cleared, no samples (they are loaded), the data set and the play
    // command again.
    Outcome second;
    const Entry again = call(kSong, &first);
    EXPECT_EQ(timeline(lbl::CODE_B99036, again, words(first.wram), &second),
              (Timeline{"current=0000", "playing=0000", "command FF", "current=0004", "transfer", "playing=0001",
                        "command FE"}));
    expect_wait_stops_resume(lbl::CODE_B99036, again);

    // Start-unless-current with the current song: nothing at all.
    Outcome third;
    const Entry unless = call(kSong, &second);
    EXPECT_EQ(timeline(lbl::CODE_B99049, unless, words(second.wram), &third), Timeline{});
    EXPECT_TRUE(third.apu_writes.empty());

    // The stop: CurrentSongNumber, then SongPlayingFlag and the stop command.
    Outcome fourth;
    const Entry stop = call(0, &third);
    EXPECT_EQ(timeline(lbl::CODE_B990E7, stop, words(third.wram), &fourth),
              (Timeline{"current=0000", "playing=0000", "command FF"}));
    expect_wait_stops_resume(lbl::CODE_B990E7, stop);
    const SongWords end = words(fourth.wram);
    EXPECT_EQ(end.loaded, kSong) << "the samples stay loaded";
}

} // namespace
