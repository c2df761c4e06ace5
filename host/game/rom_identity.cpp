/*
 * Admits a cartridge image by its SHA-256 digest and hands the caller a heap copy of it.
 * rom_load_verified opens, sizes and reads the file, drops a copier header, and passes what
 * remains to rom_verify_image, which hashes it and compares the result with the caller's digest
 * and then with the one from the environment. Failures along that path end in a text in the
 * caller's error buffer. Two pieces of static state last across calls: the parsed build-time
 * digest and the flag that keeps the pin warning to one print. Neither is locked.
 */
#include "rom_identity.h"

#include "util/digest.h"
#include "util/env.h"
#include "util/file_sync.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/types.h>
#include <unistd.h>

#ifndef QVR1_SUPPORTED_ROM_SHA256
#error "QVR1_SUPPORTED_ROM_SHA256 must name the supported image digest"
#endif

namespace {

struct RomIdentityState {
    uint8_t supported[32];
    bool parsed;
};
RomIdentityState g_rom_identity = {};

} // namespace

// Parsed on the first call and kept; the pointer refers to static storage, so the caller must not
// free it.
const uint8_t* rom_supported_digest() {
    RomIdentityState& g = g_rom_identity;
    if (!g.parsed) {
        // The build checks the setting's form; a bad value leaves all zeros,
        // which no image matches in practice.
        if (!parse_sha256_hex(QVR1_SUPPORTED_ROM_SHA256, g.supported)) std::memset(g.supported, 0, 32);
        // Set after a failed parse as well, so the zeroed digest stands and the text is not parsed
        // again.
        g.parsed = true;
    }
    return g.supported;
}

