/*
 * Turns a raw SNES image into a loaded cartridge and answers the CPU's reads and writes on it.
 * console_load_rom scores the possible header positions, picks a map type, pads the image to a
 * power of two and sizes the SRAM; cart_load then makes its own copy and creates the map's
 * coprocessor from those buffers. From there map_type steers cart_read and cart_write to SRAM, ROM
 * or the chip. On the CX4, DSP-1 and SA-1 maps the chip is first run up to the clock source, so an
 * access sees its state at the current master clock. cart_create must come before a load.
 */
#include "cart.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "snes/system/console.h"
#include "snes/coproc/cx4/cx4.h"
#include "snes/coproc/dsp1/dsp1.h"
#include "util/state_stream.h"
#include "snes/coproc/superfx/superfx.h"

// The trailing spaces are part of the match: console_load_rom compares all 21 characters, padding
// included.
const char kDsp1HiromTitle[22] = "HIROM DSP BOARD      ";

namespace {

// Clearing the pointers matters because cart_load goes on using the record, and cart_reset,
// cart_run_coprocessor and cart_save_state take a non-null pointer as a present chip.
void free_coprocessors(CartState* cart) {
    if (cart->gsu) gsu_free(cart->gsu);
    if (cart->cx4) cx4_free(cart->cx4);
    if (cart->dsp1) dsp1_free(cart->dsp1);
    if (cart->sa1) sa1_free(cart->sa1);
    cart->gsu = nullptr;
    cart->cx4 = nullptr;
    cart->dsp1 = nullptr;
    cart->sa1 = nullptr;
}

// Banks $00-$3F and their mirrors $80-$BF: dropping bit 7 turns $85 into $05, while $C5 becomes
// $45 and fails.
inline bool io_bank(uint8_t bank) { return (bank & 0x7F) < 0x40; }

inline bool superfx_ram_bank(uint8_t bank) {
    return bank == 0x70 || bank == 0x71 || bank == 0xF0 || bank == 0xF1;
}

inline bool superfx_register(uint8_t bank, uint16_t addr) {
    return io_bank(bank) && addr >= 0x3000 && addr < 0x3300;
}

// Index into SRAM for the DSP-1 board's 8 KiB window, or -1. The bank does not enter the index, so
// each bank of the window shows the same bytes. The mask needs a power-of-two size: with 2 KiB,
// $6900 gives $0900 and then $100.
inline int64_t dsp1_sram_index(const CartState* cart, uint8_t bank, uint16_t addr) {
    if (!cart->sram || cart->sram_size == 0 || !cart_in_dsp1_sram(cart, bank, addr)) return -1;
    return (int64_t)(addr & 0x1FFF & (cart->sram_size - 1));
}

// Banks $7E and $7F are ruled out here because the LoROM and HiROM pointer helpers would map them
// to ROM offsets. The full bank number is compared, so $FE and $FF still reach ROM.
inline bool rom_present(const CartState* cart, uint8_t bank) {
    return cart->rom && cart->rom_size != 0 && bank != 0x7E && bank != 0x7F;
}

} // namespace

CartState* cart_create(ConsoleState* console) {
    CartState* cart = static_cast<CartState*>(std::calloc(1, sizeof(CartState)));
    if (!cart) return nullptr;
    cart->console = console;
    cart->map_type = kMapNone;
    cart->clock_source = console ? &console->clock_anchor : nullptr;
    return cart;
}

// Accepts null. The chips were created from the ROM and SRAM pointers, so they are freed before
// those buffers.
void cart_free(CartState* cart) {
    if (!cart) return;
    free_coprocessors(cart);
    std::free(cart->rom);
    std::free(cart->sram);
    std::free(cart);
}

void cart_reset(CartState* cart) {
    if (cart->gsu) gsu_reset(cart->gsu);
    if (cart->cx4) cx4_reset(cart->cx4);
    if (cart->dsp1) dsp1_reset(cart->dsp1);
    if (cart->sa1) sa1_reset(cart->sa1);
}

