#include "dma.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bus.h"
#include "snes/cart/cart.h"
#include "console.h"
#include "console_links.h"
#include "io_routing.h"
#include "snes/ppu/ppu.h"
#include "util/state_stream.h"

const uint8_t kDmaPattern[8][4] = {
    {0, 0, 0, 0}, {0, 1, 0, 1}, {0, 0, 0, 0}, {0, 0, 1, 1},
    {0, 1, 2, 3}, {0, 1, 0, 1}, {0, 0, 0, 0}, {0, 0, 1, 1},
};

DmaState* dma_create(ConsoleState* console) {
    DmaState* dma = static_cast<DmaState*>(std::calloc(1, sizeof(DmaState)));
    if (dma) dma->console = console;
    return dma;
}

void dma_free(DmaState* dma) { std::free(dma); }

void dma_reset(DmaState* dma) {
    for (DmaChannel& c : dma->channels) {
        std::memset(&c, 0, sizeof c);
        c.b_address = 0xFF;
        c.a1_bank = 0xFF;
        c.indirect_bank = 0xFF;
        c.line_counter = 0xFF;
        c.a1_address = 0xFFFF;
        c.byte_count = 0xFFFF;
        c.table_address = 0xFFFF;
        c.spare = 0xFF;
        c.mode = 7;
        c.fixed = 1;
        c.decrement = 1;
        c.bit5 = 1;
        c.indirect = 1;
        c.direction = 1;
    }
    dma->wait_counter = 0;
    dma->pending = 0;
}

uint8_t dma_read(DmaState* dma, uint16_t addr) {
    if (addr < 0x4300 || addr > 0x437F) return 0;
    const DmaChannel& c = dma->channels[(addr >> 4) & 7];
    switch (addr & 0x0F) {
    case 0x0:
        return (uint8_t)(c.mode | (c.fixed << 3) | (c.decrement << 4) | (c.bit5 << 5) |
                         (c.indirect << 6) | (c.direction << 7));
    case 0x1: return c.b_address;
    case 0x2: return (uint8_t)c.a1_address;
    case 0x3: return (uint8_t)(c.a1_address >> 8);
    case 0x4: return c.a1_bank;
    case 0x5: return (uint8_t)c.byte_count;
    case 0x6: return (uint8_t)(c.byte_count >> 8);
    case 0x7: return c.indirect_bank;
    case 0x8: return (uint8_t)c.table_address;
    case 0x9: return (uint8_t)(c.table_address >> 8);
    case 0xA: return c.line_counter;
    case 0xB:
    case 0xF: return c.spare;
    default: return 0;
    }
}

void dma_write(DmaState* dma, uint16_t addr, uint8_t value) {
    if (addr < 0x4300 || addr > 0x437F) return;
    dma_write_channel_register(&dma->channels[(addr >> 4) & 7], (uint8_t)(addr & 0x0F), value);
}

void dma_start(DmaState* dma, uint8_t mask, int which) {
    if (which == kDmaHdma) {
        for (int i = 0; i < 8; i++) dma->channels[i].hdma_enable = (mask >> i) & 1;
        return;
    }
    for (int i = 0; i < 8; i++) dma->channels[i].dma_enable = (mask >> i) & 1;
    dma->pending = mask != 0;
    if (dma->pending) dma->wait_counter += 16;
}

// A LoROM source address that maps nothing: banks $80-$BF between the WRAM
// mirror and the ROM half, apart from the DSP-1 windows of a DSP-1 board.
static inline bool lorom_source_unmapped(const CartState* cart, uint8_t bank, uint16_t addr) {
    if (!(bank & 0x80) || (bank & 0x7F) >= 0x40 || addr < 0x2000 || addr >= 0x8000) return false;
    if (cart_in_dsp1_ports(cart, bank, addr)) return false;
    if (cart->sram && cart_in_dsp1_sram(cart, bank, addr)) return false;
    return true;
}

// One byte of channel c: the off-rails notice of an unmapped LoROM source,
// the transfer at the pattern's B-bus register, the A address and the count
// moved on; at the count's end the channel stops. Returns the clocks the
// byte adds to the wait counter.
// The B-bus register of the channel's next byte (its pattern's place).
static inline uint8_t dma_channel_b_address(const DmaChannel& c) {
    return (uint8_t)(c.b_address + kDmaPattern[c.mode & 7][c.pattern_index & 3]);
}

// After a byte of the channel: the pattern's next place, the A-bus address
// stepped, the count down; true when the count has ended (the channel off).
static inline bool dma_channel_advance(DmaChannel& c) {
    c.pattern_index = (uint8_t)((c.pattern_index + 1) & 3);
    if (!c.fixed) c.a1_address = (uint16_t)(c.decrement ? c.a1_address - 1 : c.a1_address + 1);
    c.byte_count = (uint16_t)(c.byte_count - 1);
    if (c.byte_count != 0) return false;
    c.pattern_index = 0;
    c.dma_enable = 0;
    return true;
}

