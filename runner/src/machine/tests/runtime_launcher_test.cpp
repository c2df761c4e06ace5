#include "util/digest.h"
#include "util/launcher.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <climits>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>
#include "tests/support/scratch_folder.h"

namespace {

// The files of these tests, in a folder of the process's own (gone at exit).
const ScratchFolder& launcher_scratch() {
    static const ScratchFolder folder("qvr1_launcher_");
    return folder;
}

std::string write_temp(const char* name, const std::vector<uint8_t>& bytes) {
    std::string path = launcher_scratch().path + "/" + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
}

std::string rom_cfg() {
    char dir[1024];
    launcher_exe_dir(dir, sizeof dir);
    return std::string(dir) + "rom.cfg";
}

} // namespace

TEST(Launcher, RomArgumentsAndCopierHeaders) {
    const char* a0 = "prog";
    struct Case {
        const char* arg;
        bool rom;
    } cases[] = {{"game.sfc", true}, {"--graphics-test", false}, {"", false}, {"-x", false}};
    for (const Case& c : cases) {
        char* argv[] = {const_cast<char*>(a0), const_cast<char*>(c.arg)};
        EXPECT_EQ(launcher_has_rom_argument(2, argv), c.rom) << c.arg;
    }
    char* only[] = {const_cast<char*>(a0)};
    EXPECT_FALSE(launcher_has_rom_argument(1, only));

    for (size_t size : {size_t{1536}, size_t{2048}}) {
        std::vector<uint8_t> bytes(size);
        for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 7);
        const std::string path = write_temp("rom.sfc", bytes);
        RomFileBuffer rom{};
        ASSERT_TRUE(rom_file_read(path.c_str(), &rom));
        const size_t skip = size == 1536 ? 512 : 0;
        EXPECT_EQ(rom.length, size - skip);
        EXPECT_EQ(rom.data, rom.file + skip);
        rom_file_free(&rom);
        EXPECT_EQ(rom.file, nullptr);
        std::remove(path.c_str());
    }
}

