// SuperFX instruction interpreter: the one-byte pipeline, the prefix state,
// the 256 opcodes, the GSU's own view of cartridge memory with its ROM and
// RAM buffers, the 512-byte code cache and the clock cost of each access.
#include "superfx.h"

namespace {

// Costs are in master clocks, the unit of owed, so a nonzero CLSR shows up as a smaller charge for
// the same access.
inline uint32_t t_mem(const GsuState* g) { return g->clsr ? 5u : 6u; }
inline uint32_t t_cache(const GsuState* g) { return g->clsr ? 1u : 2u; }

inline bool flag(const GsuState* g, uint16_t bit) { return (g->sfr & bit) != 0; }
inline void set_flag(GsuState* g, uint16_t bit, bool on) {
    g->sfr = on ? (uint16_t)(g->sfr | bit) : (uint16_t)(g->sfr & ~bit);
}

// The written mark is what gsu_step acts on: on R14 it starts a ROM buffer load, on R15 it
// suppresses the normal increment. Storing to value directly, as gsu_pipe does, bypasses both.
inline void write_reg(GsuState* g, unsigned n, uint32_t v) {
    g->r[n & 15].value = (uint16_t)v;
    g->r[n & 15].written = 1;
}
inline uint16_t sreg(const GsuState* g) { return g->r[g->sreg & 15].value; }
inline void write_dreg(GsuState* g, uint32_t v) { write_reg(g, g->dreg, v); }

// Only the low 16 bits count, so callers may pass a sum with its carry still in bit 16: $8000 +
// $8000 = $10000 sets Z and clears S.
inline void set_sz(GsuState* g, uint32_t v) {
    set_flag(g, kGsuSfrS, (v & 0x8000) != 0);
    set_flag(g, kGsuSfrZ, (v & 0xFFFF) == 0);
}

// Runs at the end of each instruction except prefixes and branches, so a selected register or ALT
// mode lasts for one operation and R0 is the default source and destination.
inline void reset_prefix(GsuState* g) {
    g->sfr &= (uint16_t)~(kGsuSfrB | kGsuSfrAlt1 | kGsuSfrAlt2);
    g->sreg = 0;
    g->dreg = 0;
}

// Only the countdown starts here. The byte is read in gsu_clock when it reaches zero, using R14
// and ROMBR as they stand then; starting again while a load is pending replaces that load.
inline void start_rom_buffer(GsuState* g) {
    g->sfr |= kGsuSfrR;
    g->rom_buffer_countdown = t_mem(g);
}

// Charging exactly the remaining clocks makes gsu_clock finish the load, so rom_buffer holds the
// new byte on return. With nothing pending it costs nothing.
inline void wait_rom_buffer(GsuState* g) {
    if (g->rom_buffer_countdown) gsu_clock(g, g->rom_buffer_countdown);
}
inline void wait_ram_buffer(GsuState* g) {
    if (g->ram_buffer_countdown) gsu_clock(g, g->ram_buffer_countdown);
}

inline uint8_t read_rom_buffer(GsuState* g) {
    wait_rom_buffer(g);
    return g->rom_buffer;
}

inline uint32_t ram_bus_address(const GsuState* g, uint16_t a) {
    return 0x700000u + ((uint32_t)g->rambr << 16) + a;
}

// Waiting first lets a buffered write reach RAM, so a load straight after a store to the same
// address sees the new byte.
uint8_t ram_read(GsuState* g, uint16_t a) {
    wait_ram_buffer(g);
    return gsu_bus_read(g, ram_bus_address(g, a));
}

// The buffer holds one byte, so an earlier write must land before this one replaces it. The new
// byte reaches RAM only once t_mem clocks have been charged.
void ram_write(GsuState* g, uint16_t a, uint8_t v) {
    wait_ram_buffer(g);
    g->ram_buffer_countdown = t_mem(g);
    g->ram_buffer_address = a;
    g->ram_buffer = v;
}

// The high byte is at a ^ 1, not a + 1, so a word stays inside its aligned pair: address $1001
// takes its low byte from $1001 and its high byte from $1000. Recording the address lets SBK write
// back to it.
uint16_t ram_read_word(GsuState* g, uint16_t a) {
    g->ram_address = a;
    const uint8_t lo = ram_read(g, a);
    const uint8_t hi = ram_read(g, (uint16_t)(a ^ 1));
    return (uint16_t)(lo | (hi << 8));
}

void ram_write_word(GsuState* g, uint16_t a, uint16_t v) {
    g->ram_address = a;
    ram_write(g, a, (uint8_t)v);
    ram_write(g, (uint16_t)(a ^ 1), (uint8_t)(v >> 8));
}

// S and OV together give the signed order after a compare. For 1 - 2 the result is negative
// without overflow, so S differs from OV and $07 (less than) is taken while $06 is not.
inline bool branch_taken(const GsuState* g, uint8_t op) {
    const bool s = flag(g, kGsuSfrS), ov = flag(g, kGsuSfrOv);
    switch (op) {
    case 0x05: return true;
    case 0x06: return s == ov;
    case 0x07: return s != ov;
    case 0x08: return !flag(g, kGsuSfrZ);
    case 0x09: return flag(g, kGsuSfrZ);
    case 0x0A: return !s;
    case 0x0B: return s;
    case 0x0C: return !flag(g, kGsuSfrCy);
    case 0x0D: return flag(g, kGsuSfrCy);
    case 0x0E: return !ov;
    default: return ov; // $0F
    }
}

} // namespace

