#include "mod_edition.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diag_fixture.h"
#include "file_size_limit.h"
#include "util/env.h"

namespace {

struct ModEditionTest : ::testing::Test {
    std::string dir = diag_temp_dir();
    std::string keys = dir + "/mods.cfg";
    std::string out = dir + "/sibling.out";
    void SetUp() override {
        mod_registry_set_file(keys.c_str());
        mod_set_self_path((dir + "/standard").c_str());
        mod_remember_rom_path(nullptr);
        env_set("QVR1_WREN", nullptr);
        env_set("QVR1_WREN_ROM", nullptr);
        // The fake sibling writes its arguments, one per line, and QVR1_WREN.
        std::string script = diag_write_file(dir + "/sibling",
                                             "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + out +
                                                 "'\nprintf 'QVR1_WREN=%s\\n' \"$QVR1_WREN\" >> '" + out + "'\n");
        chmod(script.c_str(), 0755);
    }
    void TearDown() override {
        mod_registry_set_file(nullptr);
        mod_set_self_path(nullptr);
        env_set("QVR1_WREN", nullptr);
        env_set("QVR1_WREN_ROM", nullptr);
    }
    // Waits for the started sibling and returns what it wrote.
    std::string sibling_output() {
        int status = 0;
        wait(&status);
        return diag_read_file(out);
    }
    // `capacity`: the size of `message` (the program's start-up check has
    // 1,536 bytes, room for a message that names a long path).
    int check(std::vector<const char*> argv, char* message = nullptr, size_t capacity = 256) {
        char buffer[256];
        return wren_mod_relaunch_check(static_cast<int>(argv.size()), argv.data(), "sibling",
                                       message ? message : buffer, message ? capacity : sizeof buffer);
    }
};

TEST_F(ModEditionTest, SwitchPrecedence) {
    mod_registry_set_dword("Wren", 1);
    env_set("QVR1_WREN", "0");
    EXPECT_EQ(check({"prog", "rom.sfc"}), 0);
    EXPECT_TRUE(mod_enabled_in_registry()); // unchanged

    mod_registry_set_dword("Wren", 0);
    env_set("QVR1_WREN", "10"); // neither forcing on nor off
    EXPECT_EQ(check({"prog", "rom.sfc"}), 0);
    mod_registry_set_dword("Wren", 1);
    EXPECT_EQ(check({"prog", "rom.sfc"}), 1);
    EXPECT_EQ(sibling_output(), "rom.sfc\nQVR1_WREN=10\n");

    // Forced on, no ROM known yet: the first check does nothing; the second,
    // once the ROM path is known, starts the sibling with the ROM alone.
    mod_registry_set_dword("Wren", 0);
    env_set("QVR1_WREN", "1");
    mod_remember_rom_path(nullptr); // forget the ROM the earlier checks remembered
    EXPECT_EQ(check({"prog"}), 0);
    mod_remember_rom_path("/games/rom.sfc");
    EXPECT_EQ(check({}), 1);
    EXPECT_EQ(sibling_output(), "/games/rom.sfc\nQVR1_WREN=1\n");

    // A path is remembered whole or not at all: one longer than 4,095 bytes
    // cut short would be another file's name, so no sibling is started with
    // it (the run's own opener refuses it with its reason).
    const std::string longest = "/" + std::string(4094, 'r');
    EXPECT_TRUE(mod_remember_rom_path(longest.c_str()));
    EXPECT_EQ(mod_remembered_rom_path(), longest);
    EXPECT_FALSE(mod_remember_rom_path((longest + "x").c_str()));
    EXPECT_STREQ(mod_remembered_rom_path(), "");
    const std::string too_long = longest + "/rom.sfc";
    EXPECT_EQ(check({"prog", too_long.c_str()}), 0);
    EXPECT_STREQ(mod_remembered_rom_path(), "");
}

// The key file is read only as a small regular file: a named pipe, a
// device, a folder or a file over the cap reads as the defaults at once and
// is never rewritten; a switch that reaches the file says so.
TEST_F(ModEditionTest, KeyFileIsASmallRegularFileOrTheDefaults) {
    EXPECT_TRUE(mod_set_registry(true));
    EXPECT_TRUE(mod_enabled_in_registry());
    EXPECT_EQ(diag_read_file(keys), "Wren=1\n");
    // A text value is kept whole up to 4,096 bytes, and one longer is not
    // cut into another path: it is refused and the file stays as it was.
    const std::string longest(4096, 'p');
    EXPECT_TRUE(mod_registry_set_text("WrenRom", longest.c_str()));
    EXPECT_FALSE(mod_registry_set_text("WrenRom", (longest + "q").c_str()));
    EXPECT_EQ(diag_read_file(keys), "Wren=1\nWrenRom=" + longest + "\n");
    EXPECT_TRUE(mod_set_registry(true));

    const std::string big(kModKeyFileMaxBytes + 1, 'x');
    ASSERT_EQ(0, mkfifo((dir + "/pipe.cfg").c_str(), 0644));
    ASSERT_EQ(0, mkdir((dir + "/folder.cfg").c_str(), 0755));
    diag_write_file(dir + "/big.cfg", "Wren=1\n" + big);
    std::string long_name = dir;
    while (long_name.size() < 4096) long_name += "/.";
    long_name += "/keys.cfg";
    // The log says once which file was ignored and why.
    const struct {
        std::string path;
        std::string why;
    } refused[] = {
        {dir + "/pipe.cfg", "is a named pipe"},
        {"/dev/zero", "is a device"},
        {dir + "/folder.cfg", "is a directory"},
        {dir + "/big.cfg", "is too large (over 16384 bytes)"},
        // A name the system does not take says the system's reason.
        {long_name, "cannot be opened: File name too long"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.path);
        mod_registry_set_file(r.path.c_str());
        testing::internal::CaptureStderr();
        EXPECT_FALSE(mod_enabled_in_registry());
        EXPECT_EQ(mod_registry_get_dword("Wren", 7), 7u);
        EXPECT_FALSE(mod_set_registry(false));
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "[mod] " + r.path + " " + r.why + "; it is ignored and the defaults apply\n");
    }
    struct stat st{};
    ASSERT_EQ(0, lstat((dir + "/pipe.cfg").c_str(), &st));
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(diag_read_file(dir + "/big.cfg").size(), big.size() + 7);

