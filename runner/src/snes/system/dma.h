// The console's DMA unit: eight channels with the registers $4300-$437F, the
// general-purpose DMA started by $420B and the HDMA enables set by $420C. A
// general DMA runs to completion inside the $420B write; the per-line HDMA
// transfer is replayed by the runtime from the channel records kept here.
#pragma once

#include <cstddef>
#include <cstdint>

struct ConsoleState;
struct StateStream;

// 26 bytes, stored byte for byte in snapshots.
struct DmaChannel {
    uint8_t b_address;      // $43x1: low byte of the B-bus register $21xx
    uint8_t filler0;
    uint16_t a1_address;    // $43x2/$43x3: A-bus address or HDMA table address
    uint8_t a1_bank;        // $43x4
    uint8_t filler1;
    uint16_t byte_count;    // $43x5/$43x6: 0 means 65,536; HDMA indirect address
    uint8_t indirect_bank;  // $43x7
    uint8_t filler2;
    uint16_t table_address; // $43x8/$43x9: HDMA current table address
    uint8_t line_counter;   // $43xA
    uint8_t spare;          // $43xB and $43xF
    uint8_t dma_enable;     // 1 while a general DMA of this channel runs
    uint8_t hdma_enable;    // from $420C
    uint8_t mode;           // $43x0 bits 0-2
    uint8_t fixed;          // $43x0 bit 3
    uint8_t decrement;      // $43x0 bit 4
    uint8_t indirect;       // $43x0 bit 6
    uint8_t direction;      // $43x0 bit 7: 1 B bus to A bus
    uint8_t bit5;           // $43x0 bit 5, stored only
    uint8_t hdma_do_transfer;
    uint8_t hdma_terminated;
    uint8_t pattern_index;  // position in the transfer pattern, 0-3
    uint8_t filler3;
};

static_assert(sizeof(DmaChannel) == 26);
static_assert(offsetof(DmaChannel, a1_address) == 2);
static_assert(offsetof(DmaChannel, byte_count) == 6);
static_assert(offsetof(DmaChannel, table_address) == 10);
static_assert(offsetof(DmaChannel, dma_enable) == 14);
static_assert(offsetof(DmaChannel, direction) == 20);
static_assert(offsetof(DmaChannel, pattern_index) == 24);

struct DmaState {
    ConsoleState* console; // not owned
    DmaChannel channels[8];
    uint32_t wait_counter; // master clocks
    uint8_t pending;
};

// Which enables dma_start sets.
enum : int {
    kDmaGeneral = 0, // $420B
    kDmaHdma = 1,    // $420C
};

// B-bus offsets of the transfer patterns, by mode and pattern index.
extern const uint8_t kDmaPattern[8][4];

// Zeroed unit with its back pointer; null when memory is exhausted.
DmaState* dma_create(ConsoleState* console);
void dma_free(DmaState* dma);
void dma_reset(DmaState* dma);
uint8_t dma_read(DmaState* dma, uint16_t addr);
void dma_write(DmaState* dma, uint16_t addr, uint8_t value);
void dma_start(DmaState* dma, uint8_t mask, int which);
void dma_step(DmaState* dma);
// One step when a DMA is pending; false when none is. The wait steps between
// bytes are taken here without a call.
inline bool dma_step_if_pending(DmaState* dma) {
    if (!dma->pending) return false;
    if (dma->wait_counter > 0)
        dma->wait_counter = dma->wait_counter > 2 ? dma->wait_counter - 2 : 0;
    else
        dma_step(dma);
    return true;
}
// Runs a started general DMA to its end with the effects of calling
// dma_step_if_pending until it returns false: every selected channel in
// channel order, byte by byte; the wait counter is 0 and nothing is pending
// afterwards.
void dma_run_general(DmaState* dma);
// Tests: false sends every byte of dma_run_general through the general
// byte path (console_bus_read for the A-bus side) instead of reading WRAM
// and plain ROM pages directly.
void dma_set_plain_sources_for_tests(bool on);
void dma_transfer_byte(DmaState* dma, uint16_t a_address, uint8_t a_bank, uint8_t b_address,
                       uint8_t direction);

// A test's observer of the bytes a transfer reads from a register whose
// value follows the clock: on the A bus the NMI and IRQ flags and HVBJOY
// ($4210-$4212 of a system bank), on the B bus the counter latch and the
// counters ($2137, $213C, $213D). A general DMA runs at once inside its
// $420B write, so such a byte is the register at the clock of that write,
// which translated code and the interpreter reach by their own cycle rules
// (translated code does not keep the beam in step with its clock at all).
// Called with the A-bus address, or $2100 | the B-bus register for a B-bus
// read; null outside the tests that set it.
extern void (*g_dma_clock_read)(uint32_t addr24);
// Saves or loads the 216-byte section; loaded values are brought into range.
void dma_save_state(DmaState* dma, StateStream* stream);

