// Loading the cartridge image the user supplies: the file is read whole, a
// 512-byte copier header is dropped, and the image is admitted only with the
// supported length and SHA-256 digest, or with a second digest named for one
// run by QVR1_ALLOW_ROM_SHA256.
#pragma once

#include <cstddef>
#include <cstdint>

// Length of the supported image once the copier header is dropped (4 MiB).
constexpr size_t kRomSupportedLength = 0x400000;
constexpr size_t kRomCopierHeaderBytes = 512;

// The supported digest, fixed at build time (QVR1_SUPPORTED_ROM_SHA256).
const uint8_t* rom_supported_digest();

// Reads, strips and verifies the image at path against the supported digest.
// Returns a heap block (std::free) that starts with the image; *out_length is
// the image length (the block is 512 bytes longer when a header was dropped).
// On failure returns null with the reason in the error buffer (which may be
// null or of capacity 0); on success the error buffer holds an empty text.
uint8_t* rom_load_verified(const char* path, size_t* out_length, char* error, size_t capacity);

// The admission test of an image already stripped of its header, against a
// given supported digest. Writes the rejection text on failure and the
// explicit-pin warning to stderr (once per process) when only the
// environment digest matches.
bool rom_verify_image(const uint8_t* image, size_t length, const uint8_t supported[32], char* error,
                      size_t capacity);

// True when QVR1_ALLOW_ROM_SHA256 parses as a digest equal to the given one.
bool rom_digest_allowed_by_env(const uint8_t digest[32]);
// Forgets that the hash-pinned warning (printed once per process) was given.
void rom_identity_reset_for_test();

// Exactly 64 hexadecimal digits (either case), high nibble first; false for
// null, any other length or a non-hex character.
bool parse_sha256_hex(const char* text, uint8_t out[32]);
// 0..15 for '0'-'9', 'a'-'f', 'A'-'F'; -1 otherwise.
int hex_digit_value(char c);

// "unsupported ROM (size=N sha256=<hex>)", cut to the capacity on whole digit
// pairs; ")" only when it and the terminator fit.
void rom_unsupported_text(char* error, size_t capacity, size_t length, const uint8_t digest[32]);
void rom_error_text(char* error, size_t capacity, const char* message);