// One test: both halves use the rom.cfg beside the test executable.
TEST(Launcher, RomCfgAndCrcCheckWithHeadlessDialogs) {
    const std::string cfg = rom_cfg();
    FILE* f = std::fopen(cfg.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("/some/where/game.sfc\r\n", f);
    std::fclose(f);
    char path[4096];  // room for a cartridge under a temporary folder of any length
    ASSERT_TRUE(launcher_read_rom_cfg(path, sizeof path));
    EXPECT_STREQ(path, "/some/where/game.sfc");
    // A path longer than the buffer is not cut into another file's name: it
    // is not used, and the line says why.
    f = std::fopen(cfg.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    const std::string long_line = "/" + std::string(sizeof path, 'g') + ".sfc";
    std::fputs((long_line + "\n").c_str(), f);
    std::fclose(f);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(launcher_read_rom_cfg(path, sizeof path));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[Launcher] The path in '" + cfg + "' is longer than " + std::to_string(sizeof path - 1) +
                  " characters; it is not used.\n");
    EXPECT_STREQ(path, "");
    f = std::fopen(cfg.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("/some/where/game.sfc\r\n", f);
    std::fclose(f);

    const std::vector<uint8_t> bytes(4096, 0x42);
    const std::string rom = write_temp("crc.sfc", bytes);
    const uint32_t wrong = crc32(bytes.data(), bytes.size()) ^ 1;
    char* argv[] = {const_cast<char*>("prog"), const_cast<char*>(rom.c_str())};
    // From the command line a mismatch is accepted after the warning.
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    EXPECT_TRUE(launcher_choose_rom_crc32(2, argv, path, sizeof path, wrong));
    std::string err = testing::internal::GetCapturedStderr();
    testing::internal::GetCapturedStdout();
    EXPECT_NE(err.find("[Wrong ROM] ROM CRC32 mismatch."), std::string::npos) << err;
    EXPECT_NE(err.find("continuing anyway"), std::string::npos);
    // The same file remembered in rom.cfg is refused; the dialog opens, is
    // cancelled headless, and the search ends.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(launcher_choose_rom_crc32(1, argv, path, sizeof path, wrong));
    err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[Launcher] No ROM selected - exiting."), std::string::npos) << err;
    EXPECT_STREQ(path, "");
    // With the right CRC the remembered path is taken.
    testing::internal::CaptureStdout();
    EXPECT_TRUE(launcher_choose_rom_crc32(1, argv, path, sizeof path, wrong ^ 1));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("[Launcher] ROM: "), std::string::npos);
    std::remove(rom.c_str());
    std::remove(cfg.c_str());
}

// The writable-folder probe makes and removes only a file of its own: a
// file, or a named pipe, that already has the probe's name stays as it was,
// and the probe does not wait on the pipe.
TEST(Launcher, TheFolderProbeLeavesWhatHasItsName) {
    const std::string tmpl = scratch_folder_make("qvr1_launcher_probe_");
    ASSERT_FALSE(tmpl.empty());
    const std::string dir = std::string(tmpl) + "/";
    const std::string probe = dir + ".kestrun_write_probe";
    EXPECT_TRUE(launcher_dir_writable(dir.c_str()));
    EXPECT_NE(::access(probe.c_str(), F_OK), 0);
    FILE* f = std::fopen(probe.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("kept", f);
    std::fclose(f);
    EXPECT_TRUE(launcher_dir_writable(dir.c_str()));
    char kept[8] = {};
    f = std::fopen(probe.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(std::fread(kept, 1, sizeof kept, f), 4u);
    std::fclose(f);
    EXPECT_STREQ(kept, "kept");
    ASSERT_EQ(std::remove(probe.c_str()), 0);
    ASSERT_EQ(::mkfifo(probe.c_str(), 0666), 0);
    EXPECT_TRUE(launcher_dir_writable(dir.c_str()));
    struct stat st;
    EXPECT_TRUE(::lstat(probe.c_str(), &st) == 0 && S_ISFIFO(st.st_mode));
    std::remove(probe.c_str());
    EXPECT_EQ(::rmdir(tmpl.c_str()), 0);
}

// A command-line path longer than the buffer is refused whole: the check
// never sees it cut short (the name of another file, here a cartridge that
// is there).
TEST(Launcher, ALongArgumentIsRefusedWhole) {
    const std::string tmpl = scratch_folder_make("qvr1_launcher_long_");
    ASSERT_FALSE(tmpl.empty()) << "no folder of the test's own under " << scratch_base();
    const std::string rom = tmpl + "/r.sfc";
    FILE* f = std::fopen(rom.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("rom", f);
    std::fclose(f);
    const std::string given = rom + std::string(40, 'x');
    char* argv[] = {const_cast<char*>("prog"), const_cast<char*>(given.c_str())};
    std::vector<char> path(rom.size() + 1, 'z');
    std::vector<std::string> checked;
    const LauncherCheckFn check = [](const char* p, int, void* user) {
        static_cast<std::vector<std::string>*>(user)->push_back(p);
        return false;
    };
    testing::internal::CaptureStderr();
    EXPECT_FALSE(launcher_choose_rom(2, argv, path.data(), path.size(), check, &checked));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[Launcher] ROM path '" + given + "' is longer than " +
                                                          std::to_string(rom.size()) +
                                                          " characters; it is not opened.\n");
    EXPECT_TRUE(checked.empty()) << checked.front();
    EXPECT_STREQ(path.data(), "");
    // At the buffer's length it is taken whole.
    char* fits[] = {const_cast<char*>("prog"), const_cast<char*>(rom.c_str())};
    EXPECT_FALSE(launcher_choose_rom(2, fits, path.data(), path.size(), check, &checked));
    ASSERT_EQ(checked.size(), 1u);
    char real[PATH_MAX];
    ASSERT_NE(::realpath(rom.c_str(), real), nullptr);
    EXPECT_EQ(checked[0], std::strlen(real) < path.size() ? std::string(real) : rom);
    EXPECT_EQ(std::remove(rom.c_str()), 0);
    EXPECT_EQ(::rmdir(tmpl.c_str()), 0);
}
