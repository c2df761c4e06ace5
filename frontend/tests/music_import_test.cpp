// Music-pack archive import and the chooser: archives built here with
// libzip, imported into a scratch user directory.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <csignal>
#include <ctime>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "util/env.h"
#include "util/le_bytes.h"
#include "music/msu1_pack.h"
#include "music/music_pack_import.h"
#include "settings/run_folder.h"
#include "music_fakes.h"
#include "music_test_util.h"
#include "ui/pickers.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kRejected =
    "Archive has no supported tracks, unsafe entries, duplicates, or exceeds size limits";
constexpr const char* kNotArchive = "Not a supported ZIP/MSU1 archive";
constexpr const char* kExtractFailed = "Music extraction failed; partial folder was not selected";

struct Member {
    std::string name;
    std::vector<uint8_t> data;
    enum Kind { kPlain, kSymlink, kDosDirectory, kEncrypted, kStored } kind = kPlain;
    zip_flags_t encoding = ZIP_FL_ENC_UTF_8;  // how the name is stored (ZIP_FL_ENC_CP437: as its bytes)
};

std::vector<uint8_t> track(int frames, int base = 0) {
    return music_track_bytes(0, music_ramp(frames, 1, base));
}

// Writes a ZIP archive with the members, in order.
void write_zip(const std::string& path, const std::vector<Member>& members) {
    int err = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(za, nullptr);
    for (const Member& m : members) {
        zip_source_t* src = zip_source_buffer(za, m.data.data(), m.data.size(), 0);
        ASSERT_NE(src, nullptr);
        zip_int64_t idx = zip_file_add(za, m.name.c_str(), src, m.encoding);
        ASSERT_GE(idx, 0) << m.name;
        switch (m.kind) {
            case Member::kSymlink:
                zip_file_set_external_attributes(za, idx, 0, ZIP_OPSYS_UNIX, 0120777u << 16);
                break;
            case Member::kDosDirectory:
                zip_file_set_external_attributes(za, idx, 0, ZIP_OPSYS_DOS, 0x10);
                break;
            case Member::kEncrypted: {
                zip_uint16_t method =
                    zip_encryption_method_supported(ZIP_EM_AES_256, 1) ? ZIP_EM_AES_256 : ZIP_EM_TRAD_PKWARE;
                ASSERT_EQ(zip_file_set_encryption(za, idx, method, "secret"), 0);
                break;
            }
            case Member::kStored:
                zip_set_file_compression(za, idx, ZIP_CM_STORE, 0);
                break;
            case Member::kPlain:
                break;
        }
    }
    ASSERT_EQ(zip_close(za), 0) << zip_strerror(za);
}

// Rewrites the uncompressed size that the central directory declares for
// the named members (the checks read the central directory).
void declare_sizes(const std::string& path, const std::vector<std::pair<std::string, uint32_t>>& sizes) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    for (size_t at = 0; at + 46 <= b.size(); ++at) {
        if (get_u32(&b[at]) != 0x02014b50) continue;
        uint16_t name_len = get_u16(&b[at + 28]);
        std::string name(reinterpret_cast<const char*>(&b[at + 46]), name_len);
        for (auto& [n, size] : sizes)
            if (n == name) put_u32(&b[at + 24], size);
    }
    music_write_file(path, b);
}

// Changes a byte of the first member's data after its check sum was
// written (past the track's header), so reading it fails its check.
void spoil_first_member(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    ASSERT_GE(b.size(), 30u);
    const size_t at = 30 + get_u16(&b[26]) + get_u16(&b[28]) + 8;
    ASSERT_LT(at, b.size());
    b[at] ^= 0xFF;
    music_write_file(path, b);
}

