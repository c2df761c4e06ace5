// Every reader of a path the user names, given a directory, a named pipe or a
// device instead of a file: each refuses it with a message naming the kind,
// and none of them blocks (a pipe without a writer would stall a blocking
// open or read; the alarm turns a stall into a failure).
#include "input_playback.h"
#include "input_script.h"
#include "util/launcher.h"
#include "rom_identity.h"
#include "runtime.h"
#include "util/runtime_util.h"
#include "savestate.h"
#include "snes/cart/cart.h"
#include "snes/system/console.h"
#include "sram_file.h"
#include "synthetic_machine.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Kind {
    const char* name;
    const char* words;  // what the message says
};
constexpr Kind kKinds[] = {
    {"directory", "is a directory"},
    {"fifo", "is a named pipe"},
    {"device", "is a device"},
};

// Makes path the given kind: a folder, a FIFO, or a link to /dev/zero (a
// device that would hand out bytes for ever).
void make_kind(const std::string& path, const std::string& kind) {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
    if (kind == "directory") {
        ASSERT_EQ(::mkdir(path.c_str(), 0777), 0);
    }
    if (kind == "fifo") {
        ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
    }
    if (kind == "device") {
        ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0);
    }
}

// A reader: tries path, returns whether it accepted it and what it said.
struct Reader {
    const char* name;
    std::function<bool(const std::string& path, std::string* said)> read;
};

struct PathKinds : ::testing::Test {
    std::string dir, old_cwd;
    void SetUp() override {
        ::alarm(60);
        char cwd[4096];
        ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
        old_cwd = cwd;
        char tmpl[] = "/tmp/qvr1_path_kinds_XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir = tmpl;
        ASSERT_EQ(::chdir(dir.c_str()), 0);
    }
    void TearDown() override {
        ::alarm(0);
        ASSERT_EQ(::chdir(old_cwd.c_str()), 0);
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};

TEST_F(PathKinds, EveryReaderRefusesWhatIsNotARegularFile) {
    ASSERT_TRUE(synthetic_machine_up(QVR1_BINARY_DIR "/tier2", 1));
    ConsoleState* con = runtime_console();
    const std::vector<uint8_t> sram_before(con->cart->sram, con->cart->sram + con->cart->sram_size);
    ::mkdir("saves", 0777);
    ::mkdir("rt", 0777);
    saves_set_dir("rt");

    const Reader readers[] = {
        {"cartridge (verified loader)",
         [](const std::string& p, std::string* said) {
             char err[192] = "";
             size_t length = 0;
             uint8_t* image = rom_load_verified(p.c_str(), &length, err, sizeof err);
             std::free(image);
             *said = err;
             return image != nullptr;
         }},
        {"cartridge (launcher)",
         [](const std::string& p, std::string* said) {
             testing::internal::CaptureStderr();
             RomFileBuffer rom{};
             const bool ok = rom_file_read(p.c_str(), &rom);
             rom_file_free(&rom);
             *said = testing::internal::GetCapturedStderr();
             return ok;
         }},
        {"cartridge (runner)",
         [](const std::string& p, std::string* said) {
             testing::internal::CaptureStderr();
             size_t n = 0;
             uint8_t* bytes = read_whole_file(p.c_str(), &n);
             std::free(bytes);
             *said = testing::internal::GetCapturedStderr();
             return bytes != nullptr;
         }},
        {"SRAM (game host)",
         [&](const std::string&, std::string* said) {
             SramTracker t;
             char err[256] = "";
             const bool ok = sram_load(&t, con->cart->sram, con->cart->sram_size, err, sizeof err);
             *said = err;
             return ok;
         }},
        {"SRAM (runtime)",
         [&](const std::string&, std::string* said) {
             testing::internal::CaptureStderr();
             runtime_sram_load();
             *said = testing::internal::GetCapturedStderr();
             return std::memcmp(con->cart->sram, sram_before.data(), sram_before.size()) != 0;
         }},
        {"state file",
         [](const std::string& p, std::string* said) {
             testing::internal::CaptureStdout();
             const bool ok = savestate_read_file(p.c_str());
             *said = testing::internal::GetCapturedStdout();
             return ok;
         }},
        {"input playback",
         [](const std::string& p, std::string* said) {
             PlaybackTable table{};
             char err[256] = "";
             const bool ok = playback_load(p.c_str(), &table, err, sizeof err);
             playback_free(&table);
             *said = err;
             return ok;
         }},
        {"input script",
         [](const std::string& p, std::string* said) {
             char err[256] = "";
             const bool ok = input_script_load(p.c_str(), err, sizeof err);
             input_script_clear();
             *said = err;
             return ok;
         }},
    };
    // Readers with a fixed file name read it where the game keeps it.
    auto path_of = [](const std::string& reader) -> std::string {
        if (reader == "SRAM (game host)") return "saves/save.srm";
        if (reader == "SRAM (runtime)") return "rt/save.srm";
        return "subject";
    };
    for (const Reader& r : readers) {
        for (const Kind& k : kKinds) {
            SCOPED_TRACE(std::string(r.name) + " on a " + k.name);
            const std::string path = path_of(r.name);
            make_kind(path, k.name);
            std::string said;
            EXPECT_FALSE(r.read(path, &said));
            EXPECT_NE(said.find(k.words), std::string::npos) << "message: " << said;
        }
    }
    runtime_shutdown();
}

TEST_F(PathKinds, TheCartridgeSizeIsCheckedBeforeReading) {
    // A sparse file far larger than any image: refused from its size alone.
    const std::string path = dir + "/huge.sfc";
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    ASSERT_EQ(::truncate(path.c_str(), off_t{3} << 30), 0);
    char err[192] = "";
    size_t length = 0;
    EXPECT_EQ(rom_load_verified(path.c_str(), &length, err, sizeof err), nullptr);
    EXPECT_STREQ(err, "unsupported ROM (size=3221225472, larger than any supported image)");
    RomFileBuffer rom{};
    testing::internal::CaptureStderr();
    EXPECT_FALSE(rom_file_read(path.c_str(), &rom));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("is too large"), std::string::npos);
}

} // namespace
