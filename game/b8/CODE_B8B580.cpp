// Level-start element set-up (JSL, from the level-load chains): dp $D1 =
// $71E0 ($61E0 in scene mode 7); $0531 = CODE_BDF1F0's palette bits for
// $86F2 OR $3000; the 38 bytes $7F:36B5-$7F:36DA, $1E23, LivesDisplaySlot
// and BuddyTokenDisplaySlot = 0; DB = $B8 (not restored); LevelNumber =
// the byte of $B8:B41D for EntranceNumber; ElementGroupMask byte = 1,
// ElementCursor = 0. Then ElementArray (layout and links:
// element_array.h) is built from the level's list at $B8:C0E1 + the
// level's offset, 4 bytes per element (bit 0 group, bits 1-9 shape, 10-20
// PosY / 8, 21-31 PosX / 8; a zero low word ends it): each element's
// record, a strip start's links, and its column words decoded from its
// shape's bit stream (shape table at the word $B8:C0DF; column count byte
// 0, mask code byte 1 bits 0-5, mask word $B8:B7AD + 2 x code, the stream
// from byte 2 bit 0 up, each bit rotated into the column register from the
// top; a bit falling out of the bottom completes a column). The terminator
// follows, then the PrevStripLink pass from the last strip to the first
// and the NextStripLink pass from the first to the last.
//
// The build ends at the first element that does not fit: the 256th (no
// room would be left for the terminator), one whose column words would
// pass $7E:FFFF, or one whose shape has no columns (the decoder would run
// through 65,536). The terminator takes its place, so the link passes
// always meet records 16 bytes apart and end. Data within those limits is
// built exactly as the console builds it.
//
// Kept by hand: the three limits of the build end at the terminator step,
// which stores A as its zero words, and no listed instruction before that
// step loads A with 0, so no mend's jump can say them and the body stays. It yields only at its
// entry, its call pushes the kit's rule return address; the loops' passes
// are blocks at the entry.
//
// precision: effect
#include "recomp_labels.h"
#include "b8/element_array.h"
#include "wram/camera_zones.h"
#include "wram/element_array.h"
#include "wram/effects_records.h"
#include "wram/shared.h"
#include "wram/vblank_hud.h"

namespace CODE_B8B580_ns {

using namespace wram;
namespace ea = element_array;

constexpr uint8_t kDpColumnAddr = 0x53, kDpCount = 0x5A, kDpShape = 0x5C, kDpColumn = 0x64, kDpMask = 0x66,
                  kDpStream = 0x4C, kDpStripStart = 0x68, kDpPrevY = 0x6A, kDpCur = 0x5E, kDpMatch = 0x60,
                  kDpBound = 0x62, kDpKey = 0x50;
constexpr uint16_t kPaletteId = 0x86F2;

uint16_t rd_dp(RecompCpu* cpu, uint32_t at, uint8_t off) { return kit_rd16(cpu, kit_dp_c(cpu, at, off)); }
void wr_dp(RecompCpu* cpu, uint32_t at, uint8_t off, uint16_t v) { kit_wr16(cpu, kit_dp_c(cpu, at, off), v); }
uint16_t rec(RecompCpu* cpu, uint16_t offset, uint16_t field) {
    return kit_rd16(cpu, (ea::kBase + offset + field) & 0xFFFFFF);
}
void set_rec(RecompCpu* cpu, uint16_t offset, uint16_t field, uint16_t v) {
    kit_wr16(cpu, (ea::kBase + offset + field) & 0xFFFFFF, v);
}
uint16_t rom_b8(RecompCpu* cpu, uint16_t a) { return kit_rd16(cpu, 0xB80000u | a); }

// Set-up step 1 and the palette id for step 2.
void set_up_base(RecompCpu* cpu, const KitFrame& kf_) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA2, 0xA5, 0xC9, 0xD0, 0xA2, 0x86, 0xA9, 0x22}));
    kit_ldx16(cpu, 0x71E0);
    if (rd_dp(cpu, at, SceneMode) == 7) kit_ldx16(cpu, 0x61E0);
    wr_dp(cpu, at, ElementDrawBase, cpu->x);
    kit_lda16(cpu, kPaletteId);
}

