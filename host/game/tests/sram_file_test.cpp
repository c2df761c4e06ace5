#include <gtest/gtest.h>

#include "sram_file.h"
#include "util/file_sync.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include "tests/support/scratch_folder.h"

namespace {

// Each test runs in a fresh working directory.
struct SramFileTest : ::testing::Test {
    char old_cwd[4096];
    std::string dir;
    SramTracker t;
    uint8_t sram[kSramFileBytes];
    char err[kSramErrorTextBytes];

    void SetUp() override {
        ASSERT_NE(getcwd(old_cwd, sizeof old_cwd), nullptr);
        const std::string tmpl = scratch_folder_make("qvr1_sram_");
        ASSERT_FALSE(tmpl.empty());
        dir = tmpl;
        ASSERT_EQ(chdir(dir.c_str()), 0);
        std::memset(&t, 0xCC, sizeof t);
        for (size_t i = 0; i < sizeof sram; ++i) sram[i] = static_cast<uint8_t>(i);
        err[0] = 0;
    }
    void TearDown() override {
        ASSERT_EQ(chdir(old_cwd), 0);
        std::string cmd = "rm -rf '" + dir + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
    static void write_file(const char* path, size_t n, uint8_t fill) {
        mkdir("saves", 0777);
        std::vector<uint8_t> b(n + 1, fill);
        FILE* f = std::fopen(path, "wb");
        ASSERT_NE(f, nullptr);
        if (n > 0) std::fwrite(b.data(), 1, n, f);
        std::fclose(f);
    }
    static std::vector<uint8_t> read_file(const char* path) {
        std::vector<uint8_t> b;
        FILE* f = std::fopen(path, "rb");
        if (!f) return b;
        int c;
        while ((c = std::fgetc(f)) != EOF) b.push_back(static_cast<uint8_t>(c));
        std::fclose(f);
        return b;
    }
    static bool exists(const char* path) {
        struct stat st;
        return stat(path, &st) == 0;
    }
    // Temporary files of the writer left in saves/, of the save or its
    // backup.
    static int temp_files() {
        int n = 0;
        if (DIR* d = opendir("saves")) {
            while (dirent* e = readdir(d))
                n += is_temp_file_of(e->d_name, "save.srm") || is_temp_file_of(e->d_name, "save.srm.bak");
            closedir(d);
        }
        return n;
    }
};

// While it lives no file can be opened: the soft limit of descriptors is the
// lowest free one (works for any user, root included).
struct NoNewFiles {
    rlimit old{};
    // A limit of 0: no new descriptor at all, even one that a runtime
    // library closes meanwhile (the sanitizers keep descriptors of their
    // own), and whether or not standard input is open.
    explicit NoNewFiles() {
        getrlimit(RLIMIT_NOFILE, &old);
        rlimit none = old;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_NOFILE, &none);
    }
    ~NoNewFiles() { setrlimit(RLIMIT_NOFILE, &old); }
};

// The folder the save's relative names are in (the test's working folder),
// as the box names it.
std::string where() {
    char cwd[4096];
    return std::string(" (relative to ") + (getcwd(cwd, sizeof cwd) ? cwd : "?") + ")";
}
// The box of a write that failed when the save file could not be opened
// (no descriptor left), over a previous file.
std::string write_error() {
    return "Cannot write saves/save.srm" + where() + " (cannot write saves/save.srm: Too many open files). "
           "Check the save folder and available disk space. Your previous file has not been replaced.";
}
// The box of a save refused because its backup could not be kept.
std::string backup_error() {
    return "Cannot keep saves/save.srm as saves/save.srm.bak" + where() +
           " (cannot write saves/save.srm.bak: it is a directory), so the game was not saved: saves/save.srm still "
           "holds your previous save.";
}

TEST_F(SramFileTest, NoFileMakesTheRamTheBaselineAndTheFirstChangeWritesIt) {
    ASSERT_TRUE(sram_load(&t, sram, sizeof sram, err, sizeof err));
    EXPECT_EQ(t.valid, 1);
    EXPECT_EQ(t.retry_countdown, 0u);
    // Unchanged: nothing is written, not even when forced.
    EXPECT_TRUE(sram_save(&t, sram, sizeof sram, false, err, sizeof err));
    EXPECT_TRUE(sram_save(&t, sram, sizeof sram, true, err, sizeof err));
    EXPECT_FALSE(exists("saves"));

    sram[100] ^= 0xFF;
    EXPECT_TRUE(sram_save(&t, sram, sizeof sram, false, err, sizeof err));
    EXPECT_EQ(read_file("saves/save.srm"), std::vector<uint8_t>(sram, sram + sizeof sram));
    EXPECT_EQ(temp_files(), 0);

    // And it loads back.
    uint8_t again[kSramFileBytes] = {};
    SramTracker t2;
    ASSERT_TRUE(sram_load(&t2, again, sizeof again, err, sizeof err));
    EXPECT_EQ(std::memcmp(again, sram, sizeof sram), 0);
    EXPECT_EQ(std::memcmp(t2.last_saved, sram, sizeof sram), 0);
}

TEST_F(SramFileTest, OnlyAFileOfExactly2048BytesLoads) {
    for (size_t n : {size_t{2047}, size_t{2049}, size_t{0}}) {
        write_file("saves/save.srm", n, 0x5A);
        EXPECT_FALSE(sram_load(&t, sram, sizeof sram, err, sizeof err)) << n;
        EXPECT_STREQ(err,
                     "Cannot load (expected exactly 2048 bytes) saves/save.srm. Check the save folder and available "
                     "disk space. Your previous file has not been replaced.");
        EXPECT_EQ(t.valid, 0);
        EXPECT_EQ(sram[5], 5) << "the SRAM keeps its content";
        // An invalid tracker never saves.
        sram[5] = 0x77;
        EXPECT_TRUE(sram_save(&t, sram, sizeof sram, true, err, sizeof err));
        sram[5] = 5;
    }
    write_file("saves/save.srm", 2048, 0x5A);
    ASSERT_TRUE(sram_load(&t, sram, sizeof sram, err, sizeof err));
    EXPECT_EQ(sram[5], 0x5A);
}

TEST_F(SramFileTest, WrongRamSizeIsRefused) {
    EXPECT_FALSE(sram_load(&t, sram, 1024, err, sizeof err));
    EXPECT_NE(std::strstr(err, "Cannot load (unexpected cartridge RAM size) saves/save.srm."), nullptr);
    EXPECT_FALSE(sram_load(&t, nullptr, kSramFileBytes, err, sizeof err));
    ASSERT_TRUE(sram_load(&t, sram, sizeof sram, err, sizeof err));
    EXPECT_FALSE(sram_save(&t, sram, 4096, false, err, sizeof err));
    EXPECT_NE(std::strstr(err, "Cannot save (unexpected cartridge RAM size)"), nullptr);
    // An absent or empty error buffer is left alone.
    EXPECT_FALSE(sram_error_text(nullptr, 10, "read"));
    char one[2] = "z";
    EXPECT_FALSE(sram_error_text(one, 0, "read"));
    EXPECT_STREQ(one, "z");
}

TEST_F(SramFileTest, FailedWriteKeepsTheOldFileThenRetriesAfterSixtyFrames) {
    write_file("saves/save.srm", 2048, 0x11);
    ASSERT_TRUE(sram_load(&t, sram, sizeof sram, err, sizeof err));
    // A leftover temporary file of another process is neither read nor removed.
    write_file("saves/save.srm.1.tmp", 3, 0x99);
    // No temporary file can be created: the write fails.
    sram[0] = 0x22;
    {
        NoNewFiles limit;
        EXPECT_FALSE(sram_save(&t, sram, sizeof sram, false, err, sizeof err));
    }
    EXPECT_EQ(std::string(err), write_error());
    EXPECT_EQ(read_file("saves/save.srm"), std::vector<uint8_t>(2048, 0x11));
    EXPECT_EQ(t.retry_countdown, kSramRetryFrames);
    EXPECT_EQ(t.last_saved[0], 0x11) << "the next attempt still sees the change";

    // Sixty unforced calls pass without an attempt.
    for (uint32_t i = 0; i < kSramRetryFrames; ++i) {
        err[0] = 0;
        EXPECT_TRUE(sram_save(&t, sram, sizeof sram, false, err, sizeof err));
        EXPECT_EQ(read_file("saves/save.srm")[0], 0x11) << i;
    }
    EXPECT_EQ(t.retry_countdown, 0u);
    EXPECT_TRUE(sram_save(&t, sram, sizeof sram, false, err, sizeof err));
    EXPECT_EQ(read_file("saves/save.srm"), std::vector<uint8_t>(sram, sram + sizeof sram));
    EXPECT_EQ(read_file("saves/save.srm.1.tmp").size(), 3u);
}

TEST_F(SramFileTest, ForcedSaveIgnoresTheCountdownAndAFailedMoveRemovesTheTemporaryFile) {
    ASSERT_TRUE(sram_load(&t, sram, sizeof sram, err, sizeof err));
    // A non-empty directory in place of the save file: the rename fails after
    // the temporary file was written.
    ASSERT_EQ(mkdir("saves", 0777), 0);
    ASSERT_EQ(mkdir("saves/save.srm", 0777), 0);
    write_file("saves/save.srm/keep", 1, 0);
    sram[1] = 0xAB;
    EXPECT_FALSE(sram_save(&t, sram, sizeof sram, false, err, sizeof err));
    EXPECT_EQ(temp_files(), 0);
    EXPECT_EQ(t.retry_countdown, kSramRetryFrames);

    ASSERT_EQ(std::system("rm -rf saves/save.srm"), 0);
    EXPECT_TRUE(sram_save(&t, sram, sizeof sram, true, err, sizeof err));
    EXPECT_EQ(read_file("saves/save.srm")[1], 0xAB);
    EXPECT_EQ(t.retry_countdown, 0u);
}

TEST_F(SramFileTest, AfterAnUncheckedStateTheReplacedFileIsKeptOnce) {
    write_file("saves/save.srm", kSramFileBytes, 0x5A);
    ASSERT_TRUE(sram_load(&t, sram, sizeof sram, err, sizeof err));
    const std::vector<uint8_t> first = read_file("saves/save.srm");
    // Asked for, but nothing changed: nothing is written or kept.
    sram_keep_backup_once(&t);
    EXPECT_TRUE(sram_save(&t, sram, sizeof sram, true, err, sizeof err));
    EXPECT_FALSE(exists(kSramBackupPath));

    // The backup cannot be made (a folder holds its name): the save fails
    // and the file stays as it was.
    ASSERT_EQ(mkdir(kSramBackupPath, 0777), 0);
    sram[7] ^= 0x11;
    EXPECT_FALSE(sram_save(&t, sram, sizeof sram, true, err, sizeof err));
    EXPECT_EQ(std::string(err), backup_error());
    EXPECT_EQ(read_file("saves/save.srm"), first);
    EXPECT_EQ(temp_files(), 0);
    ASSERT_EQ(rmdir(kSramBackupPath), 0);

    EXPECT_TRUE(sram_save(&t, sram, sizeof sram, true, err, sizeof err));
    EXPECT_EQ(read_file(kSramBackupPath), first);
    EXPECT_EQ(read_file("saves/save.srm"), std::vector<uint8_t>(sram, sram + sizeof sram));
    // Later saves, and a later unchecked load of the same run, leave the copy.
    sram[8] ^= 0x22;
    EXPECT_TRUE(sram_save(&t, sram, sizeof sram, true, err, sizeof err));
    sram_keep_backup_once(&t);
    sram[9] ^= 0x44;
    EXPECT_TRUE(sram_save(&t, sram, sizeof sram, true, err, sizeof err));
    EXPECT_EQ(read_file(kSramBackupPath), first);
    EXPECT_EQ(read_file("saves/save.srm"), std::vector<uint8_t>(sram, sram + sizeof sram));
    EXPECT_EQ(temp_files(), 0);
}

// Without a previous file the box does not speak of one; a folder in the
// save file's place is refused without the disk-space advice.
TEST_F(SramFileTest, TheBoxSaysWhatFailedAndWhetherAFileWasKept) {
    ASSERT_TRUE(sram_load(&t, sram, sizeof sram, err, sizeof err));
    sram[3] ^= 0x10;
    {
        NoNewFiles limit;
        EXPECT_FALSE(sram_save(&t, sram, sizeof sram, true, err, sizeof err));
    }
    EXPECT_EQ(std::string(err), "Cannot write saves/save.srm" + where() +
                                    " (cannot write saves/save.srm: Too many open files). Check the save folder "
                                    "and available disk space.");
    ASSERT_EQ(mkdir("saves/save.srm", 0777), 0);
    EXPECT_FALSE(sram_save(&t, sram, sizeof sram, true, err, sizeof err));
    EXPECT_EQ(std::string(err), "Cannot write saves/save.srm" + where() +
                                    " (cannot write saves/save.srm: it is a directory). The game is not saved until "
                                    "it names a file.");
    EXPECT_EQ(temp_files(), 0);
}

// Whether text is whole UTF-8 characters (no sequence cut short).
bool whole_utf8(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
        if (n == 0 || i + n > text.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

bool ends_with(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A save file that is a link to a missing file deep under folders with
// non-ASCII names: a buffer of kSramErrorTextBytes holds the whole text; a
// smaller one loses the folder of the relative names first, then part of
// the link's target, at a whole character, its own file name kept, then the
// target and the link, and keeps the save's name, every word and the
// sentence that says what happens next.
TEST_F(SramFileTest, ALongPathReachesTheBoxInWholeCharacters) {
    // Elsewhere, so that where the text is cut does not hang on the name
    // of the test's own folder (21 bytes, as a scratch folder in /tmp has).
    std::string target = "/media/me/SyncDrive/x/";
    for (int i = 0; i < 4; ++i) target += "üüüüüüüüüüüüü/";
    target += "gone.srm";
    ASSERT_EQ(mkdir("saves", 0777), 0);
    ASSERT_EQ(symlink(target.c_str(), "saves/save.srm"), 0);
    ASSERT_TRUE(sram_load(&t, sram, sizeof sram, err, sizeof err));
    sram[5] ^= 0x21;
    const std::string next = "). The game is not saved until it names a file.";
    struct Case {
        size_t capacity;
        bool whole;
        const char* kept;  // a cut text's words after the save's name
        const char* end;   // a cut text's end before the next words
    };
    for (const Case c : {Case{kSramErrorTextBytes, true, "", ""},
                         Case{256, false, "(relative to ...) (cannot follow the link saves/save.srm: what it names (",
                              "ü.../gone.srm) does not exist"},
                         Case{160, false, "(relative to ...) (cannot follow the link sav...: what it names (",
                              "...) does not exist"}}) {
        std::vector<char> box(c.capacity, '\x7f');
        TextNames names = {};
        EXPECT_FALSE(sram_save(&t, sram, sizeof sram, true, box.data(), box.size(), &names));
        const std::string text = box.data();
        EXPECT_LT(text.size(), c.capacity);
        EXPECT_TRUE(whole_utf8(text)) << c.capacity << ": " << text;
        EXPECT_TRUE(ends_with(text, next)) << c.capacity << ": " << text;
        if (c.whole) {
            EXPECT_EQ(text, "Cannot write saves/save.srm" + where() +
                                " (cannot follow the link saves/save.srm: what it names (" +
                                target + ") does not exist" + next);
            // The places a box cuts: the folder, what the link names, the
            // link, the save's own name, in that order.
            char cwd[4096];
            ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
            std::vector<std::pair<int, std::string>> named;
            for (uint32_t k = 0; k < names.count; ++k)
                named.push_back({names.at[k].rank, text.substr(names.at[k].start, names.at[k].length)});
            std::sort(named.begin(), named.end());
            EXPECT_EQ(named, (std::vector<std::pair<int, std::string>>{
                                 {-2, cwd}, {2, target}, {3, "saves/save.srm"}, {6, "saves/save.srm"}}));
        } else {
            EXPECT_EQ(names.count, 0u) << "a cut text has its marks";
            // The path's folder is cut, the file's own name and the reason
            // kept where no less of the words before them stays.
            EXPECT_EQ(text.rfind(std::string("Cannot write saves/save.srm ") + c.kept, 0), 0u) << text;
            EXPECT_TRUE(ends_with(text, c.end + next)) << text;
        }
    }
    EXPECT_EQ(temp_files(), 0);
}

// A save file that is a link (a save kept in a synced folder): the save
// replaces the link's target and the link stays; the backup holds the bytes
// the target had, also after the target changes, and a backup that was a
// link to the same target becomes a copy of its own.
TEST_F(SramFileTest, ALinkedSaveIsWrittenAtItsTargetAndItsBackupKeepsTheOldBytes) {
    ASSERT_EQ(mkdir("synced", 0777), 0);
    write_file("synced/real.srm", kSramFileBytes, 0x33);
    ASSERT_EQ(symlink("../synced/real.srm", "saves/save.srm"), 0);
    ASSERT_EQ(symlink("../synced/real.srm", kSramBackupPath), 0);
    ASSERT_TRUE(sram_load(&t, sram, sizeof sram, err, sizeof err));
    sram_keep_backup_once(&t);
    sram[0] = 0x44;
    ASSERT_TRUE(sram_save(&t, sram, sizeof sram, true, err, sizeof err)) << err;
    struct stat st;
    ASSERT_EQ(lstat("saves/save.srm", &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link stays";
    EXPECT_EQ(read_file("synced/real.srm"), std::vector<uint8_t>(sram, sram + sizeof sram));
    ASSERT_EQ(lstat(kSramBackupPath, &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode)) << "a link to the save itself keeps nothing";
    EXPECT_EQ(read_file(kSramBackupPath), std::vector<uint8_t>(kSramFileBytes, 0x33));
    sram[1] = 0x55;
    ASSERT_TRUE(sram_save(&t, sram, sizeof sram, true, err, sizeof err)) << err;
    EXPECT_EQ(read_file(kSramBackupPath), std::vector<uint8_t>(kSramFileBytes, 0x33));
    EXPECT_EQ(read_file("saves/save.srm"), std::vector<uint8_t>(sram, sram + sizeof sram));
    EXPECT_EQ(temp_files(), 0);
}

TEST_F(SramFileTest, WithoutAFileThereIsNothingToKeep) {
    ASSERT_TRUE(sram_load(&t, sram, sizeof sram, err, sizeof err));
    sram_keep_backup_once(&t);
    sram[1] ^= 1;
    EXPECT_TRUE(sram_save(&t, sram, sizeof sram, true, err, sizeof err));
    sram[2] ^= 1;
    EXPECT_TRUE(sram_save(&t, sram, sizeof sram, true, err, sizeof err));
    // The first file was the loaded state's own RAM: no copy of it is made.
    EXPECT_FALSE(exists(kSramBackupPath));
}

TEST(SramScene, MirrorSceneNeedsEveryValue) {
    std::vector<uint8_t> w(0x20000, 0);
    auto put16 = [&](size_t at, uint16_t v) {
        w[at] = static_cast<uint8_t>(v);
        w[at + 1] = static_cast<uint8_t>(v >> 8);
    };
    auto scene = [&] {
        std::fill(w.begin(), w.end(), 0);
        put16(0x3E, 0x47);
        put16(0x30, 0x2D);
        put16(0x32, 1);
        put16(0xD3, 0);
        w[0xD5] = 0xDA;
        put16(0x1B11, 0xBF00);
        put16(0x1B23, 0xB000);
        put16(0x1B25, 0xB000);
    };
    scene();
    EXPECT_TRUE(mirror_scene_active(w.data()));
    EXPECT_FALSE(mirror_scene_active(nullptr));
    const size_t offsets[] = {0x3E, 0x30, 0x32, 0xD3, 0xD5, 0x1B11, 0x1B23, 0x1B25};
    for (size_t at : offsets) {
        scene();
        w[at] ^= 0x01;
        EXPECT_FALSE(mirror_scene_active(w.data())) << std::hex << at;
    }
    EXPECT_EQ(le16_at(w.data(), 0x1B11), 0xBF00);
}

} // namespace
