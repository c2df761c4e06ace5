// Audio statistics: the snapshot block, drop runs, port notes, the rings,
// the per-second log and the WAV writer.
#include "snes/apu/audio_stats.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "util/env.h"
#include "tests/support/scratch_folder.h"

namespace {

// Drives the audio statistics through their note calls and checks what comes back as the raw
// snapshot block, events, per-second records, WAV files and log text. The counters, rings and log
// switch live in process-wide state, so the fixture clears the environment variable and resets
// that state before and after each test. Tests feed notes in a chosen order, since runs,
// overwrites and new reads depend on what came before. The small helpers turn snapshots and files
// into bytes that can be checked by offset.
class AudioStatsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleared first, so that a value set in the shell running the tests cannot switch the log
        // on at the first sample.
        env_set("KESTRUN_AUDIO_STATS", nullptr);
        audio_stats_reset_for_tests();
    }
    void TearDown() override {
        env_set("KESTRUN_AUDIO_STATS", nullptr);
        audio_stats_reset_for_tests();
    }
};

// Copies the struct as it lies in memory, so the offsets checked later include padding. A member
// added, moved or resized shows up as a failed offset or size.
std::vector<uint8_t> snapshot_bytes() {
    AudioStatsBlock b;
    audio_stats_snapshot(&b);
    std::vector<uint8_t> out(sizeof b);
    std::memcpy(out.data(), &b, sizeof b);
    return out;
}

// Builds the value from the lowest byte up and does not check bounds: off + bytes must lie within
// v, and bytes may be at most 8. The result is zero-extended, so signed fields need a cast at the
// caller: the four bytes D4 FE FF FF read as 0xFFFFFED4, which int32_t turns into -300.
uint64_t le(const std::vector<uint8_t>& v, size_t off, int bytes) {
    uint64_t x = 0;
    for (int i = 0; i < bytes; i++) x |= (uint64_t)v[off + i] << (8 * i);
    return x;
}

// Takes the eight bytes in host order, unlike le(), so the two agree on layout only on a
// little-endian host.
double le_double(const std::vector<uint8_t>& v, size_t off) {
    double d;
    std::memcpy(&d, &v[off], 8);
    return d;
}

// Reads from event 0 and keeps at most 64. A test that logs more gets the earliest 64 of those
// held, not the latest, so ev.back() is the newest event only below that limit.
std::vector<AudioStatsEvent> all_events() {
    std::vector<AudioStatsEvent> ev(64);
    ev.resize(audio_stats_read_events(0, ev.size(), ev.data(), nullptr));
    return ev;
}

// A file that cannot be opened gives an empty vector, which then fails the caller's size or
// content check.
std::vector<uint8_t> read_file(const std::string& path) {
    std::vector<uint8_t> bytes;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return bytes;
    int c;
    while ((c = std::fgetc(f)) != EOF) bytes.push_back((uint8_t)c);
    std::fclose(f);
    return bytes;
}

