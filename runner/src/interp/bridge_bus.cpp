/*
 * Carries byte and word accesses that the inline accessors hand on. Most register accesses are
 * first offered to an optional hook; otherwise the beam is synced if asked for, the access is
 * counted, pending APU clocks are credited for a port, and the system bus does the transfer. Code
 * fetches use one cached 8 KiB page, which a register write can drop. Counters, volatile slots,
 * code page and settings share g_bridge_bus, so bridge_bus_reset clears them together.
 */
#include "bridge_bus.h"

#include "bus.h"
#include "util/env.h"
#include "host_services.h"
#include "runtime_state.h"

#include <cstdio>
#include <cstdlib>

BridgeBusState g_bridge_bus;
uint64_t (*g_bridge_hvbjoy_steady)() = nullptr;
uint8_t (*g_bridge_io_asks)(uint32_t addr24, uint8_t value, int write) = nullptr;
// A nonzero return from this or the other read and write hooks means the access is done; the
// caller then skips its own bus access.
int (*g_bridge_io_write8)(RecompCpu* cpu, uint32_t addr24, uint8_t value) = nullptr;
int (*g_bridge_io_read8)(RecompCpu* cpu, uint32_t addr24, uint8_t* out) = nullptr;
int (*g_bridge_io_write16)(RecompCpu* cpu, uint32_t low, uint32_t high, uint16_t value) = nullptr;

namespace {

// Puts the "not read yet" marks in place during static initialization.
struct BridgeBusInit {
    BridgeBusInit() { bridge_bus_reset(); }
} g_bridge_bus_init;

RecompCpu* as_cpu(void* user) { return static_cast<RecompCpu*>(user); }

bool port_diag() {
    BridgeBusState& b = g_bridge_bus;
    // The environment is read on the first call and kept as 0 or 1 until a reset sets -1 again.
    if (b.port_diag < 0) b.port_diag = env_present("KESTRUN_APU_PORT_DIAG") ? 1 : 0;
    return b.port_diag;
}

// Remembers the byte read at a volatile address; counts a change when the
// slot held another address or another byte.
inline void note_volatile(uint32_t addr24, uint8_t v) {
    BridgeBusState& b = g_bridge_bus;
    // The three address bytes are XORed and cut to 64 slots: $002140 gives $40 ^ $21 ^ $00 = $61,
    // slot 33. $802140 lands there too, so alternating reads of the two evict each other and count
    // as changes even when the byte is the same.
    BridgeVolatileSlot& s = b.cache[(addr24 ^ addr24 >> 8 ^ addr24 >> 16) & 63];
    if (!s.valid || s.address != addr24 || s.last != v) {
        s.valid = 1;
        s.address = addr24;
        s.last = v;
        b.volatile_changes++;
        b.progress++;
    }
}

bool sa1_frame() {
    return frame_running() && g_bus.sa1;
}

} // namespace

uint8_t bridge_read8_slow(RecompCpu* cpu, uint32_t addr24) {
    BridgeBusState& b = g_bridge_bus;
    b.offpath = 1;
    b.look_clock = 0;
    // A read served by the hook skips the beam sync, access count and APU flush below, but its
    // volatile bookkeeping is still done here.
    if (uint8_t v; g_bridge_io_read8 && bridge_is_io_register(addr24) && g_bridge_io_read8(cpu, addr24, &v)) {
        if (bridge_is_volatile(addr24)) {
            bridge_count_volatile_reads(b, 1);
            note_volatile(addr24, v);
        }
        return v;
    }
    if (bridge_io_asks(addr24, 0, 0) & kBridgeIoBeam) bridge_beam_sync(cpu);
    bridge_count_access(addr24);
    bool vol = bridge_is_volatile(addr24);
    if (vol) {
        bridge_count_volatile_reads(b, 1);
        // The flush comes before the bus read, so that the APU has been credited with the time up
        // to this read when its port is sampled.
        if (bridge_is_apu_port(addr24)) bridge_apu_flush(cpu);
    }
    uint8_t v = bus_read8(cpu, static_cast<uint8_t>(addr24 >> 16), static_cast<uint16_t>(addr24));
    if (vol) note_volatile(addr24, v);
    return v;
}

