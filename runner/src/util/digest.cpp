/*
 * Hashes whole buffers with SHA-256, writes a digest as hexadecimal text and computes CRC-32
 * through zlib. sha256 picks a block function once per process and sha256_portable names the plain
 * one; both go through sha256_with, which feeds full 64-byte blocks straight from the caller's
 * buffer and the padded end from a local one. Both block functions must leave the same state for
 * the same blocks. The picked function is the only thing kept between calls.
 */
#include "digest.h"

#include <cstring>
#include <zlib.h>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <immintrin.h>
#define QVR1_SHA_X86 1
#endif

namespace {

constexpr uint32_t kRound[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

constexpr uint32_t kInit[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                               0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

using BlockFn = void (*)(uint32_t state[8], const uint8_t* blocks, size_t count);

// n must stay within 1 to 31: with 0 the left shift would be by 32, which is undefined.
inline uint32_t rotr(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

inline uint32_t load_be32(const uint8_t* p) {
    // The casts come before the shifts because a byte promotes to int, and 0x80 << 24 does not fit
    // in one.
    return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3];
}

void blocks_portable(uint32_t state[8], const uint8_t* blocks, size_t count) {
    for (; count > 0; --count, blocks += 64) {
        uint32_t w[64];
        for (int i = 0; i < 16; ++i) w[i] = load_be32(blocks + 4 * i);
        // Each new word depends on words 2, 7, 15 and 16 places back, so the schedule is filled in
        // ascending order.
        for (int i = 16; i < 64; ++i) {
            uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
            uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
        uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
        for (int i = 0; i < 64; ++i) {
            uint32_t s1 = rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25);
            uint32_t ch = (e & f) ^ (~e & g);
            uint32_t t1 = h + s1 + ch + kRound[i] + w[i];
            uint32_t s0 = rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22);
            uint32_t maj = (a & b) ^ (a & c) ^ (b & c);
            uint32_t t2 = s0 + maj;
            // Shifted from h down to a, so each variable is read before it is overwritten; e takes
            // d + t1 before d takes c.
            h = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
        state[4] += e;
        state[5] += f;
        state[6] += g;
        state[7] += h;
    }
}

#ifdef QVR1_SHA_X86
// Compression with the x86 SHA extensions. The state is kept as the two
// register halves ABEF and CDGH that SHA256RNDS2 works on.
__attribute__((target("sha,sse4.1"))) void blocks_shani(uint32_t state[8], const uint8_t* blocks,
                                                       size_t count) {
    const __m128i byteswap = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
    __m128i tmp = _mm_loadu_si128((const __m128i*)&state[0]);   // A B C D (lanes 0..3)
    __m128i st1 = _mm_loadu_si128((const __m128i*)&state[4]);   // E F G H
    tmp = _mm_shuffle_epi32(tmp, 0xB1);                         // B A D C
    st1 = _mm_shuffle_epi32(st1, 0x1B);                         // H G F E
    // Lanes 0 to 3 now hold F E B A: from here the names read from the highest lane down.
    __m128i st0 = _mm_alignr_epi8(tmp, st1, 8);                 // ABEF
    st1 = _mm_blend_epi16(st1, tmp, 0xF0);                      // CDGH

    for (; count > 0; --count, blocks += 64) {
        const __m128i save0 = st0, save1 = st1;
        __m128i m[4];
        for (int i = 0; i < 4; ++i)
            m[i] = _mm_shuffle_epi8(_mm_loadu_si128((const __m128i*)(blocks + 16 * i)), byteswap);
        for (int r = 0; r < 16; ++r) {
            __m128i cur = m[r & 3];
            __m128i msg = _mm_add_epi32(cur, _mm_loadu_si128((const __m128i*)&kRound[4 * r]));
            // The instruction does two rounds and returns the new ABEF, while the old ABEF serves
            // as the new CDGH. Hence the swapped arguments in the second call, after which st0 and
            // st1 have their roles back.
            st1 = _mm_sha256rnds2_epu32(st1, st0, msg);
            // SHA256RNDS2 reads only the low two lanes, so the upper two words are moved down for
            // the next two rounds.
            msg = _mm_shuffle_epi32(msg, 0x0E);
            st0 = _mm_sha256rnds2_epu32(st0, st1, msg);
            // The block gives 16 words and 48 more are derived, four in each of groups 0 to 11;
            // group 11 makes W[44..47] + 16, that is W[60..63], the last ones needed.
            if (r < 12) {
                // Schedule the words four rounds-groups ahead:
                // W[t+16..] from W[t..], W[t+4..], W[t+8..], W[t+12..].
                __m128i w0 = m[r & 3], w1 = m[(r + 1) & 3], w2 = m[(r + 2) & 3], w3 = m[(r + 3) & 3];
                __m128i t = _mm_sha256msg1_epu32(w0, w1);
                // Adds the words seven places back: for W[16..19] these are W[9..12], which
                // straddle w2 and w3.
                t = _mm_add_epi32(t, _mm_alignr_epi8(w3, w2, 4));
                m[r & 3] = _mm_sha256msg2_epu32(t, w3);
            }
        }
        st0 = _mm_add_epi32(st0, save0);
        st1 = _mm_add_epi32(st1, save1);
    }

    tmp = _mm_shuffle_epi32(st0, 0x1B);                         // FEBA
    st1 = _mm_shuffle_epi32(st1, 0xB1);                         // DCHG
    st0 = _mm_blend_epi16(tmp, st1, 0xF0);                      // DCBA
    st1 = _mm_alignr_epi8(st1, tmp, 8);                         // HGFE
    _mm_storeu_si128((__m128i*)&state[0], st0);
    _mm_storeu_si128((__m128i*)&state[4], st1);
}

// SHA extensions: CPUID leaf 7 EBX bit 29; SSE4.1: leaf 1 ECX bit 19.
bool cpu_has_sha() {
    unsigned a, b, c, d;
    // Both features are required, since blocks_shani also uses SSE4.1 blends. An unsupported CPUID
    // leaf counts as no support.
    if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & (1u << 19))) return false;
    if (!__get_cpuid_count(7, 0, &a, &b, &c, &d)) return false;
    return (b & (1u << 29)) != 0;
}
#endif

BlockFn pick_blocks() {
#ifdef QVR1_SHA_X86
    if (cpu_has_sha()) return blocks_shani;
#endif
    return blocks_portable;
}

void sha256_with(BlockFn blocks, const void* data, size_t length, uint8_t out[32]) {
    uint32_t state[8];
    std::memcpy(state, kInit, sizeof state);
    const uint8_t* p = static_cast<const uint8_t*>(data);
    size_t whole = length / 64;
    // With length 0 neither this call nor the memcpy below touches data, so it may be null.
    if (whole) blocks(state, p, whole);

    // Padding: the remaining bytes, 0x80, zeros, and the bit length big-endian.
    uint8_t tail[128] = {};
    size_t rest = length % 64;
    if (rest) std::memcpy(tail, p + whole * 64, rest);
    tail[rest] = 0x80;
    // The 0x80 byte and the 8 length bytes must fit after the rest: 55 left over fill one block
    // exactly (55 + 1 + 8 = 64), 56 need a second.
    size_t tail_len = rest < 56 ? 64 : 128;
    uint64_t bits = (uint64_t)length * 8;
    // Written from the last byte backwards: 1000 bytes are 8000 bits, 0x1F40, so the block ends in
    // 1F 40.
    for (int i = 0; i < 8; ++i) tail[tail_len - 1 - i] = (uint8_t)(bits >> (8 * i));
    blocks(state, tail, tail_len / 64);

    for (int i = 0; i < 8; ++i) {
        out[4 * i + 0] = (uint8_t)(state[i] >> 24);
        out[4 * i + 1] = (uint8_t)(state[i] >> 16);
        out[4 * i + 2] = (uint8_t)(state[i] >> 8);
        out[4 * i + 3] = (uint8_t)state[i];
    }
}

} // namespace

