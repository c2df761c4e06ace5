#include "runtime_fixture.h"

#include "recomp_cpu.h"
#include "runtime_state.h"
#include "util/digest.h"
#include "util/file_sync.h"
#include "tests/support/long_folder.h"
#include "tests/support/working_folder.h"
#include "savestate.h"
#include "snes/apu/apu.h"
#include "snes/system/console.h"
#include "snes/ppu/ppu.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include "tests/support/scratch_folder.h"

namespace {

// Counts WRAM up in a loop: LoROM code at $8000 in native mode.
//   CLC XCE REP #$30 loop: INC $10 LDA $10 STA $7F0000 BRA loop
const std::vector<uint8_t> kCounter = {0x18, 0xFB, 0xC2, 0x30, 0xE6, 0x10, 0xA5, 0x10,
                                       0x8F, 0x00, 0x00, 0x7F, 0x80, 0xF6};

constexpr size_t kSram = 2048;
constexpr size_t kConsoleEnd = 299384; // version 9, 2 KiB of SRAM
constexpr size_t kPpuAt = 8 + 24 + 99255 + 216;
constexpr size_t kLatchAt = kPpuAt + 66664;
constexpr size_t kCartAt = kLatchAt + 46;
constexpr size_t kTimingAt = kCartAt + kSram;
constexpr size_t kWramAt = kTimingAt + 40;
constexpr size_t kPortAt = kWramAt + 131072;
constexpr size_t kPadsAt = kPortAt + 4;

constexpr const char* kLegacyLine = "bad magic/version (legacy ZeridOvezarod format no longer supported)";

struct SnapshotTest : RuntimeTest {
    void SetUp() override {
        RuntimeTest::SetUp();
        boot(kCounter, 2);
        for (int i = 0; i < 3; ++i) runtime_run_frame(0);
    }
    std::vector<uint8_t> save() {
        std::vector<uint8_t> image(savestate_write_mem(nullptr, 0));
        EXPECT_EQ(savestate_write_mem(image.data(), image.size()), image.size());
        return image;
    }
};

void put_u32(std::vector<uint8_t>& v, size_t at, uint32_t x) {
    for (int i = 0; i < 4; ++i) v[at + i] = static_cast<uint8_t>(x >> (8 * i));
}

// An image without its digest trailer, as images were written before them.
std::vector<uint8_t> untrailered(const std::vector<uint8_t>& v) {
    return std::vector<uint8_t>(v.begin(), v.end() - kSnapshotTrailerBytes);
}

// The same machine in an older layout, made from a version-9 image.
std::vector<uint8_t> downgrade(const std::vector<uint8_t>& trailered, uint32_t version) {
    const std::vector<uint8_t> v9 = untrailered(trailered);
    std::vector<uint8_t> out(v9.begin(), v9.begin() + kLatchAt);
    if (version >= 9) out.insert(out.end(), v9.begin() + kLatchAt, v9.begin() + kCartAt);
    out.insert(out.end(), v9.begin() + kCartAt, v9.begin() + kTimingAt);
    if (version >= 6) {
        out.insert(out.end(), v9.begin() + kTimingAt, v9.begin() + kWramAt);
    } else {
        out.insert(out.end(), v9.begin() + kTimingAt, v9.begin() + kTimingAt + 4);
        out.insert(out.end(), 12, 0xEE); // ignored when read
        out.insert(out.end(), v9.begin() + kTimingAt + 8, v9.begin() + kWramAt);
    }
    out.insert(out.end(), v9.begin() + kWramAt, v9.begin() + kPadsAt);
    if (version >= 7) out.insert(out.end(), v9.begin() + kPadsAt, v9.begin() + kConsoleEnd);
    if (version >= 5) out.insert(out.end(), v9.begin() + kConsoleEnd, v9.begin() + kConsoleEnd + 120);
    if (version >= 8) out.insert(out.end(), v9.begin() + kConsoleEnd + 120, v9.end());
    if (version == 4) out.insert(out.end(), 120, 0xAB); // bytes after a version-4 image are ignored
    put_u32(out, 4, version);
    return out;
}

} // namespace

