/*
 * Runs one field-by-field transfer routine over memory, byte-vector and file streams to check
 * sizing, writing, reading and failure. The same routine serves both directions, since the flag
 * given at init decides whether fields are saved or loaded. The main memory round trip must count
 * first, then allocate, write and read, because the counted position sets the buffer size. Once a
 * stream has failed, later transfers must leave both it and the caller's fields alone.
 */
#include "util/state_stream.h"
#include "util/state_stream_bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// A small record transferred field by field, as the section functions do.
struct Sample {
    uint32_t a;
    uint16_t b;
    uint8_t c[5];
};

// Call order is the record layout: a at offset 0, b at 4, c at 6. No result is checked between
// calls because a failed stream stays failed, so callers test it once at the end.
void transfer_sample(StateStream* s, Sample* v) {
    state_transfer_value(s, &v->a);
    state_transfer_value(s, &v->b);
    state_transfer(s, v->c, sizeof v->c);
}

// Sums the fields instead of using sizeof(Sample), which usually includes padding that is never
// transferred.
constexpr size_t kSampleBytes = 4 + 2 + 5;

} // namespace

TEST(StateStreamMem, NullBufferCountsSizeAndRoundTrips) {
    Sample in{0x11223344, 0x5566, {1, 2, 3, 4, 5}};
    StateStreamMem count;
    // With a null buffer in write mode only the position advances, giving the size to allocate.
    state_stream_mem_init(&count, nullptr, 0, true);
    transfer_sample(&count.base, &in);
    EXPECT_FALSE(state_stream_failed(&count.base));
    EXPECT_EQ(count.position, kSampleBytes);

    std::vector<uint8_t> buf(count.position);
    StateStreamMem w;
    state_stream_mem_init(&w, buf.data(), buf.size(), true);
    transfer_sample(&w.base, &in);
    ASSERT_FALSE(state_stream_failed(&w.base));
    EXPECT_EQ(buf[0], 0x44); // little-endian record bytes

    Sample out{};
    StateStreamMem r;
    state_stream_mem_init(&r, buf.data(), buf.size(), false);
    transfer_sample(&r.base, &out);
    ASSERT_FALSE(state_stream_failed(&r.base));
    EXPECT_EQ(out.a, in.a);
    EXPECT_EQ(out.b, in.b);
    EXPECT_EQ(std::vector<uint8_t>(out.c, out.c + 5), std::vector<uint8_t>(in.c, in.c + 5));
}

TEST(StateStreamMem, OneByteShortFailsAndIsSticky) {
    Sample in{0xAABBCCDD, 0xEEFF, {9, 9, 9, 9, 9}};
    // Ten bytes hold a and b (0 to 5) but leave four for the five-byte c, which must fail whole.
    // The 0x77 fill would expose a partial copy.
    std::vector<uint8_t> buf(kSampleBytes - 1, 0x77);
    StateStreamMem w;
    state_stream_mem_init(&w, buf.data(), buf.size(), true);
    transfer_sample(&w.base, &in);
    EXPECT_TRUE(state_stream_failed(&w.base));
    EXPECT_EQ(w.position, 6u); // the last transfer moved nothing
    for (size_t i = 6; i < buf.size(); ++i) EXPECT_EQ(buf[i], 0x77) << i;
    uint8_t one = 1;
    state_transfer(&w.base, &one, 0); // even an empty transfer stays failed
    EXPECT_TRUE(state_stream_failed(&w.base));

    // Reading: fields after the failure stay unchanged.
    Sample out{1, 2, {3, 3, 3, 3, 3}};
    // Five bytes satisfy a, which becomes 0, but leave one for the two-byte b. c is then skipped
    // as well, so both keep their old values.
    std::vector<uint8_t> small(5, 0);
    StateStreamMem r;
    state_stream_mem_init(&r, small.data(), small.size(), false);
    transfer_sample(&r.base, &out);
    EXPECT_TRUE(state_stream_failed(&r.base));
    EXPECT_EQ(out.a, 0u);
    EXPECT_EQ(out.b, 2u);
    EXPECT_EQ(out.c[0], 3);
}

