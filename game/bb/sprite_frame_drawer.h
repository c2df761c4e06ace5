// The body shared by the four sprite-frame drawers: one frame definition
// (header in DP $50-$57, pieces from Y on) becomes OAM entries at
// OamWritePointer, large pieces (group 1) first, then the small pieces of
// groups 2 and 3 from their own tile offsets. A group is drawn only when it
// fits before entry 127; otherwise the drawer pulls its own return address
// and jumps to CODE_BBAA37, which ends the whole drawing pass. Pieces whose y
// sum is $F0 or more use no entry but still step the tile. The flip variants
// mirror the x offset (255 - x, x base + 8 before group 2) and/or the y offset
// (255 - y, y base + 8 before group 2).
//
// DP $6E-$6F is the pointer to the high-table byte in the program bank, which
// mirrors low WRAM; $6F is $04 by contract and never written here.
//
// Written from the drawers' steps; the cycles charged follow the
// instructions the steps name, one pass of a group loop at a time.
//
// precision: effect
#pragma once

#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"

namespace sprite_frame_drawer {

inline constexpr uint16_t kHighMaskTable = 0xAA40; // 4 masks of both bits of an entry
inline constexpr uint16_t kXBitTable = 0xAA44;     // x-bit-8 bit of entry k, 128 bytes
inline constexpr uint16_t kCount1 = 0x50, kCount2 = 0x51, kTile2 = 0x52, kCount3 = 0x53, kTile3 = 0x54;
inline constexpr uint16_t kBaseTile = 0x4C, kTileWord = 0x4E, kMask = 0x58, kXBase = 0x90, kYBase = 0x92;

inline uint8_t dp8(RecompCpu* cpu, uint16_t off) { return kit_rd8(cpu, kit_dp(cpu, off)); }
inline uint16_t dp16(RecompCpu* cpu, uint16_t off) { return kit_rd16(cpu, kit_dp(cpu, off)); }
inline void set_dp8(RecompCpu* cpu, uint16_t off, uint8_t v) { kit_wr8(cpu, kit_dp(cpu, off), v); }
inline void set_dp16(RecompCpu* cpu, uint16_t off, uint16_t v) { kit_wr16(cpu, kit_dp(cpu, off), v); }

// The header words at [$5A] + 0, 2, 4 (and 6 for the long form) into DP $50..;
// Y = the first piece (5 or 8).
inline void load_header(RecompCpu* cpu, uint32_t entry, bool long_form) {
    int words = long_form ? 4 : 3;
    for (int i = 0; i < words; ++i) {
        kit_charge(cpu, entry, kit_cycles(kW16, kW16, {0xA0, 0xB7, 0x85}));   // LDY #; LDA [$5A],Y; STA dp
        kit_ldy16(cpu, static_cast<uint16_t>(2 * i));
        kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_long_y(cpu, 0x5A)));
        set_dp16(cpu, static_cast<uint16_t>(kCount1 + 2 * i), cpu->a);
    }
    kit_charge(cpu, entry, kit_cycles(kW16, kW16, {0xA0}));                    // LDY #
    kit_ldy16(cpu, long_form ? 8 : 5);
}

// Room for `count` pieces after the entry X points at: the low byte of X / 4
// plus the count, an 8-bit sum, has bit 7 set. A holds the sum (8-bit).
inline bool room(RecompCpu* cpu, uint32_t entry, uint16_t count_dp) {
    kit_charge(cpu, entry, kit_cycles(kW16, kW16, {0x8A, 0x4A, 0x4A, 0xE2, 0x18, 0x65, 0x10}));
    kit_txa16(cpu);
    kit_lsr_a16(cpu);
    kit_lsr_a16(cpu);
    kit_sep(cpu, 0x20);
    kit_clc(cpu);
    kit_adc8(cpu, dp8(cpu, count_dp));
    return cpu->flag_n != 0;
}

// The y sum of the piece at Y (16-bit, carry in as given); true when the
// piece is on screen (sum below $F0).
inline bool y_sum(RecompCpu* cpu, bool vflip, uint16_t& y) {
    uint16_t b = kit_rd8(cpu, kit_dp_ind_long_y(cpu, 0x5E));
    if (vflip) b ^= 0xFF;
    kit_lda16(cpu, b);
    kit_adc16(cpu, dp16(cpu, kYBase));
    y = cpu->a;
    kit_cmp16(cpu, 0x00F0);
    return !cpu->flag_c;
}