// The old ROM is freed before the new one is copied, so rom must not point into cart->rom. On
// success the caller still owns the memory it passed in.
bool cart_load(CartState* cart, uint8_t map_type, const uint8_t* rom, uint32_t rom_size,
               int64_t sram_size) {
    free_coprocessors(cart);
    cart->map_type = map_type;
    std::free(cart->rom);
    std::free(cart->sram);
    cart->rom = nullptr;
    cart->rom_size = 0;
    cart->sram = nullptr;
    cart->sram_size = 0;

    // A size of 0 leaves rom null and skips the copy; rom_present guards the LoROM and HiROM reads
    // against that state.
    if (rom_size) {
        cart->rom = static_cast<uint8_t*>(std::malloc(rom_size));
        if (!cart->rom) {
            cart->map_type = kMapNone;
            return false;
        }
        std::memcpy(cart->rom, rom, rom_size);
        cart->rom_size = rom_size;
    }
    // The 64-bit signed parameter lets negative and oversized values arrive intact; outside 1 to
    // UINT32_MAX the cartridge simply gets no SRAM and the load goes on.
    if (sram_size > 0 && sram_size <= (int64_t)UINT32_MAX) {
        cart->sram = static_cast<uint8_t*>(std::calloc(1, (size_t)sram_size));
        if (!cart->sram) {
            // The ROM copy has already succeeded at this point, so it is undone to leave the
            // cartridge empty rather than half loaded.
            std::free(cart->rom);
            cart->rom = nullptr;
            cart->rom_size = 0;
            cart->map_type = kMapNone;
            return false;
        }
        cart->sram_size = (uint32_t)sram_size;
    }

    // Runs after both buffers are in place, since the SuperFX, CX4 and SA-1 chips are handed their
    // pointers and sizes. Plain LoROM and HiROM create nothing.
    switch (map_type) {
    case kMapSuperFx:
        cart->gsu = gsu_create(cart->rom, cart->rom_size, cart->sram, cart->sram_size);
        break;
    case kMapCx4:
        cart->cx4 = cx4_create(cart->rom, cart->rom_size, cart->sram, cart->sram_size);
        if (cart->cx4) cx4_load_firmware(cart->cx4, nullptr);
        break;
    case kMapDsp1Lorom:
    case kMapDsp1Hirom:
        cart->dsp1 = dsp1_create();
        if (cart->dsp1) dsp1_load_firmware(cart->dsp1, nullptr);
        break;
    case kMapSa1:
        cart->sa1 = sa1_create(cart->rom, cart->rom_size, cart->sram, cart->sram_size);
        break;
    default:
        break;
    }
    return true;
}

void cart_set_clock_source(CartState* cart, const uint64_t* source) { cart->clock_source = source; }

// A missing cartridge or clock source reads as time 0.
uint64_t cart_clock_now(const CartState* cart) {
    if (!cart || !cart->clock_source) return 0;
    return *cart->clock_source;
}

void cart_run_coprocessor(CartState* cart, uint64_t master_clock) {
    if (cart->gsu) gsu_run(cart->gsu, master_clock);
    if (cart->cx4) cx4_run(cart->cx4, master_clock);
    if (cart->dsp1) dsp1_run(cart->dsp1, master_clock);
    if (cart->sa1) {
        // The SA-1 is given the CPU's latest bus address before it runs, so the whole catch-up
        // works with that address and not the one from the previous run.
        sa1_set_cpu_bus_address(cart->sa1, cart->last_bus_address);
        sa1_run(cart->sa1, master_clock);
    }
}

uint8_t cart_readLorom(CartState* cart, uint8_t bank, uint16_t addr) {
    // SRAM goes first because the ROM helper also answers for these banks. With SRAM fitted,
    // $70:0000 is SRAM byte 0; without it, the same address falls through to ROM offset $380000,
    // wrapped to the ROM size.
    int64_t index = cart_lorom_sram_index(cart, bank, addr);
    if (index >= 0) return cart->sram[index];
    if (rom_present(cart, bank)) {
        const uint8_t* p = cart_rom_pointer_lorom(cart, bank, addr);
        if (p) return *p;
    }
    cart_unmapped_read_hook("cart_readLorom", ((uint32_t)bank << 16) | addr);
    return 0;
}