// Set-up steps 2 (after the call) to 8.
void set_up(RecompCpu* cpu, const KitFrame& kf_) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x09, 0x8D, 0xA2, 0xA9}));
    kit_ora16(cpu, 0x3000);
    kit_wr16(cpu, kit_abs(cpu, HudCounterAttr), cpu->a);               // STA $0531
    kit_ldx16(cpu, 0x0024);
    kit_lda16(cpu, 0x0000);
    for (;;) {                                                          // STA $7F:36B5,X; DEX; BPL
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9F, 0xCA, 0x10}));
        kit_wr16(cpu, kit_long_x(cpu, ColourArrays), cpu->a);
        kit_dex16(cpu);
        if (cpu->flag_n) break;
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0x9C, 0x4B, 0xAB, 0xA6, 0xBD, 0x29, 0x85}));
    kit_wr16(cpu, kit_abs(cpu, PublishedAttributes), 0);                // STZ $1E23
    kit_wr16(cpu, kit_abs(cpu, LivesDisplaySlot), 0);                   // STZ $1E25
    kit_wr16(cpu, kit_abs(cpu, BuddyTokenDisplaySlot), 0);              // STZ $1E27
    kit_phk(cpu);
    kit_plb(cpu);                                                       // DB = $B8
    kit_ldx16(cpu, rd_dp(cpu, at, EntranceNumber));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, static_cast<uint16_t>(kEntranceLevelNumbers))));
    kit_and16(cpu, 0x00FF);
    wr_dp(cpu, at, LevelNumber, cpu->a);
    kit_charge(cpu, at, kit_cycles(kW8, kW16, {0xE2, 0xA9, 0x85, 0xC2}) +
                            kit_cycles(kW16, kW16, {0x64, 0x64, 0x64, 0x0A, 0xAA, 0xBC, 0xA2, 0xA9, 0x85}));
    kit_wr8(cpu, kit_dp_c(cpu, at, ElementGroupMask), 0x01);            // SEP #$20; LDA #$01; STA $C4
    wr_dp(cpu, at, ElementCursor, 0);
    wr_dp(cpu, at, kDpStripStart, 0);
    wr_dp(cpu, at, kDpPrevY, 0);
    kit_asl_a16(cpu);
    kit_tax16(cpu);
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, static_cast<uint16_t>(kElementListIndex))));
    kit_ldx16(cpu, 0);
    kit_lda16(cpu, 0xD000);
    wr_dp(cpu, at, kDpColumnAddr, cpu->a);
}

// The column words of one element: n words from the shape record at r.
int decode_columns(RecompCpu* cpu, KitFrame& kf_, uint16_t r, uint16_t n) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB2, 0x0A, 0x29, 0xAA, 0xBD, 0x85, 0x85}));
    const uint16_t code2 = static_cast<uint16_t>((rom_b8(cpu, static_cast<uint16_t>(r + 1)) << 1) & 0x007F);
    const uint16_t mask = rom_b8(cpu, static_cast<uint16_t>(kElementColumnMasks + code2));
    uint16_t q = mask;
    wr_dp(cpu, at, kDpColumn, q);
    wr_dp(cpu, at, kDpMask, mask);
    uint16_t stream_at = static_cast<uint16_t>(r + 2);
    uint16_t left = n;
    for (;;) {
        // A stream word: 16 bits from bit 0 up (a marker bit rotated in tells its end).
        KIT_BLOCK(at, kit_cycles(kW16, kW16, {0xB1, 0x38, 0x6A, 0xC8, 0xC8}));
        const uint16_t word = rom_b8(cpu, stream_at);
        stream_at = static_cast<uint16_t>(stream_at + 2);
        for (int bit = 0; bit < 16; ++bit) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x66, 0x90, 0x4A, 0xD0}));
            const uint16_t b = (word >> bit) & 1;
            const bool out = q & 1;
            q = static_cast<uint16_t>(b << 15 | q >> 1);
            if (!out) continue;
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x85, 0xA5, 0x92, 0xE6, 0xE6, 0xA5, 0x85, 0xC6, 0xF0}));
            wr_dp(cpu, at, kDpStream, word);
            const uint16_t dst = rd_dp(cpu, at, kDpColumnAddr);
            kit_wr16(cpu, 0x7E0000u | dst, q);                          // STA [$53]
            wr_dp(cpu, at, kDpColumnAddr, static_cast<uint16_t>(dst + 2));
            q = mask;
            --left;
            wr_dp(cpu, at, kDpCount, left);
            if (left == 0) {
                wr_dp(cpu, at, kDpColumn, q);
                return 0;
            }
        }
        wr_dp(cpu, at, kDpColumn, q);
    }
}

