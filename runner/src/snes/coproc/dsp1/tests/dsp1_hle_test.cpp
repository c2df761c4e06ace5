// The firmware-free command engine: port protocol, busy times, the polling
// rule, the raster-line continuation, the stop and the snapshot checks.
#include <cstring>

#include "dsp1_test_support.h"
#include "util/state_stream.h"

using namespace dsp1_test;

namespace {

class Dsp1Engine : public Dsp1Dir {
protected:
    Dsp1State* d = nullptr;
    uint64_t clock = 1000;
    void SetUp() override {
        Dsp1Dir::SetUp();
        d = firmware_free();
        dsp1_run(d, clock);
    }
    void TearDown() override {
        dsp1_free(d);
        Dsp1Dir::TearDown();
    }
    bool rqm() { return (dsp1_read(d, 1) & 0x80) != 0; }
    // Cycles until RQM rises (the clock moves one cycle at a time).
    int wait_ready(int limit = 2000) {
        for (int n = 0; n < limit; n++) {
            if (rqm()) return n;
            advance(d, &clock, 1);
        }
        return -1;
    }
    void put(uint8_t b) {
        advance(d, &clock, 1); // clock progress, so the access does not poll
        dsp1_write(d, 0, b);
    }
    uint8_t get() {
        advance(d, &clock, 1);
        return dsp1_read(d, 0);
    }
    // Writes a command with its parameter words; returns the busy time after
    // the last word.
    uint32_t command(uint8_t code, const std::vector<uint16_t>& params) {
        put(code);
        EXPECT_GE(wait_ready(), 0);
        for (uint16_t w : params) {
            put((uint8_t)w);
            put((uint8_t)(w >> 8));
            if (d->hle.phase != kDsp1PhaseReceiving) break;
            EXPECT_GE(wait_ready(), 0);
        }
        return d->hle.busy;
    }
    std::vector<uint16_t> results(int n) {
        std::vector<uint16_t> out;
        for (int i = 0; i < n; i++) {
            EXPECT_GE(wait_ready(), 0);
            uint8_t lo = get();
            uint8_t hi = get();
            out.push_back((uint16_t)(lo | hi << 8));
        }
        return out;
    }
    std::vector<uint8_t> save() {
        std::vector<uint8_t> buf(kDsp1SectionSize);
        StateStreamMem s;
        state_stream_mem_init(&s, buf.data(), buf.size(), true);
        dsp1_save_state(d, &s.base);
        return buf;
    }
};

} // namespace

TEST_F(Dsp1Engine, Command80TakesTwoCycles) {
    put(0x80);
    EXPECT_FALSE(rqm());
    advance(d, &clock, 1);
    EXPECT_FALSE(rqm());
    advance(d, &clock, 1);
    EXPECT_EQ(dsp1_read(d, 1), 0x84); // ready, 8-bit, idle
    EXPECT_EQ(d->hle.phase, kDsp1PhaseIdle);
    EXPECT_EQ(dsp1_command_count(d, 0x80), 1u);
}

TEST_F(Dsp1Engine, MultiplyHandshakeAndTimes) {
    put(0x00);
    EXPECT_EQ(wait_ready(), 2);
    EXPECT_EQ(dsp1_read(d, 1), 0x80); // 16-bit mode, DRS clear
    put(0x00);
    EXPECT_EQ(dsp1_read(d, 1), 0x90); // DRS after the low byte, still ready
    put(0x40);
    EXPECT_EQ(wait_ready(), 2);
    put(0x00);
    put(0x40);
    EXPECT_EQ(d->hle.busy, 4u);
    EXPECT_EQ(get(), 0); // read while busy: nothing, output index unchanged
    EXPECT_EQ(d->hle.out_index, 0);
    EXPECT_EQ(wait_ready(), 3); // the read above came one cycle into the four
    EXPECT_EQ(get(), 0x00);     // result 0x2000, low byte first
    EXPECT_EQ(dsp1_read(d, 1), 0x90);
    EXPECT_EQ(get(), 0x20);
    EXPECT_FALSE(rqm());
    EXPECT_EQ(wait_ready(), 3); // 3 cycles after the high byte
    EXPECT_EQ(dsp1_read(d, 1), 0x84);
    EXPECT_EQ(d->hle.phase, kDsp1PhaseIdle);
}

TEST_F(Dsp1Engine, AccessesWithoutClockProgressPoll) {
    command(0x00, {0x4000, 0x4000});
    ASSERT_EQ(d->hle.busy, 4u);
    // No clock progress since the last write: the read counts as 6 cycles,
    // ends the busy period and returns the first result byte.
    EXPECT_EQ(dsp1_read(d, 0), 0x00);
    EXPECT_EQ(d->hle.out_index, 1);
    // A longer period loses 6 cycles per such access.
    d->hle.busy = 20;
    d->r.rqm = 0;
    EXPECT_EQ(dsp1_read(d, 0), 0);
    EXPECT_EQ(d->hle.busy, 14u);
    EXPECT_EQ(dsp1_read(d, 0), 0);
    EXPECT_EQ(d->hle.busy, 8u);
    dsp1_read(d, 1); // status reads do not poll
    EXPECT_EQ(d->hle.busy, 8u);
}