int hex_digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool parse_sha256_hex(const char* text, uint8_t out[32]) {
    if (!text || std::strlen(text) != 64) return false;
    // Bytes are written as the pairs are read, so a bad digit late in the text leaves earlier
    // bytes of out changed: use out only after true. The pair "a7" gives hi 10 and lo 7, stored as
    // 0xA7.
    for (int i = 0; i < 32; ++i) {
        const int hi = hex_digit_value(text[2 * i]);
        const int lo = hex_digit_value(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        out[i] = static_cast<uint8_t>(hi << 4 | lo);
    }
    return true;
}

bool rom_digest_allowed_by_env(const uint8_t digest[32]) {
    uint8_t allowed[32];
    // A value that is null, of the wrong length or not hex admits nothing, and allowed is compared
    // only once all 32 bytes are written.
    if (!parse_sha256_hex(env_value("QVR1_ALLOW_ROM_SHA256"), allowed)) return false;
    return std::memcmp(allowed, digest, 32) == 0;
}

void rom_error_text(char* error, size_t capacity, const char* message) {
    if (!error || capacity == 0) return;
    std::snprintf(error, capacity, "%s", message);
}

void rom_unsupported_text(char* error, size_t capacity, size_t length, const uint8_t digest[32]) {
    if (!error || capacity == 0) return;
    const int n = std::snprintf(error, capacity, "unsupported ROM (size=%zu sha256=", length);
    // snprintf returns the length it wanted to write, so n >= capacity means the prefix was cut.
    // The buffer is then full and already terminated.
    if (n < 0 || static_cast<size_t>(n) >= capacity) return;
    size_t pos = static_cast<size_t>(n);
    // Each round needs room for two digits and the terminator. With length 4194304 the prefix
    // takes 37 characters: a capacity of 40 fits one pair, stops at pos 39 and has no room for
    // ")". The whole text needs a capacity of 103.
    for (int i = 0; i < 32 && pos + 2 < capacity; ++i) {
        std::snprintf(error + pos, 3, "%02x", digest[i]);
        pos += 2;
    }
    if (pos + 1 < capacity) {
        error[pos++] = ')';
        error[pos] = 0;
    }
}

namespace {
bool s_pinned_warned;   // the hash-pinned warning was printed
}  // namespace

bool rom_verify_image(const uint8_t* image, size_t length, const uint8_t supported[32], char* error,
                      size_t capacity) {
    uint8_t digest[32];
    // Hashed whatever the length, because the rejection text shows the digest too.
    sha256(image, length, digest);
    const bool builtin = std::memcmp(digest, supported, 32) == 0;
    // The variable is consulted only for an image of the supported length.
    const bool pinned = length == kRomSupportedLength && rom_digest_allowed_by_env(digest);
    // The length is required even when the digest equals the supplied one.
    if (length != kRomSupportedLength || !(builtin || pinned)) {
        rom_unsupported_text(error, capacity, length, digest);
        return false;
    }
    // Said once per process: the picker and the start-up both verify the
    // image a Change ROM restart runs.
    if (pinned && !builtin && !s_pinned_warned) {
        s_pinned_warned = true;
        std::fprintf(stderr, "warning: loading an explicitly hash-pinned modified QVR1 ROM; generated code "
                             "compatibility is the caller's responsibility\n");
    }
    return true;
}

void rom_identity_reset_for_test() { s_pinned_warned = false; }

uint8_t* rom_load_verified(const char* path, size_t* out_length, char* error, size_t capacity) {
    if (out_length) *out_length = 0;
    if (!path || !*path || !out_length) {
        rom_error_text(error, capacity, "invalid ROM path or output pointer");
        return nullptr;
    }
    // The path is opened without blocking and must name a regular file; its
    // size comes from the opened file. A file larger than any admitted image
    // (with its copier header) is refused before anything is read or hashed.
    uint64_t file_size = 0;
    FileOpenStatus status;
    // On failure errno holds the reason and is copied before other library calls can change it.
    const int fd = open_regular_file(path, UINT64_MAX, &file_size, &status);
    if (fd < 0) {
        // The system's reason, such as a file this user may not read or a
        // link that leads back to itself.
        const int reason = errno;
        char text[160];
        if (status == FileOpenStatus::kMissing)
            std::snprintf(text, sizeof text, "unable to open ROM: no such file");
        else if (status == FileOpenStatus::kError)
            std::snprintf(text, sizeof text, "unable to open ROM: %s", std::strerror(reason));
        else
            std::snprintf(text, sizeof text, "unable to open ROM: the path %s",
                          file_open_status_text(status, reason).c_str());
        rom_error_text(error, capacity, text);
        return nullptr;
    }
    // On success the stream owns fd and fclose closes it; on failure fd is still open and has to
    // be closed here.
    FILE* f = ::fdopen(fd, "rb");
    if (!f) {
        const int reason = errno;
        ::close(fd);
        char text[160];
        std::snprintf(text, sizeof text, "unable to open ROM: %s", std::strerror(reason));
        rom_error_text(error, capacity, text);
        return nullptr;
    }
    // The SIZE_MAX test keeps the later cast to size_t from cutting the size where size_t is
    // narrower than 64 bits.
    if (file_size == 0 || file_size > SIZE_MAX) {
        std::fclose(f);
        rom_error_text(error, capacity, "ROM is empty or unreadable");
        return nullptr;
    }
    // The limit is 4194304 + 512 = 4194816 bytes, which also bounds the allocation below.
    if (file_size > kRomSupportedLength + kRomCopierHeaderBytes) {
        std::fclose(f);
        if (error && capacity)
            std::snprintf(error, capacity, "unsupported ROM (size=%llu, larger than any supported image)",
                          static_cast<unsigned long long>(file_size));
        return nullptr;
    }
    const int64_t size = static_cast<int64_t>(file_size);
    const size_t n = static_cast<size_t>(size);
    uint8_t* block = static_cast<uint8_t*>(std::malloc(n));
    if (!block) {
        std::fclose(f);
        rom_error_text(error, capacity, "not enough memory to load ROM");
        return nullptr;
    }
    if (std::fread(block, 1, n, f) != n) {
        std::fclose(f);
        std::free(block);
        rom_error_text(error, capacity, "unable to read complete ROM");
        return nullptr;
    }
    if (std::fclose(f) != 0) {
        std::free(block);
        rom_error_text(error, capacity, "unable to close ROM after reading");
        return nullptr;
    }
    size_t length = n;
    // A headered file of 4194816 bytes leaves 512 modulo 1024 and becomes 4194304 bytes; a bare
    // image leaves 0 and stays as it is. The ranges overlap, hence memmove. The block is not
    // shrunk.
    if (n % 1024 == kRomCopierHeaderBytes) {
        std::memmove(block, block + kRomCopierHeaderBytes, n - kRomCopierHeaderBytes);
        length = n - kRomCopierHeaderBytes;
    }
    // Runs after the header is dropped, so the digest covers the image alone. The rejection text
    // is already written when this returns false.
    if (!rom_verify_image(block, length, rom_supported_digest(), error, capacity)) {
        std::free(block);
        return nullptr;
    }
    *out_length = length;
    if (error && capacity) error[0] = 0;
    return block;
}