void sha256(const void* data, size_t length, uint8_t out[32]) {
    // A function-local static is initialised once even when threads make the first call together,
    // so CPUID is not queried for every hash.
    static const BlockFn blocks = pick_blocks();
    sha256_with(blocks, data, length, out);
}

void sha256_portable(const void* data, size_t length, uint8_t out[32]) {
    sha256_with(blocks_portable, data, length, out);
}

bool sha256_accelerated_available() {
#ifdef QVR1_SHA_X86
    return cpu_has_sha();
#else
    return false;
#endif
}

void sha256_hex(const uint8_t digest[32], char out[65]) {
    static const char digits[] = "0123456789abcdef";
    for (int i = 0; i < 32; ++i) {
        // High nibble first: 0xa7 becomes "a7".
        out[2 * i] = digits[digest[i] >> 4];
        out[2 * i + 1] = digits[digest[i] & 15];
    }
    out[64] = '\0';
}

// The standard CRC-32 (reflected 0xEDB88320, all-ones start and end), from
// zlib, whose table-driven form reads several bytes a step: a frame's picture
// and work RAM are hashed every frame when a run asks for hashes.
uint32_t crc32(const void* data, size_t length) {
    const Bytef* p = static_cast<const Bytef*>(data);
    uLong c = ::crc32_z(0L, Z_NULL, 0);
    // crc32_z takes a size_t length, so a buffer over 4 GiB is not cut to 32 bits; zlib does the
    // starting and final inversion itself, and an empty buffer gives 0.
    c = ::crc32_z(c, p, length);
    return (uint32_t)c;
}