TEST_F(Dsp1Engine, RasterLinesContinueUntilAWrite) {
    command(0x02, {0, 0, 0, 0x100, 0x100, 0, 0x1000});
    results(4);
    ASSERT_EQ(wait_ready(), 3);
    command(0x0A, {0x0040});
    EXPECT_EQ(d->hle.busy, 130u);
    std::vector<uint16_t> line0 = results(4);
    EXPECT_FALSE(rqm());
    EXPECT_EQ(d->hle.busy, 121u);
    EXPECT_EQ(d->hle.input[0], 0x0041);
    EXPECT_EQ(wait_ready(), 121);
    std::vector<uint16_t> line1 = results(4);
    // The same lines computed directly.
    uint16_t expect[4];
    int n;
    Dsp1Projection proj = d->hle.proj;
    uint16_t in = 0x40;
    ASSERT_TRUE(dsp1_hle_execute(&proj, 0x0A, &in, 1, expect, 4, &n));
    EXPECT_EQ(line0, std::vector<uint16_t>(expect, expect + 4));
    in = 0x41;
    ASSERT_TRUE(dsp1_hle_execute(&proj, 0x0A, &in, 1, expect, 4, &n));
    EXPECT_EQ(line1, std::vector<uint16_t>(expect, expect + 4));
    // A write during the third line ends the sequence after its four words.
    EXPECT_EQ(wait_ready(), 121);
    put(0x99); // stands in for a read, byte dropped
    put(0x99);
    results(3);
    EXPECT_EQ(d->hle.phase, kDsp1PhaseIdle);
    EXPECT_EQ(d->hle.busy, 3u);
    wait_ready();
    EXPECT_EQ(dsp1_read(d, 1), 0x84);
}

TEST_F(Dsp1Engine, UnsupportedCommandStopsUntilReset) {
    put(0x80);
    wait_ready();
    testing::internal::CaptureStderr();
    put(0x01);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("W=80 sr=84 phase=0 command=00 input_byte=0 output_byte=0"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("[dsp1-host] master="), std::string::npos);
    EXPECT_NE(err.find("[dsp1] HLE stopped on unsupported or invalid command 01; provide DSP-1 "
                       "firmware to continue\n"),
              std::string::npos);
    EXPECT_TRUE(dsp1_hle_stopped(d));
    EXPECT_EQ(dsp1_stopped_command(d), 1);
    EXPECT_EQ(wait_ready(50), -1);
    put(0x00); // ignored
    EXPECT_EQ(dsp1_command_count(d, 0x00), 0u);
    EXPECT_EQ(get(), 0);
    EXPECT_FALSE(rqm());
    dsp1_reset(d);
    EXPECT_FALSE(dsp1_hle_stopped(d));
    EXPECT_EQ(dsp1_read(d, 1), 0x84);
    // A failed computation stops too, with the command byte.
    testing::internal::CaptureStderr();
    command(0x06, {1, 2, 3}); // no projection yet
    err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("invalid command 06"), std::string::npos);
    EXPECT_EQ(dsp1_stopped_command(d), 6);
    EXPECT_EQ(wait_ready(50), -1);
}