    // A file at the cap still reads; a folder that cannot take the new file fails the write.
    diag_write_file(dir + "/full.cfg", "Wren=1\n" + std::string(kModKeyFileMaxBytes - 7, '#'));
    mod_registry_set_file((dir + "/full.cfg").c_str());
    EXPECT_TRUE(mod_enabled_in_registry());
    // A write that would take it over the cap is not made.
    EXPECT_FALSE(mod_registry_set_text("WrenRom", "/games/rom.sfc"));
    EXPECT_EQ(diag_read_file(dir + "/full.cfg").size(), kModKeyFileMaxBytes);
    mod_registry_set_file((dir + "/no/such/folder/mods.cfg").c_str());
    EXPECT_FALSE(mod_set_registry(false));
}

TEST(ModKeyLines, LinesEndAtTheirFirstBreakOrZeroByte) {
    const std::string text("Wren=1\r\n\nWrenRom=a\0b\nlast", 25);
    const std::vector<std::string> want = {"Wren=1", "WrenRom=a", "last"};
    EXPECT_EQ(mod_key_lines_parse(text.data(), text.size()), want);
    EXPECT_TRUE(mod_key_lines_parse("", 0).empty());
    EXPECT_TRUE(mod_key_lines_parse("\r\n\0\n", 4).empty());
}