// The x sum of the piece at Y (16-bit, carry cleared first).
inline uint16_t x_sum(RecompCpu* cpu, bool hflip) {
    uint16_t a = kit_rd8(cpu, kit_dp_ind_long_y(cpu, 0x5A));
    if (hflip) a ^= 0xFF;
    kit_lda16(cpu, a);
    kit_clc(cpu);
    kit_adc16(cpu, dp16(cpu, kXBase));
    return cpu->a;
}

// The high-table byte at DP $6E-$6F (program bank) ORed with `bits`.
inline void or_high(RecompCpu* cpu, uint8_t bits) {
    uint32_t ea = kit_abs(cpu, dp16(cpu, 0x6E));
    kit_wr8(cpu, ea, static_cast<uint8_t>(kit_rd8(cpu, ea) | bits));
}

// The exit when a group has no room: PLA (the drawer's own return address),
// JMP CODE_BBAA37, whose RTL returns from the drawing pass.
#define SPRITE_FRAME_DRAWER_OUT_OF_ROOM(site)                                                               \
    do {                                                                                                    \
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xC2, 0x68, 0x4C}));                       \
        kit_rep(cpu, 0x20);                                                                                 \
        kit_pla16(cpu);                                                                                     \
        KIT_JMP(lbl::CODE_BBAA37, (site));                                                                  \
    } while (0)

// One small-piece group (2 or 3): count in `count_dp`, tile offset in
// `tile_dp`. A is 8 bits wide on entry and on return. Returns kGroupDone,
// or the result of a frame abort at the start of a pass.
inline constexpr int kGroupDone = -1;
inline int small_group(RecompCpu* cpu, KitFrame& kf_, bool hflip, bool vflip, uint16_t count_dp) {
    const uint32_t entry = kf_.entry_addr;
    for (;;) {
        KIT_BLOCK(kf_.entry_addr, kit_cycles(kW8, kW16, {0xC6, 0x30}));        // DEC dp; BMI
        uint8_t n = static_cast<uint8_t>(dp8(cpu, count_dp) - 1);
        set_dp8(cpu, count_dp, n);
        if (n & 0x80) {
            kit_extra_cycle(cpu, entry);
            return kGroupDone;
        }
        kit_rep(cpu, 0x20);
        kit_clc(cpu);
        uint16_t y;
        kit_charge(cpu, entry, kit_cycles(kW16, kW16, {0xC2, 0xB7, 0x29, 0x18, 0x65, 0xC9, 0xB0}));
        if (y_sum(cpu, vflip, y)) {
            kit_charge(cpu, entry, kit_cycles(kW16, kW16, {0xE9, 0x9D, 0xB7, 0x29, 0x18, 0x65, 0x9D, 0x89, 0xF0,
                                                           0xA5, 0x85, 0xE8, 0xE8, 0xE8, 0xE8}));
            kit_wr16(cpu, kit_abs_x(cpu, 1), static_cast<uint16_t>(y - 16));
            uint16_t x = x_sum(cpu, hflip);
            kit_wr8(cpu, kit_abs_x(cpu, 0), static_cast<uint8_t>(x));
            if (x & 0x0100) {
                kit_charge(cpu, entry, kit_cycles(kW16, kW16, {0x86, 0x8A, 0x29, 0x4A, 0x4A, 0xAA, 0x4A, 0x4A,
                                                               0x85, 0xBD, 0x12, 0x92, 0xA6}));
                set_dp16(cpu, wram::MoveWholePart, cpu->x);
                uint16_t k = static_cast<uint16_t>((cpu->x & 0x01FC) >> 2);
                set_dp8(cpu, 0x6E, static_cast<uint8_t>(k >> 2));
                or_high(cpu, kit_rd8(cpu, kit_abs(cpu, static_cast<uint16_t>(kXBitTable + k))));
            }
            kit_wr16(cpu, kit_abs_x(cpu, 2), dp16(cpu, kTileWord));
            kit_ldx16(cpu, static_cast<uint16_t>(cpu->x + 4));
        }
        kit_charge(cpu, entry, kit_cycles(kW16, kW16, {0xE6, 0xC8, 0xC8, 0xE2, 0x80}));
        set_dp16(cpu, kTileWord, static_cast<uint16_t>(dp16(cpu, kTileWord) + 1));
        kit_ldy16(cpu, static_cast<uint16_t>(cpu->y + 2));
        kit_sep(cpu, 0x20);
    }
}

