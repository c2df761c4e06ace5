// World-map path dots: draws one straight path piece from location X towards
// location Y as a row of small dot sprites (tile $60, attributes $2C) into
// OamShadowBuffer from OamWritePointer on. A piece listed in NewPathRecord
// under the pair DP $5A/$56 is revealed one dot per 8 frames once
// FrameCounter / 8 passes the start delay in A; any other piece is drawn in
// full. 2, 4, 8 or 16 dots by the sum of the distances, each step the
// distance shifted right by 1-4; the x distance corrected by one page when
// the page bytes differ; a dot that would cross the left or right screen
// edge ends the piece; y wraps.
//
// Mend: the dots stop at the end of OamShadowBuffer ($0400). Before the dot
// count is capped, the cap $58 is lowered to the entries left,
// ($0400 - OamWritePointer) / 4, and with none left the routine returns at
// once, as the reveal test does; identical to the game whenever the buffer
// has room.
//
// Described by its steps and block addresses, without bytes that fit every
// one of its 35 block addresses: written as an effect from the steps (its
// work words, A and X as the steps leave them; Y counts the dots not yet
// drawn). It yields only at its entry and holds the yield barrier while it
// runs, so the loop's blocks are no resume points here.
//
// The mend alone keeps the effect form: a listing of the cartridge's bytes
// has no place for the bound, and no host call at one of its instructions
// could add it.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"

namespace CODE_BCF206_ns {

constexpr uint16_t kPageTable = 0xF44B;   // map screen of each location (bank DB)
constexpr uint16_t kXTable = 0xF54B;      // x within the page
constexpr uint16_t kHeightTable = 0xF64B; // height, measured upward
constexpr uint32_t kRecordFirst = 0x7EFBFC; // NewPathRecord: first locations of the four slots
constexpr uint32_t kRecordSecond = 0x7EFC00; // ... and their second locations
constexpr uint16_t kOamEnd = 0x0400;      // end of OamShadowBuffer

uint16_t rd_dp(RecompCpu* cpu, uint8_t off) { return kit_rd16(cpu, kit_dp(cpu, off)); }
void wr_dp(RecompCpu* cpu, uint8_t off, uint16_t v) { kit_wr16(cpu, kit_dp(cpu, off), v); }
uint16_t table(RecompCpu* cpu, uint16_t base, uint16_t location) {
    return kit_rd8(cpu, (kit_abs(cpu, base) + location) & 0xFFFFFF);
}

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    // Entry: the delay, the cap and the from-location.
    kit_charge(cpu, e, 2 * kit_op_cycles(kW16, kW16, 0x85) + kit_op_cycles(kW16, kW16, 0xA9) + kit_op_cycles(kW16, kW16, 0x86));
    const uint16_t delay = cpu->a;
    const uint16_t from = cpu->x, to = cpu->y;
    wr_dp(cpu, 0x5C, delay);
    wr_dp(cpu, 0x58, 0x00FF);
    wr_dp(cpu, 0x52, from);

