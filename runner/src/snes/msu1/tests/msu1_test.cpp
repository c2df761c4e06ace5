/*
 * Drives the MSU-1 code through its public calls, against small packs written to a scratch folder,
 * and checks status bytes, mixed samples and the inspected state. Most tests write files, run
 * msu1_init through the fixture's start, select a track by registers and then mix. The state is
 * process-wide, so the fixture switches MSU-1 off and restores the output rate after each test. At
 * the fixture's 44100 Hz one output frame equals one track frame, which lets tests name the exact
 * frames heard; other rates are set only where resampling or the rate itself is tested.
 */
#include "snes/msu1/msu1.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "util/env.h"
#include "tests/support/scratch_folder.h"

namespace {

using Frame = std::array<int16_t, 2>;

// Frame k holds slope * k on the left and its negation on the right. The longest use, 2000 frames
// at slope 16, peaks at 31984 and so still fits 16 bits.
std::vector<Frame> ramp(int count, int slope) {
    std::vector<Frame> v;
    for (int k = 0; k < count; ++k) v.push_back({(int16_t)(slope * k), (int16_t)(-slope * k)});
    return v;
}

std::vector<Frame> constant(int count, int16_t left, int16_t right) {
    return std::vector<Frame>((size_t)count, Frame{left, right});
}

// Frame k holds 100 * (k + 1) and its negation, so silence is told apart.
std::vector<Frame> numbered(int count) {
    std::vector<Frame> v;
    for (int k = 0; k < count; ++k) v.push_back({(int16_t)(100 * (k + 1)), (int16_t)(-100 * (k + 1))});
    return v;
}

// Returns void because the ASSERT macros need that. A failed assertion leaves only this helper,
// and the calling test goes on.
void write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    if (!bytes.empty()) {
        ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
    }
    std::fclose(f);
}

// Writes samples low byte first. The loop point goes into the file only with a header; without one
// it is ignored.
void write_track(const std::string& path, const std::vector<Frame>& frames, bool header, uint32_t loop = 0) {
    std::vector<uint8_t> b;
    if (header) {
        b = {'M', 'S', 'U', '1', (uint8_t)loop, (uint8_t)(loop >> 8), (uint8_t)(loop >> 16), (uint8_t)(loop >> 24)};
    }
    for (const Frame& f : frames)
        for (int16_t s : f) {
            b.push_back((uint8_t)(uint16_t)s);
            b.push_back((uint8_t)((uint16_t)s >> 8));
        }
    write_file(path, b);
}

// The low byte goes first because writing it clears the high byte; the second write opens the
// file, so the track has to exist by then.
void select_track(unsigned n) {
    msu1_write(0x2004, (uint8_t)n);
    msu1_write(0x2005, (uint8_t)(n >> 8));
}

// Mixes n frames into a buffer prefilled with (left, right) pairs.
std::vector<int16_t> mix(int n, int16_t left = 0, int16_t right = 0) {
    std::vector<int16_t> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(left);
        out.push_back(right);
    }
    msu1_mix(out.data(), n);
    return out;
}

// Left channel of n frames mixed in calls of chunk frames.
std::vector<int> mix_left(int n, int chunk) {
    // The last call is shortened when n is not a multiple of chunk. Chunk length matters to
    // looping, since the mixer loops at most once per call.
    std::vector<int> left;
    while ((int)left.size() < n) {
        int k = std::min(chunk, n - (int)left.size());
        auto out = mix(k);
        for (int i = 0; i < k; ++i) left.push_back(out[i * 2]);
    }
    return left;
}

class Msu1Test : public ::testing::Test {
protected:
    std::string dir;

    void SetUp() override {
        const std::string tmpl = scratch_folder_make("msu1_test_");
        ASSERT_FALSE(tmpl.empty());
        dir = tmpl;
        // One output frame per track frame, so interpolation leaves the samples unchanged.
        audio_set_rate(44100);
    }