uint8_t cart_readHirom(CartState* cart, uint8_t bank, uint16_t addr) {
    // SRAM appears at $6000-$7FFF of banks $00-$3F and $80-$BF, 8 KiB per bank. $21:6010 gives
    // $42010, which wraps to $0010 when the SRAM is 8 KiB.
    int64_t index = cart_hirom_sram_index(cart, bank, addr);
    if (index >= 0) return cart->sram[index];
    if (rom_present(cart, bank)) {
        const uint8_t* p = cart_rom_pointer_hirom(cart, bank, addr);
        if (p) return *p;
    }
    return 0;
}

void cart_writeLorom(CartState* cart, uint8_t bank, uint16_t addr, uint8_t value) {
    // Writes that miss SRAM are dropped, so ROM cannot be changed through the bus. With 32 KiB of
    // SRAM, $71:0010 gives $8010 and wraps to $0010.
    int64_t index = cart_lorom_sram_index(cart, bank, addr);
    if (index >= 0) cart->sram[index] = value;
}

void cart_writeHirom(CartState* cart, uint8_t bank, uint16_t addr, uint8_t value) {
    int64_t index = cart_hirom_sram_index(cart, bank, addr);
    if (index >= 0) cart->sram[index] = value;
}

uint8_t cart_read(CartState* cart, uint8_t bank, uint16_t addr) {
    switch (cart->map_type) {
    case kMapLorom:
        return cart_readLorom(cart, bank, addr);
    case kMapHirom:
        return cart_readHirom(cart, bank, addr);
    case kMapSuperFx: {
        uint8_t b = bank & 0x7F;
        if (superfx_register(bank, addr)) return gsu_read_register(cart->gsu, addr);
        // Bit 0 of the bank selects the 64 KiB half: $71:1234 becomes RAM offset $11234. This test
        // must precede the ROM test, whose b >= 0x40 condition also covers the RAM banks.
        if (superfx_ram_bank(bank)) return gsu_cpu_read_ram(cart->gsu, ((uint32_t)(bank & 1) << 16) | addr, 0);
        if (addr >= 0x8000 || b >= 0x40) {
            // Low banks contribute 32 KiB each and high banks 64 KiB each, both counted from ROM
            // offset 0: $01:8000 gives $08000 and $41:1234 gives $11234.
            uint32_t offset = b < 0x40 ? ((uint32_t)b << 15) | (addr & 0x7FFF)
                                       : ((uint32_t)(b - 0x40) << 16) | addr;
            return gsu_cpu_read_rom(cart->gsu, offset);
        }
        return 0;
    }
    case kMapCx4:
        cart_run_coprocessor(cart, cart_clock_now(cart));
        if (cart_in_cx4_window(cart, bank, addr)) return cx4_read(cart->cx4, addr);
        // While the CX4 is busy, reads of $FFC0-$FFFF in banks $00 and $80 are answered by the
        // chip instead of ROM. The test follows the catch-up run above, which may change the busy
        // state.
        if (cx4_busy(cart->cx4) && (bank & 0x7F) == 0 && addr >= 0xFFC0) return cx4_read_vector(cart->cx4, addr);
        return cart_readLorom(cart, bank, addr);
    case kMapDsp1Lorom:
    case kMapDsp1Hirom: {
        cart_run_coprocessor(cart, cart_clock_now(cart));
        // Ports are tested first, then the board's SRAM window, then the plain map. Bit 12 of the
        // address picks the port: $6000 gives 0 and $7000 gives 1.
        if (cart_in_dsp1_ports(cart, bank, addr)) return dsp1_read(cart->dsp1, dsp1_port_index(addr));
        int64_t index = dsp1_sram_index(cart, bank, addr);
        if (index >= 0) return cart->sram[index];
        return cart->map_type == kMapDsp1Hirom ? cart_readHirom(cart, bank, addr)
                                               : cart_readLorom(cart, bank, addr);
    }
    case kMapSa1:
        cart_run_coprocessor(cart, cart_clock_now(cart));
        return sa1_bus_read(cart->sa1, bank, addr, 0xFF);
    default:
        return 0;
    }
}