// text as a pattern that matches it alone.
std::string pattern_of(const std::string& text) {
    return std::regex_replace(text, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
}

std::vector<std::string> list(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(dir, ec)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<uint8_t> read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct Import {
    MusicScratch dir;
    char message[kMusicImportMessageBytes] = {0};
    TextNames names = {};  // the places of the message's names
    std::string user_dir = dir / "user";
    std::string archive() const { return dir / "pack.zip"; }
    const std::string& user() const { return user_dir; }
    Import() { fs::create_directory(user()); }
    // Imports the archive; returns the folder or "" and leaves the message.
    std::string run(const std::string& path) {
        char* folder = music_pack_import_archive(path.c_str(), user().c_str(), message, sizeof message, &names);
        std::string result = folder ? folder : "";
        free(folder);
        return result;
    }
    std::string run() { return run(archive()); }
    std::vector<std::string> packs() const { return list(user() + "/music-packs"); }
};

TEST(MusicImport, ExtractsTracksByNumberIntoANewFolder) {
    Import im;
    auto one = track(20, 100), two = track(30, 200);
    write_zip(im.archive(), {{"music/track-1.pcm", one},
                             {"readme.txt", {'h', 'i'}},
                             {"deep/er/qvr_msu-02.pcm", two},
                             {"track-33.pcm", one},
                             {"track-1.PCM", one},
                             {"track-+1.pcm", one}});
    std::string folder = im.run();
    ASSERT_FALSE(folder.empty()) << im.message;
    EXPECT_STREQ(im.message, "");
    std::string name = fs::path(folder).filename().string();
    EXPECT_TRUE(std::regex_match(name, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
        << name;
    EXPECT_EQ(fs::path(folder).parent_path(), fs::path(im.user() + "/music-packs"));
    EXPECT_EQ(list(folder), (std::vector<std::string>{"track-1.pcm", "track-2.pcm"}));
    EXPECT_EQ(read_file(folder + "/track-1.pcm"), one);
    EXPECT_EQ(read_file(folder + "/track-2.pcm"), two);
    EXPECT_EQ(im.packs(), std::vector<std::string>{name});  // no temporary folder left

    // The folder is a pack the player opens.
    char msg[192];
    Msu1Pack* pack = msu1_pack_open(folder.c_str(), msg, sizeof msg);
    ASSERT_NE(pack, nullptr) << msg;
    EXPECT_TRUE(pack->tracks[1].valid);
    msu1_pack_close(pack);

    // The same archive again: a second, different folder.
    std::string again = im.run();
    ASSERT_FALSE(again.empty());
    EXPECT_NE(again, folder);
    EXPECT_EQ(im.packs().size(), 2u);
}

TEST(MusicImport, LeadingZeroTrackNumber) {
    Import im;
    write_zip(im.archive(), {{"track-01.pcm", track(4)}});
    std::string folder = im.run();
    ASSERT_FALSE(folder.empty()) << im.message;
    EXPECT_EQ(list(folder), std::vector<std::string>{"track-1.pcm"});
}

TEST(MusicImport, UnsafeOrUnsupportedArchivesAreRejectedWhole) {
    std::vector<uint8_t> eleven = track(1);
    eleven.resize(11);
    struct Case {
        const char* what;
        std::vector<Member> members;
        std::vector<std::pair<std::string, uint32_t>> declared;  // patched sizes
    };
    std::vector<Case> cases = {
        {"duplicate track number", {{"track-1.pcm", track(4)}, {"qvr_msu-1.pcm", track(4)}}, {}},
        {"duplicate across folders", {{"a/track-3.pcm", track(4)}, {"b/track-3.pcm", track(4)}}, {}},
        {"symbolic link", {{"track-1.pcm", track(4)}, {"track-2.pcm", {'/', 'e', 't', 'c', '/', 'p', 'a', 's', 's', 'w', 'd', '!'}, Member::kSymlink}}, {}},
        {"encrypted member", {{"track-1.pcm", track(4), Member::kEncrypted}}, {}},
        {"directory attribute", {{"track-1.pcm", track(4), Member::kDosDirectory}}, {}},
        {"11-byte member", {{"track-1.pcm", track(4)}, {"track-2.pcm", eleven}}, {}},
        {"nothing supported", {{"track-33.pcm", track(4)}, {"track-1.PCM", track(4)}, {"track-+1.pcm", track(4)}, {"readme.txt", track(4)}, {"track-0.pcm", track(4)}}, {}},
        {"member above 1 GiB", {{"track-1.pcm", track(4), Member::kStored}}, {{"track-1.pcm", 0x40000001u}}},
    };
    // Nine members of 1 GiB each: above 8 GiB together.
    Case total{"above 8 GiB together", {}, {}};
    for (int n = 1; n <= 9; ++n) {
        std::string name = "track-" + std::to_string(n) + ".pcm";
        total.members.push_back({name, track(4), Member::kStored});
        total.declared.emplace_back(name, 0x40000000u);
    }
    cases.push_back(total);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Import im;
        write_zip(im.archive(), c.members);
        if (!c.declared.empty()) declare_sizes(im.archive(), c.declared);
        EXPECT_EQ(im.run(), "");
        EXPECT_STREQ(im.message, kRejected);
        EXPECT_TRUE(im.packs().empty());
    }
}

TEST(MusicImport, FailedExtractionLeavesNothingBehind) {
    struct Case {
        const char* what;
        std::vector<Member> members;
        std::vector<std::pair<std::string, uint32_t>> declared;
        std::string why;  // after the words the player has always seen
    };
    std::vector<Case> cases = {
        // Inflates to more than it declares.
        {"inflates past its size", {{"track-1.pcm", track(4)}, {"track-2.pcm", track(1000)}}, {{"track-2.pcm", 100}},
         "the member track-2.pcm holds more than the 100 bytes the archive declares"},
        // Declares more than it holds; exactly 8 GiB together passes the checks.
        {"shorter than declared", {}, {}, "cannot read the member track-2.pcm of the archive: Zip archive inconsistent"},
    };
    for (int n = 1; n <= 8; ++n) {
        std::string name = "track-" + std::to_string(n) + ".pcm";
        cases[1].members.push_back({name, track(4), Member::kStored});
        if (n > 1) cases[1].declared.emplace_back(name, 0x40000000u);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Import im;
        write_zip(im.archive(), c.members);
        declare_sizes(im.archive(), c.declared);
        EXPECT_EQ(im.run(), "");
        EXPECT_EQ(std::string(im.message), std::string(kExtractFailed) + ": " + c.why);
        // The packs folder this import made goes with it.
        EXPECT_FALSE(fs::exists(im.user() + "/music-packs"));
        // One that was there before stays, with what it held.
        fs::create_directories(im.user() + "/music-packs/earlier");
        EXPECT_EQ(im.run(), "");
        EXPECT_EQ(im.packs(), std::vector<std::string>{"earlier"});
    }
}

// Runs body in a child process and gives back the text it returns (or why
// the child did not end as it should).
std::string in_child(const std::function<std::string()>& body) {
    int ends[2];
    if (pipe(ends) != 0) return "(no pipe)";
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        const std::string text = body();
        const ssize_t n = write(ends[1], text.data(), text.size());
        _exit(n < 0 ? 1 : 0);
    }
    close(ends[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;) text.append(buffer, (size_t)n);
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) text += " (child status " + std::to_string(status) + ")";
    return text;
}

// A track the writer cannot write (a file-size limit, the limit's signal
// held back as the program holds it): the message names the track (not its
// temporary file) and the reason after the words the player has always
// seen, and nothing is left.
TEST(MusicImport, AFailedWriteNamesTheFileAndWhy) {
    Import im;
    write_zip(im.archive(), {{"track-1.pcm", track(40)}});
    const std::string said = in_child([&] {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{16, 16};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("(no limit)");
        return im.run().empty() ? std::string(im.message) : std::string("(imported)");
    });
    const std::string packs = im.user() + "/music-packs";
    EXPECT_TRUE(std::regex_match(said, std::regex(std::string(kExtractFailed) + ": cannot write " + packs +
                                                  "/\\.import-[0-9a-f-]{36}/track-1\\.pcm: File too large")))
        << said;
    EXPECT_FALSE(fs::exists(packs));
}

// The folders an import makes are the user's alone, as the user folder is
// (0700 less the umask); a music-packs folder that exists keeps its mode.
TEST(MusicImport, TheFoldersMadeAreTheUsersAlone) {
    const mode_t old_mask = ::umask(022);
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "music-packs there before" : "music-packs made");
        Import im;
        const std::string packs = im.user() + "/music-packs";
        if (existing) {
            ASSERT_EQ(::mkdir(packs.c_str(), 0755), 0);
        }
        write_zip(im.archive(), {{"track-1.pcm", track(4)}});
        const std::string folder = im.run();
        ASSERT_FALSE(folder.empty()) << im.message;
        struct stat st{};
        ASSERT_EQ(::stat(packs.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, existing ? 0755u : 0700u);
        ASSERT_EQ(::stat(folder.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0700u);
    }
    ::umask(old_mask);
}

TEST(MusicImport, OpenAndFolderFailures) {
    Import im;
    EXPECT_EQ(im.run(im.dir / "missing.zip"), "");
    EXPECT_STREQ(im.message, kNotArchive);
    // A named pipe is refused at once (no writer would ever come).
    ASSERT_EQ(::mkfifo((im.dir / "pipe.zip").c_str(), 0600), 0);
    EXPECT_EQ(im.run(im.dir / "pipe.zip"), "");
    EXPECT_STREQ(im.message, kNotArchive);
    music_write_file(im.dir / "junk.zip", std::vector<uint8_t>(300, 'P'));
    EXPECT_EQ(im.run(im.dir / "junk.zip"), "");
    EXPECT_STREQ(im.message, kNotArchive);
    EXPECT_EQ(music_pack_import_archive(nullptr, "/tmp", im.message, sizeof im.message), nullptr);
    EXPECT_STREQ(im.message, kNotArchive);

    // A user directory that is a file: no private folder can be made.
    write_zip(im.archive(), {{"track-1.pcm", track(4)}});
    music_write_file(im.dir / "file", {1});
    char* folder = music_pack_import_archive(im.archive().c_str(), (im.dir / "file").c_str(), im.message,
                                             sizeof im.message);
    EXPECT_EQ(folder, nullptr);
    EXPECT_EQ(std::string(im.message),
              "Cannot create private music directory " + (im.dir / "file") + "/music-packs: Not a directory");
}

// The import's message as an ordinary user gets it: as nobody when the
// test runs as root, who may write into any folder. Nobody may not search
// the folders above the scratch folder (the test's own TMPDIR), so the
// import runs in the scratch folder on the relative names "pack.zip" and
// "user", which the message then gives; user_named gets the user folder's
// name as the import was given it. The message comes back through a pipe.
std::string import_message_as_user(const Import& im, std::string* user_named) {
    const auto import = [](const char* archive, const char* user) {
        std::vector<char> message(kMusicImportMessageBytes, '\0');
        char* folder = music_pack_import_archive(archive, user, message.data(), message.size());
        const std::string said = folder ? "(imported)" : message.data();
        free(folder);
        return said;
    };
    *user_named = im.user();
    if (geteuid() != 0) return import(im.archive().c_str(), im.user().c_str());
    *user_named = "user";
    return in_child([&] {
        if (chdir(im.dir.path.c_str()) != 0) return std::string("(could not enter the scratch folder)");
        return setgid(65534) == 0 && setuid(65534) == 0 ? import("pack.zip", "user")
                                                        : std::string("(could not become nobody)");
    });
}

// The folder that cannot be made is named with the reason, after the words
// the player has always seen.
TEST(MusicImport, NoPrivateFolderNamesTheFolderAndWhy) {
    if (geteuid() == 0 && !scratch_open_to_others(scratch_base() + "/x"))
        GTEST_SKIP() << "the temporary folder " << scratch_base()
                     << " is closed to other users, as whom this case imports (it runs as root)";
    struct Case {
        const char* what;
        // Makes what stands at packs; returns the words after its name.
        std::string (*make)(const std::string& packs);
        bool as_user;  // what an ordinary user is refused (root may write anywhere)
    };
    const Case cases[] = {
        {"a link that leads nowhere",
         [](const std::string& packs) {
             fs::create_symlink("gone", packs);
             return std::string(": it is a symbolic link to nothing: what it names (gone) does not exist");
         },
         false},
        // A chain is named where it ends, not by its first link.
        {"a link to a link to a missing folder",
         [](const std::string& packs) {
             fs::create_symlink("mid", packs);
             fs::create_symlink("/media/me/SyncDrive/music-packs", fs::path(packs).parent_path() / "mid");
             return std::string(": it is a symbolic link to nothing: what it names (mid) leads to "
                                "/media/me/SyncDrive/music-packs, which does not exist");
         },
         false},
        {"a link to a relative link to a missing folder",
         [](const std::string& packs) {
             const std::string user = fs::path(packs).parent_path();
             fs::create_symlink("mid", packs);
             fs::create_symlink("gone/music-packs", user + "/mid");
             return ": it is a symbolic link to nothing: what it names (mid) leads to " + user +
                    "/gone/music-packs, which does not exist";
         },
         false},
        {"a regular file",
         [](const std::string& packs) {
             music_write_file(packs, {1});
             return std::string(": it is a regular file");
         },
         false},
        {"a read-only folder",
         [](const std::string& packs) {
             fs::create_directory(packs);
             chmod(packs.c_str(), 0555);
             return std::string(": Permission denied");
         },
         true},
        // A link the system cannot follow is said so, with its reason.
        {"a link to itself",
         [](const std::string& packs) {
             fs::create_symlink("music-packs", packs);
             return ": it is a symbolic link that cannot be followed: " + std::string(strerror(ELOOP));
         },
         false},
        {"a loop of two links",
         [](const std::string& packs) {
             fs::create_symlink("a", packs);
             fs::create_symlink("music-packs", fs::path(packs).parent_path() / "a");
             return ": it is a symbolic link that cannot be followed: " + std::string(strerror(ELOOP));
         },
         false},
        {"a chain of 41 links to a folder",
         [](const std::string& packs) {
             const fs::path user = fs::path(packs).parent_path();
             fs::create_directory(user / "real");
             fs::create_symlink("l1", packs);
             for (int i = 1; i <= 40; ++i)
                 fs::create_symlink(i < 40 ? "l" + std::to_string(i + 1) : std::string("real"),
                                    user / ("l" + std::to_string(i)));
             return ": it is a symbolic link that cannot be followed: " + std::string(strerror(ELOOP));
         },
         false},
        {"a link through a folder that may not be searched",
         [](const std::string& packs) {
             const std::string user = fs::path(packs).parent_path();
             fs::create_directories(user + "/c/inner/mp");
             fs::create_symlink("c/inner/mp", packs);
             chmod((user + "/c").c_str(), 0);
             return ": it is a symbolic link: what it names (c/inner/mp) cannot be followed: the folder " + user +
                    "/c on its way may not be searched (" + strerror(EACCES) + ")";
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Import im;
        write_zip(im.archive(), {{"track-1.pcm", track(4)}});
        const std::string packs = im.user() + "/music-packs";
        const std::string why = c.make(packs);
        std::string said, user = im.user();
        if (c.as_user) {
            // An ordinary user must reach the archive and the user folder.
            chmod(im.dir.path.c_str(), 0755);
            chmod(im.user().c_str(), 0755);
            chmod(im.archive().c_str(), 0644);
            said = import_message_as_user(im, &user);
        } else {
            said = im.run().empty() ? im.message : "(imported)";
        }
        EXPECT_EQ(said, "Cannot create private music directory " + user + "/music-packs" + why);
        // Nothing was made, and what stood there is as it was.
        std::error_code ec;
        EXPECT_EQ(fs::symlink_status(packs, ec).type(),
                  why.find("link") != std::string::npos ? fs::file_type::symlink
                  : why.find("regular") != std::string::npos ? fs::file_type::regular
                                                             : fs::file_type::directory);
        if (fs::is_directory(fs::symlink_status(packs, ec))) {
            EXPECT_TRUE(fs::is_empty(packs, ec));
        }
        chmod((im.user() + "/c").c_str(), 0755);  // for the scratch folder's removal
    }
}

// A folder whose full name has exactly `bytes` bytes (more than base has),
// made under base from names of at most 200 characters.
std::string folder_of_length(const std::string& base, size_t bytes) {
    std::string folder = base;
    while (folder.size() < bytes) {
        const size_t room = bytes - folder.size() - 1;  // after the '/'
        size_t part = std::min<size_t>(200, room);
        if (room - part == 1) --part;                   // a '/' alone cannot end it
        folder += "/" + std::string(part, 'u');
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    return folder;
}

// Every name the import uses is a name the system takes whole (at most
// 4,095 bytes), or the import is refused naming the one that is too long,
// whole: the packs folder, the import's own folder in it, or a track's
// file in that; nothing is made. The folder is a place of the message, the
// whole of the name, as the longest that imports.
TEST(MusicImport, EachNameIsUsedWholeOrRefusedNamingTheOneTooLong) {
    const std::string guid = "[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}";
    enum Long { kNone, kTrack, kImportFolder, kPacks };
    const struct {
        size_t user;  // the user folder's bytes; music-packs adds 12, its import folder 45 more, a track 12
        Long too_long;
    } cases[] = {
        {3990, kNone},
        {4027, kTrack},         // track-1.pcm's name has 4,096 bytes
        {4038, kTrack},         // the import folder's 4,095
        {4039, kImportFolder},  // 4,096
        {4083, kImportFolder},  // music-packs' 4,095
        {4084, kPacks},
        {4095, kPacks},
    };
    Import im;
    write_zip(im.archive(), {{"track-1.pcm", track(4)}});
    for (const auto& c : cases) {
        SCOPED_TRACE("a user folder of " + std::to_string(c.user) + " bytes");
        im.user_dir = folder_of_length(im.dir / std::to_string(c.user), c.user);
        ASSERT_TRUE(fs::is_directory(im.user()));
        ASSERT_EQ(im.user().size(), c.user);
        const std::string packs = im.user() + "/music-packs";
        const std::string folder = im.run();
        const std::string said = im.message;
        std::string named;  // the name the message refuses, a pattern
        switch (c.too_long) {
            case kNone:
                EXPECT_TRUE(std::regex_match(folder, std::regex(pattern_of(packs + "/") + guid))) << said;
                EXPECT_TRUE(fs::is_regular_file(folder + "/track-1.pcm"));
                continue;
            case kTrack:
                named = pattern_of(packs + "/.import-") + guid + "/track-1\\.pcm";
                EXPECT_TRUE(std::regex_match(said, std::regex(pattern_of(kExtractFailed) + ": cannot write " + named +
                                                              ": the name is too long")))
                    << said.substr(said.size() - 200);
                break;
            case kImportFolder:
                named = pattern_of(packs + "/.import-") + guid;
            [[fallthrough]];
            case kPacks:
                if (named.empty()) named = pattern_of(packs);
                EXPECT_TRUE(std::regex_match(said, std::regex("Cannot create private music directory " + named +
                                                              ": the name is too long")))
                    << said.substr(said.size() - 200);
                break;
        }
        EXPECT_EQ(folder, "");
        ASSERT_GE(im.names.count, 1u);
        const std::string place = said.substr(im.names.at[0].start, im.names.at[0].length);
        EXPECT_EQ(im.names.at[0].rank, 0);
        EXPECT_TRUE(std::regex_match(place, std::regex(named))) << place.substr(place.size() - 100);
        EXPECT_GT(place.size(), 4095u) << "the name refused is one the system refuses";
        EXPECT_TRUE(list(im.user()).empty()) << "the import made music-packs and left it";
    }
}

// A member whose bytes fail their check is named whole, with why, whatever
// the length of its name (a name of 65,535 bytes in code page 437 reads as
// three times as many bytes of UTF-8).
TEST(MusicImport, AMemberThatFailsItsCheckIsNamedWholeWithWhy) {
    const std::string shade = "\xE2\x96\x91";  // the reader's U+2591 for the byte 0xB0
    const struct {
        const char* what;
        std::string stored;
        zip_flags_t encoding;
        std::string read;
    } cases[] = {
        {"20,000 bytes", std::string(19988, 'A') + "/track-1.pcm", ZIP_FL_ENC_UTF_8,
         std::string(19988, 'A') + "/track-1.pcm"},
        {"65,535 bytes", std::string(65523, 'A') + "/track-1.pcm", ZIP_FL_ENC_UTF_8,
         std::string(65523, 'A') + "/track-1.pcm"},
        {"65,535 bytes of code page 437", std::string(65523, '\xB0') + "/track-1.pcm", ZIP_FL_ENC_CP437, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string read = c.read;
        if (read.empty()) {
            for (int i = 0; i < 65523; ++i) read += shade;
            read += "/track-1.pcm";
        }
        Import im;
        write_zip(im.archive(), {{c.stored, track(4), Member::kStored, c.encoding}});
        spoil_first_member(im.archive());
        EXPECT_EQ(im.run(), "");
        const std::string said = im.message;
        EXPECT_EQ(said, std::string(kExtractFailed) + ": cannot read the member " + read + " of the archive: CRC error")
            << said.substr(0, 100) << " ... " << said.substr(said.size() > 100 ? said.size() - 100 : 0);
        EXPECT_FALSE(fs::exists(im.user() + "/music-packs"));
    }
}

TEST(MusicImport, FreeSpaceIsCheckedForTheDeclaredTotal) {
    Import im;
    struct statvfs vfs;
    ASSERT_EQ(statvfs(im.user().c_str(), &vfs), 0);
    const uint64_t free_bytes = static_cast<uint64_t>(vfs.f_bavail) * vfs.f_frsize;
    EXPECT_TRUE(music_pack_free_space_ok(im.user().c_str(), 4096));
    EXPECT_FALSE(music_pack_free_space_ok(im.user().c_str(), free_bytes + (1ull << 30)));
    // A total that cannot fit is refused before any folder is made.
    if (free_bytes + (64ull << 20) < kMusicArchiveMaxBytes) {
        std::vector<Member> members;
        std::vector<std::pair<std::string, uint32_t>> declared;
        for (int n = 1; n <= 8; ++n) {
            const std::string name = "track-" + std::to_string(n) + ".pcm";
            members.push_back({name, track(4), Member::kStored});
            declared.emplace_back(name, 0x40000000u);
        }
        write_zip(im.archive(), members);
        declare_sizes(im.archive(), declared);
        EXPECT_EQ(im.run(), "");
        EXPECT_EQ(std::string(im.message).rfind("Not enough free disk space to extract the music pack: it needs "
                                                "8208 MiB (8192 MiB of tracks and a margin of 16 MiB), and ", 0),
                  0u)
            << im.message;
        EXPECT_TRUE(im.packs().empty());
    }
}

TEST(MusicImport, StaleImportFoldersOfEarlierRunsAreRemoved) {
    Import im;
    const std::string packs = im.user() + "/music-packs";
    fs::create_directories(packs + "/.import-old/sub");
    music_write_file(packs + "/.import-old/track-1.pcm", track(4));
    fs::create_directories(packs + "/.import-current");
    fs::create_directories(packs + "/kept-pack");
    music_write_file(packs + "/.import-file", {1});  // not a folder: left alone
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const timespec past[2] = {{now.tv_sec - 3600, 0}, {now.tv_sec - 3600, 0}};
    const timespec future[2] = {{now.tv_sec + 3600, 0}, {now.tv_sec + 3600, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, (packs + "/.import-old").c_str(), past, 0), 0);
    ASSERT_EQ(utimensat(AT_FDCWD, (packs + "/kept-pack").c_str(), past, 0), 0);
    ASSERT_EQ(utimensat(AT_FDCWD, (packs + "/.import-current").c_str(), future, 0), 0);
    const int64_t started = static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
    EXPECT_EQ(music_pack_remove_stale_imports(im.user().c_str(), started), 1);
    EXPECT_EQ(im.packs(), (std::vector<std::string>{".import-current", ".import-file", "kept-pack"}));
    // No music-packs folder: nothing to do.
    EXPECT_EQ(music_pack_remove_stale_imports((im.dir / "nowhere").c_str(), started), 0);
}

TEST(MusicImport, TrackNumberOfMemberNames) {
    const std::pair<const char*, int> cases[] = {
        {"track-1.pcm", 1},          {"qvr_msu-1.pcm", 1},   {"track-32.pcm", 32},
        {"track-01.pcm", 1},         {"a/b/track-7.pcm", 7}, {"a\\b\\qvr_msu-12.pcm", 12},
        {"x/track-3.pcm/", 0},       {"track-33.pcm", 0},    {"track-0.pcm", 0},
        {"track-1.PCM", 0},          {"track-+1.pcm", 0},    {"track- 1.pcm", 0},
        {"track-1.pcm.bak", 0},      {"track-1x.pcm", 0},    {"track-.pcm", 0},
        {"Track-1.pcm", 0},          {"mytrack-1.pcm", 0},   {"readme.txt", 0},
        {"track-99999999999999999999001.pcm", 0},            {"", 0},
        {"track-0000000000000000000000000000000032.pcm", 32},
    };
    for (auto [name, number] : cases) EXPECT_EQ(music_pack_track_number(name), number) << name;
    EXPECT_EQ(music_pack_track_number(nullptr), 0);
}

// The words once a pack is chosen say which pack the next start plays: the
// chosen one, none while QVR1_MSU1_DISABLE is set, or QVR1_MSU1_PACK's
// while that is set (the start-up choice takes it first).
TEST(MusicImport, InstalledWordsNameThePackTheNextStartPlays) {
    const std::string installed = "music pack installed; restart QVR1Recomp to apply";
    const struct {
        bool disabled;
        const char* pack;
        std::string text;
    } cases[] = {
        {false, nullptr, installed},
        {false, "", installed},
        {false, "/music/own pack",
         installed + "; while QVR1_MSU1_PACK is set, the next start plays its pack instead: /music/own pack"},
        {true, "/music/own pack", installed + "; while QVR1_MSU1_DISABLE is set, the next start plays no music pack"},
    };
    for (const auto& c : cases) EXPECT_EQ(music_pack_installed_text(c.disabled, c.pack), c.text) << c.text;
    // Disable replacement music: the pack of QVR1_MSU1_PACK still plays.
    const std::string disabled = "replacement music disabled after restart";
    const struct {
        bool disabled;
        const char* pack;
        std::string text;
    } disable_cases[] = {
        {false, nullptr, disabled},
        {false, "", disabled},
        {false, "/music/own pack",
         disabled + "; while QVR1_MSU1_PACK is set, the next start plays its pack instead: /music/own pack"},
        {true, "/music/own pack", disabled},
    };
    for (const auto& c : disable_cases) EXPECT_EQ(music_pack_disabled_text(c.disabled, c.pack), c.text) << c.text;
}

// The refusal of an import that does not fit says the space it wants (the
// tracks, rounded up, and the margin) and the space that is free (rounded
// down), never the same number.
TEST(MusicImport, NoSpaceWordsSayWhatIsWantedAndWhatIsFree) {
    const uint64_t mib = 1ull << 20;
    const struct {
        uint64_t tracks, free_bytes;
        const char* text;
    } cases[] = {
        {mib, 8 * mib,
         "Not enough free disk space to extract the music pack: it needs 17 MiB (1 MiB of tracks and a margin of "
         "16 MiB), and 8 MiB is free"},
        {10, 0,
         "Not enough free disk space to extract the music pack: it needs 17 MiB (1 MiB of tracks and a margin of "
         "16 MiB), and 0 MiB is free"},
        {3 * mib, 19 * mib - 1,
         "Not enough free disk space to extract the music pack: it needs 19 MiB (3 MiB of tracks and a margin of "
         "16 MiB), and 18 MiB is free"},
    };
    for (const auto& c : cases) EXPECT_EQ(music_pack_no_space_text(c.tracks, c.free_bytes), c.text);
}

class MusicChoose : public ::testing::Test {
  protected:
    MusicScratch dir;
    void SetUp() override {
        music_fakes_reset();
        env_set("QVR1_USER_DIR", dir.path.c_str());
        run_folder_reset_for_test();
    }
    void TearDown() override {
        env_set("QVR1_USER_DIR", nullptr);
        run_folder_reset_for_test();
    }
};

TEST_F(MusicChoose, CancelAndFolderChoice) {
    g_music_fakes.question_answer = kQuestionCancel;
    EXPECT_EQ(music_pack_choose(), nullptr);
    ASSERT_EQ(g_music_fakes.questions.size(), 1u);
    EXPECT_EQ(g_music_fakes.questions[0],
              "Choose MSU-1 music pack|Choose an extracted folder?\n\nYes: folder\nNo: .msu1 or .zip archive");

    g_music_fakes.question_answer = kQuestionYes;
    EXPECT_EQ(music_pack_choose(), nullptr);  // folder picker cancelled
    EXPECT_EQ(g_music_fakes.folder_title, "Choose extracted MSU-1 folder containing track-N.pcm");

    g_music_fakes.folder_cancel = false;
    g_music_fakes.folder_pick = "/music/my pack";
    char* folder = music_pack_choose();
    ASSERT_NE(folder, nullptr);
    EXPECT_STREQ(folder, "/music/my pack");
    free(folder);
    ASSERT_EQ(g_music_fakes.ini_writes.size(), 1u);
    EXPECT_EQ(g_music_fakes.ini_writes[0], (std::pair<std::string, std::string>{"MSU1", "/music/my pack"}));
    EXPECT_TRUE(g_music_fakes.error_boxes.empty());
}

TEST_F(MusicChoose, ArchiveChoice) {
    g_music_fakes.question_answer = kQuestionNo;
    EXPECT_EQ(music_pack_choose(), nullptr);  // file dialog cancelled
    EXPECT_EQ(g_music_fakes.file_title, "Choose MSU-1 archive");
    EXPECT_EQ(g_music_fakes.file_filter, std::string("MSU-1 pack\0*.msu1;*.zip\0", 24));
    EXPECT_TRUE(g_music_fakes.ini_writes.empty());

    // A bad archive: error box, nothing remembered.
    g_music_fakes.file_cancel = false;
    g_music_fakes.file_pick = dir / "bad.msu1";
    write_zip(g_music_fakes.file_pick, {{"readme.txt", track(4)}});
    EXPECT_EQ(music_pack_choose(), nullptr);
    ASSERT_EQ(g_music_fakes.error_boxes.size(), 1u);
    EXPECT_EQ(g_music_fakes.error_boxes[0], (std::pair<std::string, std::string>{"Music pack", kRejected}));
    EXPECT_TRUE(g_music_fakes.ini_writes.empty());

    // A good one: imported under the user folder and remembered.
    g_music_fakes.file_pick = dir / "good.msu1";
    write_zip(g_music_fakes.file_pick, {{"track-1.pcm", track(4)}});
    char* folder = music_pack_choose();
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(fs::path(folder).parent_path(), fs::path(dir / "music-packs"));
    EXPECT_TRUE(fs::exists(std::string(folder) + "/track-1.pcm"));
    ASSERT_EQ(g_music_fakes.ini_writes.size(), 1u);
    EXPECT_EQ(g_music_fakes.ini_writes[0], (std::pair<std::string, std::string>{"MSU1", folder}));
    free(folder);
}

// A user folder named relative to the start folder: the import goes to its
// music-packs by the folder's full name once the run has entered it, not
// to a folder of that name inside it.
TEST_F(MusicChoose, ArchiveGoesToTheRelativeUserFolderOnceEntered) {
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    fs::create_directories(dir / "start/u");
    ASSERT_EQ(::chdir((dir / "start").c_str()), 0);
    env_set("QVR1_USER_DIR", "u");
    run_folder_reset_for_test();
    const std::string user = run_folder().dir;
    ASSERT_EQ(::chdir(user.c_str()), 0);
    g_music_fakes.question_answer = kQuestionNo;
    g_music_fakes.file_cancel = false;
    g_music_fakes.file_pick = dir / "good.msu1";
    write_zip(g_music_fakes.file_pick, {{"track-1.pcm", track(4)}});
    char* folder = music_pack_choose();
    ASSERT_EQ(::chdir(cwd), 0);
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(fs::path(folder).parent_path(), fs::path(dir / "start/u/music-packs"));
    EXPECT_FALSE(fs::exists(dir / "start/u/u"));
    free(folder);
}

// The "Music pack" box of an import that failed in a user folder of 1,500
// bytes: the packs folder (a regular file, a link to a missing 1,000-byte
// target) or the track that could not be written (a file-size limit) is
// a name the box may cut, what a link names below it, and the text whole,
// so the reason after them reaches the box where the names are cut; the
// same for a folder and a target near the system's limit of 4,096 bytes.
TEST_F(MusicChoose, TheBoxGivesTheFolderTheTrackAndALinksTargetAsNames) {
    const std::string user = folder_of_length(dir / "user", 1500);
    const std::string packs = user + "/music-packs";
    const std::string target = "/media/me/" + std::string(990, 'S');
    const std::string far_user = folder_of_length(dir / "far", 3900);
    const std::string far_packs = far_user + "/music-packs";
    const std::string far_target = "/media/me/" + std::string(4080, 'S');
    struct Case {
        const char* what;
        std::string user;
        std::function<void()> make;
        bool size_limit;
        std::string said;  // the box's text, then "rank:name" per name, a line each (a pattern)
    };
    const auto quoted = [](const std::string& text) { return std::regex_replace(text, std::regex("[.()/]"), "\\$&"); };
    const Case cases[] = {
        {"music-packs a regular file", user, [&] { music_write_file(packs, {1}); }, false,
         quoted("Cannot create private music directory " + packs + ": it is a regular file\n0:" + packs + "\n")},
        {"music-packs a link to nothing", user, [&] { fs::create_symlink(target, packs); }, false,
         quoted("Cannot create private music directory " + packs + ": it is a symbolic link to nothing: what it names (" +
                target + ") does not exist\n0:" + packs + "\n-1:" + target + "\n")},
        {"music-packs a link to a link to nothing", user,
         [&] {
             fs::create_symlink("mid", packs);
             fs::create_symlink(target, user + "/mid");
         },
         false,
         quoted("Cannot create private music directory " + packs +
                ": it is a symbolic link to nothing: what it names (mid) leads to " + target +
                ", which does not exist\n0:" + packs + "\n-1:mid\n-1:" + target + "\n")},
        {"music-packs a loop of two links", user,
         [&] {
             fs::create_symlink("mid", packs);
             fs::create_symlink("music-packs", user + "/mid");
         },
         false,
         quoted("Cannot create private music directory " + packs +
                ": it is a symbolic link that cannot be followed: " + strerror(ELOOP) + "\n0:" + packs + "\n")},
        {"a track over the file-size limit", user, [] {}, true,
         quoted(std::string(kExtractFailed) + ": cannot write " + packs) + "/\\.import-[0-9a-f-]{36}/track-1\\.pcm" +
             quoted(": File too large\n0:" + packs) + "/\\.import-[0-9a-f-]{36}/track-1\\.pcm\n"},
        {"music-packs of 3,900 bytes a link to nothing of 4,090 bytes", far_user,
         [&] { fs::create_symlink(far_target, far_packs); }, false,
         quoted("Cannot create private music directory " + far_packs + ": it is a symbolic link to nothing: what it names (" +
                far_target + ") does not exist\n0:" + far_packs + "\n-1:" + far_target + "\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        env_set("QVR1_USER_DIR", c.user.c_str());
        run_folder_reset_for_test();
        std::error_code ec;
        fs::remove_all(c.user + "/music-packs", ec);
        fs::remove(c.user + "/mid", ec);
        c.make();
        music_fakes_reset();
        g_music_fakes.question_answer = kQuestionNo;
        g_music_fakes.file_cancel = false;
        g_music_fakes.file_pick = dir / "good.msu1";
        write_zip(g_music_fakes.file_pick, {{"track-1.pcm", track(40)}});
        const std::string said = in_child([&] {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{16, 16};
            if (c.size_limit && setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("(no limit)");
            char* chosen = music_pack_choose();
            free(chosen);
            if (g_music_fakes.error_boxes.size() != 1) return std::string("(no box)");
            std::string text = g_music_fakes.error_boxes[0].second + "\n";
            for (const auto& [rank, name] : g_music_fakes.error_box_names[0])
                text += std::to_string(rank) + ":" + name + "\n";
            return text;
        });
        EXPECT_TRUE(std::regex_match(said, std::regex(c.said))) << said;
    }
}

// The "Music pack" box of an archive whose member of 20,000 bytes fails its
// check holds the reader's words whole: the member's name, the track, and
// why (the box scrolls where they do not fit its screen).
TEST_F(MusicChoose, TheBoxOfAMemberThatFailsItsCheckSaysWhy) {
    const std::string name = std::string(19988, 'A') + "/track-1.pcm";
    g_music_fakes.question_answer = kQuestionNo;
    g_music_fakes.file_cancel = false;
    g_music_fakes.file_pick = dir / "spoiled.msu1";
    write_zip(g_music_fakes.file_pick, {{name, track(4), Member::kStored}});
    spoil_first_member(g_music_fakes.file_pick);
    EXPECT_EQ(music_pack_choose(), nullptr);
    ASSERT_EQ(g_music_fakes.error_boxes.size(), 1u);
    EXPECT_EQ(g_music_fakes.error_boxes[0].first, "Music pack");
    EXPECT_EQ(g_music_fakes.error_boxes[0].second,
              std::string(kExtractFailed) + ": cannot read the member " + name + " of the archive: CRC error");
    EXPECT_TRUE(g_music_fakes.error_box_names[0].empty()) << "the member's name is the reader's words, never cut";
    EXPECT_TRUE(g_music_fakes.ini_writes.empty());
}

}  // namespace

// windows.ini refuses the choice. A path the file cannot hold is not chosen
// (a folder's refusal is said as any refused save is; an imported archive's
// folder stays under music-packs and the "Music pack" box names it and why,
// the settings file's name cut before the folder's). A file that cannot be
// written for now keeps the choice pending: the pack is chosen and the
// refusal said once, as any refused save is. Refusals that name a settings
// file in a folder of 6,000 bytes, said whole.
TEST_F(MusicChoose, AChoiceWindowsIniCannotHoldIsNotInstalledAndOneItRefusesForNowIs) {
    std::string settings = "/u";
    while (settings.size() < 6000) settings += "/" + std::string(100, 'w');
    settings += "/windows.ini";
    const std::string itself = "settings not saved: " + settings + " would grow past 64 KiB; the file is kept as it is";
    const std::string for_now = "settings not saved: " + settings + " is a directory; kept for this run and saved "
                                "with the next change that can be";
    for (const bool pending : {false, true}) {
        SCOPED_TRACE(pending ? "pending" : "refused");
        music_fakes_reset();
        g_music_fakes.ini_refusal = pending ? for_now : itself;
        g_music_fakes.ini_refusal_name = settings;
        g_music_fakes.ini_pending = pending;
        g_music_fakes.question_answer = kQuestionYes;
        g_music_fakes.folder_cancel = false;
        g_music_fakes.folder_pick = "/music/my pack";
        char* chosen = music_pack_choose();
        EXPECT_EQ(chosen != nullptr, pending);
        free(chosen);
        EXPECT_EQ(g_music_fakes.ini_writes.size(), 1u);
        EXPECT_TRUE(g_music_fakes.error_boxes.empty());
        EXPECT_EQ(g_music_fakes.refusals_said, std::vector<std::string>{g_music_fakes.ini_refusal});

        g_music_fakes.refusals_said.clear();
        g_music_fakes.question_answer = kQuestionNo;
        g_music_fakes.file_cancel = false;
        g_music_fakes.file_pick = dir / "good.msu1";
        write_zip(g_music_fakes.file_pick, {{"track-1.pcm", track(4)}});
        chosen = music_pack_choose();
        ASSERT_EQ(g_music_fakes.ini_writes.size(), 2u);
        const std::string folder = g_music_fakes.ini_writes[1].second;
        EXPECT_EQ(fs::path(folder).parent_path(), fs::path(dir / "music-packs"));
        EXPECT_TRUE(fs::exists(folder + "/track-1.pcm")) << "the extracted pack is kept";
        if (pending) {
            ASSERT_NE(chosen, nullptr);
            EXPECT_EQ(std::string(chosen), folder);
            EXPECT_TRUE(g_music_fakes.error_boxes.empty());
            EXPECT_EQ(g_music_fakes.refusals_said, std::vector<std::string>{for_now});
        } else {
            EXPECT_EQ(chosen, nullptr);
            EXPECT_TRUE(g_music_fakes.refusals_said.empty());
            ASSERT_EQ(g_music_fakes.error_boxes.size(), 1u);
            EXPECT_EQ(g_music_fakes.error_boxes[0].first, "Music pack");
            EXPECT_EQ(g_music_fakes.error_boxes[0].second,
                      "The archive was extracted to " + folder + ", which is kept, but it is not chosen as the music "
                      "pack: " + itself);
            EXPECT_EQ(g_music_fakes.error_box_names[0],
                      (std::vector<std::pair<int, std::string>>{{0, folder}, {-kTextRankStep, settings}}));
        }
        free(chosen);
        fs::remove_all(dir / "music-packs");
    }
}
