// The bridge's interpreter serves a data word through one call
// (bridge_read_word_inline, bridge_write_word_inline) where it used to try
// the word callback and fall back to two byte callbacks. Both paths must
// leave the same behind (word, WRAM, access count and clocks, write and
// progress counts, bus address, open bus) for words in WRAM, across its
// ends, in I/O and in unmapped space.
#include "interp/bridge_bus.h"
#include "core_fixture.h"

namespace {

struct Effects {
    uint32_t acc;
    uint64_t writes, progress, vreads;
    uint32_t bus_address;
    uint8_t open_bus;
    uint16_t word;
    std::vector<uint8_t> wram;
    bool operator==(const Effects&) const = default;
};

class InterpWordPathsTest : public CoreTest {
protected:
    void start() {
        bridge_bus_reset();
        for (size_t i = 0; i < wram.size(); ++i) wram[i] = static_cast<uint8_t>(i * 5 + 1);
        g_cpu.open_bus = 0x5A;
        g_bus_address = 0;
        g_bridge_bus.access_acc = 0;
    }
    Effects effects(uint16_t word) {
        const BridgeBusState& b = g_bridge_bus;
        return Effects{b.access_acc, b.write_count, b.progress, b.volatile_reads, g_bus_address,
                       g_cpu.open_bus, word, wram};
    }
};

} // namespace

TEST_F(InterpWordPathsTest, OneCallLeavesWhatTheWordAndByteCallbacksLeave) {
    bridge_write8(&g_cpu, 0x7E0000, 0); // reads the write-trace settings (both off)
    const uint32_t lows[] = {0x7E1234, 0x7FFFFF, 0x001FFF, 0x801FFE, 0x002118, 0x00420A,
                             0x004016, 0x7E0000, 0x3F2000, 0xC01234, 0x00FFFF};
    for (uint32_t low : lows) {
        const uint32_t high = (low + 1) & 0xFFFFFF;
        start();
        const uint16_t one = bridge_read_word_inline(&g_cpu, low, high);
        const Effects read_one = effects(one);
        start();
        uint16_t two = 0;
        if (!bridge_read16(&g_cpu, low, high, &two))
            two = static_cast<uint16_t>(bridge_read8(&g_cpu, low) | bridge_read8(&g_cpu, high) << 8);
        EXPECT_TRUE(read_one == effects(two)) << std::hex << "read at $" << low;
        for (int high_first : {0, 1}) {
            start();
            bridge_write_word_inline(&g_cpu, low, high, 0xC3A5, high_first);
            const Effects write_one = effects(0);
            start();
            if (!bridge_write16(&g_cpu, low, high, 0xC3A5, high_first)) {
                if (high_first) {
                    bridge_write8(&g_cpu, high, 0xC3);
                    bridge_write8(&g_cpu, low, 0xA5);
                } else {
                    bridge_write8(&g_cpu, low, 0xA5);
                    bridge_write8(&g_cpu, high, 0xC3);
                }
            }
            EXPECT_TRUE(write_one == effects(0)) << std::hex << "write (high first " << high_first << ") at $" << low;
        }
    }
}
