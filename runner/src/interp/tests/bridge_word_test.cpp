// The bridge's word callbacks serve a word whose bytes are both WRAM in one
// call; what they leave behind (bytes, access count and clocks, write and
// progress counts, bus address, open bus) must be what the interpreter's two
// byte callbacks would have left, in their order, for every kind of WRAM word.
#include "interp/bridge_bus.h"
#include "core_fixture.h"

namespace {

struct Effects {
    uint32_t acc;
    uint64_t writes;
    uint64_t progress;
    uint32_t bus_address;
    uint8_t open_bus;
    uint16_t word;
    std::vector<uint8_t> wram;
};

class BridgeWordTest : public CoreTest {
protected:
    Effects effects(uint16_t word) {
        // The spin rule's sum is kept with the counters it adds up.
        EXPECT_EQ(g_bridge_bus.spin_sum, g_bridge_bus.write_count + g_bridge_bus.volatile_reads + 1);
        return Effects{g_bridge_bus.access_acc, g_bridge_bus.write_count, g_bridge_bus.progress, g_bus_address,
                       g_cpu.open_bus, word, wram};
    }
    void start() {
        bridge_bus_reset();
        for (size_t i = 0; i < wram.size(); ++i) wram[i] = static_cast<uint8_t>(i * 7 + 3);
        g_cpu.open_bus = 0x5A;
        g_bus_address = 0;
    }
};

void expect_same(const Effects& a, const Effects& b, const char* what, uint32_t low) {
    EXPECT_EQ(a.acc, b.acc) << what << std::hex << " at $" << low;
    EXPECT_EQ(a.writes, b.writes) << what << std::hex << " at $" << low;
    EXPECT_EQ(a.progress, b.progress) << what << std::hex << " at $" << low;
    EXPECT_EQ(a.bus_address, b.bus_address) << what << std::hex << " at $" << low;
    EXPECT_EQ(a.open_bus, b.open_bus) << what << std::hex << " at $" << low;
    EXPECT_EQ(a.word, b.word) << what << std::hex << " at $" << low;
    EXPECT_TRUE(a.wram == b.wram) << what << std::hex << " at $" << low;
}

} // namespace

TEST_F(BridgeWordTest, WramWordsLeaveWhatTwoByteAccessesLeave) {
    // The first write reads the write-trace settings (both traces off).
    bridge_write8(&g_cpu, 0x7E0000, 0);
    ASSERT_EQ(g_wlog_hot.addr_state, 0);
    // Low and high addresses as the interpreter forms them (24-bit wrap).
    const uint32_t lows[] = {0x7E1234, 0x7EFFFF, 0x7FFFFE, 0x000010, 0x801FFE, 0x3F0100};
    for (uint32_t low : lows) {
        const uint32_t high = (low + 1) & 0xFFFFFF;
        // Read.
        start();
        uint16_t w = 0;
        ASSERT_EQ(bridge_read16(&g_cpu, low, high, &w), 1);
        Effects word = effects(w);
        start();
        uint16_t b = static_cast<uint16_t>(bridge_read8(&g_cpu, low) | bridge_read8(&g_cpu, high) << 8);
        expect_same(word, effects(b), "read", low);
        // Writes, low byte first (stores) and high byte first (read-modify-write).
        for (int high_first : {0, 1}) {
            start();
            ASSERT_EQ(bridge_write16(&g_cpu, low, high, 0xBEEF, high_first), 1);
            word = effects(0);
            start();
            if (high_first) {
                bridge_write8(&g_cpu, high, 0xBE);
                bridge_write8(&g_cpu, low, 0xEF);
            } else {
                bridge_write8(&g_cpu, low, 0xEF);
                bridge_write8(&g_cpu, high, 0xBE);
            }
            expect_same(word, effects(0), high_first ? "write high first" : "write", low);
        }
    }
    // A word that leaves WRAM ($1FFF, $2000 in a system bank) is still two byte accesses.
    uint16_t w = 0;
    EXPECT_EQ(bridge_read16(&g_cpu, 0x001FFF, 0x002000, &w), 0);
    EXPECT_EQ(bridge_write16(&g_cpu, 0x001FFF, 0x002000, 0x1234, 0), 0);
}

// A code word read at once from the cached code page leaves what two code
// byte fetches leave, with the page cached or not and across a page's end.
TEST_F(BridgeWordTest, CodeWordsLeaveWhatTwoByteFetchesLeave) {
    const uint32_t lows[] = {0x7E1234, 0x7E1FFF, 0x7FFFFE, 0x000010, 0x001FFF, 0x7E3FFF, 0x7EFFFF, 0x7EFFFE};
    for (uint32_t low : lows) {
        const uint32_t high = (low & 0xFF0000) | ((low + 1) & 0xFFFF); // pc wraps within the bank
        for (bool cached : {false, true}) {
            auto prepare = [&] {
                start();
                if (cached) bridge_fetch8_inline(&g_cpu, low);
                g_bridge_bus.access_acc = 0;
            };
            prepare();
            const Effects word = effects(bridge_fetch16_inline(&g_cpu, low, high));
            prepare();
            const uint8_t lo = bridge_fetch8_inline(&g_cpu, low);
            const uint16_t bytes = static_cast<uint16_t>(lo | bridge_fetch8_inline(&g_cpu, high) << 8);
            expect_same(word, effects(bytes), cached ? "cached fetch" : "fetch", low);
        }
    }
}

// A read-modify-write made at once leaves what its read and its write leave,
// byte or word (high byte first), for WRAM words of every kind and for data
// beyond WRAM (the byte at $2000-style addresses and a word leaving WRAM go
// the accesses' own ways).
TEST_F(BridgeWordTest, ReadModifyWritesLeaveWhatTheirTwoAccessesLeave) {
    bridge_write8(&g_cpu, 0x7E0000, 0);
    ASSERT_EQ(g_wlog_hot.addr_state, 0);
    const auto twist = [](uint32_t v) { return (v * 5 + 0x1357) & 0xFFFF; };
    const uint32_t lows[] = {0x7E1234, 0x7E1FFF, 0x7EFFFF, 0x7FFFFE, 0x000010, 0x001FFF, 0x801FFE, 0x3F0100};
    for (uint32_t low : lows) {
        const uint32_t high = (low + 1) & 0xFFFFFF;
        start();
        bridge_rmw_word_inline(&g_cpu, low, high, [&](uint16_t v) { return static_cast<uint16_t>(twist(v)); });
        const Effects word = effects(0);
        start();
        const uint16_t v = bridge_read_word_inline(&g_cpu, low, high);
        bridge_write_word_inline(&g_cpu, low, high, static_cast<uint16_t>(twist(v)), 1);
        expect_same(word, effects(0), "word read-modify-write", low);

        start();
        const uint8_t got = bridge_rmw8_inline(&g_cpu, low, [&](uint8_t b) { return static_cast<uint8_t>(twist(b)); });
        const Effects byte = effects(got);
        start();
        const uint8_t want = static_cast<uint8_t>(twist(bridge_read8_inline(&g_cpu, low)));
        bridge_write8_inline(&g_cpu, low, want);
        expect_same(byte, effects(want), "byte read-modify-write", low);
    }
}