// Array build, one list entry per pass; returns with X = the terminator's offset.
int build(RecompCpu* cpu, KitFrame& kf_) {
    const uint32_t at = kf_.entry_addr;
    for (;;) {
        KIT_BLOCK(at, kit_cycles(kW16, kW16, {0xB9, 0xF0, 0xDA, 0x5A}));
        const uint16_t x = static_cast<uint16_t>(cpu->x), y = static_cast<uint16_t>(cpu->y);
        const uint16_t list = static_cast<uint16_t>(kElementListIndex);
        const uint16_t w0 = kit_rd16(cpu, kit_abs_y_rd(cpu, at, list));   // LDA $C0E1,Y
        if (w0 == 0) break;
        const uint16_t w2 = kit_rd16(cpu, kit_abs_y(cpu, static_cast<uint16_t>(list + 2)));
        const uint16_t w1 = kit_rd16(cpu, kit_abs_y(cpu, static_cast<uint16_t>(list + 1)));
        const uint16_t shapes = rom_b8(cpu, static_cast<uint16_t>(kElementShapeTablePointer));
        const uint16_t r = static_cast<uint16_t>(shapes + rom_b8(cpu, static_cast<uint16_t>(shapes + (w0 & 0x03FE))));
        const uint16_t n = kit_rd8(cpu, 0xB80000u | r);
        const uint32_t column_end = uint32_t{rd_dp(cpu, at, kDpColumnAddr)} + 2u * n;
        if (x >= (ea::kCapacity - 1) * ea::kRecordSize || n == 0 || column_end > 0x10000) break; // does not fit

        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x29, 0x1A, 0x9F, 0xB9, 0x29, 0x4A, 0x4A, 0x9F, 0xB9, 0x29,
                                                    0x0A, 0x9F, 0xB9, 0x29, 0x85, 0xA5, 0x9F, 0xAD, 0x18, 0x65,
                                                    0xA8, 0xB9, 0x18, 0x6D, 0x85, 0xB2, 0x29, 0x85, 0x0A, 0x9F,
                                                    0x0A, 0x0A, 0x9F}));
        set_rec(cpu, x, ea::kGroupBits, static_cast<uint16_t>((w0 & 1) + 1));
        set_rec(cpu, x, ea::kPosX, static_cast<uint16_t>((w2 & 0xFFE0) >> 2));
        const uint16_t pos_y = static_cast<uint16_t>((w1 & 0x1FFC) << 1);
        set_rec(cpu, x, ea::kPosY, pos_y);
        set_rec(cpu, x, ea::kColumnWordsAddr, rd_dp(cpu, at, kDpColumnAddr));
        wr_dp(cpu, at, kDpShape, r);
        wr_dp(cpu, at, kDpCount, n);
        set_rec(cpu, x, ea::kColumnBytes, static_cast<uint16_t>(2 * n));
        set_rec(cpu, x, ea::kWidth, static_cast<uint16_t>(8 * n));

        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x38, 0xE5, 0x10, 0x85}));
        if (static_cast<uint16_t>(pos_y - rd_dp(cpu, at, kDpPrevY)) & 0x8000) {  // a new strip
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x9F, 0xDA, 0xA6, 0x68, 0x9F, 0x86}));
            const uint16_t prev_start = rd_dp(cpu, at, kDpStripStart);
            set_rec(cpu, x, ea::kPrevStripLink, prev_start);
            set_rec(cpu, prev_start, ea::kNextStripLink, x);
            wr_dp(cpu, at, kDpStripStart, x);
        } else {
            kit_charge_branch(cpu, at);
        }
        wr_dp(cpu, at, kDpPrevY, pos_y);

        if (int r_ = decode_columns(cpu, kf_, r, n)) return r_;

        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x7A, 0xFA, 0xC8, 0xC8, 0xC8, 0xC8, 0x8A, 0x18, 0x69, 0xAA,
                                                    0x80}));
        kit_ldy16(cpu, static_cast<uint16_t>(y + 4));
        kit_ldx16(cpu, static_cast<uint16_t>(x + ea::kRecordSize));
    }
    return 0;
}