TEST(StateStreamMem, ReadingWithoutBufferFailsAndPositionOverflowFails) {
    uint32_t v = 5;
    StateStreamMem r;
    // A null buffer is accepted for counting only; a read has no source and must leave v
    // untouched.
    state_stream_mem_init(&r, nullptr, 0, false);
    state_transfer_value(&r.base, &v);
    EXPECT_TRUE(state_stream_failed(&r.base));
    EXPECT_EQ(v, 5u);

    StateStreamMem w;
    state_stream_mem_init(&w, nullptr, 0, true);
    // Adding four bytes here would wrap the position to 1, so the transfer must be refused before
    // the position changes.
    w.position = UINT64_MAX - 2;
    state_transfer_value(&w.base, &v);
    EXPECT_TRUE(state_stream_failed(&w.base));
    EXPECT_EQ(w.position, UINT64_MAX - 2);
}

TEST(StateStreamBytes, CountsThenWritesOneSave) {
    Sample in{0x11223344, 0x5566, {1, 2, 3, 4, 5}};
    EXPECT_EQ(state_stream_count([&in](StateStream* s) { transfer_sample(s, &in); }), kSampleBytes);
    const std::vector<uint8_t> bytes = state_stream_bytes([&in](StateStream* s) { transfer_sample(s, &in); });
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0x44, 0x33, 0x22, 0x11, 0x66, 0x55, 1, 2, 3, 4, 5}));
    // A save that writes more the second time does not fit: no bytes.
    int passes = 0;
    // The counter lives outside the callback to tell the passes apart: the first counts 11 bytes,
    // the second tries to write 22.
    EXPECT_TRUE(state_stream_bytes([&](StateStream* s) {
                    transfer_sample(s, &in);
                    if (passes++ > 0) transfer_sample(s, &in);
                }).empty());
    // One that transfers nothing gives no bytes either, without failing.
    EXPECT_TRUE(state_stream_bytes([](StateStream*) {}).empty());
    // An empty vector can mean failure or nothing saved; the tally separates the two.
    const StateStreamTally none = state_stream_tally([](StateStream*) {});
    EXPECT_EQ(none.bytes, 0u);
    EXPECT_FALSE(none.failed);
    // A save that marks the stream failed, with or without moving it: the
    // tally says so, and there are no bytes.
    for (bool moves : {false, true}) {
        SCOPED_TRACE(moves ? "after a transfer" : "without moving");
        auto failing = [&](StateStream* s) {
            if (moves) transfer_sample(s, &in);
            s->failed = 1;
        };
        // Without a transfer the byte count is 0, just as for an empty save, so only the flag
        // reveals the failure.
        const StateStreamTally t = state_stream_tally(failing);
        EXPECT_TRUE(t.failed);
        EXPECT_EQ(t.bytes, moves ? kSampleBytes : 0u);
        EXPECT_TRUE(state_stream_bytes(failing).empty());
    }
}

TEST(StateStreamFile, RoundTripAndShortFileFails) {
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    Sample in{7, 8, {1, 2, 3, 4, 5}};
    StateStreamFile w;
    state_stream_file_init(&w, f, true);
    transfer_sample(&w.base, &in);
    ASSERT_FALSE(state_stream_failed(&w.base));

    // Both streams share f and its file position, so reading must restart at the beginning. C also
    // requires a reposition or flush when switching from writing to reading.
    std::rewind(f);
    Sample out{};
    StateStreamFile r;
    state_stream_file_init(&r, f, false);
    transfer_sample(&r.base, &out);
    EXPECT_FALSE(state_stream_failed(&r.base));
    EXPECT_EQ(out.a, 7u);
    EXPECT_EQ(out.c[4], 5);

    uint32_t extra = 99; // past the end of the file
    state_transfer_value(&r.base, &extra);
    EXPECT_TRUE(state_stream_failed(&r.base));
    std::fclose(f);
}

TEST(StateStream, LayoutVersionZeroMeansCurrent) {
    // The version is set without a stream and persists between calls, so ending with 0 also puts
    // the current layout back. The 9 below must follow any change of the current version.
    savestate_set_version(5);
    EXPECT_EQ(savestate_version(), 5u);
    savestate_set_version(0);
    EXPECT_EQ(savestate_version(), 9u);
}