uint8_t bridge_read8(void* user, uint32_t addr24) { return bridge_read8_inline(as_cpu(user), addr24); }

uint16_t bridge_fetch16_split(RecompCpu* cpu, uint32_t low, uint32_t high) {
    // The low byte gets its own statement because C++ leaves the operand order of | open, and a
    // fetch can replace the cached code page.
    const uint8_t lo = bridge_fetch8_inline(cpu, low);
    return static_cast<uint16_t>(lo | bridge_fetch8_inline(cpu, high) << 8);
}

uint16_t bridge_read_word_other(RecompCpu* cpu, uint32_t low, uint32_t high) {
    uint16_t w = 0;
    if (bridge_read16_other(cpu, low, high, &w)) return w;
    const uint32_t lo = bridge_read8_inline(cpu, low);
    const uint32_t hi = bridge_read8_inline(cpu, high);
    return static_cast<uint16_t>(lo | hi << 8);
}

void bridge_write_word_other(RecompCpu* cpu, uint32_t low, uint32_t high, uint16_t value, int high_first) {
    if (bridge_write16_other(cpu, low, high, value, high_first)) return;
    // The order matters where a write has side effects: with high_first, $1234 stores $12 at high
    // before $34 at low.
    if (high_first) {
        bridge_write8_inline(cpu, high, static_cast<uint8_t>(value >> 8));
        bridge_write8_inline(cpu, low, static_cast<uint8_t>(value));
    } else {
        bridge_write8_inline(cpu, low, static_cast<uint8_t>(value));
        bridge_write8_inline(cpu, high, static_cast<uint8_t>(value >> 8));
    }
}

uint8_t bridge_fetch8_miss(RecompCpu* cpu, uint32_t addr24) {
    BridgeBusState& b = g_bridge_bus;
    const uint8_t* base = nullptr;
    uint32_t clocks = 8;
    // The offset is taken for the start of the page, not for the address itself, so that base
    // matches code_start.
    const int32_t off = bridge_wram_offset(addr24 & ~0x1FFFu);
    if (off >= 0) {
        base = cpu->wram + off;
    } else if (!(addr24 >> 24) && (base = g_bus_rom_pages[addr24 >> 13]) != nullptr) {
        // One clock count for the whole page: ROM pages lie in $8000-$FFFF
        // or in the banks $40-$7F and $C0-$FF, or fill $6000-$7FFF.
        clocks = bridge_access_clocks(addr24);
    }
    // A page with neither WRAM nor ROM behind it is read as plain data and leaves the cached page
    // as it was.
    if (!base) return bridge_read8_inline(cpu, addr24);
    // These four fields describe one page and must change together. For $008123 the page is 4 and
    // the start $008000; the fetch is then repeated with them in place.
    b.code_page = addr24 >> 13;
    b.code_start = addr24 & ~0x1FFFu;
    b.code_base = base;
    b.code_acc = bridge_access_unit(clocks);
    return bridge_fetch8_inline(cpu, addr24);
}