TEST_F(SnapshotTest, ExactSizesAndBufferBounds) {
    EXPECT_EQ(savestate_console_bytes(9), kConsoleEnd);
    const size_t n = savestate_write_mem(nullptr, 0);
    EXPECT_EQ(n, kConsoleEnd + 120 + 104 + kSnapshotTrailerBytes);
    std::vector<uint8_t> buf(n + 1, 0xCC);
    EXPECT_EQ(savestate_write_mem(buf.data(), n), n);
    EXPECT_EQ(buf[n], 0xCC);
    // The trailer: the SHA-256 of the body, its byte count and "SLTD".
    const size_t body = n - kSnapshotTrailerBytes;
    uint8_t digest[32];
    sha256(buf.data(), body, digest);
    EXPECT_EQ(std::memcmp(buf.data() + body, digest, 32), 0);
    EXPECT_EQ(buf[body + 32] | buf[body + 33] << 8 | buf[body + 34] << 16, static_cast<int>(body));
    EXPECT_EQ(std::memcmp(buf.data() + n - 4, "SLTD", 4), 0);
    // Room for the body but not its whole trailer fails too.
    EXPECT_EQ(savestate_write_mem(buf.data(), body), 0u);
    EXPECT_EQ(std::memcmp(buf.data(), "SLTR\x09\0\0\0", 8), 0);
    EXPECT_EQ(savestate_write_mem(buf.data(), n - 1), 0u);
    // Section headers where the layout puts them.
    EXPECT_EQ(std::memcmp(buf.data() + kPpuAt, "PPU0", 4), 0);
    EXPECT_EQ(std::memcmp(buf.data() + kLatchAt, "PPI0", 4), 0);
    EXPECT_EQ(std::memcmp(buf.data() + kConsoleEnd + 120, "\x44\x57\x53\x38", 4), 0); // u32 $38535744
    uint32_t port;
    std::memcpy(&port, buf.data() + kPortAt, 4);
    EXPECT_EQ(port, runtime_console()->wram_port_address);
    EXPECT_EQ(0, std::memcmp(buf.data() + kWramAt, runtime_wram(), 131072));
}

TEST_F(SnapshotTest, RoundTripRestoresTheMachine) {
    save(); // the first save after the reset stores E as the reset left it
    const std::vector<uint8_t> second = save();
    const RecompCpu cpu = g_cpu;
    const uint16_t count = static_cast<uint16_t>(runtime_wram()[0x10] | runtime_wram()[0x11] << 8);
    for (int i = 0; i < 4; ++i) runtime_run_frame(0);
    EXPECT_NE(runtime_wram()[0x10] | runtime_wram()[0x11] << 8, count);
    ASSERT_TRUE(savestate_read_mem(second.data(), second.size()));
    EXPECT_EQ(runtime_wram()[0x10] | runtime_wram()[0x11] << 8, count);
    EXPECT_EQ(g_cpu.master_clock, cpu.master_clock);
    EXPECT_EQ(g_cpu.a, cpu.a);
    EXPECT_EQ(runtime_frame_counter(), 3u);
    EXPECT_EQ(frame_running(), 0);
    EXPECT_EQ(save(), second);
    // The machine goes on from there as it did the first time.
    runtime_run_frame(0);
    EXPECT_GT(runtime_wram()[0x10] | runtime_wram()[0x11] << 8, count);
}

TEST_F(SnapshotTest, OlderLayoutsAreRead) {
    save();
    const std::vector<uint8_t> v9 = save();
    ConsoleState* con = runtime_console();
    for (uint32_t version = 4; version <= 9; ++version) {
        SCOPED_TRACE(version);
        const std::vector<uint8_t> image = downgrade(v9, version);
        runtime_run_frame(0);
        con->latched_pad1 = 0x1234;
        const uint64_t clock_before = g_cpu.master_clock;
        ASSERT_TRUE(savestate_read_mem(image.data(), image.size()));
        EXPECT_EQ(0, std::memcmp(runtime_wram(), v9.data() + kWramAt, 131072));
        const int pad = version >= 7 ? v9[kPadsAt + 3] | v9[kPadsAt + 4] << 8 : 0;
        EXPECT_EQ(con->latched_pad1, pad);
        // Version 4 has no host section: the CPU record stays where it was.
        EXPECT_EQ(g_cpu.master_clock == clock_before, version == 4);
        if (version >= 6) {
            EXPECT_EQ(save(), v9);
        }
        // Images written before trailers: version 9 as well.
        // Versions 5 to 8 may come without their host section.
        if (version >= 5 && version <= 8) {
            std::vector<uint8_t> bare(image.begin(), image.end() - (version >= 8 ? 120 + 104 : 120));
            EXPECT_TRUE(savestate_read_mem(bare.data(), bare.size()));
            // Their layouts end with their last section: one more byte is damage.
            std::vector<uint8_t> longer = image;
            longer.push_back(0);
            const char* why = nullptr;
            EXPECT_FALSE(savestate_validate(longer.data(), longer.size(), &why));
            EXPECT_STREQ(why, "damaged: its length does not match its layout version");
        }
    }
}