void cart_write(CartState* cart, uint8_t bank, uint16_t addr, uint8_t value) {
    switch (cart->map_type) {
    case kMapLorom:
        cart_writeLorom(cart, bank, addr, value);
        return;
    case kMapHirom:
        cart_writeHirom(cart, bank, addr, value);
        return;
    case kMapSuperFx:
        if (superfx_register(bank, addr))
            gsu_write_register(cart->gsu, addr, value);
        else if (superfx_ram_bank(bank))
            gsu_cpu_write_ram(cart->gsu, ((uint32_t)(bank & 1) << 16) | addr, value);
        return;
    case kMapCx4:
        // The chip catches up before the write lands, so work due earlier is done with the old
        // value.
        cart_run_coprocessor(cart, cart_clock_now(cart));
        if (cart_in_cx4_window(cart, bank, addr))
            cx4_write(cart->cx4, addr, value);
        else
            cart_writeLorom(cart, bank, addr, value);
        return;
    case kMapDsp1Lorom:
    case kMapDsp1Hirom: {
        cart_run_coprocessor(cart, cart_clock_now(cart));
        if (cart_in_dsp1_ports(cart, bank, addr)) {
            dsp1_write(cart->dsp1, dsp1_port_index(addr), value);
            return;
        }
        int64_t index = dsp1_sram_index(cart, bank, addr);
        if (index >= 0)
            cart->sram[index] = value;
        else if (cart->map_type == kMapDsp1Hirom)
            cart_writeHirom(cart, bank, addr, value);
        else
            cart_writeLorom(cart, bank, addr, value);
        return;
    }
    case kMapSa1:
        cart_run_coprocessor(cart, cart_clock_now(cart));
        sa1_bus_write(cart->sa1, bank, addr, value);
        return;
    default:
        return;
    }
}

// The order of transfers is the layout of the state. The SRAM length and the set of chips come
// from the loaded cartridge, so a matching one must be in place before a state is restored.
void cart_save_state(CartState* cart, StateStream* stream) {
    if (cart->sram && cart->sram_size) state_transfer(stream, cart->sram, cart->sram_size);
    if (cart->cx4) cx4_save_state(cart->cx4, stream);
    if (cart->dsp1) dsp1_save_state(cart->dsp1, stream);
    if (cart->sa1) {
        // Saved just for the SA-1, the one chip that cart_run_coprocessor passes this address to.
        state_transfer_value(stream, &cart->last_bus_address);
        sa1_save_state(cart->sa1, stream);
    }
}

// Tests the pointer as well as the map type, so a true result means cart->sa1 can be used.
bool cart_has_sa1(const CartState* cart) { return cart->map_type == kMapSa1 && cart->sa1; }

bool cart_in_cx4_window(const CartState* cart, uint8_t bank, uint16_t addr) {
    return cart->map_type == kMapCx4 && addr >= 0x6000 && addr < 0x8000 && io_bank(bank);
}

bool rom_pointer_in_cx4_window(const CartState* cart, uint32_t addr24) {
    return cart_in_cx4_window(cart, (uint8_t)(addr24 >> 16), (uint16_t)addr24);
}

void cart_unmapped_read_hook(const char*, uint32_t) {}
void rom_pointer_invalid_hook(const char*, uint32_t) {}

// ---------------------------------------------------------------------------
// ROM loading