// Only the valid marks are cleared; the old bytes stay but are not used until their line is
// refilled. Lines are known only by their offset from CBR, so a change of CBR or program bank must
// come through here.
void gsu_invalidate_cache(GsuState* g) {
    for (uint8_t& v : g->cache_valid) v = 0;
}

// Charges no clocks; callers account for time themselves. Banks outside the ROM and RAM ranges
// read 0.
uint8_t gsu_bus_read(GsuState* g, uint32_t addr24) {
    const uint32_t bank = (addr24 >> 16) & 0xFF;
    if (bank <= 0x3F) {
        if (g->rom_size == 0 || !g->rom) return 0;
        // These banks hold 32 KB each and ignore address bit 15, so $010000 and $018000 both give
        // ROM offset $8000.
        return g->rom[(((bank & 0x3F) << 15) + (addr24 & 0x7FFF)) & g->rom_mask];
    }
    if (bank >= 0x40 && bank <= 0x5F) {
        if (g->rom_size == 0 || !g->rom) return 0;
        // Here the address is linear and the mask folds it into the ROM: with a mask of $1FFFFF,
        // $412345 reads offset $012345.
        return g->rom[(addr24 & 0xFFFFFF) & g->rom_mask];
    }
    if (bank == 0x70 || bank == 0x71) {
        if (g->ram_size == 0 || !g->ram) return 0;
        return g->ram[(addr24 & 0xFFFFFF) & g->ram_mask];
    }
    return 0;
}

void gsu_bus_write(GsuState* g, uint32_t addr24, uint8_t value) {
    const uint32_t bank = (addr24 >> 16) & 0xFF;
    if (bank != 0x70 && bank != 0x71) return;
    if (g->ram_size == 0 || !g->ram) return;
    g->ram[(addr24 & 0xFFFFFF) & g->ram_mask] = value;
}

// Time passes for the GSU only through here. Each buffer counts down by at most what it has left,
// and its memory access happens at the moment it reaches zero. It calls the bus functions
// directly, which charge nothing, so it does not re-enter itself.
void gsu_clock(GsuState* g, uint32_t clocks) {
    if (g->rom_buffer_countdown) {
        const uint32_t d = clocks < g->rom_buffer_countdown ? clocks : g->rom_buffer_countdown;
        g->rom_buffer_countdown -= d;
        if (g->rom_buffer_countdown == 0) {
            g->sfr &= (uint16_t)~kGsuSfrR;
            g->rom_buffer = gsu_bus_read(g, ((uint32_t)g->rombr << 16) | g->r[14].value);
        }
    }
    if (g->ram_buffer_countdown) {
        const uint32_t d = clocks < g->ram_buffer_countdown ? clocks : g->ram_buffer_countdown;
        g->ram_buffer_countdown -= d;
        // Only 16 address bits were buffered; the bank comes from RAMBR at this moment, which is
        // why RAMB waits for the buffer before changing it.
        if (g->ram_buffer_countdown == 0)
            gsu_bus_write(g, ram_bus_address(g, g->ram_buffer_address), g->ram_buffer);
    }
    // The full cost is charged even when a buffer needed less of it.
    g->owed -= clocks;
}

