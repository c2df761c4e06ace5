// The MSU-1 music-pack player: opening packs, following the game's song words
// as the frame loop reads them from WRAM ($7E:0521 cue, $7E:051D play word),
// and mixing into the audio pump's 32,040 Hz stereo frames.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <tuple>
#include <string>
#include <vector>

#include "util/env.h"
#include "music/msu1_pack.h"
#include "music_test_util.h"

namespace {

constexpr int kOutRate = 32040;

// Mixes frames into a buffer pre-filled with a sentinel and returns it.
std::vector<int16_t> mix(Msu1Pack* pack, int frames, int rate = kOutRate, int16_t fill = 0) {
    std::vector<int16_t> out((size_t)frames * 2, fill);
    msu1_pack_mix(pack, out.data(), frames, 2, rate);
    return out;
}

// The pack with the given tracks (number -> bytes) in a scratch folder.
struct PackFixture {
    MusicScratch dir;
    Msu1Pack* pack = nullptr;
    char message[192] = {0};
    void add(unsigned number, const std::vector<uint8_t>& bytes, const char* pattern = "track-%u.pcm") {
        char name[64];
        snprintf(name, sizeof name, pattern, number);
        music_write_file(dir / name, bytes);
    }
    Msu1Pack* open() {
        pack = msu1_pack_open(dir.path.c_str(), message, sizeof message);
        return pack;
    }
    ~PackFixture() { msu1_pack_close(pack); }
};

class MusicPlayer : public ::testing::Test {
  protected:
    void SetUp() override { env_set("QVR1_MSU1_GAIN", nullptr); }
    void TearDown() override { env_set("QVR1_MSU1_GAIN", nullptr); }
};

TEST_F(MusicPlayer, OpenFailuresGiveTheirMessages) {
    char msg[192];
    EXPECT_EQ(msu1_pack_open(nullptr, msg, sizeof msg), nullptr);
    EXPECT_STREQ(msg, "MSU-1 directory is empty");
    EXPECT_EQ(msu1_pack_open("", msg, sizeof msg), nullptr);
    EXPECT_STREQ(msg, "MSU-1 directory is empty");
    std::string longest(4096, 'a');
    EXPECT_EQ(msu1_pack_open(longest.c_str(), msg, sizeof msg), nullptr);
    EXPECT_STREQ(msg, "MSU-1 directory path is too long");
    // A folder that does not open: the words, then the system's reason.
    EXPECT_EQ(msu1_pack_open("/nonexistent/qvr1/pack", msg, sizeof msg), nullptr);
    EXPECT_EQ(std::string(msg),
              std::string("MSU-1 pack has no valid track 1: the folder cannot be opened: ") + strerror(ENOENT));
    // Absent or empty buffers are left alone; short ones get a cut text.
    EXPECT_EQ(msu1_pack_open("", nullptr, 0), nullptr);
    char tiny[6] = "xxxxx";
    EXPECT_EQ(msu1_pack_open("", tiny, 0), nullptr);
    EXPECT_STREQ(tiny, "xxxxx");
    EXPECT_EQ(msu1_pack_open("", tiny, sizeof tiny), nullptr);
    EXPECT_STREQ(tiny, "MSU-1");
}

TEST_F(MusicPlayer, TrackOneDecidesWhetherThePackOpens) {
    auto good = music_track_bytes(0, music_ramp(4));
    {  // only track 2
        PackFixture f;
        f.add(2, good);
        EXPECT_EQ(f.open(), nullptr);
        EXPECT_STREQ(f.message, "MSU-1 pack has no valid track 1");
    }
    {  // track-1.pcm without the magic: qvr_msu-1.pcm is not tried
        PackFixture f;
        auto bad = good;
        bad[0] = 'X';
        f.add(1, bad);
        f.add(1, good, "qvr_msu-%u.pcm");
        Msu1Pack probe{};
        snprintf(probe.folder, sizeof probe.folder, "%s", f.dir.path.c_str());
        for (auto& t : probe.tracks) t.fd = -1;
        EXPECT_EQ(msu1_pack_load_track(&probe, 1), -1);
        EXPECT_FALSE(probe.tracks[0].valid);
        EXPECT_EQ(f.open(), nullptr);
        EXPECT_STREQ(f.message, "MSU-1 pack has no valid track 1");
    }
    {  // the second name pattern, and an empty message on success
        PackFixture f;
        f.add(1, good, "qvr_msu-%u.pcm");
        f.add(32, good);
        strcpy(f.message, "stale");
        ASSERT_NE(f.open(), nullptr);
        EXPECT_STREQ(f.message, "");
        EXPECT_TRUE(f.pack->tracks[0].valid);
        EXPECT_TRUE(f.pack->tracks[31].valid);
        EXPECT_FALSE(f.pack->tracks[1].valid);
        EXPECT_EQ(f.pack->gain, 1.0);
        EXPECT_EQ(msu1_pack_current_track(f.pack), 0u);
    }
}

TEST_F(MusicPlayer, TrackHeaderReader) {
    MusicScratch dir;
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        int result;
        uint32_t frames, loop;
    };
    std::vector<uint8_t> twelve = music_track_bytes(0x01020304, {{1, 2}});
    std::vector<uint8_t> thirteen = twelve;
    thirteen.push_back(9);
    std::vector<uint8_t> eleven(twelve.begin(), twelve.begin() + 11);
    std::vector<uint8_t> nomagic = twelve;
    nomagic[3] = '2';
    const Case cases[] = {
        {"12 bytes: one frame", twelve, 1, 1, 0x01020304},
        {"13 bytes: still one frame", thirteen, 1, 1, 0x01020304},
        {"100 frames", music_track_bytes(7, music_ramp(100)), 1, 100, 7},
        {"11 bytes", eleven, -1, 0, 0},
        {"no magic", nomagic, -1, 0, 0},
        {"empty", {}, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = dir / "t.pcm";
        music_write_file(path, c.bytes);
        Msu1Track t{};
        t.fd = -1;
        EXPECT_EQ(msu1_track_open(path.c_str(), &t), c.result);
        EXPECT_EQ(t.valid, c.result == 1);
        if (c.result == 1) {
            EXPECT_EQ(t.frame_count, c.frames);
            EXPECT_EQ(t.loop_frame, c.loop);
            EXPECT_EQ(t.size, c.bytes.size());
            EXPECT_GE(t.fd, 0);
        } else {
            EXPECT_EQ(t.view, nullptr);
        }
        msu1_track_close(&t);
        EXPECT_EQ(t.fd, -1);
    }
    Msu1Track t{};
    t.fd = -1;
    EXPECT_EQ(msu1_track_open((dir / "missing.pcm").c_str(), &t), 0);
    // A folder, a FIFO (without a writer: a blocking open would hang) and a
    // device in place of a track are refused at once.
    ::alarm(30);
    mkdir((dir / "folder.pcm").c_str(), 0755);
    mkfifo((dir / "fifo.pcm").c_str(), 0666);
    symlink("/dev/zero", (dir / "device.pcm").c_str());
    for (const char* name : {"folder.pcm", "fifo.pcm", "device.pcm"}) {
        EXPECT_EQ(msu1_track_open((dir / name).c_str(), &t), -1) << name;
        EXPECT_FALSE(t.valid) << name;
    }
    ::alarm(0);
}

TEST_F(MusicPlayer, CueStartsStopsAndRestartsTracks) {
    PackFixture f;
    f.add(1, music_track_bytes(0, music_ramp(50, 1, 100)));
    f.add(32, music_track_bytes(0, music_ramp(50, 1, 3200)));
    ASSERT_NE(f.open(), nullptr);
    Msu1Pack* p = f.pack;

    msu1_pack_cue(p, 0, 1);  // cue 0 plays track 1
    EXPECT_EQ(msu1_pack_current_track(p), 1u);
    EXPECT_EQ(mix(p, 3, 44100), (std::vector<int16_t>{100, -100, 101, -101, 102, -102}));
    msu1_pack_cue(p, 0, 1);  // unchanged request: keeps playing where it was
    EXPECT_EQ(mix(p, 1, 44100), (std::vector<int16_t>{103, -103}));
    msu1_pack_cue(p, 0, 0x8000);  // any non-zero play word is the same request
    EXPECT_EQ(msu1_pack_current_track(p), 1u);

    msu1_pack_cue(p, 0, 0);  // play word 0 stops at once
    EXPECT_EQ(msu1_pack_current_track(p), 0u);
    EXPECT_EQ(mix(p, 2, 44100, 5), (std::vector<int16_t>(4, 5)));
    msu1_pack_cue(p, 0, 1);  // same cue again: from frame 0
    EXPECT_EQ(mix(p, 1, 44100), (std::vector<int16_t>{100, -100}));

    msu1_pack_cue(p, 31, 1);  // cue 31 plays track 32
    EXPECT_EQ(msu1_pack_current_track(p), 32u);
    EXPECT_EQ(mix(p, 1, 44100), (std::vector<int16_t>{3200, -3200}));
    for (uint16_t cue : {32, 33, 0xFFFF, 5}) {  // no slot / empty slot: silence
        msu1_pack_cue(p, cue, 1);
        EXPECT_EQ(msu1_pack_current_track(p), 0u) << cue;
        EXPECT_EQ(mix(p, 1, 44100, 5), (std::vector<int16_t>{5, 5}));
    }

    // A reset forgets the last cue: the same request starts again.
    msu1_pack_cue(p, 0, 1);
    mix(p, 10, 44100);
    msu1_pack_reset_cue(p);
    EXPECT_EQ(msu1_pack_current_track(p), 0u);
    msu1_pack_cue(p, 0, 1);
    EXPECT_EQ(mix(p, 1, 44100), (std::vector<int16_t>{100, -100}));

    // No pack at all is harmless.
    msu1_pack_cue(nullptr, 0, 1);
    msu1_pack_reset_cue(nullptr);
    EXPECT_EQ(msu1_pack_current_track(nullptr), 0u);
    msu1_pack_close(nullptr);
}

TEST_F(MusicPlayer, LoopPointsAndOneShotTracks) {
    PackFixture f;
    // Five frames 10..14; track 1 loops at frame 2.
    f.add(1, music_track_bytes(2, music_ramp(5, 1, 10)));
    // Track 11 (cue 10) never loops even with a valid loop frame.
    f.add(11, music_track_bytes(0, music_ramp(3, 1, 20)));
    // Track 2: loop frame equal to the frame count.
    f.add(2, music_track_bytes(3, music_ramp(3, 1, 30)));
    ASSERT_NE(f.open(), nullptr);
    Msu1Pack* p = f.pack;

    msu1_pack_cue(p, 0, 1);
    auto out = mix(p, 9, 44100);
    std::vector<int16_t> left;
    for (size_t i = 0; i < out.size(); i += 2) left.push_back(out[i]);
    EXPECT_EQ(left, (std::vector<int16_t>{10, 11, 12, 13, 14, 12, 13, 14, 12}));
    EXPECT_EQ(msu1_pack_current_track(p), 1u);

    for (uint16_t cue : {10, 1}) {
        SCOPED_TRACE(cue);
        msu1_pack_cue(p, cue, 1);
        int16_t base = cue == 10 ? 20 : 30;
        // Plays through its frames, then stops; later frames stay untouched.
        EXPECT_EQ(mix(p, 4, 44100, 5),
                  (std::vector<int16_t>{(int16_t)(base + 5), (int16_t)(5 - base), (int16_t)(base + 6),
                                        (int16_t)(4 - base), 5, 5, 5, 5}));
        EXPECT_EQ(msu1_pack_current_track(p), 0u);
        // A finished track stays silent while the request is unchanged.
        msu1_pack_cue(p, cue, 1);
        EXPECT_EQ(msu1_pack_current_track(p), 0u);
    }
}

TEST_F(MusicPlayer, ResamplesTo32040AcrossCalls) {
    PackFixture f;
    // Left 10 * i, right -10 * i: interpolation gives exact expected values.
    f.add(1, music_track_bytes(0, music_ramp(3000, 10)));
    ASSERT_NE(f.open(), nullptr);
    msu1_pack_cue(f.pack, 0, 1);
    std::vector<int16_t> all;
    // Frames of uneven size, as the audio pump hands them over.
    for (int chunk : {534, 535, 1, 534, 33}) {
        auto out = mix(f.pack, chunk);
        all.insert(all.end(), out.begin(), out.end());
    }
    for (size_t k = 0; k < all.size() / 2; ++k) {
        int64_t expected = (int64_t)10 * (int64_t)k * 44100 / kOutRate;
        ASSERT_EQ(all[2 * k], expected) << "frame " << k;
        ASSERT_EQ(all[2 * k + 1], -expected) << "frame " << k;
    }
    // 1,637 output frames consume 1,637 * 44100 / 32040 source frames.
    EXPECT_EQ(f.pack->position, 1637u * 44100 / kOutRate + 2);
}

TEST_F(MusicPlayer, MixAddsClampsAndIgnoresBadCalls) {
    PackFixture f;
    f.add(1, music_track_bytes(0, {{10000, -10000}, {10000, -10000}, {10000, -10000}}));
    ASSERT_NE(f.open(), nullptr);
    msu1_pack_cue(f.pack, 0, 1);
    std::vector<int16_t> buf = {30000, -30000, 5, 5};
    msu1_pack_mix(f.pack, buf.data(), 2, 2, 44100);
    EXPECT_EQ(buf, (std::vector<int16_t>{32767, -32768, 10005, -9995}));

    msu1_pack_cue(f.pack, 0, 0);
    msu1_pack_cue(f.pack, 0, 1);
    std::vector<int16_t> same(4, 1);
    for (auto [ch, rate, frames] : {std::tuple{1, 44100, 2}, {2, 0, 2}, {2, -1, 2}, {2, 44100, 0}}) {
        msu1_pack_mix(f.pack, same.data(), frames, ch, rate);
        EXPECT_EQ(same, std::vector<int16_t>(4, 1));
    }
    msu1_pack_mix(f.pack, nullptr, 2, 2, 44100);
    EXPECT_EQ(msu1_pack_current_track(f.pack), 1u);
}

TEST_F(MusicPlayer, GainFromEnvironment) {
    struct Case {
        const char* text;
        double gain;
    };
    const Case cases[] = {{nullptr, 1.0}, {"", 1.0},   {"0.5", 0.5}, {"4", 4.0},  {"0", 0.0},
                          {"4.5", 1.0},   {"2x", 1.0}, {"-1", 1.0},  {"nan", 1.0}, {"abc", 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(unset)");
        env_set("QVR1_MSU1_GAIN", c.text);
        PackFixture f;
        f.add(1, music_track_bytes(0, {{1001, -1001}, {1001, -1001}, {1001, -1001}}));
        ASSERT_NE(f.open(), nullptr);
        EXPECT_EQ(f.pack->gain, c.gain);
        msu1_pack_cue(f.pack, 0, 1);
        auto out = mix(f.pack, 1, 44100, 3);
        // Scaled, truncated toward zero, added to what was there.
        int16_t expect = (int16_t)(3 + (int)(1001 * c.gain));
        int16_t expect_r = (int16_t)(3 + (int)(-1001 * c.gain));
        EXPECT_EQ(out, (std::vector<int16_t>{std::min<int16_t>(expect, 32767), expect_r}));
    }
}

TEST_F(MusicPlayer, RomMuteChecksSizeAndSourcePair) {
    const uint8_t source[2] = {0x12, 0x34};
    const uint8_t mute[2] = {0xAB, 0xCD};
    char msg[192];
    EXPECT_EQ(msu1_rom_mute_with(nullptr, 0, source, mute, msg, sizeof msg), 0);
    EXPECT_STREQ(msg, "verified ROM is too small for MSU-1 mute");
    std::vector<uint8_t> small(698854, 0);
    small[0xAA9E5] = 0x12;
    EXPECT_EQ(msu1_rom_mute_with(small.data(), small.size(), source, mute, msg, sizeof msg), 0);
    EXPECT_STREQ(msg, "verified ROM is too small for MSU-1 mute");

    std::vector<uint8_t> image(698855, 0);
    image[698853] = 0x12;
    image[698854] = 0x35;
    EXPECT_EQ(msu1_rom_mute_with(image.data(), image.size(), source, mute, msg, sizeof msg), 0);
    EXPECT_STREQ(msg, "verified ROM does not match the MSU-1 SPC mute source bytes");
    EXPECT_EQ(image[698854], 0x35);
    image[698854] = 0x34;
    EXPECT_EQ(msu1_rom_mute_with(image.data(), image.size(), source, mute, msg, sizeof msg), 1);
    EXPECT_STREQ(msg, "");
    EXPECT_EQ(image[698853], 0xAB);
    EXPECT_EQ(image[698854], 0xCD);

    // The real pairs are unknown to this build: every image is refused and
    // left as it was, so the game keeps its own music.
    for (uint8_t b : {0x00, 0x12, 0xFF}) {
        std::vector<uint8_t> rom(4 << 20, b);
        EXPECT_EQ(msu1_rom_mute(rom.data(), rom.size(), msg, sizeof msg), 0);
        EXPECT_STREQ(msg, "verified ROM does not match the MSU-1 SPC mute source bytes");
        EXPECT_EQ(rom, std::vector<uint8_t>(4 << 20, b));
    }
    EXPECT_EQ(msu1_rom_mute(small.data(), small.size(), msg, sizeof msg), 0);
    EXPECT_STREQ(msg, "verified ROM is too small for MSU-1 mute");
}

}  // namespace