// A byte from the A bus to the B-bus register: the trace hook sees it first.
static inline void dma_write_bbus(ConsoleState* console, uint8_t b_address, uint8_t value) {
    dma_bbus_trace_hook((uint16_t)(0x2100 | b_address), value);
    // The PPU's registers, the common target, as console_write_register
    // reaches them.
    if (b_address < 0x40)
        ppu_write(console->ppu, b_address, value);
    else
        console_write_register(console, b_address, value);
}

static inline uint32_t dma_channel_byte(DmaState* dma, DmaChannel& c) {
    if (!c.direction && dma->console && dma->console->cart) {
        const CartState* cart = dma->console->cart;
        if ((cart->map_type == kMapLorom || cart->map_type == kMapDsp1Lorom) &&
            lorom_source_unmapped(cart, c.a1_bank, c.a1_address) && bus_off_rails_raise())
            std::printf("Warning! DMA from addr 0x%x\n", ((uint32_t)c.a1_bank << 16) | c.a1_address);
    }

    dma_transfer_byte(dma, c.a1_address, c.a1_bank, dma_channel_b_address(c), c.direction);
    return dma_channel_advance(c) ? 6 + 8 : 6;
}

void dma_step(DmaState* dma) {
    if (dma->wait_counter > 0) {
        dma->wait_counter = dma->wait_counter > 2 ? dma->wait_counter - 2 : 0;
        return;
    }
    int n = 0;
    while (n < 8 && !dma->channels[n].dma_enable) n++;
    if (n == 8) {
        dma->pending = 0;
        return;
    }
    dma->wait_counter += dma_channel_byte(dma, dma->channels[n]);
}

namespace {

// Tests: every byte through dma_channel_byte.
bool g_plain_sources_off = false;

// The host byte that a read of the A-bus address gives (console_bus_read)
// when the address is WRAM or lies on a plain ROM page of a LoROM or HiROM
// cartridge that the bus is configured for, whose reads have no effect but
// the byte; null otherwise. *first and *last: the addresses of the stretch
// around it whose bytes follow one another in host memory as they do on
// the bus (a ROM page, the WRAM mirror, a WRAM bank).
inline const uint8_t* plain_source(const ConsoleState* con, uint8_t bank, uint16_t addr, uint16_t* first,
                                   uint16_t* last) {
    if (!con->wram) return nullptr;
    if ((bank & 0xFE) == 0x7E) {
        *first = 0x0000;
        *last = 0xFFFF;
        return con->wram + (((uint32_t)(bank & 1) << 16) | addr);
    }
    if (!(bank & 0x40) && addr < 0x2000) {
        *first = 0x0000;
        *last = 0x1FFF;
        return con->wram + addr;
    }
    if (g_bus.console != con || g_bus.cart != con->cart || (g_bus.map_type != kMapLorom && g_bus.map_type != kMapHirom))
        return nullptr;
    const uint8_t* page = g_bus_rom_pages[((uint32_t)bank << 3) | (addr >> 13)];
    *first = (uint16_t)(addr & 0xE000);
    *last = (uint16_t)(*first + 0x1FFF);
    return page ? page + (addr & 0x1FFF) : nullptr;
}

} // namespace

void dma_set_plain_sources_for_tests(bool on) { g_plain_sources_off = !on; }

void dma_run_general(DmaState* dma) {
    if (!dma->pending) return;
    ConsoleState* con = dma->console;
    // A byte moves nothing of the unit's own state but its channel's: its
    // A-bus side cannot reach the DMA registers or the enables, its B-bus
    // side is a $21xx register. So the lowest enabled channel that the
    // stepping takes next is the one that moved the last byte until its
    // count ends, and the wait steps between bytes only count the wait
    // counter down to 0.
    for (DmaChannel& c : dma->channels) {
        while (c.dma_enable) {
            // Bytes from WRAM or plain ROM to the B bus, as dma_channel_byte
            // moves them: their source is no unmapped LoROM address and not
            // blocked, and reading it does nothing else. As many as lie in
            // the source's stretch in the direction the address moves (a
            // write to the WRAM port may change a WRAM byte still to come,
            // which is read when its turn comes).
            uint16_t first = 0, last = 0;
            const uint8_t* src = !c.direction && con && !g_plain_sources_off
                                     ? plain_source(con, c.a1_bank, c.a1_address, &first, &last)
                                     : nullptr;
            if (!src) {
                dma_channel_byte(dma, c);
                continue;
            }
            const int step = c.fixed ? 0 : c.decrement ? -1 : 1;
            uint32_t room = step > 0 ? (uint32_t)(last - c.a1_address) + 1 : step < 0 ? (uint32_t)(c.a1_address - first) + 1 : 0x10000;
            // The channel's address, count and pattern place in registers
            // across the B-bus writes (which cannot reach them), stored back
            // as dma_channel_advance would leave them.
            const uint8_t* const pattern = kDmaPattern[c.mode & 7];
            const uint8_t b_address = c.b_address;
            uint16_t a1 = c.a1_address, count = c.byte_count;
            uint8_t place = c.pattern_index;
            bool ended = false;
            while (room-- > 0) {
                dma_write_bbus(con, (uint8_t)(b_address + pattern[place & 3]), *src);
                src += step;
                place = (uint8_t)((place + 1) & 3);
                a1 = (uint16_t)(a1 + step);
                count = (uint16_t)(count - 1);
                if (count == 0) {
                    ended = true;
                    break;
                }
            }
            c.a1_address = a1;
            c.byte_count = count;
            c.pattern_index = ended ? 0 : place;
            if (ended) c.dma_enable = 0;
        }
    }
    dma->wait_counter = 0;
    dma->pending = 0;
}