uint8_t gsu_fetch(GsuState* g, uint16_t a) {
    // The subtraction wraps at 16 bits, so one comparison rejects addresses on both sides of the
    // window: with CBR $8000, address $7FFF gives $FFFF and is fetched uncached.
    const uint16_t d = (uint16_t)(a - g->cbr);
    if (d > 511) {
        // An uncached fetch shares the bus with the buffer of the same memory, so that buffer must
        // finish first.
        if (g->pbr < 0x60)
            wait_rom_buffer(g);
        else
            wait_ram_buffer(g);
        gsu_clock(g, t_mem(g));
        return gsu_bus_read(g, ((uint32_t)g->pbr << 16) | a);
    }
    // The cache is 32 lines of 16 bytes. With CBR $8000, address $8123 has offset $123 and line
    // $12; a miss loads $8120-$812F for 16 memory accesses, and later fetches from that line cost
    // one cache access each.
    const unsigned line = d >> 4;
    if (g->cache_valid[line]) {
        gsu_clock(g, t_cache(g));
    } else {
        const uint32_t base = (uint32_t)((g->cbr + (d & 0x1F0)) & 0xFFF0);
        for (uint32_t k = 0; k < 16; ++k) {
            gsu_clock(g, t_mem(g));
            g->cache[(d & 0x1F0) + k] = gsu_bus_read(g, ((uint32_t)g->pbr << 16) | (base + k));
        }
        g->cache_valid[line] = 1;
    }
    return g->cache[d];
}

// Takes the next operand byte and refills the pipeline behind it. R15 is advanced directly and its
// written mark cleared, so consuming an operand does not look like a jump to gsu_step.
uint8_t gsu_pipe(GsuState* g) {
    const uint8_t v = g->pipeline;
    g->r[15].value = (uint16_t)(g->r[15].value + 1);
    g->pipeline = gsu_fetch(g, g->r[15].value);
    g->r[15].written = 0;
    return v;
}

void gsu_step(GsuState* g) {
    // A stopped GSU still uses up time, which also lets a pending ROM load or RAM write finish.
    if (!(g->sfr & kGsuSfrGo)) {
        gsu_clock(g, 6);
        return;
    }
    const uint8_t op = g->pipeline;
    // The next byte is fetched before the current opcode runs, so during execution R15 addresses
    // the byte already in the pipeline. A jump changes R15 but not that byte, so the byte after a
    // jump is still executed before the target.
    g->pipeline = gsu_fetch(g, g->r[15].value);
    g->r[15].written = 0;
    gsu_execute(g, op);
    // Checked after execution, so an instruction that reads the ROM buffer and also writes R14
    // gets the old byte before the new load starts.
    if (g->r[14].written) {
        g->r[14].written = 0;
        start_rom_buffer(g);
    }
    // After a jump R15 already holds the next fetch address, and an increment would skip the first
    // byte of the target.
    if (!g->r[15].written) g->r[15].value = (uint16_t)(g->r[15].value + 1);
    g->r[15].written = 0;
}

