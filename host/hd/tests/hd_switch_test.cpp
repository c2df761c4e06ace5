// The HD textures switch, the output frame's repetition path and the small
// shared helpers.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "util/env.h"
#include "hd_common.h"
#include "hd_pass.h"
#include "hd_test_pack.h"

using namespace hdtest;

namespace {

// Resets the pass before and after each test, because settings are kept once read. A test that
// needs other settings calls reset_pass again with its own list, which also lets it go through
// several values in one body.
class HdSwitchTest : public ::testing::Test {
protected:
    void SetUp() override { reset_pass(); }
    void TearDown() override { reset_pass(); }
};

TEST_F(HdSwitchTest, OnlyExactlyOneSwitchesOn) {
    const struct {
        const char* value;
        bool on;
    } cases[] = {{"1", true}, {"yes", false}, {"01", false}, {"", false}, {"1 ", false}, {nullptr, false}};
    for (const auto& c : cases) {
        // A null value leaves the variable unset. "01" and "1 " would both pass a numeric reading,
        // so these cases pin down an exact text match.
        reset_pass({{"QVR1_HD_SPRITES", c.value}, {"QVR1_HD_SCENE", c.value}, {"QVR1_HD_SCENE_PRELOAD", c.value}});
        EXPECT_EQ(c.on, hd_sprites_enabled()) << (c.value ? c.value : "(unset)");
        // The scene's settings are read by this call, and it has to come before the two fields are
        // checked.
        hd_scene_settings_init();
        EXPECT_EQ(c.on, hd_settings()->scene);
        EXPECT_EQ(c.on, hd_settings()->preload);
    }
}

TEST_F(HdSwitchTest, SettingsAreReadOnce) {
    reset_pass({{"QVR1_HD_SPRITES", "1"}, {"QVR1_HD_PACK", "/sprites"}});
    EXPECT_TRUE(hd_sprites_enabled());
    // Changes the environment after the first read. The later checks still see the old values, so
    // a change takes effect only through a reset.
    env_set("QVR1_HD_SPRITES", nullptr);
    env_set("QVR1_HD_PACK", "/elsewhere");
    EXPECT_TRUE(hd_sprites_enabled());
    EXPECT_EQ("/sprites", hd_settings()->sprite_pack);
}

// A pack folder that does not open says so once, with its variable, path
// and reason; a folder that opens says nothing.
TEST_F(HdSwitchTest, APackFolderThatDoesNotOpenSaysWhyOnce) {
    const struct {
        const char* variable;
        const char* tag;
        // Each pack has its own reader, held here as a function pointer so that one loop can check
        // both messages.
        void (*read)();
    } packs[] = {{"QVR1_HD_PACK", "hd-sprites", hd_sprites_settings_init},
                 {"QVR1_HD_SCENE_PACK", "hd-scene", hd_scene_settings_init}};
    for (const auto& p : packs) {
        const std::string missing = "/nonexistent/qvr1/hd-pack";
        reset_pass({{p.variable, missing.c_str()}});
        ::testing::internal::CaptureStderr();
        // The second call must add nothing, since the captured text is compared with a single
        // message.
        p.read();
        p.read();
        EXPECT_EQ(std::string("[") + p.tag + "] " + p.variable + ": cannot open the pack folder " + missing + ": " +
                      std::strerror(ENOENT) + "; no HD textures come from it\n",
                  ::testing::internal::GetCapturedStderr());
        // The reset is what makes the folder be examined again. The root folder opens, so silence
        // is expected.
        reset_pass({{p.variable, "/"}});
        ::testing::internal::CaptureStderr();
        p.read();
        EXPECT_EQ("", ::testing::internal::GetCapturedStderr()) << p.variable;
    }
}

TEST_F(HdSwitchTest, ToggleMessages) {
    ::testing::internal::CaptureStderr();
    // The fixture's reset leaves the switch off, so the first toggle turns it on. Each toggle
    // reports the state it has just reached.
    hd_sprites_toggle();
    const bool after_first = hd_sprites_enabled();
    hd_sprites_toggle();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(after_first);
    EXPECT_FALSE(hd_sprites_enabled());
    EXPECT_EQ("[hd-sprites] on\n[hd-sprites] off\n", err);
}

TEST_F(HdSwitchTest, OutputFrameRepeatsFourTimesOrPassesThrough) {
    std::vector<uint32_t> frame(343 * 224);
    for (size_t i = 0; i < frame.size(); ++i) frame[i] = 0xFF000000u | (uint32_t)(i * 2654435761u >> 8);
    int32_t scale = 0;
    // With the switch off the caller gets its own pointer back and a scale of 1, without a copy.
    EXPECT_EQ(frame.data(), hd_output_frame(frame.data(), 256, 224, &scale)); // switch off
    EXPECT_EQ(1, scale);
    reset_pass({{"QVR1_HD_SPRITES", "1"}});
    // Each size misses an accepted one by a single step: 343 and 255 lie just outside the widths
    // from 256 to 342, and 223 and 225 just outside the height of 224.
    for (const auto& size : {std::pair<int, int>{343, 224}, {255, 224}, {256, 223}, {342, 225}}) {
        scale = 0;
        EXPECT_EQ(frame.data(), hd_output_frame(frame.data(), size.first, size.second, &scale));
        EXPECT_EQ(1, scale);
    }
    for (int width : {256, 308, 342}) {
        scale = 0;
        const uint32_t* out = hd_output_frame(frame.data(), width, 224, &scale);
        // An assertion that stops the test: if the source pointer came back, the loops below would
        // read sixteen times its pixels and run past its end.
        ASSERT_NE(frame.data(), out);
        EXPECT_EQ(4, scale);
        bool exact = true;
        for (int y = 0; y < 896 && exact; ++y)
            for (int x = 0; x < width * 4; ++x)
                if (out[(size_t)y * width * 4 + x] != frame[(size_t)(y / 4) * width + x / 4]) {
                    exact = false;
                    break;
                }
        EXPECT_TRUE(exact) << width;
    }
}

TEST_F(HdSwitchTest, ColourWidening) {
    const struct {
        uint16_t in;
        uint32_t out;
    } cases[] = {
        {0x0000, 0xFF000000}, {0x7FFF, 0xFFFFFFFF}, {0xFFFF, 0xFFFFFFFF}, {0x001F, 0xFFFF0000},
        {0x03E0, 0xFF00FF00}, {0x7C00, 0xFF0000FF}, {0x0001, 0xFF080000}, {0x0010, 0xFF840000},
    };
    // Five bits become eight by repeating the top three at the bottom: 16 gives 128 + 4 = 0x84 and
    // 31 gives 255. Bit 15 plays no part, so 0x7FFF and 0xFFFF both give white.
    for (const auto& c : cases) EXPECT_EQ(c.out, hd_color_from_bgr555(c.in)) << std::hex << c.in;
}

TEST_F(HdSwitchTest, PamHeaderAndPixelOrder) {
    TempDir dir;
    // Each channel has its own value, so the expected bytes 01 02 03 7F prove the change from ARGB
    // words to RGBA byte order.
    const uint32_t px[1] = {0x7F010203};
    ASSERT_TRUE(hd_write_pam(dir.path + "/x.pam", px, 1, 1));
    const std::string want = std::string("P7\nWIDTH 1\nHEIGHT 1\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n") +
                             std::string("\x01\x02\x03\x7F", 4);
    EXPECT_EQ(Bytes(want.begin(), want.end()), read_file(dir.path + "/x.pam"));
    // Missing folders are not created; the export reports failure.
    EXPECT_FALSE(hd_write_pam(dir.path + "/no/such/folder/x.pam", px, 1, 1));
}

// Exports replace their file in one step and say when they failed: a name
// that a folder holds keeps the folder and leaves no temporary file; the
// first export into a folder removes the temporary files of exports that
// kills cut short, and nothing else.
TEST_F(HdSwitchTest, ExportsReplaceWholeAndSweepTheirFolderOnce) {
    TempDir dir;
    const uint32_t px[1] = {0xFF000000};
    // Temporary names are a dot, the target's name, then two numbers and .tmp. The sweep goes by
    // this form and by the export's own extension, so the .notes.txt one stays.
    const std::string stale_pam = dir.path + "/.k.pam.qvr1-4242-1.tmp";
    const std::string stale_json = dir.path + "/.k.json.qvr1-4242-2.tmp";
    const std::string other = dir.path + "/.notes.txt.qvr1-4242-3.tmp", short_suffix = dir.path + "/k.pam.backup";
    for (const std::string& p : {stale_pam, stale_json, other, short_suffix}) write_file(p, std::string("old"));
    ASSERT_EQ(0, mkdir((dir.path + "/taken.pam").c_str(), 0755));
    // The name belongs to a folder, so the export must fail. It is also the first export into this
    // directory, and the sweep takes place regardless of that failure.
    EXPECT_FALSE(hd_write_pam(dir.path + "/taken.pam", px, 1, 1));
    EXPECT_FALSE(file_exists(stale_pam));
    EXPECT_FALSE(file_exists(stale_json));
    EXPECT_TRUE(file_exists(other));
    EXPECT_TRUE(file_exists(short_suffix));
    EXPECT_EQ(3u, file_count(dir.path));  // the two kept files and the folder: no temporary file
    ASSERT_TRUE(hd_write_text(dir.path + "/k.json", "{}\n"));
    // The second text is longer and shares no tail with the first, so the comparison below would
    // reveal appended or left-over bytes.
    ASSERT_TRUE(hd_write_text(dir.path + "/k.json", "{\"a\":1}\n"));
    EXPECT_EQ(read_file(dir.path + "/k.json"), Bytes({'{', '"', 'a', '"', ':', '1', '}', '\n'}));
    // A temporary file made after the sweep is another writer's: kept.
    write_file(stale_pam, std::string("new"));
    ASSERT_TRUE(hd_write_pam(dir.path + "/k.pam", px, 1, 1));
    EXPECT_TRUE(file_exists(stale_pam));
}

TEST_F(HdSwitchTest, KeysAreLowercaseHexDigests) {
    // Room for 64 hex digits and the closing zero.
    char key[65];
    hd_key_of("abc", 3, key);
    // The published SHA-256 digest of "abc", which ties the keys to that standard.
    EXPECT_STREQ("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad", key);
    EXPECT_TRUE(hd_key_valid(key));
    // One capital letter is enough to make a key invalid, although it would still read as
    // hexadecimal.
    key[3] = 'A';
    EXPECT_FALSE(hd_key_valid(key));
}

} // namespace