// bridge_write8_slow for what the system bus does not serve itself (kept out
// of line, so that the I/O registers' path saves no registers for it).
__attribute__((noinline)) static void write8_general(RecompCpu* cpu, uint32_t addr24, uint8_t value) {
    BridgeBusState& b = g_bridge_bus;
    // What a write asks for can depend on the value, so the byte is passed along. A code page is
    // dropped before the write, and the next fetch has to look its memory up again.
    const uint8_t asks = bridge_io_asks(addr24, value, 1);
    if (asks & kBridgeIoBeam) bridge_beam_sync(cpu);
    if (asks & kBridgeIoCodePage) bridge_code_page_drop();
    bridge_count_access(addr24);
    bridge_count_writes(b, 1);
    if (bridge_is_apu_port(addr24)) {
        if (port_diag() && b.diag_writes < 256) {
            b.diag_writes++;
            std::fprintf(stderr, "[apu_port] write $%04X=%02X master=%llu\n", addr24 & 0xFFFF, value,
                         static_cast<unsigned long long>(cpu->master_clock));
        }
        // Clocks gathered before this write are credited while the port still holds its old value.
        bridge_apu_flush(cpu);
    }
    bus_write8(cpu, static_cast<uint8_t>(addr24 >> 16), static_cast<uint16_t>(addr24), value);
}

void bridge_write8_slow(RecompCpu* cpu, uint32_t addr24, uint8_t value) {
    if (g_bridge_io_write8 && bridge_is_io_register(addr24) && g_bridge_io_write8(cpu, addr24, value)) return;
    write8_general(cpu, addr24, value);
}

// A WRAM write while a write trace is on: traced, then stored.
void bridge_write8_traced(RecompCpu* cpu, uint32_t addr24, int32_t off, uint8_t value) {
    // The trace gets the CPU address while the store uses off, so the caller must have derived off
    // from the same address.
    wlog_bus_write(static_cast<uint8_t>(addr24 >> 16), static_cast<uint16_t>(addr24), value, 1);
    cpu->wram[off] = value;
}

void bridge_write8(void* user, uint32_t addr24, uint8_t value) { bridge_write8_inline(as_cpu(user), addr24, value); }

// A word of I/O registers served as one access.
__attribute__((noinline)) static int read16_io(RecompCpu* cpu, uint32_t low, uint32_t high, uint16_t* out) {
    BridgeBusState& b = g_bridge_bus;
    b.offpath = 1;
    b.look_clock = 0;
    if ((bridge_io_asks(low, 0, 0) | bridge_io_asks(high, 0, 0)) & kBridgeIoBeam) bridge_beam_sync(cpu);
    bridge_count_access(low);
    bridge_count_access(high);
    bool vol_lo = bridge_is_volatile(low), vol_hi = bridge_is_volatile(high);
    // The word counts as one volatile read even when both halves are volatile, although two
    // accesses were counted above.
    if (vol_lo || vol_hi) {
        bridge_count_volatile_reads(b, 1);
    }
    if (bridge_is_apu_port(low)) bridge_apu_flush(cpu);
    uint16_t w = bus_read16(cpu, static_cast<uint8_t>(low >> 16), static_cast<uint16_t>(low));
    *out = w;
    // Prints a word only when it differs from the last one printed, for up to 256 lines between
    // resets.
    if ((low & 0xFFFF) == 0x2140 && port_diag() && w != b.last_printed_2140 && b.diag_reads < 256) {
        bridge_apu_sync(cpu);
        b.diag_reads++;
        b.last_printed_2140 = w;
        std::fprintf(stderr, "[apu_port] read $2140=%04X pc-master=%llu pending=%llu\n", w,
                     static_cast<unsigned long long>(cpu->master_clock),
                     static_cast<unsigned long long>(b.apu_pending_clocks));
    }
    // One volatile half is enough to note both bytes, so a single word read can add two changes.
    if (vol_lo || vol_hi) {
        note_volatile(low, static_cast<uint8_t>(w));
        note_volatile(high, static_cast<uint8_t>(w >> 8));
    }
    return 1;
}