// Runs one opcode whose successor is already in the pipeline. Prefix opcodes and branches return
// early to keep the prefix state; the rest fall through to reset_prefix at the end. The flags are
// sampled once here, before the operation can alter SFR.
void gsu_execute(GsuState* g, uint8_t op) {
    const unsigned n = op & 15;
    const bool alt1 = flag(g, kGsuSfrAlt1);
    const bool alt2 = flag(g, kGsuSfrAlt2);
    const bool b = flag(g, kGsuSfrB);
    // Op: Rn, or the number n under ALT2.
    const uint16_t operand = alt2 ? (uint16_t)n : g->r[n].value;

    switch (op >> 4) {
    case 0x0:
        if (op >= 0x05) {
            // Reading the displacement moves R15 to the byte after it, and the target counts from
            // there: a branch at $8000 with displacement $FE goes to $8002 - 2 = $8000, after the
            // byte at $8002 has run.
            const int8_t disp = (int8_t)gsu_pipe(g);
            if (branch_taken(g, op)) write_reg(g, 15, (uint32_t)(g->r[15].value + disp));
            return; // branches keep the prefix
        }
        switch (op) {
        case 0x00: // STOP
            // The captured program has ended, so its replay becomes due; in the replay's own copy
            // ws_armed is 0 and this is skipped.
            if (g->ws_armed) {
                g->ws_armed = 0;
                if (g->ws_mode == 1) g->ws_pending = 1;
            }
            if (!(g->cfgr & 0x80)) {
                g->sfr |= kGsuSfrIrq;
                g->irq_request = 1;
            }
            g->sfr &= (uint16_t)~kGsuSfrGo;
            // The prefetched byte is replaced by a NOP, so the next start runs a NOP first while
            // it fetches from the new R15, instead of a leftover byte of the old program.
            g->pipeline = 0x01;
            break;
        case 0x01: // NOP
            break;
        case 0x02: { // CACHE
            // R15 is already past this opcode: CACHE at $800F sees $8010 and uses base $8010.
            // Repeating CACHE with the same base keeps the loaded lines.
            const uint16_t base = g->r[15].value & 0xFFF0;
            if (base != g->cbr) {
                g->cbr = base;
                gsu_invalidate_cache(g);
            }
            break;
        }
        case 0x03: { // LSR
            const uint16_t s = sreg(g);
            set_flag(g, kGsuSfrCy, s & 1);
            const uint16_t v = (uint16_t)(s >> 1);
            write_dreg(g, v);
            set_sz(g, v);
            break;
        }
        default: { // $04 ROL
            const uint16_t s = sreg(g);
            // The old carry enters at bit 0, so it must be read before bit 15 of the source
            // replaces it below.
            const uint16_t v = (uint16_t)((s << 1) | (flag(g, kGsuSfrCy) ? 1 : 0));
            write_dreg(g, v);
            set_sz(g, v);
            set_flag(g, kGsuSfrCy, (s & 0x8000) != 0);
            break;
        }
        }
        break;
    case 0x1:
        // After WITH, B turns this prefix into a move; without B it only selects the destination
        // for the next operation.
        if (!b) { // TO
            g->dreg = (uint8_t)n;
            return;
        }
        write_reg(g, n, sreg(g)); // MOVE
        break;
    case 0x2: // WITH
        g->sreg = g->dreg = (uint8_t)n;
        g->sfr |= kGsuSfrB;
        return;
    case 0x3:
        if (n <= 11) { // STW / STB (Rn)
            const uint16_t a = g->r[n].value;
            g->ram_address = a;
            ram_write(g, a, (uint8_t)sreg(g));
            if (!alt1) ram_write(g, (uint16_t)(a ^ 1), (uint8_t)(sreg(g) >> 8));
            break;
        }
        if (op == 0x3C) { // LOOP
            // The count is tested after the decrement, so R12 = 1 ends the loop at once and R12 =
            // 0 wraps to $FFFF and goes on. The byte after LOOP runs on every pass.
            const uint16_t v = (uint16_t)(g->r[12].value - 1);
            write_reg(g, 12, v);
            set_sz(g, v);
            if (v != 0) write_reg(g, 15, g->r[13].value);
            break;
        }
        // ALT1, ALT2, ALT3: keep Sreg, Dreg and the other ALT bit; clear B.
        g->sfr &= (uint16_t)~kGsuSfrB;
        if (op == 0x3D) g->sfr |= kGsuSfrAlt1;
        if (op == 0x3E) g->sfr |= kGsuSfrAlt2;
        if (op == 0x3F) g->sfr |= kGsuSfrAlt1 | kGsuSfrAlt2;
        return;
    case 0x4:
        if (n <= 11) { // LDW / LDB (Rn)
            const uint16_t a = g->r[n].value;
            g->ram_address = a;
            const uint8_t lo = ram_read(g, a);
            if (alt1) {
                write_dreg(g, lo);
            } else {
                const uint8_t hi = ram_read(g, (uint16_t)(a ^ 1));
                write_dreg(g, (uint32_t)(lo | (hi << 8)));
            }
            break;
        }
        switch (op) {
        case 0x4C:
            if (alt1) { // RPIX
                // The ordinary path cuts R1 to 8 bits. The wide functions read R1 themselves in
                // full, since wide columns can exceed 255.
                const uint8_t c = (g->ws_wide && g->ws_mode == 1)
                                      ? gsu_ws_rpix(g)
                                      : gsu_rpix(g, g->r[1].value & 0xFF, g->r[2].value & 0xFF);
                write_dreg(g, c);
                set_sz(g, c);
            } else { // PLOT
                if (g->ws_wide && g->ws_mode == 1)
                    gsu_ws_plot(g);
                else
                    gsu_plot(g, g->r[1].value & 0xFF, g->r[2].value & 0xFF);
                // R1 advances even when the plot drew nothing, so a transparent pixel still takes
                // up its column.
                write_reg(g, 1, (uint32_t)(g->r[1].value + 1));
            }
            break;
        case 0x4D: { // SWAP
            const uint16_t s = sreg(g);
            const uint16_t v = (uint16_t)((s >> 8) | (s << 8));
            write_dreg(g, v);
            set_sz(g, v);
            break;
        }
        case 0x4E:
            if (alt1)
                g->por = sreg(g) & 0x1F; // CMODE
            else
                g->colr = gsu_plot_colour(g, (uint8_t)sreg(g)); // COLOR
            break;
        default: { // $4F NOT
            const uint16_t v = (uint16_t)~sreg(g);
            write_dreg(g, v);
            set_sz(g, v);
            break;
        }
        }
        break;
    case 0x5: { // ADD / ADC
        const uint32_t s = sreg(g);
        const uint32_t r = s + operand + ((alt1 && flag(g, kGsuSfrCy)) ? 1 : 0);
        // Overflow means the operands share a sign that the result lacks: $7FFF + 1 = $8000 sets
        // OV and leaves carry clear.
        set_flag(g, kGsuSfrOv, ((~(s ^ operand) & (operand ^ r)) & 0x8000) != 0);
        set_flag(g, kGsuSfrCy, r > 0xFFFF);
        write_dreg(g, r);
        set_sz(g, r);
        break;
    }
    case 0x6: { // SUB / SBC / SUB #n / CMP
        const int32_t s = sreg(g);
        // The shared operand does not fit here: with both ALT bits set this is CMP, which takes a
        // register, so only ALT2 alone selects the number.
        const int32_t o = alt2 && !alt1 ? (int32_t)n : (int32_t)g->r[n].value;
        const int32_t borrow = (alt1 && !alt2 && !flag(g, kGsuSfrCy)) ? 1 : 0;
        const int32_t r = s - o - borrow;
        set_flag(g, kGsuSfrOv, (((s ^ o) & (s ^ r)) & 0x8000) != 0);
        // Carry means no borrow: 5 - 3 sets it, while 3 - 5 clears it and stores $FFFE. SBC
        // therefore subtracts one more when carry is clear.
        set_flag(g, kGsuSfrCy, r >= 0);
        set_sz(g, (uint32_t)r);
        if (!(alt1 && alt2)) write_dreg(g, (uint32_t)r);
        break;
    }
    case 0x7:
        if (op == 0x70) { // MERGE
            // The flags test the top bits of both bytes at once, and Z is set when the masked bits
            // are not zero. R7 = $4000 and R8 = $1000 merge to $4010, which sets OV, CY and Z and
            // clears S.
            const uint16_t v = (uint16_t)((g->r[7].value & 0xFF00) | (g->r[8].value >> 8));
            write_dreg(g, v);
            set_flag(g, kGsuSfrOv, (v & 0xC0C0) != 0);
            set_flag(g, kGsuSfrS, (v & 0x8080) != 0);
            set_flag(g, kGsuSfrCy, (v & 0xE0E0) != 0);
            set_flag(g, kGsuSfrZ, (v & 0xF0F0) != 0);
        } else { // AND / BIC
            const uint16_t v = alt1 ? (uint16_t)(sreg(g) & ~operand) : (uint16_t)(sreg(g) & operand);
            write_dreg(g, v);
            set_sz(g, v);
        }
        break;
    case 0x8: { // MULT / UMULT
        uint16_t v;
        // Only the low bytes are multiplied, and the casts decide their sign: $FF times 2 gives
        // $01FE unsigned and $FFFE signed.
        if (alt1)
            v = (uint16_t)((uint32_t)(uint8_t)sreg(g) * (uint32_t)(uint8_t)operand);
        else
            v = (uint16_t)((int32_t)(int8_t)sreg(g) * (int32_t)(int8_t)operand);
        write_dreg(g, v);
        set_sz(g, v);
        if (!(g->cfgr & 0x20)) gsu_clock(g, t_cache(g));
        break;
    }
    case 0x9:
        switch (op) {
        case 0x90: // SBK
            ram_write_word(g, g->ram_address, sreg(g));
            break;
        case 0x91: case 0x92: case 0x93: case 0x94: // LINK #n
            // LINK #4 at $8000 stores $8001 + 4 = $8005, the address just past a three-byte IWT
            // R15 and the one byte that runs after it.
            write_reg(g, 11, (uint32_t)(g->r[15].value + n));
            break;
        case 0x95: { // SEX
            const uint16_t v = (uint16_t)(int16_t)(int8_t)sreg(g);
            write_dreg(g, v);
            set_sz(g, v);
            break;
        }
        case 0x96: { // ASR / DIV2
            const uint16_t s = sreg(g);
            set_flag(g, kGsuSfrCy, s & 1);
            uint16_t v = (uint16_t)((int16_t)s >> 1);
            // An arithmetic shift leaves -1 at -1; DIV2 makes that one case 0.
            if (alt1 && s == 0xFFFF) v = 0;
            write_dreg(g, v);
            set_sz(g, v);
            break;
        }
        case 0x97: { // ROR
            const uint16_t s = sreg(g);
            const uint16_t v = (uint16_t)(((flag(g, kGsuSfrCy) ? 1u : 0u) << 15) | (s >> 1));
            write_dreg(g, v);
            set_sz(g, v);
            set_flag(g, kGsuSfrCy, s & 1);
            break;
        }
        case 0x9E: { // LOB
            const uint16_t v = sreg(g) & 0xFF;
            write_dreg(g, v);
            // The result never reaches bit 15, so the sign comes from bit 7 instead of through
            // set_sz.
            set_flag(g, kGsuSfrS, (v & 0x80) != 0);
            set_flag(g, kGsuSfrZ, v == 0);
            break;
        }
        case 0x9F: { // FMULT / LMULT
            const int32_t p = (int32_t)(int16_t)sreg(g) * (int32_t)(int16_t)g->r[6].value;
            const uint16_t hi = (uint16_t)((uint32_t)p >> 16);
            // LMULT's low word goes to R4 first, so that with R4 as the
            // destination the high word is what the register keeps.
            if (alt1) write_reg(g, 4, (uint32_t)p & 0xFFFF);
            write_dreg(g, hi);
            set_sz(g, hi);
            // Carry receives the highest bit dropped from the product, so a program can round: 3
            // times $4000 is $C000, giving a result of 0 with carry set.
            set_flag(g, kGsuSfrCy, ((uint32_t)p & 0x8000) != 0);
            gsu_clock(g, ((g->cfgr & 0x20) ? 3u : 7u) * t_cache(g));
            break;
        }
        default: // $98-$9D JMP / LJMP
            if (alt1) {
                // The bank comes from Rn and the address from the source register. The cache must
                // be emptied because its lines do not record the bank; the byte already in the
                // pipeline still comes from the old one.
                g->pbr = g->r[n].value & 0x7F;
                write_reg(g, 15, sreg(g));
                g->cbr = g->r[15].value & 0xFFF0;
                gsu_invalidate_cache(g);
            } else {
                write_reg(g, 15, g->r[n].value);
            }
            break;
        }
        break;
    case 0xA:
        if (alt1) { // LMS
            // The operand byte counts words, so $81 addresses $0102 and the reach is $0000-$01FE.
            const uint16_t a = (uint16_t)(gsu_pipe(g) << 1);
            write_reg(g, n, ram_read_word(g, a));
        } else if (alt2) { // SMS
            const uint16_t a = (uint16_t)(gsu_pipe(g) << 1);
            ram_write_word(g, a, g->r[n].value);
        } else { // IBT
            write_reg(g, n, (uint16_t)(int16_t)(int8_t)gsu_pipe(g));
        }
        break;
    case 0xB:
        if (!b) { // FROM
            g->sreg = (uint8_t)n;
            return;
        } else { // MOVES
            const uint16_t v = g->r[n].value;
            write_dreg(g, v);
            // OV reports bit 7 of the moved value, while S and Z describe the whole word.
            set_flag(g, kGsuSfrOv, (v & 0x80) != 0);
            set_sz(g, v);
        }
        break;
    case 0xC:
        if (op == 0xC0) { // HIB
            const uint16_t v = sreg(g) >> 8;
            write_dreg(g, v);
            set_flag(g, kGsuSfrS, (v & 0x80) != 0);
            set_flag(g, kGsuSfrZ, v == 0);
        } else { // OR / XOR
            const uint16_t v = alt1 ? (uint16_t)(sreg(g) ^ operand) : (uint16_t)(sreg(g) | operand);
            write_dreg(g, v);
            set_sz(g, v);
        }
        break;
    case 0xD:
        if (op == 0xDF) {
            if (!alt2) { // GETC
                g->colr = gsu_plot_colour(g, read_rom_buffer(g));
            } else if (alt1) { // ROMB
                // A load in progress would otherwise finish with the new bank, since ROMBR is
                // applied only when the byte is read.
                wait_rom_buffer(g);
                g->rombr = sreg(g) & 0x7F;
            } else { // RAMB
                wait_ram_buffer(g);
                g->rambr = sreg(g) & 1;
            }
        } else { // INC Rn
            // INC R14 goes through write_reg like the others, so it also starts loading the next
            // ROM byte.
            const uint16_t v = (uint16_t)(g->r[n].value + 1);
            write_reg(g, n, v);
            set_sz(g, v);
        }
        break;
    case 0xE:
        if (op == 0xEF) { // GETB family
            // The ALT bits choose how the byte lands. With byte $80 and source $1234: plain gives
            // $0080, ALT1 $8034, ALT2 $1280, and both together $FF80.
            const uint8_t byte = read_rom_buffer(g);
            uint16_t v;
            if (alt1 && alt2)
                v = (uint16_t)(int16_t)(int8_t)byte;
            else if (alt1)
                v = (uint16_t)((byte << 8) | (sreg(g) & 0xFF));
            else if (alt2)
                v = (uint16_t)((sreg(g) & 0xFF00) | byte);
            else
                v = byte;
            write_dreg(g, v);
        } else { // DEC Rn
            const uint16_t v = (uint16_t)(g->r[n].value - 1);
            write_reg(g, n, v);
            set_sz(g, v);
        }
        break;
    default: { // $F0-$FF: LM / SM / IWT
        // Low byte first. Both operand bytes must be taken before the access, so that with R15 as
        // the register the written value is not advanced again.
        const uint8_t lo = gsu_pipe(g);
        const uint8_t hi = gsu_pipe(g);
        const uint16_t imm = (uint16_t)(lo | (hi << 8));
        if (alt1)
            write_reg(g, n, ram_read_word(g, imm));
        else if (alt2)
            ram_write_word(g, imm, g->r[n].value);
        else
            write_reg(g, n, imm);
        break;
    }
    }
    reset_prefix(g);
}