void rom_header_score(CartHeader* h, const uint8_t* image, uint32_t size, uint32_t p) {
    std::memset(h, 0, sizeof *h);
    h->offset = p;
    const uint8_t* hd = image + p;
    for (int i = 0; i < 21; i++) {
        uint8_t c = hd[i];
        // Unprintable bytes become dots, and the memset above supplies the terminating 0 in
        // title[21].
        h->title[i] = (c >= 0x20 && c <= 0x7E) ? (char)c : '.';
    }
    h->speed = hd[0x15] >> 4;
    h->map = hd[0x15] & 0x0F;
    h->coprocessor = hd[0x16] >> 4;
    h->chips = hd[0x16] & 0x0F;
    h->ram_size = hd[0x18];
    h->region = hd[0x19];
    h->complement = (uint16_t)(hd[0x1C] | (hd[0x1D] << 8));
    h->checksum = (uint16_t)(hd[0x1E] | (hd[0x1F] << 8));
    h->reset_vector = (uint16_t)(hd[0x3C] | (hd[0x3D] << 8));
    // Versions 2 and 3 read the byte just before the header, so p must be at least 1. Version 1
    // reports chip type 0.
    if (hd[0x1A] == 0x33) {
        h->version = 3;
        h->chip_type = image[p - 1];
    } else if (hd[0x14] == 0) {
        h->version = 2;
        h->chip_type = image[p - 1];
    } else {
        h->version = 1;
        h->chip_type = 0;
    }

    // Plausible fields add points and implausible ones subtract, up to 47 in total. The checksum
    // pair must add up to $FFFF, and the sum is taken in 32 bits so that it cannot wrap.
    int score = 0;
    score += (h->speed == 2 || h->speed == 3) ? 5 : -4;
    score += (h->map <= 3 || h->map == 5) ? 5 : -2;
    score += (h->coprocessor <= 5 || h->coprocessor >= 14) ? 5 : -2;
    score += (h->chips <= 6 || h->chips == 9 || h->chips == 10) ? 5 : -2;
    score += h->region <= 20 ? 5 : -2;
    score += (uint32_t)h->checksum + h->complement == 0xFFFF ? 8 : -6;
    score += h->reset_vector >= 0x8000 ? 8 : -20;

    // File position of the first instruction after reset. Subtracting $7FC0 keeps the copier
    // header and the HiROM half in the result: p = $81C0 with vector $8123 gives $200 + $123 =
    // $323.
    uint64_t opcode_at = (uint64_t)p - 0x7FC0 + (h->reset_vector & 0x7FFF);
    // This default counts too: a vector pointing past the image loses 14 points and then 6 more,
    // because $FF is on the penalised list below.
    uint8_t opcode = 0xFF;
    if (opcode_at < size)
        opcode = image[opcode_at];
    else
        score -= 14;
    if (opcode == 0x78 || opcode == 0x18)
        score += 6;
    else if (opcode == 0x4C || opcode == 0x5C || opcode == 0x9C)
        score += 3;
    else if (opcode == 0x00 || opcode == 0xFF || opcode == 0xDB)
        score -= 6;
    h->score = score;
}