__attribute__((noinline)) static int write16_io(RecompCpu* cpu, uint32_t low, uint32_t high, uint16_t value) {
    // Words to APU ports bypass the hook, so they reach the flush below.
    if (g_bridge_io_write16 && !bridge_is_apu_port(low) && g_bridge_io_write16(cpu, low, high, value)) return 1;
    BridgeBusState& b = g_bridge_bus;
    // Each half is asked about with its own byte: for $1234, low with $34 and high with $12.
    const uint8_t asks = bridge_io_asks(low, static_cast<uint8_t>(value), 1) |
                         bridge_io_asks(high, static_cast<uint8_t>(value >> 8), 1);
    if (asks & kBridgeIoBeam) bridge_beam_sync(cpu);
    if (asks & kBridgeIoCodePage) bridge_code_page_drop();
    bridge_count_access(low);
    bridge_count_access(high);
    bridge_count_writes(b, 1);
    if (bridge_is_apu_port(low)) {
        if (port_diag() && b.diag_wordwrites < 256) {
            b.diag_wordwrites++;
            std::fprintf(stderr, "[apu_port] writew $%04X=%04X master=%llu\n", low & 0xFFFF, value,
                         static_cast<unsigned long long>(cpu->master_clock));
        }
        bridge_apu_flush(cpu);
    }
    bus_write16(cpu, static_cast<uint8_t>(low >> 16), static_cast<uint16_t>(low), value);
    return 1;
}

int bridge_read16_other(RecompCpu* cpu, uint32_t low, uint32_t high, uint16_t* out) {
    // Returning 0 means nothing was touched or counted, so the caller can still do two byte reads.
    if (!bridge_is_io_pair(low, high)) return 0;
    return read16_io(cpu, low, high, out);
}

int bridge_write16_other(RecompCpu* cpu, uint32_t low, uint32_t high, uint16_t value, int high_first) {
    // bus_write16 takes no byte order, so a high-first write is refused here and left to the
    // caller's byte writes.
    if (high_first || !bridge_is_io_pair(low, high)) return 0;
    return write16_io(cpu, low, high, value);
}

int bridge_read16(void* user, uint32_t low, uint32_t high, uint16_t* out) {
    return bridge_read16_inline(as_cpu(user), low, high, out);
}

int bridge_write16(void* user, uint32_t low, uint32_t high, uint16_t value, int high_first) {
    return bridge_write16_inline(as_cpu(user), low, high, value, high_first);
}

void bridge_apu_flush(RecompCpu* cpu) {
    BridgeBusState& b = g_bridge_bus;
    bridge_apu_sync(cpu);
    // During speculation the pending clocks are kept, not lost; a later flush credits them.
    if (speculation_active() || b.apu_pending_clocks == 0) return;
    if (sa1_frame()) {
        // The SA-1 board paces the APU itself while frames run.
        b.apu_pending_clocks = 0;
        g_io.pace_last_clock = cpu->master_clock;
        return;
    }
    host_runtime_lock();
    g_io.pace_last_clock = cpu->master_clock;
    // Scales the clocks by 2136/44671 in floating point, so small flushes keep their fractions:
    // 4096 clocks give about 195.9.
    g_bus_links.apu_credit(static_cast<double>(b.apu_pending_clocks) * 2136.0 / 44671.0);
    host_runtime_unlock();
    // Cleared after the credit, or the next flush would count the same clocks twice.
    b.apu_pending_clocks = 0;
}

uint64_t bridge_apu_flush_threshold() {
    BridgeBusState& b = g_bridge_bus;
    if (b.flush_threshold < 0) {
        int64_t v = env_int("KESTRUN_LLE_APU_FLUSH_THRESH", 4096);
        // A negative setting becomes 0, since a negative value here would look unread and be
        // fetched again on the next call.
        b.flush_threshold = v < 0 ? 0 : v;
    }
    return static_cast<uint64_t>(b.flush_threshold);
}

void bridge_bus_reset() {
    // The hook pointers are separate globals and survive this; settings are read from the
    // environment again at next use.
    g_bridge_bus = BridgeBusState{};
    g_bridge_bus.flush_threshold = -1;
    g_bridge_bus.port_diag = -1;
    g_bridge_bus.last_printed_2140 = 0xFFFF;
}
