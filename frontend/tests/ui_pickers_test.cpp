// Pickers: filter pairs, wildcard matching, the listing, the remembered
// directory, a folder that cannot be read, and the immediate "cancelled"
// answer when nothing can be shown.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <dirent.h>
#include <grp.h>
#include <locale.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "rom_identity.h"
#include "ui/picker_model.h"
#include "ui/pickers.h"
#include "ui_test_support.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/socket_file.h"

namespace fs = std::filesystem;

namespace {

class UiPickers : public ::testing::Test {
protected:
    void SetUp() override {
        picker_reset_for_test();
        const std::string pattern = scratch_folder_make("ui_pickers_");
        ASSERT_FALSE(pattern.empty());
        root_ = fs::canonical(pattern);
        fs::create_directory(root_ / "b_dir");
        fs::create_directory(root_ / "A_dir");
        fs::create_directory(root_ / ".hidden_dir");
        for (const char* name : {"z.sfc", "y.SMC", "readme.txt", ".hidden.sfc"}) std::ofstream(root_ / name) << "x";
        std::ofstream(root_ / "b_dir" / "inner.sfc") << "x";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
        picker_reset_for_test();
    }
    static std::vector<std::string> names(const PickerModel& m) {
        std::vector<std::string> out;
        for (const PickerEntry& e : m.entries) out.push_back(e.name);
        return out;
    }
    fs::path root_;
};

const char kRomFilter[] = "SNES ROM\0*.sfc;*.smc\0All files\0*.*\0";

TEST(UiPickerFilters, PairsAndPatterns) {
    const std::vector<PickerFilter> f = picker_filter_parse(kRomFilter);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].name, "SNES ROM");
    ASSERT_EQ(f[0].patterns.size(), 2u);
    EXPECT_EQ(f[0].patterns[1], "*.smc");
    EXPECT_EQ(f[1].patterns[0], "*.*");
    EXPECT_TRUE(picker_filter_parse(nullptr).empty());
    EXPECT_TRUE(picker_filter_parse("").empty());

    struct Case {
        const char* pattern;
        const char* name;
        int match;
    };
    const Case cases[] = {
        {"*.sfc", "game.sfc", 1}, {"*.sfc", "GAME.SFC", 1}, {"*.sfc", "game.sfc.bak", 0},
        {"*.sfc", "sfc", 0},      {"*.*", "README", 1},      {"track-?.pcm", "track-1.pcm", 1},
        {"track-?.pcm", "track-12.pcm", 0}, {"*.msu1", "pack.MSU1", 1}, {"a*b*c", "axxbyyc", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(picker_pattern_match(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST_F(UiPickers, ListsDirectoriesFirstAndHonoursTheFilter) {
    PickerModel m;
    picker_model_begin(&m, "Choose", kRomFilter, 0);
    ASSERT_TRUE(picker_model_enter(&m, root_.string()));
    EXPECT_EQ(names(m), (std::vector<std::string>{"A_dir", "b_dir", "y.SMC", "z.sfc"}));
    m.filter_index = 1;
    picker_model_list(&m);
    EXPECT_EQ(names(m), (std::vector<std::string>{"A_dir", "b_dir", "readme.txt", "y.SMC", "z.sfc"}));

    PickerModel folders;
    picker_model_begin(&folders, "Folder", nullptr, 1);
    ASSERT_TRUE(picker_model_enter(&folders, root_.string()));
    EXPECT_EQ(names(folders), (std::vector<std::string>{"A_dir", "b_dir"}));
}

// The list's order compares the names' NFKC_Casefold forms (case in every
// script, decomposed and composed forms, ß and ss alike), names that fold
// alike going by their bytes; a name that is not UTF-8 goes character by
// character, each folded by the C library's case map in C.UTF-8 (whatever
// the test's own locale); and it is a strict order over names of any
// bytes, those that are not UTF-8 among them, as std::sort needs.
TEST_F(UiPickers, TheOrderFoldsCaseInEveryScriptAndHoldsForAnyBytes) {
    const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    if (!utf8) GTEST_SKIP() << "no C.UTF-8 locale here: the list folds A-Z and Latin-1 alone";
    freelocale(utf8);
    fs::create_directory(root_ / "scripts");
    for (const char* name : {"zz.sfc", "\xc5\x81\xc3\xb3" "d\xc5\xba.sfc", "\xc5\x82\xc4\x85ka.sfc",
                             "\xce\xa9mega.sfc", "\xcf\x89x.sfc", "\xd0\x96\xd0\xb0\xd1\x80.sfc",
                             "\xd0\x97\xd0\xb8\xd0\xbc\xd0\xb0.sfc", "\xd0\xb6\xd1\x83\xd0\xba.sfc"})
        std::ofstream(root_ / "scripts" / name) << "x";
    PickerModel m;
    picker_model_begin(&m, "Choose", kRomFilter, 0);
    ASSERT_TRUE(picker_model_enter(&m, (root_ / "scripts").string()));
    // Łódź, łąka, Ωmega, ωx, Жар, жук, Зима.
    EXPECT_EQ(names(m), (std::vector<std::string>{
                            "zz.sfc", "\xc5\x81\xc3\xb3" "d\xc5\xba.sfc", "\xc5\x82\xc4\x85ka.sfc",
                            "\xce\xa9mega.sfc", "\xcf\x89x.sfc", "\xd0\x96\xd0\xb0\xd1\x80.sfc",
                            "\xd0\xb6\xd1\x83\xd0\xba.sfc", "\xd0\x97\xd0\xb8\xd0\xbc\xd0\xb0.sfc"}));

    struct Pair {
        const char* what;
        const char* before;
        const char* after;
    };
    const Pair pairs[] = {
        {"ASCII", "a", "B"},
        {"ASCII, alike but for case: by the bytes", "Ab", "ab"},
        {"Latin-1: \u00e9a, \u00c9b", "\xc3\xa9" "a", "\xc3\x89" "b"},
        {"Latin Extended: \u0142a, \u0141b", "\xc5\x82" "a", "\xc5\x81" "b"},
        {"Greek: \u03c9a, \u03a9b", "\xcf\x89" "a", "\xce\xa9" "b"},
        {"Cyrillic: \u0436\u0443\u043a, \u0417\u0438\u043c\u0430", "\xd0\xb6\xd1\x83\xd0\xba",
         "\xd0\x97\xd0\xb8\xd0\xbc\xd0\xb0"},
        {"Cyrillic, alike but for case: by the bytes", "\xd0\x96\xd0\xb0\xd1\x80", "\xd0\xb6\xd0\xb0\xd1\x80"},
        {"a name that is the start of another", "\xd0\xb6", "\xd0\x96\xd0\xb0\xd1\x80"},
        {"above U+FFFF: U+1F600, U+1F601", "\xf0\x9f\x98\x80" "b", "\xf0\x9f\x98\x81" "a"},
        {"Deseret, above U+FFFF: U+10428, U+10401", "\xf0\x90\x90\xa8", "\xf0\x90\x90\x81"},
        {"a byte that is not UTF-8 after every character", "a\xf4\x8f\xbf\xbf", "a\x80"},
        {"decomposed among composed: e + U+0301 cole, \u00e9cran", "e\xcc\x81" "cole", "\xc3\xa9" "cran"},
        {"decomposed after the e names: fa, e + U+0301 cole", "fa", "e\xcc\x81" "cole"},
        {"decomposed and composed alike: by the bytes", "e\xcc\x81" "cole", "\xc3\xa9" "cole"},
        {"\u00df as ss: \u00dfa, ssb", "\xc3\x9f" "a", "ssb"},
        {"\u00df and ss alike: by the bytes", "ss", "\xc3\x9f"},
        {"final sigma as sigma: \u03c2a, \u03a3b", "\xcf\x82" "a", "\xce\xa3" "b"},
        {"a ligature as its letters: U+FB01 a, fib", "\xef\xac\x81" "a", "fib"},
        {"not UTF-8: character by character, \u00df as itself", "sb\xff", "\xc3\x9f" "a\xff"},
    };
    std::vector<std::string> all;
    for (const Pair& p : pairs) {
        EXPECT_TRUE(picker_name_less(p.before, p.after)) << p.what << ": not before";
        EXPECT_FALSE(picker_name_less(p.after, p.before)) << p.what << ": the other also before";
        all.push_back(p.before);
        all.push_back(p.after);
    }
    // Bytes that are not UTF-8: stray and cut sequences, an overlong form, a
    // surrogate, and bytes beside the characters whose code they would be
    // read as.
    for (const char* name : {"\xff", "\x80" "a", "a\xc3", "\xc3(", "\xe2\x82", "\xf0\x9f\x98", "\xc0\xaf",
                             "\xed\xa0\x80", "\xe3", "\xc3\xa3", "\xe3" "b", "\xc3\xa3" "a", "\xc3\x83", "",
                             "\xef\xbf\xbd", "\xd0", "\xd0\xb6\xd0"})
        all.push_back(name);
    // Exactly one of two names is before the other, and the order is
    // transitive: a strict total order, so a strict weak one.
    auto shown = [](const std::string& x) {
        std::string out = "\"";
        for (const unsigned char c : x) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += c >= 0x20 && c < 0x7F ? std::string(1, static_cast<char>(c)) : std::string(hex);
        }
        return out + "\"";
    };
    std::vector<std::string> broken;
    for (const std::string& x : all) {
        if (picker_name_less(x, x)) broken.push_back(shown(x) + " before itself");
        for (const std::string& y : all) {
            if (x == y) continue;
            if (picker_name_less(x, y) == picker_name_less(y, x))
                broken.push_back(shown(x) + " and " + shown(y) + ": both or neither before the other");
            for (const std::string& z : all)
                if (picker_name_less(x, y) && picker_name_less(y, z) && !picker_name_less(x, z))
                    broken.push_back(shown(x) + " < " + shown(y) + " < " + shown(z) + " but not the first < the last");
        }
    }
    if (broken.size() > 5) broken.resize(5);
    std::string faults;
    for (const std::string& f : broken) faults += "\n  " + f;
    EXPECT_TRUE(broken.empty()) << "not a strict order, the first faults:" << faults;
}

TEST_F(UiPickers, ChosenFileIsRememberedForTheNextPicker) {
    EXPECT_EQ(picker_last_directory("Choose"), nullptr);
    PickerModel m;
    picker_model_begin(&m, "Choose", kRomFilter, 0);
    ASSERT_TRUE(picker_model_enter(&m, root_.string()));
    EXPECT_EQ(picker_model_activate(&m, 1), 0);   // b_dir is entered
    EXPECT_EQ(m.dir, (root_ / "b_dir").string());
    ASSERT_EQ(m.entries.size(), 1u);
    EXPECT_EQ(picker_model_activate(&m, 0), 1);
    EXPECT_EQ(m.done, 1);
    EXPECT_EQ(m.result, (root_ / "b_dir" / "inner.sfc").string());
    ASSERT_NE(picker_last_directory("Choose"), nullptr);
    EXPECT_EQ(std::string(picker_last_directory("Choose")), (root_ / "b_dir").string());

    PickerModel next;
    picker_model_begin(&next, "Choose", kRomFilter, 0);
    EXPECT_EQ(next.dir, (root_ / "b_dir").string());
    picker_model_up(&next);
    EXPECT_EQ(next.dir, root_.string());
}

// Each picker starts in its own last folder: a folder chosen in the music
// picker does not move the cartridge picker, which stays beside the running
// cartridge.
TEST_F(UiPickers, EachPickerKeepsItsOwnFolder) {
    picker_start_in_folder_of("Cartridge", (root_ / "z.sfc").string().c_str());
    PickerModel music;
    picker_model_begin(&music, "Music folder", nullptr, 1);
    ASSERT_TRUE(picker_model_enter(&music, (root_ / "A_dir").string()));
    ASSERT_EQ(picker_model_accept(&music), 1);
    PickerModel rom;
    picker_model_begin(&rom, "Cartridge", kRomFilter, 0);
    EXPECT_EQ(rom.dir, root_.string());
    PickerModel again;
    picker_model_begin(&again, "Music folder", nullptr, 1);
    EXPECT_EQ(again.dir, (root_ / "A_dir").string());
}

TEST_F(UiPickers, OpensInTheFolderOfTheRunningCartridge) {
    picker_start_in_folder_of("Change", (root_ / "b_dir" / "inner.sfc").string().c_str());
    PickerModel m;
    picker_model_begin(&m, "Change", kRomFilter, 0);
    EXPECT_EQ(m.dir, (root_ / "b_dir").string());
    // A folder that went away: the picker falls back to the working folder.
    picker_start_in_folder_of("Change", (root_ / "gone" / "x.sfc").string().c_str());
    picker_model_begin(&m, "Change", kRomFilter, 0);
    EXPECT_EQ(m.dir, std::filesystem::current_path().string());
}

TEST_F(UiPickers, TypedNamesMustExist) {
    PickerModel m;
    picker_model_begin(&m, "Choose", kRomFilter, 0);
    ASSERT_TRUE(picker_model_enter(&m, root_.string()));
    std::snprintf(m.name, sizeof m.name, "%s", "missing.sfc");
    EXPECT_EQ(picker_model_accept(&m), 0);
    EXPECT_EQ(m.done, 0);
    EXPECT_FALSE(m.error.empty());
    std::snprintf(m.name, sizeof m.name, "%s", "A_dir");   // a folder name opens it
    EXPECT_EQ(picker_model_accept(&m), 0);
    EXPECT_EQ(m.dir, (root_ / "A_dir").string());
    std::snprintf(m.name, sizeof m.name, "%s", "../readme.txt");
    EXPECT_EQ(picker_model_accept(&m), 1);
    EXPECT_EQ(m.result, (root_ / "readme.txt").string());
    EXPECT_EQ(std::string(picker_last_directory("Choose")), root_.string());
}

TEST_F(UiPickers, FolderPickerChoosesAndRemembersTheFolder) {
    PickerModel m;
    picker_model_begin(&m, "Folder", nullptr, 1);
    ASSERT_TRUE(picker_model_enter(&m, root_.string()));
    std::snprintf(m.name, sizeof m.name, "%s", "A_dir");
    EXPECT_EQ(picker_model_accept(&m), 1);
    EXPECT_EQ(m.result, (root_ / "A_dir").string());
    EXPECT_EQ(std::string(picker_last_directory("Folder")), (root_ / "A_dir").string());
    PickerModel cancelled;
    picker_model_begin(&cancelled, "Folder", nullptr, 1);
    picker_model_cancel(&cancelled);
    EXPECT_EQ(cancelled.done, -1);
    EXPECT_TRUE(cancelled.result.empty());
}

// A double click on a folder first selects it (its name goes to the field)
// and then enters it: the field is emptied, so "Choose folder" takes the
// folder entered rather than a folder of that name inside it.
TEST_F(UiPickers, EnteringAFolderEmptiesTheNameField) {
    PickerModel m;
    picker_model_begin(&m, "Folder", nullptr, 1);
    ASSERT_TRUE(picker_model_enter(&m, root_.string()));
    std::snprintf(m.name, sizeof m.name, "%s", "b_dir");   // the first click
    EXPECT_EQ(picker_model_activate(&m, 1), 0);             // the double click
    EXPECT_EQ(m.dir, (root_ / "b_dir").string());
    EXPECT_STREQ(m.name, "");
    EXPECT_EQ(picker_model_accept(&m), 1) << m.error;
    EXPECT_EQ(m.result, (root_ / "b_dir").string());
    // The same through Up: the field does not keep a name from below.
    PickerModel up;
    picker_model_begin(&up, "Folder", nullptr, 1);
    ASSERT_TRUE(picker_model_enter(&up, (root_ / "b_dir").string()));
    std::snprintf(up.name, sizeof up.name, "%s", "b_dir");
    picker_model_up(&up);
    EXPECT_STREQ(up.name, "");
}

// Whatever stands under a name that is not a folder is handed to the
// caller, by a double click and by Open: the cartridge's loader then says
// what it is (the "Unsupported ROM" box with its words, then the picker
// again), as it does for the same path named as the argument. Only a name
// that is gone is the picker's to refuse.
TEST_F(UiPickers, NamesThatAreNoRegularFileGoToTheOpenerWhichSaysWhy) {
    ASSERT_EQ(::mkfifo((root_ / "pipe.sfc").c_str(), 0600), 0);
    fs::create_symlink("loop.sfc", root_ / "loop.sfc");
    fs::create_symlink("/dev/null", root_ / "device.sfc");
    ASSERT_TRUE(socket_file_make((root_ / "socket.sfc").string())) << std::strerror(errno);
    struct Case {
        const char* name;
        const char* reason;   // the loader's words
    };
    const Case cases[] = {
        {"pipe.sfc", "unable to open ROM: the path is a named pipe"},
        {"loop.sfc", "unable to open ROM: Too many levels of symbolic links"},
        {"device.sfc", "unable to open ROM: the path is a device"},
        {"socket.sfc", "unable to open ROM: the path is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (root_ / c.name).string();
        PickerModel m;
        picker_model_begin(&m, "Choose", kRomFilter, 0);
        ASSERT_TRUE(picker_model_enter(&m, root_.string()));
        const std::vector<std::string> listed = names(m);
        const auto at = std::find(listed.begin(), listed.end(), c.name);
        ASSERT_NE(at, listed.end()) << "listed as a file";
        EXPECT_EQ(picker_model_activate(&m, static_cast<int>(at - listed.begin())), 1) << m.error;   // double click
        EXPECT_EQ(m.result, path);
        EXPECT_EQ(m.error, "");
        PickerModel typed;
        picker_model_begin(&typed, "Choose", kRomFilter, 0);
        ASSERT_TRUE(picker_model_enter(&typed, root_.string()));
        std::snprintf(typed.name, sizeof typed.name, "%s", c.name);
        EXPECT_EQ(picker_model_accept(&typed), 1) << typed.error;   // Open
        EXPECT_EQ(typed.result, path);
        char error[192] = "";
        size_t length = 0;
        uint8_t* image = rom_load_verified(m.result.c_str(), &length, error, sizeof error);
        EXPECT_EQ(image, nullptr);
        std::free(image);
        EXPECT_STREQ(error, c.reason);
    }
    // A row whose file went after the listing, a link whose target is gone,
    // a typed name that is not there: the picker's own words.
    fs::create_symlink("nowhere.sfc", root_ / "dangling.sfc");
    PickerModel m;
    picker_model_begin(&m, "Choose", kRomFilter, 0);
    ASSERT_TRUE(picker_model_enter(&m, root_.string()));
    for (const char* name : {"z.sfc", "dangling.sfc"}) {
        SCOPED_TRACE(name);
        const std::vector<std::string> listed = names(m);
        const auto at = std::find(listed.begin(), listed.end(), name);
        ASSERT_NE(at, listed.end());
        if (std::string(name) == "z.sfc") fs::remove(root_ / name);
        EXPECT_EQ(picker_model_activate(&m, static_cast<int>(at - listed.begin())), 0);
        EXPECT_EQ(m.error, "The file no longer exists");
        EXPECT_EQ(m.done, 0);
        std::snprintf(m.name, sizeof m.name, "%s", name);
        EXPECT_EQ(picker_model_accept(&m), 0);
        EXPECT_EQ(m.error, "File not found");
        EXPECT_EQ(m.done, 0);
    }
}

// The checks of a folder the user may not read ("locked" in root), run by
// the test below as the user it can run them as.
void check_unreadable_folder(const fs::path& root) {
    auto names = [](const PickerModel& m) {
        std::vector<std::string> out;
        for (const PickerEntry& e : m.entries) out.push_back(e.name);
        return out;
    };
    const std::string why = "Cannot read this folder: Permission denied";
    for (int folder_mode = 0; folder_mode <= 1; ++folder_mode) {
        SCOPED_TRACE(folder_mode ? "folder picker" : "file picker");
        PickerModel m;
        picker_model_begin(&m, "Choose", kRomFilter, folder_mode);
        ASSERT_TRUE(picker_model_enter(&m, root.string())) << m.error;
        const std::vector<std::string> listed = names(m);
        const auto at = std::find(listed.begin(), listed.end(), "locked");
        ASSERT_NE(at, listed.end());
        EXPECT_EQ(picker_model_activate(&m, static_cast<int>(at - listed.begin())), 0);   // the double click
        EXPECT_EQ(m.error, why);
        EXPECT_EQ(m.dir, root.string());
        EXPECT_EQ(names(m), listed);
        EXPECT_EQ(m.done, 0);
        m.error.clear();
        EXPECT_EQ(picker_model_enter(&m, "locked"), 0);
        EXPECT_EQ(m.error, why);
        EXPECT_EQ(m.dir, root.string());
    }
    // Typed in the cartridge picker, with Return.
    PickerModel m;
    picker_model_begin(&m, "Choose", kRomFilter, 0);
    ASSERT_TRUE(picker_model_enter(&m, root.string())) << m.error;
    std::snprintf(m.name, sizeof m.name, "%s", "locked");
    EXPECT_EQ(picker_model_accept(&m), 0);
    EXPECT_EQ(m.error, why);
    EXPECT_EQ(m.dir, root.string());
    EXPECT_STREQ(m.name, "locked");
    EXPECT_EQ(m.done, 0);
}

// The user and group the checks run as where the test runs as root, for
// whom permissions apply: "nobody".
constexpr uid_t kUnprivilegedId = 65534;

struct UnprivilegedRun {
    bool ran = false;    // the checks ran; their failures are in report
    std::string report;  // else why they could not run
};

// Runs check_unreadable_folder(root) in a child process that has given up
// root for kUnprivilegedId. The child's failures are caught there and come
// back as text; a child that does not end within a minute is killed.
UnprivilegedRun run_unprivileged(const fs::path& root, const fs::path& locked) {
    UnprivilegedRun run;
    int fds[2];
    if (pipe(fds) != 0) {
        run.ran = true;
        run.report = std::string("pipe: ") + std::strerror(errno);
        return run;
    }
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        std::string out;
        int code = 0;
        const gid_t gid = kUnprivilegedId;
        if (setgroups(1, &gid) != 0 || setgid(kUnprivilegedId) != 0 || setuid(kUnprivilegedId) != 0) {
            out = std::string("cannot become uid ") + std::to_string(kUnprivilegedId) + ": " + std::strerror(errno);
            code = 3;
        } else if (DIR* d = opendir(locked.c_str())) {
            closedir(d);
            out = "a folder of mode 000 can be read as uid " + std::to_string(kUnprivilegedId) + " too";
            code = 3;
        } else if (DIR* r = opendir(root.c_str()); !r) {
            out = "the test's folder cannot be read as uid " + std::to_string(kUnprivilegedId) + ": " +
                  std::strerror(errno);
            code = 3;
        } else {
            closedir(r);
            testing::TestPartResultArray results;
            {
                testing::ScopedFakeTestPartResultReporter reporter(
                    testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
                check_unreadable_folder(root);
            }
            for (int i = 0; i < results.size(); ++i) {
                const testing::TestPartResult& r = results.GetTestPartResult(i);
                if (!r.failed()) continue;
                out += std::string(r.file_name() ? r.file_name() : "?") + ":" + std::to_string(r.line_number()) +
                       ": " + r.message() + "\n";
            }
        }
        for (size_t done = 0; done < out.size();) {
            const ssize_t n = write(fds[1], out.data() + done, out.size() - done);
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        _exit(code);
    }
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        run.ran = true;
        run.report = std::string("fork: ") + std::strerror(errno);
        return run;
    }
    std::string text;
    bool timed_out = false;
    for (int waited_ms = 0;;) {
        pollfd p = {fds[0], POLLIN, 0};
        const int ready = poll(&p, 1, 100);
        if (ready == 0) {
            waited_ms += 100;
            if (waited_ms >= 60000) {
                timed_out = true;
                kill(pid, SIGKILL);
                break;
            }
            continue;
        }
        if (ready < 0 && errno == EINTR) continue;
        char buffer[4096];
        const ssize_t n = ready < 0 ? -1 : read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    close(fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 3) {
        run.report = text;
        return run;
    }
    run.ran = true;
    if (timed_out) run.report = "the checks did not end within a minute\n";
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        run.report = "the checks' process ended with status " + std::to_string(status) + "\n";
    run.report += text;
    return run;
}

// A folder the user may not read (mode 000) is not entered, by a double
// click or by its name and Return: the picker stays in the folder shown,
// with its entries, and says why; a typed name stays. Run as root, for whom
// a folder's mode does not apply, the checks run as an unprivileged user in
// a child process, with the test's folder opened to that user.
TEST_F(UiPickers, AFolderThatCannotBeReadIsNotEnteredAndSaysWhy) {
    const fs::path locked = root_ / "locked";
    fs::create_directory(locked);
    fs::permissions(locked, fs::perms::none);
    struct Unlock {
        fs::path path;
        ~Unlock() {
            std::error_code ec;
            fs::permissions(path, fs::perms::owner_all, ec);   // so that TearDown can remove it
        }
    } unlock{locked};
    DIR* d = opendir(locked.c_str());
    if (!d) {
        check_unreadable_folder(root_);
        return;
    }
    closedir(d);
    if (geteuid() != 0)
        GTEST_SKIP() << "a folder of mode 000 can be read all the same (uid " << geteuid()
                     << "), and the test cannot become another user";
    // The folder mkdtemp made (mode 0700) is opened to the other user.
    fs::permissions(root_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
    const UnprivilegedRun run = run_unprivileged(root_, locked);
    if (!run.ran) GTEST_SKIP() << "running as root, where a folder of mode 000 can be read, and " << run.report;
    if (!run.report.empty()) ADD_FAILURE() << "as uid " << kUnprivilegedId << ":\n" << run.report;
}

TEST(UiPickersHeadless, ReportCancelledAtOnce) {
    ASSERT_TRUE(ui_test_sdl_video()) << SDL_GetError();
    EXPECT_EQ(picker_open_file("Choose", kRomFilter), nullptr);
    EXPECT_EQ(picker_choose_folder("Folder"), nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(ui_question_box("Question", "Yes or no?"), kQuestionCancel);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Question: Yes or no?\nQuestion: answered Cancel (the box could not be shown)\n");
    testing::internal::CaptureStderr();
    ui_info_box("Controller rumble", "Connect a game controller");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Controller rumble: Connect a game controller\n");
}

}  // namespace