bool console_load_rom(ConsoleState* console, const uint8_t* bytes, uint32_t size) {
    if (size < 32768) {
        std::printf("Failed to load rom: rom to small (%d bytes)\n", (int)size);
        return false;
    }

    // Candidates: LoROM, LoROM behind a copier header, HiROM, HiROM behind a
    // copier header. The highest score above 0 wins, the earliest on ties.
    static const uint32_t kOffsets[4] = {0x7FC0, 0x81C0, 0xFFC0, 0x101C0};
    CartHeader candidates[4];
    int best = 0;
    int best_score = 0;
    for (int i = 0; i < 4; i++) {
        uint32_t p = kOffsets[i];
        // The first candidate fits every image that passed the size check, since $7FC0 + $40 is
        // exactly 32768. So candidates[0] is decoded even when no score rises above 0, and it is
        // then the one used.
        if ((uint64_t)p + 0x40 > size) {
            candidates[i].score = -50;
            continue;
        }
        rom_header_score(&candidates[i], bytes, size, p);
        if (candidates[i].score > best_score) {
            best = i;
            best_score = candidates[i].score;
        }
    }
    const CartHeader& h = candidates[best];
    if (best == 1 || best == 3) {
        // Skips the 512-byte copier header. h.offset keeps its position in the original file,
        // which is why the map test below splits at $9000: $81C0 counts as LoROM and $101C0 as
        // HiROM.
        bytes += 512;
        size -= 512;
    }

    // The header's position gives the default map, and the coprocessor digit overrides it. A type
    // byte of $13 splits into coprocessor 1 and chips 3, which selects SuperFX.
    uint8_t map_type = h.offset < 0x9000 ? kMapLorom : kMapHirom;
    if (h.coprocessor == 1)
        map_type = kMapSuperFx;
    else if (h.coprocessor == 3)
        map_type = kMapSa1;
    else if (h.coprocessor == 15 && h.chip_type == 0x10)
        map_type = kMapCx4;

    // Images in this group either match one of the two DSP-1 boards or are rejected. Map byte $20
    // with type byte $03 gives the LoROM board.
    if (h.coprocessor == 0 && (h.chips == 3 || h.chips == 5)) {
        if (h.speed == 2 && h.map == 0 && h.chips == 3) {
            map_type = kMapDsp1Lorom;
        } else if (std::memcmp(h.title, kDsp1HiromTitle, 21) == 0 && h.speed == 3 && h.map == 1 &&
                   h.chips == 5) {
            map_type = kMapDsp1Hirom;
        } else {
            std::printf("Failed to load rom: unsupported NEC DSP board (map=%x, cartridge "
                        "type=%02x)\n",
                        (h.speed << 4) | h.map, (h.coprocessor << 4) | h.chips);
            return false;
        }
    }
    if (h.coprocessor == 15 && h.chip_type != 0x10)
        std::printf("Warning! Unmodelled custom coprocessor ($FFBF sub-type %02x) — its register "
                    "window is unbacked; expect off-rails reads.\n",
                    h.chip_type);

    // The buffer is the smallest power of two that holds the image; the part
    // past the image repeats its trailing power-of-two pieces.
    uint64_t buffer_size = 32768;
    while (buffer_size < size) buffer_size <<= 1;
    // Keeps the buffer size within 32 bits, so the later casts to uint32_t are exact.
    if (buffer_size > 0x80000000ull) {
        std::printf("Failed to load rom: rom too large (%u bytes)\n", size);
        return false;
    }
    uint8_t* buffer = static_cast<uint8_t*>(std::malloc(buffer_size));
    if (!buffer) {
        std::printf("Failed to load rom: out of memory (%u bytes)\n", (uint32_t)buffer_size);
        return false;
    }
    std::memcpy(buffer, bytes, size);
    uint64_t filled = size;
    // Each step doubles the lowest set bit's piece, carrying upward until the total is a power of
    // two. For 320 KiB in a 512 KiB buffer, the last 64 KiB is repeated to reach 384 KiB, then the
    // last 128 KiB to reach 512 KiB.
    for (uint64_t bit = 1; filled != buffer_size; bit <<= 1) {
        if (filled & bit) {
            std::memcpy(buffer + filled, buffer + filled - bit, bit);
            filled += bit;
        }
    }

    // SRAM size from the header, capped to what the board's map can address
    // (the header byte alone could ask for up to 2 TiB).
    uint64_t ram = 1024ull << (h.ram_size & 31);
    uint64_t sram_size = 0;
    uint64_t sram_cap = kSramMaxBanked;
    switch (map_type) {
    case kMapSuperFx:
        sram_size = ram > 1024 ? ram : 65536;
        sram_cap = kSramMaxSuperFx;
        break;
    case kMapCx4:
        sram_size = 0;
        break;
    case kMapDsp1Lorom:
    case kMapDsp1Hirom:
        sram_size = ram > 1024 ? ram : 0;
        if (map_type == kMapDsp1Hirom) sram_cap = kSramMaxDsp1Hirom;
        break;
    case kMapSa1:
        sram_size = ram > 1024 ? ram : 0;
        sram_cap = kSramMaxSa1;
        break;
    default:
        sram_size = h.chips != 0 ? ram : 0;
        break;
    }
    // The sizes and the caps are all powers of two, so a nonzero result still suits the index
    // masks.
    if (sram_size > sram_cap) sram_size = sram_cap;

    bool ok = cart_load(console->cart, map_type, buffer, (uint32_t)buffer_size, (int64_t)sram_size);
    // cart_load has copied the data, so the work buffer is released whether or not the load
    // succeeded.
    std::free(buffer);
    if (!ok) std::printf("Failed to load rom: out of memory (%u bytes)\n", (uint32_t)buffer_size);
    return ok;
}