TEST_F(AudioStatsTest, SnapshotBlockLayout) {
    // The phase set here applies to the samples that follow. One sample falls in each of phases 1,
    // 2 and 0, so offset 0 holds 3 while offsets 8 and 16 hold 1 each; the phase 0 sample shows
    // only in the total.
    audio_stats_set_apu_phase(1);
    audio_stats_note_sample(1, 2, false, 40);
    audio_stats_set_apu_phase(2);
    audio_stats_note_sample(1, 2, false, 41);
    audio_stats_set_apu_phase(0);
    audio_stats_note_sample(1, 2, false, 3);
    audio_stats_note_consume(0, 600, 12);
    // This call and the underflow below change counters and the occupancy but log no event, which
    // is why they are absent from the sum of ten.
    audio_stats_note_resume_drop(5, 11);
    audio_stats_note_underflow(9);
    // Three register writes, but offset 88 counts just one: 0x4C with a non-zero value. Writing 0
    // to 0x4C, or anything to 0x3C, adds only to the total at offset 80.
    audio_stats_note_dsp_write(0x4C, 0x01);
    audio_stats_note_dsp_write(0x4C, 0x00);
    audio_stats_note_dsp_write(0x3C, 0x01);
    audio_stats_note_pace(true, 1024);
    audio_stats_note_pace(true, 2048);
    // The block stores these in the reverse order of the index: index 1 lands at offset 144 and
    // index 0 at 152.
    audio_stats_add_sync_cycles(1, 17088);
    audio_stats_add_sync_cycles(0, 99);
    audio_stats_note_port_write(1, 5);
    audio_stats_note_port_latch(2, 7);
    // Replaces the 7 before any read of port 2, so it counts as one overwrite in that port's slot,
    // at 200 + 8 * 2.
    audio_stats_note_port_latch(2, 8);
    audio_stats_note_apu_port_read(2, 8);
    audio_stats_note_apu_port_write(3, 4);
    audio_stats_note_cpu_port_read(3, 4);
    audio_stats_note_mix_diff(0.5, -0.25);
    audio_stats_note_voice_diff(-0.125);
    audio_stats_note_echo_diff(0.0625);
    // Equal samples add to the count at offset 280 but are no mismatch, so the capture is left for
    // the next call.
    audio_stats_note_brr_diff(0x1234, 0xC3, 5, 100, 100, 0, 0);
    audio_stats_note_brr_diff(0xABCD, 0x8B, 7, -300, 200, -11, 22);
    audio_stats_note_brr_diff(0x5555, 0x00, 1, 1, 2, 3, 4); // not captured

    const std::vector<uint8_t> s = snapshot_bytes();
    ASSERT_EQ(s.size(), 352u);
    EXPECT_EQ(le(s, 0, 8), 3u);
    EXPECT_EQ(le(s, 8, 8), 1u);
    EXPECT_EQ(le(s, 16, 8), 1u);
    EXPECT_EQ(le(s, 48, 8), 600u);
    EXPECT_EQ(le(s, 56, 8), 5u);
    EXPECT_EQ(le(s, 64, 8), 1u);
    EXPECT_EQ(le(s, 72, 8), 1u);
    EXPECT_EQ(le(s, 80, 8), 3u);
    EXPECT_EQ(le(s, 88, 8), 1u);
    // The peak stays at 41 although later notes bring the occupancy down to 3, 12, 11 and then 9;
    // the next field holds the last of these.
    EXPECT_EQ(le(s, 96, 4), 41u);
    EXPECT_EQ(le(s, 100, 4), 9u);
    EXPECT_EQ(le(s, 104, 8), 10u); // 1 consume, 3 writes, 1 port write, 2 latches, 3 port kinds
    EXPECT_EQ(le(s, 112, 8), 1u);   // the first sample opens the first second
    EXPECT_EQ(le(s, 120, 8), 3072u);
    EXPECT_EQ(le(s, 128, 8), 2u);
    EXPECT_EQ(le(s, 136, 4), 1u);
    EXPECT_EQ(le(s, 144, 8), 17088u);
    EXPECT_EQ(le(s, 152, 8), 99u);
    EXPECT_EQ(le(s, 160, 8), 1u);
    EXPECT_EQ(le(s, 168, 8), 1u);
    EXPECT_EQ(le(s, 176, 8), 1u);
    EXPECT_EQ(le(s, 184, 8), 1u);
    EXPECT_EQ(le(s, 192, 8), 1u);
    EXPECT_EQ(le(s, 200 + 8 * 2, 8), 1u);
    EXPECT_EQ(le(s, 232, 8), 1u);
    // The two channels' squares are averaged into one entry: (0.25 + 0.0625) / 2 = 0.15625. The
    // maximum below takes the larger magnitude, 0.5.
    EXPECT_DOUBLE_EQ(le_double(s, 240), (0.25 + 0.0625) * 0.5);
    EXPECT_DOUBLE_EQ(le_double(s, 248), 0.5);
    EXPECT_EQ(le(s, 256, 8), 1u);
    EXPECT_DOUBLE_EQ(le_double(s, 264), 0.015625);
    EXPECT_DOUBLE_EQ(le_double(s, 272), 0.125);
    EXPECT_EQ(le(s, 280, 8), 3u);
    // The largest difference is |-300 - 200| = 500, scaled by 32768. The fields after it describe
    // the first mismatch only.
    EXPECT_DOUBLE_EQ(le_double(s, 296), 500.0 / 32768);
    EXPECT_EQ(le(s, 304, 4), 1u);
    EXPECT_EQ(le(s, 308, 2), 0xABCDu);
    EXPECT_EQ(s[310], 0x8B);
    EXPECT_EQ(s[311], 7);
    EXPECT_EQ((int32_t)le(s, 312, 4), -300);
    EXPECT_EQ((int32_t)le(s, 316, 4), 200);
    EXPECT_EQ((int32_t)le(s, 320, 4), -11);
    EXPECT_EQ((int32_t)le(s, 324, 4), 22);
    EXPECT_EQ(le(s, 328, 8), 1u);
    EXPECT_DOUBLE_EQ(le_double(s, 344), 0.0625);

    const std::vector<AudioStatsEvent> ev = all_events();
    ASSERT_EQ(ev.size(), 10u);
    EXPECT_EQ(ev[0].kind, kAudioEventConsume);
    EXPECT_EQ(ev[0].aux, 12u);
    // Events carry the number of samples produced so far, three by the time of the consume.
    EXPECT_EQ(ev[0].sample, 3u);
    EXPECT_EQ(ev[1].kind, kAudioEventDspWrite);
    EXPECT_EQ(ev[1].op1, 0x4C);
    EXPECT_EQ(ev[1].op2, 0x01);
    EXPECT_EQ(audio_stats_max_consume(), 600u);
}