TEST_F(ModEditionTest, ArgumentsKeepTheirOrderAndBlanks) {
    env_set("QVR1_WREN", "1");
    std::vector<const char*> argv = {"prog", "my rom.sfc", "--flag", "two words"};
    char line[kModArgLineBytes];
    build_quoted_args(line, sizeof line, 4, argv.data(), nullptr);
    EXPECT_STREQ(line, "\"my rom.sfc\" \"--flag\" \"two words\"");
    EXPECT_EQ(check(argv), 1);
    EXPECT_EQ(sibling_output(), "my rom.sfc\n--flag\ntwo words\nQVR1_WREN=1\n");
    env_set("QVR1_WREN_ROM", "/other/rom.sfc");
    EXPECT_EQ(check(argv), 1);
    EXPECT_EQ(sibling_output(), "/other/rom.sfc\n--flag\ntwo words\nQVR1_WREN=1\n");
    // A shell would expand these; the sibling gets them as they are.
    env_set("QVR1_WREN_ROM", nullptr);
    std::vector<const char*> odd = {"prog", "$(touch x);`id`", "\"q\"'"};
    EXPECT_EQ(check(odd), 1);
    EXPECT_EQ(sibling_output(), "$(touch x);`id`\n\"q\"'\nQVR1_WREN=1\n");
    build_quoted_args(line, 12, 4, argv.data(), nullptr);
    EXPECT_STREQ(line, "\"my rom.sfc");
}

TEST_F(ModEditionTest, MissingSiblingSwitchesTheEditionOff) {
    mod_registry_set_dword("Wren", 1);
    std::remove((dir + "/sibling").c_str());
    char message[256];
    EXPECT_EQ(check({"prog", "rom.sfc"}, message), 0);
    EXPECT_STREQ(message, "Wren Wildwood Run disabled: sibling not found next to this executable");
    EXPECT_FALSE(mod_enabled_in_registry());
}

// The sibling is missing and the key file keeps Wren=1: the start-up check
// says the edition is off for this run only and why, once (the check runs
// twice a start), and the run has the edition off, though the file says on.
TEST_F(ModEditionTest, MissingSiblingWithAKeyFileThatCannotBeWrittenIsOffForThisRunOnly) {
    mod_registry_set_dword("Wren", 1);
    std::remove((dir + "/sibling").c_str());
    char first[1536] = "", second[1536] = "x";
    // Files limited to 1 byte: a key file that reads but whose rewrite
    // fails (as one the user may not write does, whoever runs the test).
    with_file_size_limit(1, [&] {
        EXPECT_EQ(check({"prog", "rom.sfc"}, first, sizeof first), 0);
        EXPECT_EQ(check({}, second, sizeof second), 0);
        return true;
    });
    const std::string said = first;
    const std::string head = "Wren Wildwood Run off for this run only: sibling not found next to this executable, "
                             "and the switch could not be kept off (settings not saved: ";
    EXPECT_EQ(said.substr(0, head.size()), head) << said;
    EXPECT_NE(said.find("mods.cfg"), std::string::npos) << "names the key file's write: " << said;
    EXPECT_EQ(said.back(), ')') << said;
    EXPECT_STREQ(second, "") << "said once a start";
    EXPECT_EQ(diag_read_file(keys), "Wren=1\n");
    EXPECT_TRUE(mod_enabled_in_registry());
    EXPECT_FALSE(mod_enabled_this_run()) << "this run has the edition off";
}

// The work before the switch fails (the final in-game save): nothing is
// switched and nothing started, with that work's words. A switch the key
// file cannot keep is said before the other executable starts.
bool g_save_fails;
std::vector<std::string> g_not_kept;
bool final_save(char* message, size_t capacity) {
    if (!g_save_fails) return true;
    std::snprintf(message, capacity, "the in-game save could not be written");
    return false;
}
void note_not_kept(const char* text, const TextNames*) { g_not_kept.push_back(text); }

