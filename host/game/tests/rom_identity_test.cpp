/*
 * Checks which images the ROM loader takes, the words it refuses the others with, and how a digest
 * in the environment lets one in. Most tests write a file into the fixture's scratch folder, hand
 * its path to rom_load_verified and compare the returned block, length and message. Others call
 * rom_verify_image with digests of their own choosing or format the refusal text into buffers of
 * chosen sizes. The environment variable belongs to the whole process, so the fixture clears it
 * before and after each test.
 */
#include <gtest/gtest.h>

#include "util/digest.h"
#include "util/env.h"
#include "rom_identity.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cctype>
#include <string>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include "tests/support/scratch_folder.h"

namespace {

// Owns one folder per test. gtest runs TearDown even when an assertion stops SetUp; dir is then
// still empty and the removal command names nothing.
struct RomIdentityTest : ::testing::Test {
    std::string dir;
    void SetUp() override {
        const std::string tmpl = scratch_folder_make("qvr1_rom_");
        ASSERT_FALSE(tmpl.empty());
        dir = tmpl;
        env_set("QVR1_ALLOW_ROM_SHA256", nullptr);
    }
    void TearDown() override {
        env_set("QVR1_ALLOW_ROM_SHA256", nullptr);
        std::string cmd = "rm -rf '" + dir + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
    // Returns the full path, so a call can stand inside the loader's argument list. An empty
    // vector leaves a file of zero length.
    std::string write(const char* name, const std::vector<uint8_t>& bytes) {
        std::string path = dir + "/" + name;
        FILE* f = std::fopen(path.c_str(), "wb");
        EXPECT_NE(f, nullptr);
        if (!bytes.empty()) {
            EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
        }
        std::fclose(f);
        return path;
    }
};

// Fills n bytes by a fixed rule, so a size and a seed give the same digest on every run. i * 7
// alone repeats every 256 bytes; i >> 12 adds one more in each further block of 4096. With seed 3,
// v[0] is 3 and v[4096] is 4, because 28672 is a multiple of 256.
std::vector<uint8_t> image_of(size_t n, uint8_t seed) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(i * 7 + seed + (i >> 12));
    return v;
}

// Gives the digest as 64 digits and a terminator, hence h[65]. The same text serves as a value for
// the environment variable and as the expected part of a refusal message.
std::string hex(const std::vector<uint8_t>& bytes) {
    uint8_t d[32];
    char h[65];
    sha256(bytes.data(), bytes.size(), d);
    sha256_hex(d, h);
    return h;
}

std::string upper(std::string s) {
    // toupper is undefined for a negative argument, which a plain char can be, so the byte is made
    // unsigned first.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

TEST_F(RomIdentityTest, LoaderFailuresNameTheirReason) {
    struct Case {
        const char* what;
        std::string path;
        const char* text;
    };
    const std::string empty = write("empty.sfc", {});
    const Case cases[] = {
        {"empty path", "", "invalid ROM path or output pointer"},
        {"missing file", dir + "/none.sfc", "unable to open ROM: no such file"},
        {"empty file", empty, "ROM is empty or unreadable"},
    };
    for (const Case& c : cases) {
        // Both start with values that no failure leaves behind, which shows that the loader itself
        // sets the length to 0 and replaces the text.
        char err[128] = "x";
        size_t length = 99;
        EXPECT_EQ(rom_load_verified(c.path.c_str(), &length, err, sizeof err), nullptr) << c.what;
        EXPECT_EQ(length, 0u) << c.what;
        EXPECT_STREQ(err, c.text) << c.what;
    }
    char err[64];
    EXPECT_EQ(rom_load_verified(empty.c_str(), nullptr, err, sizeof err), nullptr);
    EXPECT_STREQ(err, "invalid ROM path or output pointer");
}

// What fn returns, run in a child process.
template <typename Fn>
std::string in_child(Fn fn) {
    int fds[2];
    if (::pipe(fds) != 0) return "pipe";
    // The child gets a copy of any stdio output still buffered here, and a flush there would print
    // it a second time.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    // The child leaves through _exit, so it neither returns into the test runner nor runs the
    // parent's exit handlers.
    if (child == 0) {
        ::close(fds[0]);
        const std::string said = fn();
        const ssize_t written = ::write(fds[1], said.data(), said.size());
        ::_exit(written < 0 ? 1 : 0);
    }
    ::close(fds[1]);
    // The parent has closed its own writing end, without which read would never report the end.
    // Reading comes before waitpid, so a child with more to say than the pipe holds is not left
    // blocked.
    std::string said;
    char buf[256];
    ssize_t n;
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0) said.append(buf, static_cast<size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return said;
}

// The loader's words from a user other than root (uid and gid 65534, no
// other group: root's supplementary groups are dropped) in a child process:
// "setuid" when the child cannot become that user.
std::string load_message_as_unprivileged_user(const std::string& path) {
    return in_child([&] {
        constexpr uid_t kUser = 65534;
        const gid_t group = kUser;
        char err[192] = "setuid";
        // The order matters: once setuid has given up root, the process may no longer change its
        // groups. If a step fails, the loader is not called and err keeps "setuid".
        if (::setgroups(1, &group) == 0 && ::setgid(kUser) == 0 && ::setuid(kUser) == 0) {
            size_t length = 0;
            // Only the message is wanted. free accepts the null of a refusal as well as a loaded
            // block.
            std::free(rom_load_verified(path.c_str(), &length, err, sizeof err));
        }
        return std::string(err);
    });
}

// A path the system refuses to open gives the system's reason after the
// loader's words: a link that leads back to itself, a file this user may
// not read.
TEST_F(RomIdentityTest, AnUnopenablePathSaysTheSystemsReason) {
    // A relative link target is resolved from the link's own folder, so "loop.sfc" leads to the
    // link itself and opening it ends in ELOOP.
    const std::string loop = dir + "/loop.sfc";
    ASSERT_EQ(::symlink("loop.sfc", loop.c_str()), 0);
    char err[192] = "";
    size_t length = 99;
    EXPECT_EQ(rom_load_verified(loop.c_str(), &length, err, sizeof err), nullptr);
    EXPECT_EQ(std::string(err), std::string("unable to open ROM: ") + std::strerror(ELOOP));

    const std::string secret = write("secret.sfc", image_of(1024, 3));
    const std::string want = std::string("unable to open ROM: ") + std::strerror(EACCES);
    if (::geteuid() == 0) {
        // Root reads any file: an ordinary user, who may pass through the
        // folder but not read the file (mode 0640, root's, of a group that
        // root holds as a supplementary group and the user does not).
        constexpr gid_t kRootsGroup = 4242;
        ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
        ASSERT_EQ(::chown(secret.c_str(), 0, kRootsGroup), 0);
        ASSERT_EQ(::chmod(secret.c_str(), 0640), 0);
        // Two children are nested. The outer one takes the file's group while still root; the
        // inner one must drop it, or mode 0640 would let it read the file. The test process keeps
        // its own groups.
        const std::string said = in_child([&] {
            if (::setgroups(1, &kRootsGroup) != 0) return std::string("setgroups");
            return load_message_as_unprivileged_user(secret);
        });
        if (said == "setuid" || said == "setgroups") GTEST_SKIP() << "no way to run as an unprivileged user here";
        EXPECT_EQ(said, want);
    } else {
        // Mode 0 shuts out the owner too. TearDown can still delete the file, since removal
        // depends on the folder's permissions.
        ASSERT_EQ(::chmod(secret.c_str(), 0), 0);
        EXPECT_EQ(rom_load_verified(secret.c_str(), &length, err, sizeof err), nullptr);
        EXPECT_EQ(std::string(err), want);
    }
}

TEST_F(RomIdentityTest, RejectionCarriesLengthAfterHeaderAndDigest) {
    // Unheadered 4 MiB image of another digest.
    const auto rom = image_of(kRomSupportedLength, 3);
    char err[160];
    size_t length = 1;
    EXPECT_EQ(rom_load_verified(write("plain.sfc", rom).c_str(), &length, err, sizeof err), nullptr);
    EXPECT_EQ(std::string(err), "unsupported ROM (size=4194304 sha256=" + hex(rom) + ")");

    // A file of 512 bytes is a header alone: length 0, digest of nothing.
    EXPECT_EQ(rom_load_verified(write("hdr.sfc", image_of(512, 1)).c_str(), &length, err, sizeof err), nullptr);
    EXPECT_EQ(std::string(err), "unsupported ROM (size=0 sha256=" + hex({}) + ")");

    // A zero-capacity buffer gets nothing written.
    char untouched[4] = "abc";
    EXPECT_EQ(rom_load_verified(write("plain2.sfc", rom).c_str(), &length, untouched, 0), nullptr);
    EXPECT_STREQ(untouched, "abc");
}

TEST_F(RomIdentityTest, RejectionTextIsCutOnWholeDigitPairs) {
    // The bytes run from a0 to bf, all different, so the last pair in a cut text shows exactly
    // where the cut fell.
    uint8_t d[32];
    for (int i = 0; i < 32; ++i) d[i] = static_cast<uint8_t>(0xA0 + i);
    const std::string prefix = "unsupported ROM (size=5 sha256=";
    char buf[200];
    // Room for the prefix, three pairs and the terminator, one byte spare:
    // no fourth pair, and no ")" without a byte for it.
    rom_unsupported_text(buf, prefix.size() + 7, 5, d);
    EXPECT_EQ(std::string(buf), prefix + "a0a1a2");
    // Eight bytes hold three pairs (6), the ")" and the terminator. A closing bracket therefore
    // does not prove that the digest is complete.
    rom_unsupported_text(buf, prefix.size() + 8, 5, d);
    EXPECT_EQ(std::string(buf), prefix + "a0a1a2)");
    // Everything fits exactly.
    rom_unsupported_text(buf, prefix.size() + 64 + 2, 5, d);
    EXPECT_EQ(buf[prefix.size() + 64], ')');
    // One byte short of the ")".
    rom_unsupported_text(buf, prefix.size() + 64 + 1, 5, d);
    EXPECT_EQ(std::string(buf).size(), prefix.size() + 64);
}

TEST_F(RomIdentityTest, EnvironmentDigestAdmitsOnlyWellFormedMatchingValues) {
    auto rom = image_of(kRomSupportedLength, 9);
    const std::string digest = hex(rom);
    // The same image behind 512 filler bytes. One digest has to admit both files, because the
    // header is dropped before hashing.
    std::vector<uint8_t> headered(512 + rom.size(), 0xEE);
    std::memcpy(headered.data() + 512, rom.data(), rom.size());
    const std::string plain = write("plain.sfc", rom);
    const std::string with_header = write("headered.sfc", headered);

    struct Case {
        std::string value;
        bool admits;
    };
    std::string non_hex = digest;
    // The length stays 64, so only the check of the digits can refuse this value.
    non_hex[17] = 'g';
    const Case cases[] = {
        {digest, true},
        {upper(digest), true},
        {digest.substr(0, 63), false},
        {digest + "0", false},
        {non_hex, false},
        {hex(image_of(16, 1)), false},
    };
    for (const Case& c : cases) {
        env_set("QVR1_ALLOW_ROM_SHA256", c.value.c_str());
        for (const std::string& path : {plain, with_header}) {
            char err[160] = "x";
            size_t length = 0;
            uint8_t* block = rom_load_verified(path.c_str(), &length, err, sizeof err);
            EXPECT_EQ(block != nullptr, c.admits) << c.value << " " << path;
            // The block equals the image without its header for both files, and the caller
            // releases it with free.
            if (block) {
                EXPECT_EQ(length, kRomSupportedLength);
                EXPECT_STREQ(err, "");
                EXPECT_EQ(std::memcmp(block, rom.data(), rom.size()), 0);
                std::free(block);
            }
        }
    }
}

TEST_F(RomIdentityTest, EnvironmentDigestNeverAdmitsAnotherLength) {
    const auto small = image_of(0x200000, 2);
    // The digest matches here, so the length is the only ground for refusal: 0x200000 is 2097152
    // bytes, half of the supported 4194304.
    env_set("QVR1_ALLOW_ROM_SHA256", hex(small).c_str());
    char err[160];
    size_t length = 0;
    EXPECT_EQ(rom_load_verified(write("small.sfc", small).c_str(), &length, err, sizeof err), nullptr);
    EXPECT_EQ(std::string(err), "unsupported ROM (size=2097152 sha256=" + hex(small) + ")");
}

TEST_F(RomIdentityTest, WarningOnlyWhenTheEnvironmentAloneMatches) {
    const auto rom = image_of(kRomSupportedLength, 5);
    uint8_t d[32];
    sha256(rom.data(), rom.size(), d);
    // rom_verify_image takes the built-in digest as an argument. Passing d makes the image a
    // supported one; passing other leaves the environment as its only way in.
    uint8_t other[32] = {};
    env_set("QVR1_ALLOW_ROM_SHA256", hex(rom).c_str());
    char err[8];

    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(rom_verify_image(rom.data(), rom.size(), d, err, sizeof err));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

    // An earlier test in this process may already have used up the single warning, and the next
    // check would then be quiet.
    rom_identity_reset_for_test();
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(rom_verify_image(rom.data(), rom.size(), other, err, sizeof err));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("explicitly hash-pinned modified QVR1 ROM"),
              std::string::npos);
    // Once per process: the second check of the same image is quiet.
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(rom_verify_image(rom.data(), rom.size(), other, err, sizeof err));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

    // The built-in digest alone admits, quietly.
    env_set("QVR1_ALLOW_ROM_SHA256", nullptr);
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(rom_verify_image(rom.data(), rom.size(), d, err, sizeof err));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(RomIdentityTest, BuiltInDigestIsTheBuildSetting) {
    char h[65];
    sha256_hex(rom_supported_digest(), h);
    // The comparison is case-sensitive, so the build setting must use the lower-case digits that
    // sha256_hex writes.
    EXPECT_STREQ(h, QVR1_TEST_SUPPORTED_ROM_SHA256);
}

TEST(RomHex, DigitValues) {
    EXPECT_EQ(hex_digit_value('0'), 0);
    EXPECT_EQ(hex_digit_value('9'), 9);
    EXPECT_EQ(hex_digit_value('a'), 10);
    EXPECT_EQ(hex_digit_value('F'), 15);
    EXPECT_EQ(hex_digit_value('g'), -1);
    EXPECT_EQ(hex_digit_value(' '), -1);
    uint8_t out[32];
    EXPECT_FALSE(parse_sha256_hex(nullptr, out));
}

} // namespace