TEST_F(SnapshotTest, BadImagesLeaveTheMachineUnchanged) {
    save();
    const std::vector<uint8_t> good = save();
    runtime_run_frame(0);
    runtime_wram()[0x1234] = 0x99;
    const std::vector<uint8_t> before = save();
    const RecompCpu cpu = g_cpu;

    // Each refusal with the words a user reads after "is". A header of
    // another program or layout is refused before any section is read, with
    // the legacy line first; its reason line follows all the same.
    struct Case {
        const char* name;
        void (*spoil)(std::vector<uint8_t>&);
        const char* why;
        bool header = false;
    } cases[] = {
        {"magic", [](std::vector<uint8_t>& v) { v[0] = 'X'; }, "not a state of this program", true},
        {"version 10", [](std::vector<uint8_t>& v) { v[4] = 10; }, "of a layout version this program does not read",
         true},
        {"version 3", [](std::vector<uint8_t>& v) { v[4] = 3; }, "of a layout version this program does not read",
         true},
        {"version word above 255", [](std::vector<uint8_t>& v) { v[5] = 1; },
         "of a layout version this program does not read", true},
        {"header only", [](std::vector<uint8_t>& v) { v.resize(8); }, "cut short"},
        {"cut in WRAM", [](std::vector<uint8_t>& v) { v.resize(kWramAt + 1000); }, "cut short"},
        {"cut in host block", [](std::vector<uint8_t>& v) { v.resize(kConsoleEnd + 60); },
         "cut short in its host section"},
        {"version 9 without host section", [](std::vector<uint8_t>& v) { v.resize(kConsoleEnd); },
         "cut short in its host section"},
        {"cut in widescreen header", [](std::vector<uint8_t>& v) { v.resize(v.size() - 1); },
         "cut short in its widescreen section"},
        {"PPU magic", [](std::vector<uint8_t>& v) { v[kPpuAt] ^= 1; },
         "damaged: its picture unit section header is wrong"},
        {"PPU size", [](std::vector<uint8_t>& v) { v[kPpuAt + 4] ^= 1; },
         "damaged: its picture unit section header is wrong"},
        {"latch magic", [](std::vector<uint8_t>& v) { v[kLatchAt + 3] ^= 1; },
         "damaged: its picture unit latch section header is wrong"},
        {"WRAM port", [](std::vector<uint8_t>& v) { put_u32(v, kPortAt, 0x20000); },
         "damaged: its work RAM port address is out of range"},
        {"serial index", [](std::vector<uint8_t>& v) { v[kPadsAt + 1] = 17; },
         "damaged: its controller state is out of range"},
        {"APU instruction cycles", [](std::vector<uint8_t>& v) { v[8 + 24 + 65536 + 33] = 0xFF; },
         "damaged: a section holds values out of range"},
        {"widescreen magic", [](std::vector<uint8_t>& v) { v[kConsoleEnd + 120] ^= 1; },
         "damaged: its widescreen section header is wrong"},
        {"widescreen blob size", [](std::vector<uint8_t>& v) { put_u32(v, kConsoleEnd + 120 + 12, 16); },
         "cut short in its widescreen section"},
        {"widescreen blob size above its bound", [](std::vector<uint8_t>& v) { put_u32(v, kConsoleEnd + 120 + 12, 1u << 30); },
         "damaged: its widescreen section sizes are out of range"},
        {"bytes after the last section", [](std::vector<uint8_t>& v) { v.push_back(0); },
         "damaged: bytes follow its last section"},
        // A current image whose version word was damaged to an older layout
        // would read every later section from the wrong place.
        {"version 9 relabelled 4", [](std::vector<uint8_t>& v) { v[4] = 4; },
         "damaged: its version word does not match its layout"},
        {"version 9 relabelled 7", [](std::vector<uint8_t>& v) { v[4] = 7; },
         "damaged: its version word does not match its layout"},
        {"version 9 relabelled 8", [](std::vector<uint8_t>& v) { v[4] = 8; },
         "damaged: its version word does not match its layout"},
    };
    const std::string dir = scratch_folder_make("qvr1_reasons_");
    ASSERT_FALSE(dir.empty());
    const std::string path = std::string(dir) + "/bad.state";
    // The layout checks, on an image without a trailer (as written before
    // trailers), and with the trailer found again after the spoiling.
    for (const Case& c : cases) {
        for (bool trailer : {false, true}) {
            std::vector<uint8_t> bad = untrailered(good);
            c.spoil(bad);
            if (trailer) {
                // A digest that matches the spoiled bytes: the layout check alone refuses.
                const size_t body = bad.size();
                bad.resize(body + kSnapshotTrailerBytes);
                sha256(bad.data(), body, bad.data() + body);
                for (int i = 0; i < 8; ++i) bad[body + 32 + i] = static_cast<uint8_t>(static_cast<uint64_t>(body) >> (8 * i));
                std::memcpy(bad.data() + body + 40, "SLTD", 4);
            }
            EXPECT_FALSE(savestate_read_mem(bad.data(), bad.size())) << c.name << " trailer " << trailer;
            EXPECT_EQ(save(), before) << c.name;
            EXPECT_EQ(std::memcmp(&g_cpu, &cpu, sizeof cpu), 0) << c.name;
            // Values only the section itself checks pass the validator.
            if (std::strcmp(c.name, "APU instruction cycles") != 0) {
                const char* why = nullptr;
                EXPECT_FALSE(savestate_validate(bad.data(), bad.size(), &why)) << c.name;
                EXPECT_STREQ(why, c.why) << c.name << " trailer " << trailer;
            }
            // A file load says why after the read error or the legacy line.
            FILE* f = std::fopen(path.c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fwrite(bad.data(), 1, bad.size(), f);
            std::fclose(f);
            testing::internal::CaptureStdout();
            EXPECT_FALSE(savestate_read_file(path.c_str()));
            const std::string out = testing::internal::GetCapturedStdout();
            const std::string expected =
                (c.header ? "Save file " + path + ": " + kLegacyLine : "Save read error: " + path) +
                "\nState file " + path + " is " + c.why + "; not loaded\n";
            EXPECT_NE(out.find(expected), std::string::npos) << c.name << " trailer " << trailer << ": " << out;
            EXPECT_EQ(save(), before) << c.name;
        }
    }
    // The digest: any changed byte of the body or the trailer, a relabelled
    // version and bytes after the trailer are refused, and nothing changes.
    const size_t body = good.size() - kSnapshotTrailerBytes;
    const struct {
        const char* name;
        size_t at;
        uint8_t flip;
        bool header = false;
    } flips[] = {
        {"two bits of save RAM", kCartAt + 100, 0x11},
        {"a WRAM byte", kWramAt + 5, 0x80},
        {"the host block", kConsoleEnd + 7, 0x01},
        {"version 9 relabelled 4", 4, 9 ^ 4},
        {"the digest", body + 3, 0x40},
        {"the byte count", body + 32, 0x01},
        // Refused at the header; the trailer shows the damage.
        {"version 9 relabelled 10", 4, 9 ^ 10, true},
        {"version 9 relabelled 3", 4, 9 ^ 3, true},
        {"version word above 255", 5, 0x01, true},
        {"the magic", 1, 0x20, true},
    };
    for (const auto& f : flips) {
        std::vector<uint8_t> bad = good;
        bad[f.at] ^= f.flip;
        const char* why = nullptr;
        EXPECT_FALSE(savestate_validate(bad.data(), bad.size(), &why)) << f.name;
        EXPECT_STREQ(why, "damaged: its digest does not match") << f.name;
        EXPECT_FALSE(savestate_read_mem(bad.data(), bad.size())) << f.name;
        EXPECT_EQ(save(), before) << f.name;
        EXPECT_EQ(std::memcmp(&g_cpu, &cpu, sizeof cpu), 0) << f.name;
        FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(bad.data(), 1, bad.size(), file);
        std::fclose(file);
        testing::internal::CaptureStdout();
        EXPECT_FALSE(savestate_read_file(path.c_str()));
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(out, (f.header ? "Save file " + path + ": " + kLegacyLine : "Save read error: " + path) +
                           "\nState file " + path + " is damaged: its digest does not match; not loaded\n")
            << f.name;
        EXPECT_EQ(save(), before) << f.name;
    }
    std::remove(path.c_str());
    rmdir(dir.c_str());
    for (const std::vector<uint8_t>& v : {good, untrailered(good)}) {
        std::vector<uint8_t> longer = v;
        longer.insert(longer.end(), {0, 1, 2});
        EXPECT_FALSE(savestate_read_mem(longer.data(), longer.size()));
        EXPECT_EQ(save(), before);
    }
    ASSERT_TRUE(savestate_validate(good.data(), good.size(), nullptr));
    EXPECT_FALSE(savestate_read_mem(nullptr, 100));
    EXPECT_FALSE(savestate_read_mem(good.data(), 7));
    EXPECT_EQ(save(), before);
}

TEST_F(SnapshotTest, StateFilesAreReplacedWhole) {
    const std::string dir = scratch_folder_make("qvr1_state_");
    ASSERT_FALSE(dir.empty());
    const std::string path = std::string(dir) + "/quick.state";
    save();
    ASSERT_TRUE(savestate_write_file(path.c_str()));
    EXPECT_NE(access(path.c_str(), F_OK), -1);
    EXPECT_EQ(access((path + ".tmp").c_str(), F_OK), -1);
    const std::vector<uint8_t> saved = save();
    runtime_run_frame(0);
    ASSERT_TRUE(savestate_read_file(path.c_str()));
    EXPECT_EQ(save(), saved);

    // Eight valid header bytes: a read error; another version or fewer
    // bytes than a header: refused at the header. Each says why; a path that
    // names nothing says nothing (its caller names it).
    const std::string bad = std::string(dir) + "/bad.state";
    const struct {
        std::vector<uint8_t> bytes;
        std::string said;
    } files[] = {
        {{'S', 'L', 'T', 'R', 9, 0, 0, 0}, "Save read error: " + bad + "\nState file " + bad + " is cut short; not loaded\n"},
        {{'S', 'L', 'T', 'R', 10, 0, 0, 0},
         "Save file " + bad + ": " + kLegacyLine + "\nState file " + bad +
             " is of a layout version this program does not read; not loaded\n"},
        {{'S', 'L', 'T', 'R', 9},
         "Save file " + bad + ": " + kLegacyLine + "\nState file " + bad +
             " is cut short before the end of its header; not loaded\n"},
    };
    for (const auto& file : files) {
        FILE* f = std::fopen(bad.c_str(), "wb");
        std::fwrite(file.bytes.data(), 1, file.bytes.size(), f);
        std::fclose(f);
        testing::internal::CaptureStdout();
        EXPECT_FALSE(savestate_read_file(bad.c_str()));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), file.said);
    }
    // The reasons a caller shows: those of the lines, and the kind of what
    // the path names when it is no state file.
    char reason[192];
    EXPECT_FALSE(savestate_read_file_reason(bad.c_str(), reason, sizeof reason));
    EXPECT_STREQ(reason, "is cut short before the end of its header");
    const std::string missing = std::string(dir) + "/missing.state";
    const struct {
        std::string path;
        const char* reason;
        std::string said;
    } paths[] = {
        {missing, "does not exist", ""},
        {"", "does not exist", ""},
        {dir, "is a directory", "State file " + std::string(dir) + " is a directory; not loaded\n"},
        // A link to itself: the open fails, for root as for anyone.
        {std::string(dir) + "/loop.state", "cannot be opened: Too many levels of symbolic links",
         "State file " + std::string(dir) + "/loop.state cannot be opened: Too many levels of symbolic links; "
                                            "not loaded\n"},
    };
    ASSERT_EQ(symlink("loop.state", (std::string(dir) + "/loop.state").c_str()), 0);
    for (const auto& p : paths) {
        testing::internal::CaptureStdout();
        EXPECT_FALSE(savestate_read_file_reason(p.path.c_str(), reason, sizeof reason)) << p.path;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), p.said) << p.path;
        EXPECT_STREQ(reason, p.reason) << p.path;
    }
    std::remove((std::string(dir) + "/loop.state").c_str());
    EXPECT_TRUE(savestate_read_file_reason(path.c_str(), reason, sizeof reason));
    EXPECT_STREQ(reason, "");
    EXPECT_EQ(save(), saved);

    // A state file with two flipped bits in its save RAM: a read error, and
    // the machine (its save RAM too) as it was.
    {
        FILE* f = std::fopen(path.c_str(), "r+b");
        ASSERT_NE(f, nullptr);
        std::fseek(f, static_cast<long>(kCartAt + 10), SEEK_SET);
        const int byte = std::fgetc(f);
        std::fseek(f, static_cast<long>(kCartAt + 10), SEEK_SET);
        std::fputc(byte ^ 0x21, f);
        std::fclose(f);
    }
    runtime_run_frame(0);
    const std::vector<uint8_t> running = save();
    testing::internal::CaptureStdout();
    EXPECT_FALSE(savestate_read_file(path.c_str()));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Save read error: " + path), std::string::npos) << out;
    EXPECT_EQ(save(), running);
    std::remove(path.c_str());
    std::remove(bad.c_str());
    rmdir(dir.c_str());
}