TEST_F(ModEditionTest, ToggleStopsAtAFailedFinalSaveAndSaysASwitchThatIsNotKept) {
    const ModLaunchSteps steps = {final_save, note_not_kept};
    char message[256];
    mod_remember_rom_path("rom.sfc");
    g_save_fails = true;
    g_not_kept.clear();
    env_set("QVR1_WREN", "10");
    EXPECT_FALSE(wren_mod_toggle(true, "sibling", "standard", &steps, message, sizeof message));
    EXPECT_STREQ(message, "the in-game save could not be written");
    EXPECT_FALSE(mod_enabled_in_registry());
    EXPECT_EQ(diag_read_file(keys), "") << "the key file is not written";
    EXPECT_STREQ(env_value("QVR1_WREN"), "10");
    EXPECT_TRUE(g_not_kept.empty());
    EXPECT_EQ(diag_read_file(out), "") << "the sibling was not started";

    g_save_fails = false;
    ASSERT_EQ(0, mkdir((dir + "/folder.cfg").c_str(), 0755));
    mod_registry_set_file((dir + "/folder.cfg").c_str());
    testing::internal::CaptureStderr();
    EXPECT_TRUE(wren_mod_toggle(true, "sibling", "standard", &steps, message, sizeof message));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(sibling_output(), "rom.sfc\nQVR1_WREN=1\n") << "the sibling has the switch for its start";
    EXPECT_EQ(g_not_kept, std::vector<std::string>{"settings not saved: " + dir +
                                                   "/folder.cfg is a directory; the edition switch holds for this "
                                                   "start only"});
}

// Change ROM in a run that the start-up check put on this edition for
// itself alone (no sibling, a key file that keeps Wren=1): staying on this
// edition is no switch, so a key file that cannot be rewritten is said
// without one, as still naming the other edition.
TEST_F(ModEditionTest, ChangeRomInARunWithTheEditionOffForItselfSaysNoSwitch) {
    const ModLaunchSteps steps = {nullptr, note_not_kept};
    mod_registry_set_dword("Wren", 1);
    std::remove((dir + "/sibling").c_str());
    g_not_kept.clear();
    char message[256] = "";
    with_file_size_limit(1, [&] {
        EXPECT_EQ(check({"prog", "rom.sfc"}), 0);
        EXPECT_FALSE(mod_enabled_this_run());
        wren_mod_toggle(mod_enabled_this_run(), "sibling", "standard", &steps, message, sizeof message);
        return true;
    });
    ASSERT_EQ(g_not_kept.size(), 1u);
    const std::string said = g_not_kept[0];
    const std::string tail = "; the key file still names Wren Wildwood Run";
    EXPECT_EQ(said.rfind("settings not saved: ", 0), 0u) << said;
    EXPECT_NE(said.find("mods.cfg"), std::string::npos) << said;
    ASSERT_GT(said.size(), tail.size());
    EXPECT_EQ(said.substr(said.size() - tail.size()), tail) << said;
    EXPECT_EQ(said.find("switch"), std::string::npos) << said;
    EXPECT_EQ(diag_read_file(keys), "Wren=1\n");
}