// Group 2 or 3 start: the tile byte from the base tile plus the group's
// tile offset (8-bit), the attribute byte kept.
inline void start_small_group(RecompCpu* cpu, uint32_t entry, uint16_t tile_dp) {
    kit_charge(cpu, entry, kit_cycles(kW8, kW16, {0xA5, 0x18, 0x65, 0x85}));
    set_dp8(cpu, kTileWord, static_cast<uint8_t>(dp8(cpu, kBaseTile) + dp8(cpu, tile_dp)));
}

inline void raise_base(RecompCpu* cpu, uint32_t entry, uint16_t base_dp) {
    kit_charge(cpu, entry, kit_cycles(kW16, kW16, {0xC2, 0xA5, 0x18, 0x69, 0x85, 0xE2}));
    set_dp16(cpu, base_dp, static_cast<uint16_t>(dp16(cpu, base_dp) + 8));
}

// The whole drawer after its header is loaded (Y = first piece). Returns
// through KIT_RTS or the out-of-room exit.
#define SPRITE_FRAME_DRAWER_BODY(HFLIP, VFLIP, EXIT1, EXIT2, EXIT3)                                          \
    using namespace sprite_frame_drawer;                                                                    \
    const uint32_t e_ = kf_.entry_addr;                                                                     \
    KIT_BLOCK(kf_.entry_addr, kit_cycles(kW16, kW16, {0xA5}));                                              \
    kit_ldx16(cpu, dp16(cpu, wram::OamWritePointer));                                                       \
    if (!room(cpu, e_, kCount1)) SPRITE_FRAME_DRAWER_OUT_OF_ROOM(EXIT1);                                    \
    {                                                                                                       \
        kit_charge(cpu, e_, kit_cycles(kW8, kW16, {0x8A, 0x4A, 0x4A, 0x29, 0x85, 0x8A, 0x29, 0xAA, 0xBD,    \
                                                   0x85, 0xA6, 0x18}));                                     \
        uint16_t ent = static_cast<uint16_t>(cpu->x >> 2);                                                  \
        set_dp8(cpu, 0x6E, static_cast<uint8_t>((ent >> 2) & 0x1F));                                       \
        set_dp8(cpu, kMask, kit_rd8(cpu, kit_abs(cpu, static_cast<uint16_t>(kHighMaskTable + (ent & 3))))); \
        kit_ldx16(cpu, dp16(cpu, wram::OamWritePointer));                                                   \
        kit_clc(cpu);                                                                                       \
    }                                                                                                       \
    for (;;) {                                                                                              \
        KIT_BLOCK(kf_.entry_addr, kit_cycles(kW8, kW16, {0xC6, 0x30}));                                     \
        uint8_t n_ = static_cast<uint8_t>(dp8(cpu, kCount1) - 1);                                           \
        set_dp8(cpu, kCount1, n_);                                                                          \
        if (n_ & 0x80) {                                                                                    \
            kit_extra_cycle(cpu, e_);                                                                       \
            break;                                                                                          \
        }                                                                                                   \
        bool carry_ = cpu->flag_c != 0;                                                                     \
        kit_rep(cpu, 0x20);                                                                                 \
        if (carry_) kit_sec(cpu); else kit_clc(cpu);                                                        \
        uint16_t y_;                                                                                        \
        kit_charge(cpu, e_, kit_cycles(kW16, kW16, {0xC2, 0xB7, 0x29, 0x65, 0xC9, 0xB0}));                  \
        if (y_sum(cpu, VFLIP, y_)) {                                                                        \
            kit_charge(cpu, e_, kit_cycles(kW16, kW16, {0xE9, 0x9D, 0xB7, 0x29, 0x18, 0x65, 0x9D, 0xC9,     \
                                                        0xA5, 0xB0, 0x29, 0x12, 0x92, 0xA5, 0x30, 0x0A,     \
                                                        0x0A, 0x85, 0xA5, 0x9D, 0xE8, 0xE8, 0xE8, 0xE8}));  \
            kit_wr16(cpu, kit_abs_x(cpu, 1), static_cast<uint16_t>(y_ - 16));                               \
            uint16_t x_ = x_sum(cpu, HFLIP);                                                                \
            kit_wr8(cpu, kit_abs_x(cpu, 0), static_cast<uint8_t>(x_));                                      \
            uint8_t mask_ = dp8(cpu, kMask);                                                                \
            or_high(cpu, x_ >= 0x0100 ? mask_ : static_cast<uint8_t>(mask_ & 0xAA));                       \
            if (mask_ & 0x80) {                                                                             \
                set_dp8(cpu, 0x6E, static_cast<uint8_t>(dp8(cpu, 0x6E) + 1));                               \
                set_dp8(cpu, kMask, 0x03);                                                                  \
            } else {                                                                                        \
                set_dp8(cpu, kMask, static_cast<uint8_t>(mask_ << 2));                                      \
            }                                                                                               \
            kit_wr16(cpu, kit_abs_x(cpu, 2), dp16(cpu, kTileWord));                                         \
            kit_ldx16(cpu, static_cast<uint16_t>(cpu->x + 4));                                              \
        }                                                                                                   \
        kit_charge(cpu, e_, kit_cycles(kW16, kW16, {0x18, 0xA5, 0x1A, 0x1A, 0x89, 0xF0, 0x69, 0x85, 0xC8,   \
                                                    0xC8, 0xE2, 0x80}));                                    \
        uint32_t t_ = static_cast<uint32_t>(dp16(cpu, kTileWord)) + 2;                                      \
        kit_clc(cpu);                                                                                       \
        if (t_ & 0x10) {                                                                                    \
            t_ += 0x10;                                                                                     \
            if (t_ > 0xFFFF) kit_sec(cpu);                                                                  \
        }                                                                                                   \
        set_dp16(cpu, kTileWord, static_cast<uint16_t>(t_));                                                \
        kit_ldy16(cpu, static_cast<uint16_t>(cpu->y + 2));                                                  \
        carry_ = cpu->flag_c != 0;                                                                          \
        kit_sep(cpu, 0x20);                                                                                 \
        if (carry_) kit_sec(cpu); else kit_clc(cpu);                                                        \
    }                                                                                                       \
    if (!room(cpu, e_, kCount2)) {                                                                          \
        kit_rep(cpu, 0x20);                                                                                 \
        kit_charge(cpu, e_, kit_cycles(kW16, kW16, {0x86}));                                                \
        set_dp16(cpu, wram::OamWritePointer, cpu->x);                                                       \
        SPRITE_FRAME_DRAWER_OUT_OF_ROOM(EXIT2);                                                             \
    }                                                                                                       \
    start_small_group(cpu, e_, kTile2);                                                                     \
    if (HFLIP) raise_base(cpu, e_, kXBase);                                                                 \
    if (VFLIP) raise_base(cpu, e_, kYBase);                                                                 \
    kit_sep(cpu, 0x20);                                                                                     \
    if (int r_ = small_group(cpu, kf_, HFLIP, VFLIP, kCount2); r_ != kGroupDone) return r_;                 \
    if (!room(cpu, e_, kCount3)) {                                                                          \
        kit_rep(cpu, 0x20);                                                                                 \
        kit_charge(cpu, e_, kit_cycles(kW16, kW16, {0x86}));                                                \
        set_dp16(cpu, wram::OamWritePointer, cpu->x);                                                       \
        SPRITE_FRAME_DRAWER_OUT_OF_ROOM(EXIT3);                                                             \
    }                                                                                                       \
    start_small_group(cpu, e_, kTile3);                                                                     \
    if (int r_ = small_group(cpu, kf_, HFLIP, VFLIP, kCount3); r_ != kGroupDone) return r_;                 \
    kit_charge(cpu, e_, kit_cycles(kW16, kW16, {0xC2, 0x86, 0x60}));                                        \
    kit_rep(cpu, 0x20);                                                                                     \
    set_dp16(cpu, wram::OamWritePointer, cpu->x);                                                           \
    KIT_RTS(e_)

} // namespace sprite_frame_drawer