// A state file that cannot be written says the writer's words whole, on
// its line and to the caller, for names of the system's length: a name of
// 1,200 bytes in a folder that is not there, and a link in a folder of 4,000
// bytes to a link to a missing name of 1,000 or 4,095 bytes.
TEST_F(SnapshotTest, AFailedWriteSaysTheWritersWordsWhole) {
    const std::string dir = scratch_folder_make("qvr1_state_");
    ASSERT_FALSE(dir.empty());
    const std::string absent = long_name(std::string(dir) + "/absent/", 1200, "final.state");
    const std::string folder = long_folder(dir, 4000);
    ASSERT_EQ(folder.size(), 4000u);
    const std::string link = folder + "/out", mid = folder + "/mid";
    ASSERT_EQ(symlink(mid.c_str(), link.c_str()), 0);
    struct Case {
        std::string path;
        std::string target;  // what mid names
        std::string words;
    };
    std::vector<Case> cases = {
        {absent, "", "cannot create the temporary file beside " + absent + ": No such file or directory"}};
    for (size_t length : {size_t{1000}, size_t{4095}}) {
        const std::string target = long_name("/media/me/SyncDrive/", length, "out.state");
        cases.push_back({link, target,
                         "cannot follow the link " + link + ": what it names (" + mid + ") leads to " + target +
                             ", which does not exist"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.size());
        unlink(mid.c_str());
        if (!c.target.empty()) {
            ASSERT_EQ(symlink(c.target.c_str(), mid.c_str()), 0);
        }
        std::vector<char> reason(sizeof(FileWriter::message));
        testing::internal::CaptureStdout();
        EXPECT_FALSE(savestate_write_file_reason(c.path.c_str(), reason.data(), reason.size()));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Save write error: " + c.words + "\n");
        EXPECT_EQ(std::string(reason.data()), c.words);
    }
    EXPECT_EQ(std::system(("rm -rf '" + std::string(dir) + "'").c_str()), 0);
}

TEST(SavesNames, DirectoryAndSlotPatterns) {
    runtime_test_tier2_dir();
    char out[128];
    saves_set_dir("my/dir//");
    EXPECT_STREQ(saves_get_dir(), "my/dir");
    sram_save_path(out, sizeof out);
    EXPECT_STREQ(out, "my/dir/save.srm");
    saves_set_dir("/");
    EXPECT_STREQ(saves_get_dir(), "/");
    // A name past 96 characters is refused whole, with the reason: cut, it
    // would be another folder.
    const std::string longest = std::string(95, 'd') + "/";
    saves_set_dir(longest.c_str());
    EXPECT_EQ(std::string(saves_get_dir()), std::string(95, 'd'));
    testing::internal::CaptureStderr();
    saves_set_dir((std::string(96, 'd') + "e").c_str());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[saves] " + std::string(96, 'd') + "e: the name is longer than 96 characters; the saves directory "
              "stays " + std::string(95, 'd') + "\n");
    EXPECT_EQ(std::string(saves_get_dir()), std::string(95, 'd'));
    saves_set_dir(nullptr);
    EXPECT_STREQ(saves_get_dir(), "saves");
    runtime_set_game_hooks(nullptr);
    savestate_slot_path(3, out, sizeof out);
    EXPECT_STREQ(out, "saves/save3.sav");
    static GameHooks named = {};
    named.name = "x";
    runtime_set_game_hooks(&named);
    savestate_slot_path(3, out, sizeof out);
    EXPECT_STREQ(out, "saves/x_save3.sav");
    named.state_slot_prefix = "xs";
    savestate_slot_path(3, out, sizeof out);
    EXPECT_STREQ(out, "saves/xs3.sav");
    runtime_set_game_hooks(nullptr);
}

