/*
 * Checks the reading half of the bundle code, with no machine booted: a folder of files becomes a
 * PortableState or a refusal with an exact message. The fixture writes a small valid bundle, and
 * tests overwrite single files before reading again into the same state, which is freed before
 * each new read. The last test leaves the folder out and calls the JSON text helpers directly,
 * pinning down how strict their matching is.
 */
#include "portable_state.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <string>

#include "diag_fixture.h"

namespace {

// A fragment without braces or outer commas, to be pasted as the tail of an object. Its flags pack
// into the status byte 0xB5.
const char* const kFlags = R"("flagC":true,"flagZ":false,"flagI":true,"flagD":false,"flagX":true,"flagM":true,)"
                           R"("flagV":false,"flagN":true,"flagE":false)";

struct BundleTest : ::testing::Test {
    std::string dir = diag_temp_dir();
    // Zeroed at the start because it may be freed before the first read fills it, as read_error
    // does.
    PortableState state{};
    void SetUp() override {
        write("manifest.json", R"({"format":"glassvault-v0230-portable-state","version":1})");
        write("master.json", R"({"_curFrameNo":7})");
        write("cpu65816.json", std::string(R"({"regA":4660,"regX":1,"regY":2,"regS":8191,"regD":0,)") +
                                   R"("regDB":8323072,"regPB":8388608,"regPC":32768,"totalCycles":600,)" + kFlags +
                                   "}");
        // The read accepts these three as empty objects, so what their members must be is not
        // tested through this fixture.
        write("spc700.json", "{}");
        write("ppu.json", "{}");
        write("dsp.json", "{}");
        std::string wram(0x20000, '\0');
        wram[0x100] = 0x5A;
        write("wram.bin", wram);
        write("spc-ram.bin", std::string(65536, '\0'));
        write("vram.bin", std::string(65536, '\0'));
        write("io-registers.bin", std::string(16384, '\0'));
        write("cgram.bin", std::string(512, '\0'));
        write("oam.bin", std::string(544, '\0'));
    }
    void TearDown() override { portable_state_free(&state); }
    void write(const char* name, const std::string& text) { diag_write_file(dir + "/" + name, text); }
    // Expects the read to fail and returns its message. Freeing first lets one test call this
    // repeatedly on the shared state, including after a read that failed.
    std::string read_error() {
        char error[128] = "";
        portable_state_free(&state);
        EXPECT_FALSE(portable_state_read(dir.c_str(), &state, error, sizeof error));
        return error;
    }
};

TEST_F(BundleTest, GeneratedBundleReads) {
    char error[128] = "";
    ASSERT_TRUE(portable_state_read(dir.c_str(), &state, error, sizeof error)) << error;
    EXPECT_EQ(state.start_pc, 0x008000u); // bank $80 loses bit 7
    EXPECT_EQ(state.reg_a, 4660);
    // The data bank stays in its saved position, bits 16 to 23, so the test shifts it down to
    // compare.
    EXPECT_EQ(state.reg_db >> 16, 0x7F);
    EXPECT_EQ(state.p, 0xB5);
    EXPECT_FALSE(state.e);
    EXPECT_EQ(state.wram[0x100], 0x5A);
    EXPECT_EQ(state.frame_no, 7);
}

TEST_F(BundleTest, RefusalsCarryTheirMessages) {
    // The second _curFrameNo sits inside a nested object and still counts as a repeat: the key
    // search does not follow nesting.
    write("master.json", R"({"_curFrameNo":7,"inner":{"_curFrameNo":1}})");
    EXPECT_EQ(read_error(), "missing or ambiguous JSON integer: _curFrameNo");
    // The integer is found this time, so the refusal comes from the range check and carries a
    // different message.
    write("master.json", R"({"_curFrameNo":-1})");
    EXPECT_EQ(read_error(), "state contains invalid execution values");
    // Puts the good file back before the next fault, so the message that follows can only come
    // from the new one.
    write("master.json", R"({"_curFrameNo":7})");
    // One byte more than the 128 KB of WRAM; a file that is too long is refused, not cut short.
    write("wram.bin", std::string(0x20001, '\0'));
    EXPECT_EQ(read_error(), "bundle is incomplete or has the wrong format");
    write("wram.bin", std::string(0x20000, '\0'));
    // Version 10 begins with the accepted 1, so a comparison of the leading text alone would let
    // it through.
    write("manifest.json", R"({"format":"glassvault-v0230-portable-state","version":10})");
    EXPECT_EQ(read_error(), "bundle is incomplete or has the wrong format");
    write("manifest.json", R"({"format":"glassvault-v0230-portable-state","version":1})");
    // 70000 is beyond a 16-bit program counter. The flags are absent as well, yet the message is
    // about values, which shows that values are judged before flags.
    write("cpu65816.json", R"({"regA":1,"regX":1,"regY":2,"regS":1,"regD":0,"regDB":0,"regPB":0,"regPC":70000,"totalCycles":0})");
    EXPECT_EQ(read_error(), "state contains invalid execution values");
    write("cpu65816.json", R"({"regA":1,"regX":1,"regY":2,"regS":1,"regD":0,"regDB":0,"regPB":0,"regPC":1,"totalCycles":0,"flagC":true})");
    EXPECT_EQ(read_error(), "state contains invalid CPU flags");
    // One byte over 65536. The CPU file still lacks most of its flags here, so this message also
    // shows that file sizes are judged before flags.
    write("ppu.json", std::string(65537, ' '));
    EXPECT_EQ(read_error(), "bundle is incomplete or has the wrong format");
}

// The bundle's files are read by their own names from the folder, whatever
// the length of the folder's name: the same folder named in 1,100 and 4,090
// bytes (through ".", as a user may name it) reads as by its short name.
TEST_F(BundleTest, ALongFolderNameReadsItsFiles) {
    // On Linux a path is limited to 4096 bytes with its terminator. The 4,090-byte folder fits,
    // but with "/manifest.json" joined to it the path would be 4,104 bytes, so the files have to
    // be opened relative to the folder.
    for (size_t length : {size_t{1100}, size_t{4090}}) {
        std::string folder = dir;
        while (folder.size() + 2 <= length) folder += "/.";
        // The loop adds two bytes at a time and may stop one short; a final slash makes up the odd
        // byte without changing which folder is named.
        if (folder.size() < length) folder += "/";
        ASSERT_EQ(folder.size(), length);
        char error[128] = "";
        portable_state_free(&state);
        EXPECT_TRUE(portable_state_read(folder.c_str(), &state, error, sizeof error)) << length << ": " << error;
        // Tests the pointer before indexing, so a failed read is reported as a failure and does
        // not crash the test.
        EXPECT_TRUE(state.wram && state.wram[0x100] == 0x5A) << length;
    }
}

// A folder that does not open keeps the words and gives the system's reason:
// none there, and a file in the folder's place.
TEST_F(BundleTest, AFolderThatDoesNotOpenSaysWhy) {
    const std::string prefix = "bundle is incomplete or has the wrong format: the folder cannot be opened: ";
    // The fixture has already written this file, so opening it as a folder gives ENOTDIR and not
    // ENOENT.
    const std::string file = dir + "/manifest.json";
    const struct {
        std::string folder;
        int reason;
    } cases[] = {{dir + "/absent", ENOENT}, {file, ENOTDIR}};
    for (const auto& c : cases) {
        char error[192] = "";
        portable_state_free(&state);
        EXPECT_FALSE(portable_state_read(c.folder.c_str(), &state, error, sizeof error));
        // The expected reason comes from strerror as well, so the test does not depend on the
        // platform's wording.
        EXPECT_EQ(std::string(error), prefix + std::strerror(c.reason)) << c.folder;
    }
}

// A space is allowed before an integer but not between it and the comma. An empty value, a
// repeated key, a longer key that merely starts with the name, and a number beyond 64 bits all
// count as not found.
TEST(BundleText, IntegerBooleanAndArrayRules) {
    struct Case {
        const char* text;
        bool found;
        int64_t value;
    } ints[] = {
        {R"({"k": 12,"x":1})", true, 12},  {R"({"k":12 ,"x":1})", false, 0}, {R"({"k":-5})", true, -5},
        {R"({"k":})", false, 0},           {R"({"k":1,"k":2})", false, 0},   {R"({"kk":1})", false, 0},
        {R"({"k":99999999999999999999})", false, 0},
    };
    for (const Case& c : ints) {
        int64_t v = 0;
        EXPECT_EQ(json_find_int(c.text, "k", &v), c.found) << c.text;
        if (c.found) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
    bool b = false;
    EXPECT_TRUE(json_find_bool(R"({"f":true})", "f", &b));
    EXPECT_TRUE(b);
    // Booleans are stricter than integers: a space after the colon is enough to refuse one.
    EXPECT_FALSE(json_find_bool(R"({"f": true})", "f", &b));
    uint8_t bytes[3];
    EXPECT_TRUE(json_find_byte_array(R"({"a":[1,2,255]})", "a", bytes, 3));
    EXPECT_EQ(bytes[2], 255);
    // The array must hold exactly the requested number of entries, each at most 255, with no
    // spaces and a closing bracket. The last case shows that 0001 is refused although its value
    // would fit.
    for (const char* bad : {R"({"a":[1,2]})", R"({"a":[1,2,256]})", R"({"a":[1, 2,3]})", R"({"a":[1,2,3,4]})",
                            R"({"a":[1,2,3})", R"({"a":[0001,2,3]})"})
        EXPECT_FALSE(json_find_byte_array(bad, "a", bytes, 3)) << bad;
    // The key is present once with a valid value, so this refusal is due to its length of 200
    // alone.
    std::string long_key(200, 'k');
    int64_t v = 0;
    EXPECT_FALSE(json_find_int(("{\"" + long_key + "\":1}").c_str(), long_key.c_str(), &v));
}

} // namespace
