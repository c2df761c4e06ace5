// The user folder's writers on a full disk: a file-size limit below the new
// content, under the program's own handling of the limit's signal, makes
// every write of it fail as a full disk does (the write stops short). Each
// writer reports the failure, keeps the old file byte for byte and leaves no
// temporary file behind.
#include "runtime.h"
#include "savestate.h"
#include "settings/settings_file.h"
#include "snes/cart/cart.h"
#include "snes/system/console.h"
#include "sram_file.h"
#include "file_size_limit.h"
#include "synthetic_machine.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

std::string read_all(const std::string& path) {
    std::string out;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return "<missing>";
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, n);
    std::fclose(f);
    return out;
}

// The names in dir and in its saves folder (the writer's hidden temporary
// files among them).
std::vector<std::string> names_in(const std::string& dir) {
    std::vector<std::string> names;
    for (const std::string folder : {"", "saves/"}) {
        DIR* d = ::opendir((dir + "/" + folder).c_str());
        while (const dirent* e = d ? ::readdir(d) : nullptr)
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                names.push_back(folder + e->d_name);
        if (d) ::closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> g_notices;
void capture_notice(const char* text, const TextNames*) { g_notices.push_back(text); }

} // namespace

TEST(DiskFull, EveryWriterKeepsTheOldFileAndSaysSo) {
    const std::string dir = synthetic_temp_dir("qvr1_disk_full_");
    ASSERT_FALSE(dir.empty()) << "no temporary folder could be made";
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(::chdir(dir.c_str()), 0);
    ASSERT_TRUE(synthetic_machine_up(QVR1_BINARY_DIR "/tier2", 1));
    ConsoleState* con = runtime_console();
    settings_file_set_path("windows.ini");
    settings_set_notice(capture_notice);
    SramTracker tracker;
    char error[256] = "";
    ASSERT_TRUE(sram_load(&tracker, con->cart->sram, con->cart->sram_size, error, sizeof error)) << error;

    // Each writer saves generation gen of its file; false: a failure was
    // reported.
    struct Writer {
        const char* file;
        std::function<bool(uint32_t gen)> save;
    };
    const Writer writers[] = {
        {"windows.ini",
         [](uint32_t gen) {
             g_notices.clear();
             ini_write_path("QVR1", std::string(100 + gen, 'p').c_str());
             return g_notices.empty();
         }},
        {"saves/save.srm",
         [&](uint32_t gen) {
             synthetic_sram_generation(gen, con->cart->sram, con->cart->sram_size);
             return sram_save(&tracker, con->cart->sram, con->cart->sram_size, true, error, sizeof error);
         }},
        {"quicksave.state",
         [](uint32_t gen) {
             runtime_wram()[kSyntheticWramMarker] = static_cast<uint8_t>(gen);
             return savestate_write_file("quicksave.state");
         }},
    };
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.file);
        ASSERT_TRUE(w.save(1));
        const std::string old = read_all(w.file);
        const std::vector<std::string> before = names_in(dir);
        EXPECT_FALSE(with_file_size_limit(64, [&] { return w.save(2); })) << "the failure is reported";
        EXPECT_EQ(read_all(w.file), old) << "the old file is kept byte for byte";
        EXPECT_EQ(names_in(dir), before) << "no temporary file is left";
        EXPECT_TRUE(w.save(3)) << "with room again the save goes through";
        EXPECT_NE(read_all(w.file), old);
    }
    // The settings writer's words (the program shows them on the status line):
    // the file that failed by its own name (not the writer's temporary file)
    // and why, and that the change is kept for the next save that can be.
    with_file_size_limit(64, [&] { return writers[0].save(4); });
    ASSERT_EQ(g_notices.size(), 1u);
    EXPECT_EQ(g_notices[0], "settings not saved: cannot write windows.ini: File too large; kept for this run and "
                            "saved with the next change that can be");

    settings_set_notice(nullptr);
    runtime_shutdown();
    ASSERT_EQ(::chdir(cwd), 0);
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}