// A key file in a folder of about 1,100 bytes that cannot be rewritten: the
// start-up check's message and the switch's words keep the reason whole;
// where a message has no room for the whole, the folder is cut, not the
// reason.
TEST_F(ModEditionTest, ARefusalInALongFolderKeepsItsReason) {
    std::string folder = dir;
    while (folder.size() < 1100) {
        folder += "/" + std::string(200, 'n');
        ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    }
    const std::string long_keys = folder + "/mods.cfg";
    mod_registry_set_file(long_keys.c_str());
    mod_registry_set_dword("Wren", 1);
    std::remove((dir + "/sibling").c_str());
    const ModLaunchSteps steps = {nullptr, note_not_kept};
    g_not_kept.clear();
    char whole[1536] = "", cut[400] = "", message[256] = "";
    with_file_size_limit(1, [&] {
        EXPECT_EQ(check({"prog", "rom.sfc"}, whole, sizeof whole), 0);
        mod_registry_set_file(long_keys.c_str());  // said once per key file: again for the short message
        EXPECT_EQ(check({"prog", "rom.sfc"}, cut, sizeof cut), 0);
        wren_mod_toggle(false, "sibling", "standard", &steps, message, sizeof message);
        return true;
    });
    const std::string head = "Wren Wildwood Run off for this run only: sibling not found next to this executable, "
                             "and the switch could not be kept off (settings not saved: cannot write ";
    const std::string end = "/mods.cfg: File too large)";
    // What a message of `capacity` bytes says: the whole where it fits (in
    // 1,536 bytes unless the temporary folder passes about 1,100
    // characters); otherwise the words before the folder whole, a head of
    // the folder and the mark, then the end whole, the folder kept as far as
    // the room goes.
    auto expect_said = [&](const std::string& said, size_t capacity) {
        SCOPED_TRACE("a message of " + std::to_string(capacity) + " bytes: " + said);
        EXPECT_LT(said.size(), capacity);
        if (head.size() + folder.size() + end.size() < capacity) {
            EXPECT_EQ(said, head + folder + end) << "the folder whole where it fits";
            return;
        }
        const std::string mark = "...";
        ASSERT_GE(said.size(), head.size() + mark.size() + end.size());
        EXPECT_EQ(said.substr(0, head.size()), head) << "the words before the folder";
        EXPECT_EQ(said.substr(said.size() - mark.size() - end.size()), mark + end) << "the mark and the reason";
        const std::string kept = said.substr(head.size(), said.size() - head.size() - mark.size() - end.size());
        EXPECT_FALSE(kept.empty());
        EXPECT_EQ(folder.substr(0, kept.size()), kept) << "not a head of the folder";
        EXPECT_GT(said.size() + 4, capacity - 1) << "cut by more than a character beyond the room";
    };
    expect_said(whole, sizeof whole);
    expect_said(cut, sizeof cut);
    ASSERT_EQ(g_not_kept.size(), 1u);
    EXPECT_EQ(g_not_kept[0], "settings not saved: cannot write " + long_keys +
                                 ": File too large; the key file still names Wren Wildwood Run");
}

TEST_F(ModEditionTest, SiblingPresentOnlyAsAnExecutableFileBesideThisOne) {
    EXPECT_TRUE(mod_sibling_present("sibling"));
    struct Case {
        const char* what;
        const char* name;
    };
    diag_write_file(dir + "/plain", "not executable");
    ::mkdir((dir + "/folder").c_str(), 0755);
    const Case cases[] = {
        {"absent", "qvr1_wren_desktop"}, {"not executable", "plain"}, {"a folder", "folder"},
        {"a path, not a name", "/bin/sh"}, {"empty", ""},
    };
    for (const Case& c : cases) EXPECT_FALSE(mod_sibling_present(c.name)) << c.what;
    EXPECT_FALSE(mod_sibling_present(nullptr));
}

int g_before_launch_calls;
bool note_before_launch(char*, size_t) {
    ++g_before_launch_calls;
    return true;
}
const ModLaunchSteps kNoteSteps = {note_before_launch, nullptr};

TEST_F(ModEditionTest, ToggleStartsTheOtherExecutableOrRestoresEverything) {
    char message[256];
    EXPECT_FALSE(wren_mod_toggle(true, "sibling", "standard", nullptr, message, sizeof message));
    EXPECT_STREQ(message, "select a ROM before switching Wren");

    mod_remember_rom_path("rom.sfc");
    g_before_launch_calls = 0;
    EXPECT_TRUE(wren_mod_toggle(true, "sibling", "standard", &kNoteSteps, message, sizeof message));
    EXPECT_EQ(g_before_launch_calls, 1);
    EXPECT_EQ(sibling_output(), "rom.sfc\nQVR1_WREN=1\n");
    EXPECT_TRUE(mod_enabled_in_registry());

    // Switching off starts this executable's own name, absent here: all is
    // put back.
    env_set("QVR1_WREN", nullptr);
    mod_registry_set_text("WrenRom", "kept");
    EXPECT_FALSE(wren_mod_toggle(false, "sibling", "standard", nullptr, message, sizeof message));
    EXPECT_STREQ(message, "could not start standard");
    EXPECT_TRUE(mod_enabled_in_registry());
    EXPECT_EQ(env_value("QVR1_WREN"), nullptr);
    EXPECT_EQ(diag_read_file(keys).find("WrenRom"), std::string::npos); // deleted whenever Wren is written
}

