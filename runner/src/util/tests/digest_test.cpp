/*
 * Checks SHA-256, its hex text and CRC-32 against known values, and the two SHA-256 entry points
 * against each other and the sha256sum program. Digests are compared as hex text, so a mismatch
 * prints readably.
 */
#include "util/digest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include "tests/support/scratch_folder.h"

namespace {

std::string hex_of(const std::string& msg, bool portable) {
    uint8_t d[32];
    if (portable)
        sha256_portable(msg.data(), msg.size(), d);
    else
        sha256(msg.data(), msg.size(), d);
    char text[65];
    sha256_hex(d, text);
    return text;
}

struct Vector {
    std::string message;
    const char* digest;
};

// The lengths are 0, 3, 56, 112 and 1,000,000 bytes. At 56 the padding, at least 9 bytes, no
// longer fits the 64-byte block and spills into a second; 1,000,000 is 15,625 whole blocks, so the
// padding takes a block of its own.
std::vector<Vector> fips_vectors() {
    return {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
}

} // namespace

TEST(Sha256, FipsVectorsBothPaths) {
    for (const auto& v : fips_vectors()) {
        EXPECT_EQ(hex_of(v.message, false), v.digest) << "length " << v.message.size();
        EXPECT_EQ(hex_of(v.message, true), v.digest) << "length " << v.message.size();
    }
}

TEST(Sha256, PathsAgreeOnEveryPaddingBoundary) {
    // Lengths around the one- and two-block padding split and several blocks.
    std::string msg;
    // The message grows by one byte after each comparison, so i is its length, 0 to 299.
    for (int i = 0; i < 300; ++i) {
        EXPECT_EQ(hex_of(msg, false), hex_of(msg, true)) << "length " << i;
        msg.push_back((char)(i * 37 + 11));
    }
}

TEST(Sha256, HexIsLowerCaseAndTerminated) {
    uint8_t d[32];
    for (int i = 0; i < 32; ++i) d[i] = (uint8_t)(i * 8 + 7);
    char text[66];
    // A guard byte just past the 65 that sha256_hex may fill, 64 digits and the terminator; a
    // longer write would replace it.
    text[65] = 'X';
    sha256_hex(d, text);
    EXPECT_EQ(text[64], '\0');
    EXPECT_EQ(text[65], 'X');
    for (int i = 0; i < 64; ++i) EXPECT_TRUE((text[i] >= '0' && text[i] <= '9') || (text[i] >= 'a' && text[i] <= 'f'));
    // The other 29 bytes are zero. 0x0F must give 0f, which catches a dropped leading zero or
    // swapped digits.
    const uint8_t fixed[32] = {0xAB, 0x0F, 0xF0};
    sha256_hex(fixed, text);
    EXPECT_EQ(std::string(text, 6), "ab0ff0");
}

TEST(Sha256, AgreesWithSha256sumOnGeneratedFiles) {
    if (std::system("command -v sha256sum >/dev/null 2>&1") != 0) GTEST_SKIP() << "no sha256sum";
    const size_t sizes[] = {0, 55, 56, 64, 4097, 1 << 20};
    for (size_t n : sizes) {
        std::vector<uint8_t> data(n);
        // Seeding from the size makes each run generate the same bytes; xorshift needs a nonzero
        // state, as zero would stay zero.
        uint32_t x = (uint32_t)n * 2654435761u + 1;
        for (auto& b : data) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            b = (uint8_t)x;
        }
        const ScratchFolder scratch("qvr1_sha_");
        ASSERT_FALSE(scratch.path.empty());
        const std::string path = scratch.path + "/data.bin";
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        if (n) {
            ASSERT_EQ(std::fwrite(data.data(), 1, n, f), n);
        }
        // Closing flushes the buffered bytes, which sha256sum must find in the file.
        std::fclose(f);
        std::string cmd = "sha256sum '" + path + "'";
        FILE* p = popen(cmd.c_str(), "r");
        ASSERT_NE(p, nullptr);
        char line[128] = {};
        ASSERT_NE(std::fgets(line, sizeof line, p), nullptr);
        pclose(p);
        std::remove(path.c_str());
        uint8_t d[32];
        char text[65];
        sha256(data.data(), n, d);
        sha256_hex(d, text);
        // sha256sum prints the 64 digits first, then the file name, which is left out here.
        EXPECT_EQ(std::string(line, 64), std::string(text)) << "size " << n;
    }
}

TEST(Crc32, StandardValues) {
    EXPECT_EQ(crc32("", 0), 0u);
    EXPECT_EQ(crc32("123456789", 9), 0xCBF43926u);
    EXPECT_EQ(crc32("The quick brown fox jumps over the lazy dog", 43), 0x414FA339u);
}