    // Reveal test: the first slot of NewPathRecord that lists the pair.
    const uint16_t key_first = rd_dp(cpu, 0x5A), key_second = rd_dp(cpu, 0x56);
    for (uint16_t k = 0; k < 4; ++k) {
        KIT_BLOCK(e, kit_cycles(kW16, kW16, {0xBF, 0x29, 0xC5, 0xD0, 0xE8, 0xE0, 0xD0}));
        kit_ldx16(cpu, k);
        if (kit_rd8(cpu, kRecordFirst + k) != key_first || kit_rd8(cpu, kRecordSecond + k) != key_second) continue;
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA5, 0x4A, 0x4A, 0x4A, 0x38, 0xE5, 0xF0, 0x10}));
        kit_lda16(cpu, static_cast<uint16_t>((rd_dp(cpu, wram::FrameCounter) >> 3) - delay));
        if (cpu->a == 0 || (cpu->a & 0x8000)) { KIT_RTS(e); }
        wr_dp(cpu, 0x58, cpu->a);
        break;
    }

    // Distances and origin.
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xBD, 0x29, 0x85, 0xB9, 0x29, 0x38, 0xE5, 0x85, 0xBD, 0x38, 0xF9,
                                              0x29, 0xF0, 0xC9, 0x90, 0xA5, 0x18, 0x69, 0x85, 0xBD, 0x29, 0x38,
                                              0xF9, 0x85, 0xBD, 0x29, 0x38, 0xE9, 0x85, 0xBD, 0x29, 0x49, 0x38,
                                              0xE9, 0x85}));
    const uint16_t x_from = table(cpu, kXTable, from), x_to = table(cpu, kXTable, to);
    const uint16_t h_from = table(cpu, kHeightTable, from), h_to = table(cpu, kHeightTable, to);
    uint16_t dx = static_cast<uint16_t>(x_to - x_from);
    const uint8_t d = static_cast<uint8_t>(table(cpu, kPageTable, from) - table(cpu, kPageTable, to));
    if (d != 0) dx = static_cast<uint16_t>(d < 0x80 ? dx - 0x0100 : dx + 0x0100);
    uint16_t dy = static_cast<uint16_t>(h_from - h_to);
    wr_dp(cpu, 0x50, static_cast<uint16_t>(x_from - 4));
    wr_dp(cpu, 0x52, static_cast<uint16_t>((h_from ^ 0x00FF) - 12));

    // Dot count and step shift by the sum of the absolute distances.
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA5, 0x10, 0x49, 0x1A, 0x85, 0xA5, 0x10, 0x49, 0x1A, 0x18, 0x65,
                                              0xC9, 0x90, 0xA0, 0xA2}));
    const uint16_t adx = (dx & 0x8000) ? static_cast<uint16_t>(-dx) : dx;
    const uint16_t ady = (dy & 0x8000) ? static_cast<uint16_t>(-dy) : dy;
    wr_dp(cpu, 0x54, adx);
    const uint16_t s = static_cast<uint16_t>(adx + ady);
    const int k = s >= 160 ? 4 : s >= 88 ? 3 : s >= 32 ? 2 : 1;
    uint16_t n = static_cast<uint16_t>(1u << k);
    for (int i = 0; i < k; ++i) {
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0x46, 0x46, 0xCA, 0xD0}));
        dx >>= 1;
        dy >>= 1;
    }
    wr_dp(cpu, 0x4C, dx);
    wr_dp(cpu, 0x4E, dy);

    // The cap, lowered to the buffer's room (the mend).
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA9, 0x38, 0xE5, 0x4A, 0x4A, 0xC5, 0xB0, 0x85, 0xC4, 0x90}));
    const uint16_t pointer = rd_dp(cpu, wram::OamWritePointer);
    const uint16_t room = pointer < kOamEnd ? static_cast<uint16_t>((kOamEnd - pointer) / 4) : 0;
    if (room < rd_dp(cpu, 0x58)) wr_dp(cpu, 0x58, room);
    if (room == 0) { KIT_RTS(e); }
    if (n >= rd_dp(cpu, 0x58)) n = rd_dp(cpu, 0x58);

    // Dot loop, 8-bit accumulator.
    kit_ldx16(cpu, pointer);
    kit_sep(cpu, 0x20);
    const uint8_t sx = static_cast<uint8_t>(dx), sy = static_cast<uint8_t>(dy);
    uint8_t x = static_cast<uint8_t>(rd_dp(cpu, 0x50)), y = static_cast<uint8_t>(rd_dp(cpu, 0x52));
    kit_ldy16(cpu, n);
    while (cpu->y != 0) {
        KIT_BLOCK(e, kit_cycles(kW8, kW16, {0xA5, 0x18, 0x65, 0xB0, 0x95, 0xA5, 0x18, 0x65, 0x95, 0x95, 0xA9, 0x95,
                                            0xA9, 0x95, 0xE8, 0xE8, 0xE8, 0xE8, 0x88, 0xD0}));
        const unsigned sum = x + sx;
        const bool carry = sum > 0xFF;
        if ((sx & 0x80) ? !carry : carry) break; // the dot would cross a screen edge
        x = static_cast<uint8_t>(sum);
        y = static_cast<uint8_t>(y + sy);
        kit_wr8(cpu, kit_dp_x(cpu, 0x00), x);
        kit_wr8(cpu, kit_dp_x(cpu, 0x01), y);
        kit_wr8(cpu, kit_dp_x(cpu, 0x02), 0x60);
        kit_wr8(cpu, kit_dp_x(cpu, 0x03), 0x2C);
        kit_wr8(cpu, kit_dp(cpu, 0x50), x);
        kit_wr8(cpu, kit_dp(cpu, 0x52), y);
        kit_lda8(cpu, y);
        kit_ldx16(cpu, static_cast<uint16_t>(cpu->x + 4));
        kit_dey16(cpu);
    }
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xC2, 0x86, 0x60}));
    kit_rep(cpu, 0x20);
    kit_wr16(cpu, kit_dp(cpu, wram::OamWritePointer), cpu->x);
    KIT_RTS(e);
}

} // namespace CODE_BCF206_ns

int CODE_BCF206_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCF206_M0X0", 0xBCF206, CODE_BCF206_ns::body); }