TEST_F(AudioStatsTest, DropRunsAndAudibleDrops) {
    for (int i = 0; i < 10; i++) audio_stats_note_sample(0, 0, true, 8192);
    std::vector<AudioStatsEvent> ev = all_events();
    // No call has ended the run yet, but its event can already be read with the full length.
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].kind, kAudioEventDropRun);
    EXPECT_EQ(ev[0].aux, 10u);
    AudioStatsBlock b;
    audio_stats_snapshot(&b);
    EXPECT_EQ(b.drop_runs, 1u);
    EXPECT_EQ(b.dropped, 10u);

    // A kept sample, an S-DSP write and a consume each end the run.
    audio_stats_note_sample(0, 0, false, 8192);
    audio_stats_note_sample(0, 0, true, 8192);
    audio_stats_note_dsp_write(0x00, 0);
    audio_stats_note_sample(0, 0, true, 8192);
    audio_stats_note_consume(0, 1, 8191);
    audio_stats_note_sample(0, 0, true, 8192);
    // Resetting the occupancy ends a run too. The runs so far are 10, 1, 1, 1 and then 2 samples
    // long, which makes the five expected below.
    audio_stats_reset_occupancy(100);
    audio_stats_note_sample(0, 0, true, 8192);
    audio_stats_note_sample(0, 0, true, 8192);
    audio_stats_snapshot(&b);
    EXPECT_EQ(b.drop_runs, 5u);
    ev = all_events();
    EXPECT_EQ(ev.back().kind, kAudioEventDropRun);
    EXPECT_EQ(ev.back().aux, 2u);

    // Audible: a channel beyond +-256.
    audio_stats_note_sample(257, 0, true, 8192);
    // Exactly 256 in either direction is still inaudible, so of these three drops only the first
    // and last count. The total is 10 + 1 + 1 + 1 + 2 + 3 = 18.
    audio_stats_note_sample(256, -256, true, 8192);
    audio_stats_note_sample(0, -257, true, 8192);
    audio_stats_snapshot(&b);
    EXPECT_EQ(b.dropped, 18u);
    EXPECT_EQ(b.dropped_audible, 2u);
}