// Empty trace hooks: every A-to-B byte ($2100 | register, value), and each
// channel started by $420B.
void dma_bbus_trace_hook(uint16_t addr, uint8_t value);
void dma_trace_hook(int channel, int direction, uint8_t a1_bank, uint16_t a1_address,
                    uint8_t b_address, uint16_t byte_count);

// A write to register reg ($43x0-$43xF's low digit) of one channel, as
// dma_write makes it (inline for the system bus's register writes).
inline void dma_write_channel_register(DmaChannel* c, uint8_t reg, uint8_t value) {
    switch (reg & 0x0F) {
    case 0x0:
        c->mode = value & 7;
        c->fixed = (value >> 3) & 1;
        c->decrement = (value >> 4) & 1;
        c->bit5 = (value >> 5) & 1;
        c->indirect = (value >> 6) & 1;
        c->direction = (value >> 7) & 1;
        break;
    case 0x1: c->b_address = value; break;
    case 0x2: c->a1_address = static_cast<uint16_t>((c->a1_address & 0xFF00) | value); break;
    case 0x3: c->a1_address = static_cast<uint16_t>((c->a1_address & 0x00FF) | value << 8); break;
    case 0x4: c->a1_bank = value; break;
    case 0x5: c->byte_count = static_cast<uint16_t>((c->byte_count & 0xFF00) | value); break;
    case 0x6: c->byte_count = static_cast<uint16_t>((c->byte_count & 0x00FF) | value << 8); break;
    case 0x7: c->indirect_bank = value; break;
    case 0x8: c->table_address = static_cast<uint16_t>((c->table_address & 0xFF00) | value); break;
    case 0x9: c->table_address = static_cast<uint16_t>((c->table_address & 0x00FF) | value << 8); break;
    case 0xA: c->line_counter = value; break;
    case 0xB:
    case 0xF: c->spare = value; break;
    default: break;
    }
}

// True when the A bus of a DMA cannot reach the address: the B-bus
// registers, the DMA registers and the DMA enables cannot be the A-bus side
// of a transfer.
inline bool dma_a_bus_blocked(uint8_t bank, uint16_t addr) {
    if ((bank & 0x7F) >= 0x40) return false;
    return (addr >= 0x2100 && addr <= 0x21FF) || (addr >= 0x4300 && addr <= 0x437F) ||
           addr == 0x420B || addr == 0x420C;
}

// True when a general DMA of the channels in mask may reach what the beam's
// timing reads or sets: an A-bus address of the CPU's own registers ($4000-
// $42FF of a system bank: the IRQ and joypad enables, the IRQ position, the
// IRQ flag, HVBJOY, the FastROM flag) or, from the B bus, the counter latch
// $2137. Every address a channel's count can reach is considered, from its
// current A-bus address on.
inline bool dma_general_reaches_timing(const DmaState* dma, uint8_t mask) {
    for (unsigned bits = mask; bits != 0; bits &= bits - 1) {
        const DmaChannel& c = dma->channels[__builtin_ctz(bits)];
        if (c.direction) {
            // The pattern's B-bus offsets run from 0 to 0, 1 or 3 (kDmaPattern).
            const int m = c.mode & 7;
            const int top = m == 4 ? 3 : (m == 0 || m == 2 || m == 6) ? 0 : 1;
            if (static_cast<uint8_t>(0x37 - c.b_address) <= top) return true;
        }
        if (c.a1_bank & 0x40) continue; // banks $40-$7F and $C0-$FF hold no registers
        const uint32_t count = c.fixed ? 1u : c.byte_count ? c.byte_count : 0x10000u;
        const uint16_t lo = static_cast<uint16_t>(c.decrement && !c.fixed ? c.a1_address - (count - 1) : c.a1_address);
        // The circular range [lo, lo + count) meets [$4000, $4300).
        if (static_cast<uint16_t>(0x4000 - lo) < count || static_cast<uint16_t>(lo - 0x4000) < 0x300) return true;
    }
    return false;
}

// Host memory behind a CPU address, for the HDMA replay: WRAM for banks
// $7E/$7F and the low 8 KiB mirror, the cartridge image otherwise.
const uint8_t* host_pointer_for_address(uint32_t addr24);
// True when [p, p + length) lies inside WRAM or inside the cartridge image.
bool host_range_is_mapped(const uint8_t* p, size_t length);