void (*g_dma_clock_read)(uint32_t addr24) = nullptr;

void dma_transfer_byte(DmaState* dma, uint16_t a_address, uint8_t a_bank, uint8_t b_address,
                       uint8_t direction) {
    ConsoleState* console = dma->console;
    bool blocked = dma_a_bus_blocked(a_bank, a_address);
    if (__builtin_expect(g_dma_clock_read != nullptr, 0)) {
        if (direction && (b_address == 0x37 || b_address == 0x3C || b_address == 0x3D))
            g_dma_clock_read(0x2100u | b_address);
        else if (!direction && io_clock_follows_dma_a(a_bank, a_address))
            g_dma_clock_read((uint32_t)a_bank << 16 | a_address);
    }
    if (direction) {
        uint8_t value = console_read_register(console, b_address);
        if (__builtin_expect(g_io_clock_read != nullptr, 0) && io_clock_follows_dma_b(b_address))
            value = g_io_clock_read(0x2100u | b_address, true, value);
        if (!blocked) console_bus_write(console, ((uint32_t)a_bank << 16) | a_address, value);
    } else {
        // A blocked A-bus side drives nothing; the B-bus register sees 0.
        uint8_t value =
            blocked ? 0 : console_bus_read(console, ((uint32_t)a_bank << 16) | a_address);
        if (__builtin_expect(g_io_clock_read != nullptr, 0) && !blocked && io_clock_follows_dma_a(a_bank, a_address))
            value = g_io_clock_read((uint32_t)a_bank << 16 | a_address, true, value);
        dma_write_bbus(console, b_address, value);
    }
}

void dma_save_state(DmaState* dma, StateStream* stream) {
    state_transfer(stream, dma->channels, sizeof dma->channels);
    state_transfer_value(stream, &dma->wait_counter);
    state_transfer_value(stream, &dma->pending);
    uint8_t filler[3] = {0, 0, 0};
    state_transfer(stream, filler, sizeof filler);
    if (state_stream_writing(stream)) return;
    // Loaded values index the pattern table and drive the DMA loop.
    for (DmaChannel& c : dma->channels) {
        c.mode &= 7;
        c.pattern_index &= 3;
        c.fixed = c.fixed != 0;
        c.decrement = c.decrement != 0;
        c.indirect = c.indirect != 0;
        c.direction = c.direction != 0;
        c.bit5 = c.bit5 != 0;
        c.dma_enable = c.dma_enable != 0;
        c.hdma_enable = c.hdma_enable != 0;
    }
    dma->pending = dma->pending != 0;
}

void dma_bbus_trace_hook(uint16_t, uint8_t) {}

// Also provided by the audio statistics module; this empty one serves builds
// without it.
void dma_trace_hook(int, int, uint8_t, uint16_t, uint8_t, uint16_t) {}

const uint8_t* host_pointer_for_address(uint32_t addr24) {
    ConsoleState* console = console_instance();
    uint8_t bank = (uint8_t)(addr24 >> 16);
    uint16_t addr = (uint16_t)addr24;
    if (console && console->wram) {
        if (bank == 0x7E) return console->wram + addr;
        if (bank == 0x7F) return console->wram + 0x10000 + addr;
        if ((bank & 0x7F) < 0x40 && addr < 0x2000) return console->wram + addr;
    }
    return rom_pointer(addr24 & 0xFFFFFF);
}

static bool range_inside(const uint8_t* p, size_t length, const uint8_t* base, size_t size) {
    if (!base || !p) return false;
    uintptr_t a = (uintptr_t)p, lo = (uintptr_t)base;
    if (a < lo) return false;
    uintptr_t off = a - lo;
    return off <= size && length <= size - off;
}

bool host_range_is_mapped(const uint8_t* p, size_t length) {
    ConsoleState* console = console_instance();
    if (!console) return false;
    if (range_inside(p, length, console->wram, kWramSize)) return true;
    CartState* cart = console->cart;
    return cart && range_inside(p, length, cart->rom, cart->rom_size);
}
