// SHA-256 (FIPS 180-4), its lower-case hexadecimal text, and CRC-32 (ISO-HDLC).
#pragma once

#include <cstddef>
#include <cstdint>

// SHA-256 of a whole buffer in one call (there is no incremental interface).
void sha256(const void* data, size_t length, uint8_t out[32]);

// 64 lower-case hexadecimal characters, high nibble first, then a terminator.
void sha256_hex(const uint8_t digest[32], char out[65]);

// CRC-32: reflected polynomial 0xEDB88320, initial 0xFFFFFFFF, final complement.
uint32_t crc32(const void* data, size_t length);

// The portable compression path alone, so tests can check it against the
// accelerated one that sha256 picks on processors with SHA instructions.
void sha256_portable(const void* data, size_t length, uint8_t out[32]);
bool sha256_accelerated_available();