TEST_F(SnapshotTest, SramFileKeepsABackupAndLoadsBack) {
    // The saves folder by a relative name (the runtime holds one of up to
    // 96 bytes), in a scratch folder of the test's own.
    const ScratchFolder scratch("qvr1_saves_");
    ASSERT_FALSE(scratch.path.empty());
    const WorkingFolder in(scratch.path);
    ASSERT_TRUE(in.entered) << scratch.path;
    ASSERT_EQ(mkdir("saves", 0700), 0);
    const std::string dir = "saves";
    saves_set_dir(dir.c_str());
    uint8_t* sram = runtime_console()->cart->sram;
    sram[0] = 0x11;
    runtime_sram_save();
    sram[0] = 0x22;
    runtime_sram_save(); // the first file becomes the backup
    const std::string path = std::string(dir) + "/save.srm";
    EXPECT_EQ(access((path + ".tmp").c_str(), F_OK), -1);
    FILE* bak = std::fopen((path + ".bak").c_str(), "rb");
    ASSERT_NE(bak, nullptr);
    EXPECT_EQ(std::fgetc(bak), 0x11);
    std::fclose(bak);
    sram[0] = 0x33;
    runtime_sram_load();
    EXPECT_EQ(sram[0], 0x22);
    std::remove(path.c_str());
    saves_set_dir(nullptr);
}