TEST_F(AudioStatsTest, PortNoteKinds) {
    // Latching twice before the SPC700 reads: an overwrite only when the
    // first value was not 0; the next read logs kind 5 even for an old value.
    audio_stats_note_port_latch(0, 0);
    audio_stats_note_port_latch(0, 0x11);
    audio_stats_note_port_latch(0, 0x11);
    AudioStatsBlock b;
    audio_stats_snapshot(&b);
    // The second latch replaced an unread 0 and does not count; the third replaced an unread 0x11
    // and does, although the value is the same.
    EXPECT_EQ(b.port_overwrites[0], 1u);
    audio_stats_note_apu_port_read(0, 0x11);
    audio_stats_note_apu_port_read(0, 0x11); // nothing new
    audio_stats_note_port_latch(0, 0x11);
    audio_stats_note_apu_port_read(0, 0x11); // latched again: new
    audio_stats_note_apu_port_read(1, 0x00); // equals the start value: not new
    audio_stats_snapshot(&b);
    EXPECT_EQ(b.apu_port_reads, 4u);
    EXPECT_EQ(b.apu_port_new_reads, 2u);
    // Still 1, because the fourth latch came after the SPC700 had read the third.
    EXPECT_EQ(b.port_overwrites[0], 1u);

    // The SPC700 writing an out-port value twice logs kind 6 once; the CPU's
    // read logs kind 7; a second read with no new write logs nothing.
    audio_stats_set_apu_phase(1);
    stats_frame_hook(41);
    audio_stats_note_apu_port_write(2, 0xAA);
    audio_stats_note_apu_port_write(2, 0xAA);
    audio_stats_note_cpu_port_read(2, 0xAA);
    audio_stats_note_cpu_port_read(2, 0xAA);
    audio_stats_note_apu_port_write(2, 0xAA);
    audio_stats_note_cpu_port_read(2, 0xAA); // written again: new
    audio_stats_note_port_write(6, 0x33);    // port & 3
    audio_stats_set_apu_phase(0);

    const std::vector<AudioStatsEvent> ev = all_events();
    std::vector<int> kinds;
    for (const AudioStatsEvent& e : ev) kinds.push_back(e.kind);
    // The two 7s stand side by side: the third write of 0xAA repeats the value and logs no 6, yet
    // makes the CPU's next read new.
    EXPECT_EQ(kinds, (std::vector<int>{8, 8, 8, 5, 8, 5, 6, 7, 7, 4}));
    EXPECT_EQ(ev[6].op1, 2);
    EXPECT_EQ(ev[6].op2, 0xAA);
    EXPECT_EQ(ev[6].aux, 42u); // the frame that runs after frame 41 completed
    EXPECT_EQ(ev[6].phase, 1);
    EXPECT_EQ(ev[9].op1, 2);
    EXPECT_EQ(ev[9].op2, 0x33);
    audio_stats_snapshot(&b);
    EXPECT_EQ(b.apu_port_writes, 3u);
    EXPECT_EQ(b.cpu_port_new_reads, 2u);
    EXPECT_EQ(b.port_writes, 1u);
}

TEST_F(AudioStatsTest, EventRingKeepsTheNewest) {
    const uint64_t total = kAudioEventRing + 100;
    for (uint64_t i = 0; i < total; i++) audio_stats_note_dsp_write((uint8_t)i, (uint8_t)(i >> 8));
    AudioStatsEvent ev[4];
    uint64_t oldest = 0;
    // Asking for event 0, already overwritten, starts at the oldest one held, number 100, rather
    // than failing or returning nothing.
    EXPECT_EQ(audio_stats_read_events(0, 4, ev, &oldest), 4u);
    EXPECT_EQ(oldest, 100u);
    EXPECT_EQ(ev[0].op1, 100);
    EXPECT_EQ(audio_stats_read_events(total - 2, 4, ev, nullptr), 2u);
    EXPECT_EQ(ev[1].op1, (uint8_t)(total - 1));
    EXPECT_EQ(audio_stats_read_events(total, 4, ev, nullptr), 0u);
    // With no consume noted the result is 534, not 0.
    EXPECT_EQ(audio_stats_max_consume(), 534u);

    AudioStatsSecond sec[2];
    // Records open with a sample, so the register writes above have left none.
    EXPECT_EQ(audio_stats_read_seconds(0, 2, sec, &oldest), 0u);
    audio_stats_note_sample(0, 0, false, 77);
    ASSERT_EQ(audio_stats_read_seconds(0, 2, sec, &oldest), 1u);
    EXPECT_EQ(oldest, 0u);
    EXPECT_EQ(sec[0].produced, 1u);
    EXPECT_EQ(sec[0].occupancy, 77u);
    EXPECT_GT(sec[0].ms, 0u);
}