// The terminator and the two link passes.
int link(RecompCpu* cpu, KitFrame& kf_) {
    const uint32_t at = kf_.entry_addr;
    const uint16_t t = static_cast<uint16_t>(cpu->x);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x86, 0x9F, 0x9F, 0x9F, 0xA9, 0x9F, 0xA5, 0x9F, 0xA6, 0xA5,
                                                0x9F, 0xA5, 0xD0}));
    wr_dp(cpu, at, kDpCur, t);
    set_rec(cpu, t, ea::kPosY, 0);
    set_rec(cpu, t, ea::kColumnWordsAddr, 0);
    set_rec(cpu, t, ea::kNextStripLink, 0);
    set_rec(cpu, t, ea::kPosX, ea::kTerminatorPosX);
    const uint16_t last_start = rd_dp(cpu, at, kDpStripStart);
    set_rec(cpu, t, ea::kPrevStripLink, last_start);
    set_rec(cpu, last_start, ea::kNextStripLink, t);
    if (t == 0) return 0;

    // PrevStripLink, strips from the last to the first.
    for (;;) {
        KIT_BLOCK(at, kit_cycles(kW16, kW16, {0xA6, 0x8A, 0x38, 0xE9, 0x85, 0xBF, 0xF0, 0x85, 0xC5, 0xF0}));
        const uint16_t cur = rd_dp(cpu, at, kDpCur);
        const uint16_t last = static_cast<uint16_t>(cur - ea::kRecordSize);
        wr_dp(cpu, at, kDpShape, last);
        const uint16_t e = rec(cpu, cur, ea::kPrevStripLink);
        if (e == 0) break;
        wr_dp(cpu, at, kDpCur, e);
        if (e == last) continue;
        uint16_t p = static_cast<uint16_t>(e - ea::kRecordSize);
        const uint16_t f = rec(cpu, e, ea::kPrevStripLink);
        wr_dp(cpu, at, kDpBound, f);
        uint16_t k = rec(cpu, p, ea::kPosY);
        uint16_t x = last;
        for (;;) {
            KIT_BLOCK(at, kit_cycles(kW16, kW16, {0xBF, 0xC5, 0x90, 0xA5, 0x9F, 0x8A, 0x38, 0xE9, 0xAA, 0xE4, 0xD0}));
            wr_dp(cpu, at, kDpMatch, p);
            wr_dp(cpu, at, kDpKey, k);
            if (rec(cpu, x, ea::kPosY) >= k) {
                set_rec(cpu, x, ea::kPrevStripLink, p);
                x = static_cast<uint16_t>(x - ea::kRecordSize);
                if (x == e) break;
            } else if (p != f) {
                p = static_cast<uint16_t>(p - ea::kRecordSize);
                k = rec(cpu, p, ea::kPosY);
            } else {
                for (;;) {                                             // F into X and below, down to E
                    KIT_BLOCK(at, kit_cycles(kW16, kW16, {0xA5, 0x9F, 0x8A, 0x38, 0xE9, 0xAA, 0xE4, 0xB0}));
                    set_rec(cpu, x, ea::kPrevStripLink, f);
                    if (x == e) break;
                    x = static_cast<uint16_t>(x - ea::kRecordSize);
                }
                break;
            }
        }
        kit_ldx16(cpu, x);
    }
    for (int32_t x = rd_dp(cpu, at, kDpShape); x >= 0; x -= ea::kRecordSize) {   // strip 0: no previous strip
        KIT_BLOCK(at, kit_cycles(kW16, kW16, {0xA9, 0x9F, 0x8A, 0x38, 0xE9, 0xAA, 0x10}));
        set_rec(cpu, static_cast<uint16_t>(x), ea::kPrevStripLink, ea::kNoPrevStrip);
        kit_ldx16(cpu, static_cast<uint16_t>(x));
    }

    // NextStripLink, strips from the first to the last.
    uint16_t r = 0;
    for (;;) {
        KIT_BLOCK(at, kit_cycles(kW16, kW16, {0x8A, 0x18, 0x69, 0x85, 0xBF, 0xF0, 0x85, 0xC5, 0xF0}));
        const uint16_t next = static_cast<uint16_t>(r + ea::kRecordSize);
        wr_dp(cpu, at, kDpShape, next);
        const uint16_t s = rec(cpu, r, ea::kNextStripLink);
        if (s == 0) break;
        wr_dp(cpu, at, kDpCur, s);
        if (s == next) {
            r = s;
            continue;
        }
        uint16_t p = s;
        const uint16_t u = rec(cpu, s, ea::kNextStripLink);
        wr_dp(cpu, at, kDpBound, u);
        uint16_t l = static_cast<uint16_t>(rec(cpu, s, ea::kPosY) + ea::kNextLinkReach);
        uint16_t x = next;
        for (;;) {
            KIT_BLOCK(at, kit_cycles(kW16, kW16, {0xBF, 0xC5, 0xB0, 0xA5, 0x9F, 0x8A, 0x18, 0x69, 0xAA, 0xE4, 0x90}));
            wr_dp(cpu, at, kDpMatch, p);
            wr_dp(cpu, at, kDpKey, l);
            const uint16_t d = rec(cpu, static_cast<uint16_t>(x - ea::kRecordSize), ea::kPosY);
            if (d < l) {
                set_rec(cpu, x, ea::kNextStripLink, p);
                x = static_cast<uint16_t>(x + ea::kRecordSize);
                if (x >= s) break;
            } else if (static_cast<uint16_t>(p + ea::kRecordSize) < u) {
                p = static_cast<uint16_t>(p + ea::kRecordSize);
                l = static_cast<uint16_t>(rec(cpu, p, ea::kPosY) + ea::kNextLinkReach);
            } else {
                for (; x < s; x = static_cast<uint16_t>(x + ea::kRecordSize)) {   // P into X and above, below S
                    KIT_BLOCK(at, kit_cycles(kW16, kW16, {0xA5, 0x9F, 0x8A, 0x18, 0x69, 0xAA, 0xE4, 0x90}));
                    set_rec(cpu, x, ea::kNextStripLink, p);
                }
                break;
            }
        }
        kit_ldx16(cpu, x);
        r = s;
    }
    return 0;
}

KIT_EFFECT_BODY(level_elements) {
    set_up_base(cpu, kf_);
    KIT_EFFECT_JSL(lbl::CODE_BDF1F0);                                   // JSL $BD:F1F0
    set_up(cpu, kf_);
    if (int r_ = build(cpu, kf_)) return r_;
    kit_lda16(cpu, 0);
    if (int r_ = link(cpu, kf_)) return r_;
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(kf_.entry_addr);                                            // RTL
}

} // namespace CODE_B8B580_ns

int CODE_B8B580_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B8B580_M0X0", 0xB8B580, CODE_B8B580_ns::level_elements);
}