TEST_F(Dsp1Engine, ProjectionBusyTimes) {
    struct Case {
        uint16_t in0, in5;
        uint32_t cycles;
    } setups[] = {
        {0x0880, 0, 529}, {0x0800, 0, 483}, {0x0123, 0, 503},
        {0x0EE0, 0x8000, 505}, {0x0EE0, 0x00C0, 517}, {0x0EE0, 0x1234, 521},
    };
    for (const Case& c : setups) {
        SCOPED_TRACE(c.in0);
        EXPECT_EQ(command(0x02, {c.in0, 0, 0, 0x100, 0x100, c.in5, 0}), c.cycles);
        results(4);
        wait_ready();
    }
    struct Point {
        uint16_t s0, s5, x, y;
        uint32_t cycles;
    } points[] = {
        {0x0800, 0, 0, 0x0B10, 334}, {0x0800, 0, 0, 0x0B0F, 336}, {0x0123, 0, 0, 0, 338},
        {0x0EE0, 0x00C0, 0x0430, 0, 327}, {0x0EE0, 0x8000, 0x0100, 0, 339},
        {0x0EE0, 0x0001, 0x0100, 0, 334}, {0x0EE0, 0x00C0, 0x0E60, 0x0080, 351},
        {0x0EE0, 0x00C0, 0x0E60, 0x0000, 353}, {0x0EE0, 0x8000, 0x0E60, 0, 353},
        {0x0EE0, 0x0001, 0x0E60, 0, 356}, {0x0EE0, 0x00C0, 0x0EE0, 0x0BD0, 346},
        {0x0EE0, 0x00C0, 0x0EE0, 0x0B10, 346}, {0x0EE0, 0x00C0, 0x0EE0, 0x0A50, 342},
        {0x0EE0, 0x00C0, 0x0EE0, 0x0001, 344}, {0x0EE0, 0x8000, 0x0EE0, 0, 321},
        {0x0EE0, 0x0001, 0x0EE0, 0x0BD0, 298}, {0x0EE0, 0x0001, 0x0EE0, 0x0001, 338},
        {0x0EE0, 0x0001, 0x0500, 0, 338},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(testing::Message() << p.s0 << " " << p.s5 << " " << p.x << " " << p.y);
        command(0x02, {p.s0, 0, 0, 0x100, 0x100, p.s5, 0});
        results(4);
        wait_ready();
        EXPECT_EQ(command(0x06, {p.x, p.y, 0}), p.cycles);
        ASSERT_FALSE(dsp1_hle_stopped(d));
        results(3);
        wait_ready();
    }
}

TEST_F(Dsp1Engine, OtherCommandTimes) {
    struct Case {
        uint8_t code;
        std::vector<uint16_t> in;
        uint32_t cycles;
        int results;
    } cases[] = {
        {0x20, {1, 2}, 4, 1}, {0x04, {0, 0x100}, 4, 2}, {0x0C, {0, 1, 2}, 4, 2},
        {0x08, {1, 2, 3}, 6, 2}, {0x18, {1, 2, 3, 4}, 6, 1}, {0x10, {0x4000, 0}, 40, 2},
        {0x28, {0, 0, 0x4000}, 65, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(command(c.code, c.in), c.cycles);
        results(c.results);
        wait_ready();
        EXPECT_EQ(d->hle.phase, kDsp1PhaseIdle);
    }
}

TEST_F(Dsp1Engine, SnapshotLoadRefusesInconsistentEngineState) {
    command(0x02, {0, 0, 0});
    std::vector<uint8_t> good = save();
    EXPECT_EQ(good[612 + 60], kDsp1PhaseReceiving);
    EXPECT_EQ(good[612 + 61], 0x02);
    struct Case {
        const char* what;
        size_t at;
        uint8_t value;
    } cases[] = {
        {"phase 5", 60, 5},
        {"parameter count 9", 62, 9},
        {"input index 40", 64, 40},
        {"input index at the end while receiving", 64, 14},
        {"output index while receiving", 65, 1},
        {"command outside the table", 61, 0x01},
        {"result count", 63, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bad = good;
        bad[612 + c.at] = c.value;
        Dsp1State before = *d;
        StateStreamMem s;
        state_stream_mem_init(&s, bad.data(), bad.size(), false);
        uint8_t after = 0x77;
        dsp1_save_state(d, &s.base);
        state_transfer(&s.base, &after, 1); // the stream stays failed
        EXPECT_TRUE(state_stream_failed(&s.base));
        EXPECT_EQ(std::memcmp(&before, d, sizeof before), 0);
    }
    // Sending: the input index may sit at its end, the output index may not.
    std::vector<uint8_t> sending = good;
    sending[612 + 60] = kDsp1PhaseSending;
    sending[612 + 64] = 14;
    sending[612 + 65] = 7;
    StateStreamMem s;
    state_stream_mem_init(&s, sending.data(), sending.size(), false);
    dsp1_save_state(d, &s.base);
    EXPECT_FALSE(state_stream_failed(&s.base));
    sending[612 + 65] = 8;
    state_stream_mem_init(&s, sending.data(), sending.size(), false);
    dsp1_save_state(d, &s.base);
    EXPECT_TRUE(state_stream_failed(&s.base));
    // Idle and stopped phases ignore the indexes.
    std::vector<uint8_t> idle = good;
    idle[612 + 60] = kDsp1PhaseStopped;
    idle[612 + 64] = 200;
    state_stream_mem_init(&s, idle.data(), idle.size(), false);
    dsp1_save_state(d, &s.base);
    EXPECT_FALSE(state_stream_failed(&s.base));
    EXPECT_TRUE(dsp1_hle_stopped(d));
    // The section this engine writes always loads.
    state_stream_mem_init(&s, good.data(), good.size(), false);
    dsp1_save_state(d, &s.base);
    EXPECT_FALSE(state_stream_failed(&s.base));
    EXPECT_EQ(save(), good);
}