    void TearDown() override {
        // Runs msu1_init with the variable unset, which closes the open files before their folder
        // is removed and leaves MSU-1 off for later tests.
        start(nullptr);
        // 32040 Hz is the rate in force before a call to audio_set_rate, so later tests find the
        // usual value.
        audio_set_rate(32040);
        std::filesystem::remove_all(dir);
    }

    // Sets KESTRUN_MSU1 (null: unset), runs msu1_init and returns its output.
    static std::string start(const char* value) {
        // The variable has to be set before msu1_init, which reads it only then. Output is
        // captured because the messages are part of what is tested.
        env_set("KESTRUN_MSU1", value);
        testing::internal::CaptureStdout();
        msu1_init();
        return testing::internal::GetCapturedStdout();
    }

    // A file-name stem and not a folder, so msu1_init takes it as the base without looking for
    // prefixes.
    std::string pack() const { return dir + "/pack"; }

    // Starts with base <dir>/pack and a selected, playing track 1.
    void play_track(const std::vector<Frame>& frames, bool header, uint32_t loop, bool repeat) {
        // The file is written before the selection that opens it. start also puts the volume back
        // to 255, so a test that wants another volume writes it after this call.
        write_track(pack() + "-1.pcm", frames, header, loop);
        start(pack().c_str());
        select_track(1);
        msu1_write(0x2007, repeat ? 3 : 1);
        // 0x11 is playing plus the constant bit 0; repeat adds 0x20, which makes 0x31.
        ASSERT_EQ(msu1_read(0x2000), repeat ? 0x31 : 0x11);
    }
};

// --- Switching on ---------------------------------------------------------