TEST_F(AudioStatsTest, WavOfTheLastHundredPairs) {
    for (int i = 0; i < 100; i++) audio_stats_note_sample(i, -i, false, 1);
    const ScratchFolder scratch("audio_stats_");
    ASSERT_FALSE(scratch.path.empty()) << "no folder of the test's own under " << scratch_base();
    const std::string path = scratch.path + "/last100.wav";
    // Preset to values the call must replace, so an output left unwritten is noticed.
    uint64_t first = 99, count = 99;
    ASSERT_EQ(audio_stats_write_wav(path.c_str(), -1, 0, &first, &count), 0);
    EXPECT_EQ(first, 0u);
    EXPECT_EQ(count, 100u);
    const std::vector<uint8_t> w = read_file(path);
    ASSERT_EQ(w.size(), 444u);
    EXPECT_EQ(std::memcmp(w.data(), "RIFF", 4), 0);
    // The RIFF size leaves out its own eight-byte chunk header: 444 - 8 = 436, where 444 is the
    // 44-byte header plus 100 pairs of four bytes.
    EXPECT_EQ(le(w, 4, 4), 436u);
    EXPECT_EQ(std::memcmp(w.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(le(w, 16, 4), 16u);
    EXPECT_EQ(le(w, 20, 2), 1u);
    EXPECT_EQ(le(w, 22, 2), 2u);
    EXPECT_EQ(le(w, 24, 4), 32040u);
    EXPECT_EQ(le(w, 28, 4), 128160u);
    EXPECT_EQ(le(w, 32, 2), 4u);
    EXPECT_EQ(le(w, 34, 2), 16u);
    EXPECT_EQ(std::memcmp(w.data() + 36, "data", 4), 0);
    EXPECT_EQ(le(w, 40, 4), 400u);
    for (int i = 0; i < 100; i++) {
        EXPECT_EQ((int16_t)le(w, 44 + 4 * i, 2), i);
        EXPECT_EQ((int16_t)le(w, 46 + 4 * i, 2), -i);
    }

    // A first past the end is pulled back to the newest; a count past the
    // end is cut.
    ASSERT_EQ(audio_stats_write_wav(path.c_str(), 90, 1000, &first, &count), 0);
    EXPECT_EQ(first, 90u);
    EXPECT_EQ(count, 10u);
    // The size also shows that the earlier, longer file was replaced and not appended to.
    EXPECT_EQ(read_file(path).size(), 44u + 40u);
    ASSERT_EQ(audio_stats_write_wav(path.c_str(), 500, 0, &first, &count), 0);
    // One past the last pair, number 99, so the file is just a header and the call still succeeds.
    EXPECT_EQ(first, 100u);
    EXPECT_EQ(count, 0u);
}

TEST_F(AudioStatsTest, WavCaptureWrapsAroundTheRing) {
    const uint64_t n = kAudioCaptureRing + 10;
    // The mask keeps the left value within 0 to 32767, so it survives the 16-bit store unchanged
    // and can be compared directly.
    for (uint64_t i = 0; i < n; i++) audio_stats_note_sample((int)(i & 0x7FFF), 0, false, 1);
    const ScratchFolder scratch("audio_stats_");
    ASSERT_FALSE(scratch.path.empty()) << "no folder of the test's own under " << scratch_base();
    const std::string path = scratch.path + "/wrap.wav";
    uint64_t first = 0, count = 0;
    ASSERT_EQ(audio_stats_write_wav(path.c_str(), 0, 20, &first, &count), 0);
    EXPECT_EQ(first, 10u); // older than the ring: the oldest still held
    EXPECT_EQ(count, 20u);
    // Pairs kAudioCaptureRing - 5 to kAudioCaptureRing + 9, so the range crosses the end of the
    // ring after five pairs and must still come out in order.
    ASSERT_EQ(audio_stats_write_wav(path.c_str(), (int64_t)n - 15, 0, &first, &count), 0);
    const std::vector<uint8_t> w = read_file(path);
    ASSERT_EQ(w.size(), 44u + 4u * 15);
    for (int i = 0; i < 15; i++)
        EXPECT_EQ((int16_t)le(w, 44 + 4 * i, 2), (int)((n - 15 + i) & 0x7FFF));
}

TEST_F(AudioStatsTest, WavFailuresReturnMinusOne) {
    audio_stats_note_sample(1, 1, false, 1);
    uint64_t first = 77, count = 77;
    EXPECT_EQ(audio_stats_write_wav("/nonexistent-dir/x.wav", -1, 0, &first, &count), -1);
    // A failed call leaves the caller's value alone.
    EXPECT_EQ(first, 77u);
    // A device that takes no bytes: the write or the close fails.
    if (access("/dev/full", W_OK) == 0) {
        EXPECT_EQ(audio_stats_write_wav("/dev/full", -1, 0, &first, &count), -1);
    }
}

TEST_F(AudioStatsTest, LogSwitchedByEnvironment) {
    // The log's folder, the working folder while the test runs.
    const ScratchFolder scratch("audio_stats_log_");
    ASSERT_FALSE(scratch.path.empty()) << "no folder of the test's own under " << scratch_base();
    const std::string& dir = scratch.path;
    char old_cwd[4096];
    ASSERT_NE(::getcwd(old_cwd, sizeof old_cwd), nullptr);
    // The last step names a log file by a relative path, so it must land in the scratch folder.
    ASSERT_EQ(::chdir(dir.c_str()), 0);

    // "0": off for the rest of the run, even when the variable changes.
    env_set("KESTRUN_AUDIO_STATS", "0");
    ::testing::internal::CaptureStderr();
    audio_stats_note_sample(0, 0, false, 1);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

    // "1": stderr, a header and one line per second.
    audio_stats_reset_for_tests();
    // Set after the reset and before the first sample, which is when the variable is read.
    env_set("KESTRUN_AUDIO_STATS", "1");
    ::testing::internal::CaptureStderr();
    audio_stats_note_sample(0, 0, false, 5);
    audio_stats_note_sample(0, 0, false, 5); // same second: no line
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind("# ms produced consumed dropped dropped_audible drop_runs underflows "
                        "consume_calls occupancy hiwater prod_cpu prod_audio\n",
                        0),
              0u);
    // The line is written as the second opens, so it shows one sample though two were noted. The
    // milliseconds vary and are left out; occupancy and peak are both 5.
    EXPECT_NE(err.find(" 1 0 0 0 0 0 0 5 5 0 0\n"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2);

    // "00": a file of that name, appended to.
    audio_stats_reset_for_tests();
    env_set("KESTRUN_AUDIO_STATS", "00");
    audio_stats_note_sample(0, 0, false, 3);
    audio_stats_reset_for_tests(); // closes the file
    const std::vector<uint8_t> log = read_file("00");
    const std::string text(log.begin(), log.end());
    EXPECT_EQ(text.rfind("# ms produced", 0), 0u);
    EXPECT_NE(text.find(" 1 0 0 0 0 0 0 3 3 0 0\n"), std::string::npos) << text;

    // The checks since the change of folder are EXPECTs, so a failed one still gets here and later
    // tests start in the original folder. It also moves out of the scratch folder before that
    // object is destroyed.
    ASSERT_EQ(::chdir(old_cwd), 0);
}

} // namespace
