// Fuzzes the SRAM file reader: a file of exactly 2048 bytes loads whole,
// anything else is refused with the SRAM untouched and a message; a loaded
// file saved back after a change holds exactly the new content.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "sram_file.h"
#include "tests/support/scratch_folder.h"

namespace {
bool put_file(const char* path, const uint8_t* data, size_t size) {
    FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    const bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}
} // namespace

namespace {
// The reader works on "saves/save.srm" in the working directory: each input
// runs in a folder of its own and the caller's folder comes back after it,
// so that inputs named by relative paths (a replay of a finding) still open.
std::string g_dir;
int g_caller_dir = -1;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_dir = scratch_folder_make("qvr1_fuzz_sram_");
    if (g_dir.empty()) std::abort();
    g_caller_dir = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (g_caller_dir < 0) std::abort();
    return 0;
}

static int run_one(const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (::chdir(g_dir.c_str()) != 0) std::abort();
    const int result = run_one(data, size);
    if (::fchdir(g_caller_dir) != 0) std::abort();
    return result;
}

static int run_one(const uint8_t* data, size_t size) {
    static uint8_t sram[kSramFileBytes];
    static SramTracker tracker;
    std::memset(sram, 0x5A, sizeof sram);
    ::mkdir("saves", 0777);
    if (!put_file("saves/save.srm", data, size)) std::abort();
    char error[256];
    error[0] = 0;
    const bool ok = sram_load(&tracker, sram, sizeof sram, error, sizeof error);
    if (ok != (size == kSramFileBytes)) std::abort();
    if (!ok) {
        for (uint8_t b : sram)
            if (b != 0x5A) std::abort();
        if (error[0] == 0) std::abort();
        return 0;
    }
    if (std::memcmp(sram, data, size) != 0 || std::memcmp(tracker.last_saved, data, size) != 0) std::abort();
    sram[size / 2] ^= 0xFF;
    if (!sram_save(&tracker, sram, sizeof sram, true, error, sizeof error)) std::abort();
    uint8_t back[kSramFileBytes + 1];
    FILE* f = std::fopen("saves/save.srm", "rb");
    if (!f) std::abort();
    const size_t n = std::fread(back, 1, sizeof back, f);
    std::fclose(f);
    if (n != kSramFileBytes || std::memcmp(back, sram, n) != 0) std::abort();
    return 0;
}