TEST_F(Msu1Test, EnvironmentSelectsMode) {
    const std::string awaiting = "[MSU-1] enabled: base='(awaiting ROM path)'\n";
    // "yes" is not one of the mode words, so it becomes the pack base itself and MSU-1 is ready at
    // once; the mode words still wait for a ROM path.
    struct Case {
        const char* value;
        int enabled, auto_base, ready;
        std::string message;
    } cases[] = {
        {nullptr, 0, 0, 0, ""},
        {"", 0, 0, 0, ""},
        {"1", 1, 1, 0, awaiting},
        {"on", 1, 1, 0, awaiting},
        {"ON", 1, 1, 0, awaiting},
        {"True", 1, 1, 0, awaiting},
        {"auto", 1, 1, 0, awaiting},
        {"yes", 1, 0, 1, "[MSU-1] enabled: base='yes'\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        EXPECT_EQ(start(c.value), c.message);
        EXPECT_EQ(msu1_state()->enabled, c.enabled);
        EXPECT_EQ(msu1_state()->auto_base, c.auto_base);
        EXPECT_EQ(msu1_ready(), c.ready);
        EXPECT_EQ(msu1_state()->volume, 255);
        // Not ready: reads give 0 and writes are dropped.
        msu1_write(0x2006, 7);
        EXPECT_EQ(msu1_state()->volume, c.ready ? 7 : 255);
        EXPECT_EQ(msu1_read(0x2000), c.ready ? 0x01 : 0x00);
        // Register 7 reads the last character of "S-MSU1", hence the '1'.
        EXPECT_EQ(msu1_read(0x2007), c.ready ? '1' : 0);
    }
}

TEST_F(Msu1Test, IdentificationAndStatusAfterInit) {
    start(pack().c_str());
    std::string id;
    for (uint16_t a = 0x2002; a <= 0x2007; ++a) id += (char)msu1_read(a);
    EXPECT_EQ(id, "S-MSU1");
    EXPECT_EQ(msu1_read(0x2000), 0x01);
}

TEST_F(Msu1Test, AudioRateRange) {
    // The order of the rows matters, as a refused rate leaves the one before it: 7999 still reads
    // 8000, and 0 still reads 48000.
    struct Case {
        int set;
        double expect;
    } cases[] = {{8000, 8000}, {7999, 8000}, {192000, 192000}, {192001, 192000}, {48000, 48000}, {0, 48000}};
    for (const Case& c : cases) {
        audio_set_rate(c.set);
        EXPECT_EQ(audio_output_rate(), c.expect) << c.set;
    }
}

// --- Tracks ---------------------------------------------------------------

TEST_F(Msu1Test, TrackSelectionHeaderAndMissingFlag) {
    // 261 is 0x0105, so both halves of the track number are needed to reach this file.
    write_track(pack() + "-261.pcm", constant(4, 1, 1), true, 7);
    write_track(pack() + "-6.pcm", constant(4, 1, 1), false);
    start(pack().c_str());

    msu1_write(0x2004, 0x05);
    msu1_write(0x2005, 0x01); // track 261
    EXPECT_EQ(msu1_state()->track_number, 261);
    // Found but not started: neither the playing bit nor the missing bit is set.
    EXPECT_EQ(msu1_read(0x2000), 0x01);
    EXPECT_EQ(msu1_state()->loop_point, 7u);
    EXPECT_EQ(msu1_state()->data_offset, 8u);

    msu1_write(0x2005, 0x00); // high byte replaced: track 5, absent
    EXPECT_EQ(msu1_state()->track_number, 5);
    // 0x09 is the missing bit 0x08 plus the constant bit 0.
    EXPECT_EQ(msu1_read(0x2000), 0x09);
    msu1_write(0x2007, 0x03); // cannot start a missing track; repeat is kept
    // Repeat 0x20, missing 0x08 and the constant bit; the playing bit 0x10 stays off.
    EXPECT_EQ(msu1_read(0x2000), 0x29);
    // The prefilled values come back untouched, because the mixer returns early when nothing
    // plays.
    auto out = mix(16, 10, -10);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(out[i * 2], 10);

    select_track(6); // header-less: raw PCM from byte 0
    // The missing flag is gone after a successful open, while repeat, set during the failed
    // selection, is still on.
    EXPECT_EQ(msu1_read(0x2000), 0x21);
    EXPECT_EQ(msu1_state()->data_offset, 0u);
    EXPECT_EQ(msu1_state()->loop_point, 0u);
    // Bit 1 is 0 in this write, so starting the track also switches repeat off.
    msu1_write(0x2007, 0x01);
    EXPECT_EQ(msu1_read(0x2000), 0x11);

    // A new init closes the track and forgets the selection.
    start(pack().c_str());
    EXPECT_EQ(msu1_state()->track_file, nullptr);
    EXPECT_EQ(msu1_read(0x2000), 0x01);
}

// A constant track gives the constant at any output rate, scaled by
// volume / 255 with truncation toward zero.
TEST_F(Msu1Test, ConstantTrackAtRatesAndVolumes) {
    // The expected values follow from the truncation: 1000 * 128 / 255 is 501.96 and gives 501,
    // and 1000 * 1 / 255 is 3.92 and gives 3.
    struct Case {
        int rate, volume, left, right;
    } cases[] = {
        {32040, 255, 1000, -1000}, {48000, 255, 1000, -1000}, {48000, 128, 501, -501},
        {32040, 1, 3, -3},         {48000, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, volume " << c.volume);
        audio_set_rate(c.rate);
        play_track(constant(4000, 1000, -1000), true, 0, false);
        msu1_write(0x2006, (uint8_t)c.volume);
        // Three calls at 32040 Hz use about 2205 of the 4000 frames, so the end of the track does
        // not disturb the constant.
        for (int call = 0; call < 3; ++call) {
            auto out = mix(534);
            for (int i = 0; i < 534; ++i) {
                ASSERT_EQ(out[i * 2], c.left) << "frame " << i;
                ASSERT_EQ(out[i * 2 + 1], c.right) << "frame " << i;
            }
        }
    }
}

// A ramp mixed in uneven calls follows one continuous line: a frame lost or
// repeated at a call boundary would be off by a whole step of the ramp.
TEST_F(Msu1Test, RampTrackIsContinuousAcrossCalls) {
    const int slope = 16;
    // Single frames and odd lengths put call boundaries at many different fractional positions.
    const int chunks[] = {534, 1, 800, 333, 7, 2};
    for (int rate : {32040, 48000, 44100}) {
        SCOPED_TRACE(rate);
        audio_set_rate(rate);
        play_track(ramp(2000, slope), true, 0, false);
        const double step = 44100.0 / rate;
        // Output frames that cover 1990 of the 2000 track frames, which stays clear of the end:
        // 1445 of them at 32040 Hz.
        const int total = (int)(1990 / step);
        int j = 0;
        for (int c = 0; j < total; ++c) {
            int n = std::min(chunks[c % 6], total - j);
            auto out = mix(n);
            for (int i = 0; i < n; ++i, ++j) {
                // Output frame j lies at track position j * step, where the ramp's value is slope
                // times that. Truncation costs less than 1, whereas a lost frame would shift the
                // value by 16.
                double expect = slope * j * step;
                ASSERT_LE(std::fabs(out[i * 2] - expect), 1.0) << "frame " << j;
                ASSERT_LE(std::fabs(out[i * 2 + 1] + expect), 1.0) << "frame " << j;
            }
        }
        if (rate == 44100) {
            // With step 1 the next sample is exact: j is 1990 here, so 31840 is expected.
            EXPECT_EQ(mix(1)[0], slope * j);
        }
    }
}

TEST_F(Msu1Test, VolumeZeroStillAdvancesAndSumsAreClamped) {
    play_track(ramp(1000, 16), true, 0, false);
    msu1_write(0x2006, 0);
    auto out = mix(100, 5, -5);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(out[i * 2], 5);
    msu1_write(0x2006, 255);
    out = mix(10);
    // The 100 muted frames were consumed, so sound resumes at frame 100 with 1600.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(out[i * 2], 16 * (100 + i));

    play_track(constant(100, 10000, -10000), true, 0, false);
    out = mix(2, 30000, -30000);
    // 30000 + 10000 exceeds the 16-bit range and stops at 32767 instead of wrapping; the right
    // channel does the same at -32768.
    EXPECT_EQ(out[0], 32767);
    EXPECT_EQ(out[1], -32768);
    out = mix(2, -5000, 5000);
    EXPECT_EQ(out[0], 5000);
    EXPECT_EQ(out[1], -5000);
}

// Output at 44,100 Hz is the track's frames one for one; the table lists the
// frame numbers heard (-1: silence) and whether playback is still on.
TEST_F(Msu1Test, LoopingAndStopping) {
    struct Case {
        const char* name;
        int frames;
        bool header;
        uint32_t loop;
        bool repeat;
        int chunk;
        std::vector<int> heard;
        bool playing_after;
    } cases[] = {
        {"loop to frame 4", 10, true, 4, true, 3,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 4, 5, 6, 7, 8, 9, 4, 5, 6, 7, 8, 9, 4, 5}, true},
        {"no repeat stops at the end", 10, true, 4, false, 3,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1, -1, -1, -1}, false},
        {"header-less loops to byte 0", 6, false, 0, true, 3,
         {0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 1}, true},
        {"second end in one call stops", 10, true, 8, true, 20,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 8, 9, -1, -1, -1, -1, -1, -1, -1, -1}, false},
        // 4 x loop point needs more than 32 bits; a wrapped sum would loop to
        // frame 1 instead of failing the seek.
        {"loop seek beyond 2^31 bytes stops", 4, true, 0x40000001u, true, 3,
         {0, 1, 2, 3, -1, -1, -1, -1, -1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Numbered frames start at 100, so frame 0 cannot be mistaken for silence.
        play_track(numbered(c.frames), c.header, c.loop, c.repeat);
        auto left = mix_left((int)c.heard.size(), c.chunk);
        for (size_t i = 0; i < c.heard.size(); ++i)
            EXPECT_EQ(left[i], c.heard[i] < 0 ? 0 : 100 * (c.heard[i] + 1)) << "frame " << i;
        EXPECT_EQ(msu1_state()->playing, c.playing_after ? 1 : 0);
        EXPECT_EQ(msu1_read(0x2000), (c.repeat ? 0x20 : 0) | (c.playing_after ? 0x10 : 0) | 0x01);
    }
}

TEST_F(Msu1Test, PlayAfterTheEnd) {
    play_track(numbered(10), true, 4, false);
    // The fourth call of 3 finds the end: it outputs frame 9 and two silent frames, stops playback
    // and carries one silent frame over.
    mix_left(12, 3);
    ASSERT_EQ(msu1_state()->playing, 0);

    // Without repeat: silence, and stopped again at once.
    msu1_write(0x2007, 0x01);
    EXPECT_EQ(mix_left(3, 3), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(msu1_read(0x2000), 0x01);

    // With repeat: the carried silent frame, then on from the loop point.
    msu1_write(0x2007, 0x03);
    // The call wants 7 frames: the carried one and six from the file. The first read meets the end
    // and loops, giving frames 4 to 9; frame 9, worth 1000, is carried and so not yet heard.
    EXPECT_EQ(mix_left(6, 6), (std::vector<int>{0, 500, 600, 700, 800, 900}));
    EXPECT_EQ(msu1_read(0x2000), 0x31);
}

TEST_F(Msu1Test, PauseAndResumeContinue) {
    play_track(ramp(100, 16), true, 0, false);
    // The mixer has already read a sixth frame by now. It is carried across the pause, which is
    // why playback resumes at 80 without a gap.
    EXPECT_EQ(mix_left(5, 5), (std::vector<int>{0, 16, 32, 48, 64}));
    msu1_write(0x2007, 0x00);
    EXPECT_EQ(msu1_read(0x2000), 0x01);
    EXPECT_EQ(mix_left(5, 5), (std::vector<int>{0, 0, 0, 0, 0}));
    msu1_write(0x2007, 0x01);
    EXPECT_EQ(mix_left(5, 5), (std::vector<int>{80, 96, 112, 128, 144}));
}

// --- Data file --------------------------------------------------------------

TEST_F(Msu1Test, DataFileReadsAndSeeks) {
    std::vector<uint8_t> data(300);
    for (size_t i = 0; i < data.size(); ++i) data[i] = (uint8_t)(i * 7 + 3);
    write_file(pack() + ".msu", data);
    start(pack().c_str());

    auto seek = [](uint32_t offset) {
        // Low byte first: the fourth write performs the seek, so the other three have to be in
        // place before it.
        for (int i = 0; i < 4; ++i) msu1_write((uint16_t)(0x2000 + i), (uint8_t)(offset >> (8 * i)));
    };
    // No seek has been made yet; the first read opens the file and starts at byte 0.
    EXPECT_EQ(msu1_read(0x2001), data[0]);
    EXPECT_EQ(msu1_read(0x2001), data[1]);
    seek(256);
    EXPECT_EQ(msu1_read(0x2001), data[256]);
    seek(0x80000000u); // refused: the position stays
    EXPECT_EQ(msu1_read(0x2001), data[257]);
    seek(299);
    EXPECT_EQ(msu1_read(0x2001), data[299]);
    EXPECT_EQ(msu1_read(0x2001), 0); // end of file
    // A seek past the end is accepted, and the read there gives 0.
    seek(1000);
    EXPECT_EQ(msu1_read(0x2001), 0);
    // Reading works again after the end was met, as the seek clears the end-of-file mark.
    seek(5);
    EXPECT_EQ(msu1_read(0x2001), data[5]);
}

TEST_F(Msu1Test, MissingDataFileIsNotRetried) {
    start(pack().c_str());
    EXPECT_EQ(msu1_read(0x2001), 0);
    EXPECT_EQ(msu1_state()->data_file_tried, 1);
    write_file(pack() + ".msu", {1, 2, 3});
    // A complete seek also asks for the file to be opened, yet the earlier failure stands until
    // the next msu1_init.
    for (int i = 0; i < 4; ++i) msu1_write((uint16_t)(0x2000 + i), 0);
    EXPECT_EQ(msu1_read(0x2001), 0);
    EXPECT_EQ(msu1_state()->data_file, nullptr);
}

// --- Pack base ------------------------------------------------------------

TEST_F(Msu1Test, ParseTrackName) {
    struct Case {
        const char* name;
        // Passed on in place of the buffer's real size: 4 holds "abc" and its 0, but not "abcd".
        size_t capacity;
        const char* prefix; // null: rejected
    } cases[] = {
        {"a-1.pcm", 1024, "a"},        {"song-01.PcM", 1024, "song"}, {"a-b-12.pcm", 1024, "a-b"},
        {"-12.pcm", 1024, nullptr},    {"-1.pcm", 1024, nullptr},     {"song1.pcm", 1024, nullptr},
        {"song-.pcm", 1024, nullptr},  {"song-1.wav", 1024, nullptr}, {"song-1.pcm.bak", 1024, nullptr},
        {"abc-1.pcm", 4, "abc"},       {"abcd-1.pcm", 4, nullptr},
    };
    for (const Case& c : cases) {
        char prefix[1024] = "unchanged";
        bool ok = msu1_parse_track_name(c.name, prefix, c.capacity);
        EXPECT_EQ(ok, c.prefix != nullptr) << c.name;
        if (c.prefix) {
            EXPECT_STREQ(prefix, c.prefix) << c.name;
        }
    }
}

TEST_F(Msu1Test, PackFolderDetection) {
    // In the first row only three names parse: two for "song" and one for "other", whose
    // upper-case extension is accepted. "x.pcm" has no number and "-1.pcm" has no prefix.
    struct Case {
        std::vector<const char*> files;
        const char* prefix; // null: no detection
        int count;
    } cases[] = {
        {{"song-01.pcm", "song-2.pcm", "other-1.PCM", "notes.txt", "x.pcm", "-1.pcm"}, "song", 2},
        {{"b-1.pcm", "a-1.pcm"}, "a", 1}, // a tie goes to the first name
        {{"notes.txt"}, nullptr, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string folder = dir + "/f" + std::to_string(n++);
        ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
        // Empty files are enough, since detection looks at names and does not open them.
        for (const char* f : c.files) write_file(folder + "/" + f, {});
        const std::string given = folder + "/"; // the trailing separator is dropped
        std::string out = start(given.c_str());
        if (c.prefix) {
            const std::string base = folder + "/" + c.prefix;
            EXPECT_EQ(out, "[MSU-1] pack base auto-detected: " + base + " (" + std::to_string(c.count) +
                               " tracks)\n[MSU-1] enabled: base='" + base + "'\n");
            EXPECT_STREQ(msu1_state()->pack_base, base.c_str());
        } else {
            // With nothing detected the base keeps the text as given, trailing separator included.
            EXPECT_EQ(out, "[MSU-1] enabled: base='" + given + "'\n");
        }
    }
    // song-01.pcm counted for the prefix, but track 1 is song-1.pcm.
    start((dir + "/f0").c_str());
    select_track(1);
    EXPECT_EQ(msu1_read(0x2000), 0x09);
    select_track(2);
    // song-2.pcm is empty, but it opens as a header-less track, so it does not count as missing.
    EXPECT_EQ(msu1_read(0x2000), 0x01);
}

TEST_F(Msu1Test, RomPathGivesBaseInAutoMode) {
    // Cut short at 1023 characters this path would end inside a dotted
    // directory name and give a base in the root folder.
    const std::string too_long = "/" + std::string(1010, 'a') + ".longdirectoryname/game.sfc";
    // Only the last extension is dropped, and only when its dot follows the last separator of
    // either kind.
    struct Case {
        std::string path;
        const char* base; // null: stays unknown
    } cases[] = {
        {"/roms/game.sfc", "/roms/game"},
        {"/roms/archive.tar.sfc", "/roms/archive.tar"},
        {"/roms.v2/game", "/roms.v2/game"},
        {"C:\\roms.v2\\game", "C:\\roms.v2\\game"},
        {"game.sfc", "game"},
        {"", nullptr},
        {too_long, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.substr(0, 40));
        // Runs msu1_init again, so the base from the previous row is forgotten and the ROM path is
        // accepted anew.
        start("auto");
        testing::internal::CaptureStdout();
        msu1_set_rom_path(c.path.c_str());
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(msu1_ready(), c.base ? 1 : 0);
        if (c.path == too_long) {
            // rfind from position 0 matches only at the start, so this checks how the message
            // begins.
            EXPECT_EQ(out.rfind("[MSU-1] ROM path longer", 0), 0u);
        }
        if (c.base) {
            EXPECT_STREQ(msu1_state()->pack_base, c.base);
            EXPECT_EQ(out, "");
            msu1_set_rom_path("/other/rom.sfc"); // a known base is kept
            EXPECT_STREQ(msu1_state()->pack_base, c.base);
        }
    }
    // The loop ends on the refused long path, which has to leave the base unknown.
    EXPECT_EQ(msu1_ready(), 0);

    // Only auto mode takes the ROM path.
    start("/explicit/pack");
    msu1_set_rom_path("/roms/game.sfc");
    EXPECT_STREQ(msu1_state()->pack_base, "/explicit/pack");
    start(nullptr);
    msu1_set_rom_path("/roms/game.sfc");
    EXPECT_EQ(msu1_ready(), 0);
}

TEST_F(Msu1Test, RomPathBeforeInitIsForgotten) {
    write_track(dir + "/game-3.pcm", constant(64, 700, -700), true);
    write_file(dir + "/game.msu", {42});
    start("1");
    msu1_set_rom_path((dir + "/game.sfc").c_str());
    ASSERT_EQ(msu1_ready(), 1);

    // Registering the game hooks again runs msu1_init, which clears the base:
    // the program hands the ROM path over after that.
    start("1");
    EXPECT_EQ(msu1_ready(), 0);
    msu1_set_rom_path((dir + "/game.sfc").c_str());
    ASSERT_EQ(msu1_ready(), 1);

    select_track(3);
    msu1_write(0x2007, 1);
    EXPECT_EQ(msu1_read(0x2000), 0x11);
    // Index 6 is the left sample of the fourth frame.
    EXPECT_EQ(mix(4)[6], 700);
    EXPECT_EQ(msu1_read(0x2001), 42);
}

// A base of the full 1023 characters still gets its whole track suffix: a
// name cut to fit a 1024-byte buffer would open the base path itself.
TEST_F(Msu1Test, LongBaseKeepsTrackSuffix) {
    std::string base = dir;
    // Folders of 150 characters are added until at most 200 remain, so the last name comes to
    // between 49 and 199 characters and no single name grows too long for usual file systems.
    while (base.size() < kMsu1BaseMax - 200) {
        base += "/" + std::string(150, 'd');
        ASSERT_EQ(mkdir(base.c_str(), 0700), 0);
    }
    base += "/" + std::string(kMsu1BaseMax - base.size() - 1, 'p');
    ASSERT_EQ(base.size(), kMsu1BaseMax);
    write_track(base, constant(8, 1, 1), true); // the base path itself: must not be opened
    start(base.c_str());
    select_track(1);
    // The missing flag shows that the full name with "-1.pcm" was tried and not the existing file
    // at the base path.
    EXPECT_EQ(msu1_read(0x2000), 0x09);
    write_track(base + "-1.pcm", constant(8, 1, 1), true);
    // Selecting again tries the file again; unlike the data file, a missing track is not
    // remembered.
    select_track(1);
    EXPECT_EQ(msu1_read(0x2000), 0x01);
}

} // namespace