TEST(IpsApply, RecordsRunsAndErrors) {
    struct Case {
        std::string patch;
        size_t image;
        const char* error; // null: applies
    } cases[] = {
        {"PATCHEOF", 16, nullptr},
        {"PATCHEO", 16, "malformed embedded mod patch"},
        {"PATCH" + std::string("\x00\x00\x01\x00\x02" "ab", 7) + "EOF", 16, nullptr},
        {"PATCHabcd", 16, "unterminated embedded mod patch"},
        {"PATCH" + std::string("\x00\x00\x01\x00\x09" "ab", 7), 16, "mod patch range out of bounds"},
        {"PATCH" + std::string("\x00\x00\x0F\x00\x02" "ab", 7) + "EOF", 16, "mod patch range out of bounds"},
        {"PATCH" + std::string("\x00\x00\x0E\x00\x02" "ab", 7) + "EOF", 16, nullptr},
        {"PATCH" + std::string("\x00\x00\x04\x00\x00\x00\x03\x7F", 8) + "EOF", 16, nullptr},
        {"PATCH" + std::string("\x00\x00\x04\x00\x00\x00\x0D\x7F", 8) + "EOF", 16, "mod patch range out of bounds"},
        {"PATCH" + std::string("\x00\x00\x04\x00\x00\x00", 6), 16, "unterminated embedded mod patch"},
        {"PATCHEOFjunk", 16, nullptr},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> image(c.image, 0);
        char message[96];
        bool ok = ips_apply_embedded(reinterpret_cast<const uint8_t*>(c.patch.data()), c.patch.size(), image.data(),
                                     image.size(), message, sizeof message);
        EXPECT_EQ(ok, c.error == nullptr) << c.patch;
        if (c.error) {
            EXPECT_STREQ(message, c.error) << c.patch;
        }
    }
    std::string patch = "PATCH" + std::string("\x00\x00\x01\x00\x02" "ab" "\x00\x00\x04\x00\x00\x00\x03\x7F", 15) + "EOF";
    std::vector<uint8_t> image(8, 0);
    char message[96];
    ASSERT_TRUE(ips_apply_embedded(reinterpret_cast<const uint8_t*>(patch.data()), patch.size(), image.data(),
                                   image.size(), message, sizeof message));
    EXPECT_EQ(image, (std::vector<uint8_t>{0, 'a', 'b', 0, 0x7F, 0x7F, 0x7F, 0}));
}

TEST(ModRomSynthesize, FailsWhereTheEditionDataIsNeeded) {
    std::string dir = diag_temp_dir();
    size_t length = 1;
    char message[128];
    EXPECT_EQ(mod_rom_synthesize("", &length, message, sizeof message), nullptr);
    EXPECT_STREQ(message, "invalid ROM path");
    EXPECT_EQ(mod_rom_synthesize((dir + "/none.sfc").c_str(), &length, message, sizeof message), nullptr);
    EXPECT_EQ(std::string(message), std::string("unable to open ROM: ") + std::strerror(ENOENT));
    std::string small = diag_write_file(dir + "/small.sfc", std::string(1024, 'x'));
    EXPECT_EQ(mod_rom_synthesize(small.c_str(), &length, message, sizeof message), nullptr);
    EXPECT_STREQ(message, "unsupported ROM size 1024 (expected the clean or modded image)");
    std::string modded = diag_write_file(dir + "/mod.sfc", std::string(kModImageBytes, '\0'));
    EXPECT_EQ(mod_rom_synthesize(modded.c_str(), &length, message, sizeof message), nullptr);
    EXPECT_STREQ(message, "unsupported mod ROM identity");
    EXPECT_EQ(length, 0u);
}

} // namespace