TEST_F(SnapshotTest, StatesWithoutDigestLoadWithAWarning) {
    save();
    const std::vector<uint8_t> good = save();
    const std::string dir = scratch_folder_make("qvr1_unchecked_");
    ASSERT_FALSE(dir.empty());
    const std::string path = std::string(dir) + "/old.state";
    auto load = [&](const std::vector<uint8_t>& image, std::string* out) {
        FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(image.data(), 1, image.size(), f);
        std::fclose(f);
        testing::internal::CaptureStdout();
        const bool ok = savestate_read_file(path.c_str());
        *out = testing::internal::GetCapturedStdout();
        return ok;
    };
    const std::string warning = "State file " + path + ": state from an earlier build: not checked\n";
    std::string out;
    uint32_t unchecked = savestate_unchecked_loads();
    ASSERT_TRUE(load(good, &out));
    EXPECT_EQ(out.find("not checked"), std::string::npos) << out;
    EXPECT_EQ(savestate_unchecked_loads(), unchecked);

    // Written before the digest, with two bits of its save RAM flipped: it
    // still loads (nothing can tell), says so, and is counted so that the
    // save file is kept before that RAM replaces it.
    std::vector<uint8_t> old = untrailered(good);
    old[kCartAt + 100] ^= 0x11;
    ASSERT_TRUE(load(old, &out));
    EXPECT_NE(out.find(warning), std::string::npos) << out;
    EXPECT_EQ(savestate_unchecked_loads(), unchecked + 1);
    EXPECT_EQ(runtime_console()->cart->sram[100], old[kCartAt + 100]);
    // An older layout has no digest either.
    ASSERT_TRUE(load(downgrade(good, 7), &out));
    EXPECT_NE(out.find(warning), std::string::npos) << out;
    EXPECT_EQ(savestate_unchecked_loads(), unchecked + 2);
    std::remove(path.c_str());
    rmdir(dir.c_str());
}
