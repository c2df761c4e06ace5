// The map screen's set-up body as CODE_80E225's variant runs it, a copy in
// its own frame of what CODE_80E37B's listing does (that routine, entered
// from the second entry CODE_80E2E4 or by the dispatch table, has its own
// generated body). In order: in two-player
// mode the other player's heroes in slot offsets 4 and 6 when that player's
// entrance lies on the same map (the state exchange CODE_B89256 before and
// after), and the hero palettes exchanged when the second player is current
// and bit 1 of ScreenFlags is clear; otherwise slot offsets 4 and 6 freed.
// Slot offsets 8-$32 freed, the picture processor reset (CODE_80A8AD), the
// slot list (CODE_80A1F4); mode 1 with BG1 and sprites, the map's tilemap
// (once one byte, then $0700 bytes) to VRAM $7C00, its graphics to $1000,
// its palette and the fixed upper half from $B9:BF03, $C2:0000 to $0400; the
// camera words and ScratchPointer at the map's entrance list. Then one
// marker slot per listed entrance whose record is present (gfx word by its
// state byte), a tile from $F8:0A74 to VRAM $0600, 96 two-plane tiles
// from the ROM at $E9:D6DC expanded to four planes at $0800, on map 0 with
// the gate word $7E:FFB1 set one more sprite for the first entrance of the
// search list at $E6AA with a record, the fade-in armed, FrameCounter 0
// (or $0080 with bit 4 of ScreenFlags clear), and the jump to CODE_80C1C9
// with A = $E6B1.
//
// Two limits the game's data keeps are guarded: no marker slot is placed at
// offset $34 or above (the entrances left in the list are skipped), and the
// search for the extra sprite gives up, skipping it, once its 16-bit index
// has covered 65,536 positions without finding a record.
//
// Described block by block with cycles, but no bytes were found that fit
// every block address: written as an effect from the steps. Each block
// charges its stated base cycles and taken-branch extras (D is 0 on every
// road in); calls sit at the routine's entry by the kit's rule, and the
// loops start each pass with a block at the entry address.
//
// precision: effect
#pragma once

#include "recomp_labels.h"

namespace map_screen {

inline constexpr uint8_t kMapNumber = 0x02, kFrameCounter = 0x28, kEntranceNumber = 0x3E;
inline constexpr uint8_t kYReference = 0x4A, kPlayerMode = 0x42, kActivePlayer = 0x44;
inline constexpr uint8_t kScratch = 0x4C, kScratchBank = 0x4E, kEntrance = 0x50;
inline constexpr uint16_t kScreenFlags = 0x057D, kGameStateFlags = 0x0579, kHeroSelector = 0x056F;
inline constexpr uint32_t kMapTable = 0xBCF44B, kXTable = 0xBCF54B, kYTable = 0xBCF64B;
inline constexpr uint32_t kRecords = 0x7EFC00, kStates = 0x7EFAFC;

inline uint16_t rd(RecompCpu* cpu, uint16_t a) { return kit_rd16(cpu, kit_abs(cpu, a)); }
inline void wr(RecompCpu* cpu, uint16_t a, uint16_t v) { kit_wr16(cpu, kit_abs(cpu, a), v); }
inline uint16_t rd_dp(RecompCpu* cpu, uint8_t off) { return kit_rd16(cpu, kit_dp(cpu, off)); }
inline void wr_dp(RecompCpu* cpu, uint8_t off, uint16_t v) { kit_wr16(cpu, kit_dp(cpu, off), v); }
// Long indexed by X, read as a word (the index carries into the next bank).
inline uint16_t rd_long_x(RecompCpu* cpu, uint32_t a24) { return kit_rd16(cpu, kit_long_x(cpu, a24)); }

// LDA abs; CLC or SEC; ADC or SBC #v; STA abs.
inline void add_to(RecompCpu* cpu, uint16_t a, uint16_t v, bool subtract) {
    kit_lda16(cpu, rd(cpu, a));
    if (subtract) {
        kit_sec(cpu);
        kit_sbc16(cpu, v);
    } else {
        kit_clc(cpu);
        kit_adc16(cpu, v);
    }
    wr(cpu, a, static_cast<uint16_t>(cpu->a));
}

inline void regs(RecompCpu* cpu, uint16_t a, uint16_t x, uint16_t y) {
    kit_ldx16(cpu, x);
    kit_ldy16(cpu, y);
    kit_lda16(cpu, a);
}

// Source address (through DB at `addr_table` + 4n) and bank word (long at
// bank $80) of one of the map's two uploads, the page-crossing extra of the
// indexed read charged.
inline void upload_source(RecompCpu* cpu, uint32_t e, uint16_t addr_table, uint16_t count) {
    kit_lda16(cpu, rd_dp(cpu, kMapNumber));
    kit_lda16(cpu, static_cast<uint16_t>(cpu->a << 2));
    kit_tax16(cpu);
    kit_charge_page_cross(cpu, e, addr_table, static_cast<uint16_t>(cpu->x));
    kit_ldy16(cpu, rd(cpu, static_cast<uint16_t>(addr_table + cpu->x)));
    kit_lda16(cpu, rd_long_x(cpu, 0x800000u | static_cast<uint16_t>(addr_table + 2)));
    kit_tax16(cpu);
    kit_tya16(cpu);
    kit_ldy16(cpu, count);
}

// Slot offsets 4 and 6 for the other player's heroes (two-player mode, both
// entrances on one map); X holds the other player's entrance number.
inline void other_heroes(RecompCpu* cpu, uint32_t e) {
    kit_charge(cpu, e, 34);                                    // $80:E3A6
    wr(cpu, 0x0D49, 0x0004);
    wr(cpu, 0x0C6D, 0x2208);
    wr(cpu, 0x0B91, 0x0100);
    kit_lda16(cpu, rd(cpu, kGameStateFlags));
    kit_bit16(cpu, 0x0001);
    if (cpu->flag_z) {
        kit_extra_cycle(cpu, e);
    } else {
        kit_charge(cpu, e, 24);                                // $80:E3C0
        wr(cpu, 0x0D4B, 0x0004);
        wr(cpu, 0x0C6F, 0x2228);
        wr(cpu, 0x0B93, 0x0100);
    }
    kit_charge(cpu, e, 10);                                    // $80:E3D2
    kit_lda16(cpu, rd(cpu, kHeroSelector));
    kit_cmp16(cpu, 0x0001);
    if (cpu->flag_z) {
        kit_extra_cycle(cpu, e);
        kit_charge(cpu, e, 16);                                // $80:E3E8
        wr(cpu, 0x1109, 0x001A);
        wr(cpu, 0x110B, 0x0018);
    } else {
        kit_charge(cpu, e, 19);                                // $80:E3DA
        wr(cpu, 0x1109, 0x0018);
        wr(cpu, 0x110B, 0x001A);
    }
    kit_charge(cpu, e, 53);                                    // $80:E3F4
    kit_lda16(cpu, rd_long_x(cpu, kXTable) & 0x00FF);
    kit_sec(cpu);
    kit_sbc16(cpu, 0x0006);
    wr(cpu, 0x0B1F, static_cast<uint16_t>(cpu->a));
    kit_clc(cpu);
    kit_adc16(cpu, 0x000C);
    wr(cpu, 0x0B1D, static_cast<uint16_t>(cpu->a));
    kit_lda16(cpu, rd_long_x(cpu, kYTable) & 0x00FF);
    kit_clc(cpu);
    kit_adc16(cpu, 0x010C);
    wr(cpu, 0x0BC5, static_cast<uint16_t>(cpu->a));
    wr(cpu, 0x0BC7, static_cast<uint16_t>(cpu->a));
}

// The gfx word of a marker by the entrance's state byte, with the cycles of
// the test chain.
inline uint16_t marker_gfx(RecompCpu* cpu, uint32_t e, uint16_t s) {
    if (s == 0) {
        kit_extra_cycle(cpu, e);
        kit_charge(cpu, e, 3);                                 // $80:E5A7
        return 0x2E46;
    }
    constexpr uint16_t kWords[] = {0x2C40, 0x2C42, 0x2C44, 0x2A48};
    for (uint16_t v = 1; v <= 4; ++v) {
        kit_charge(cpu, e, 5);                                 // $80:E57A.. tests
        if (s == v) {
            kit_extra_cycle(cpu, e);
            kit_charge(cpu, e, 6);
            return kWords[v - 1];
        }
    }
    kit_charge(cpu, e, 6);                                     // $80:E58E
    return 0x264A;
}

// The body from $80:E37B; never returns to its caller. `kf_` is the frame of
// the variant that runs it (CODE_80E225's).
inline int body(RecompCpu* cpu, KitFrame& kf_) {
    const uint32_t e = kf_.entry_addr;

    // Entry and the second player's heroes.
    kit_charge(cpu, e, 9);                                     // $80:E37B
    kit_lda16(cpu, rd_dp(cpu, kPlayerMode));
    kit_cmp16(cpu, 0x0002);
    if (cpu->flag_z) {
        kit_extra_cycle(cpu, e);
        kit_charge(cpu, e, 25);                                // $80:E385
        kit_ldx16(cpu, rd_dp(cpu, kEntranceNumber));
        kit_lda16(cpu, rd_long_x(cpu, kMapTable) & 0x00FF);
        kit_pha16(cpu);
        KIT_EFFECT_JSL(lbl::CODE_B89256);
        kit_charge(cpu, e, 28);                                // $80:E393
        kit_pla16(cpu);
        wr_dp(cpu, kScratch, static_cast<uint16_t>(cpu->a));
        kit_ldx16(cpu, rd_dp(cpu, kEntranceNumber));
        kit_lda16(cpu, rd_long_x(cpu, kMapTable) & 0x00FF);
        kit_cmp16(cpu, rd_dp(cpu, kScratch));
        if (cpu->flag_z) {
            kit_extra_cycle(cpu, e);
            other_heroes(cpu, e);
        } else {
            kit_charge(cpu, e, 3);                             // $80:E3A3
        }
        kit_charge(cpu, e, 8);                                 // $80:E41A
        KIT_EFFECT_JSL(lbl::CODE_B89256);
        kit_charge(cpu, e, 6);                                 // $80:E41E
        kit_lda16(cpu, rd_dp(cpu, kActivePlayer));
        if (cpu->flag_z) {
            kit_extra_cycle(cpu, e);
        } else {
            kit_charge(cpu, e, 10);                            // $80:E422
            kit_lda16(cpu, rd(cpu, kScreenFlags));
            kit_bit16(cpu, 0x0002);
            if (!cpu->flag_z) {
                kit_extra_cycle(cpu, e);
            } else {
                kit_charge(cpu, e, 64);                        // $80:E42A: palettes 1 and 6
                for (uint16_t a : {0x0C69, 0x0C6B, 0x0C6D, 0x0C6F}) {
                    kit_lda16(cpu, rd(cpu, a));
                    kit_and16(cpu, 0xF1FF);
                    kit_ora16(cpu, a < 0x0C6D ? 0x0200 : 0x0C00);
                    wr(cpu, a, static_cast<uint16_t>(cpu->a));
                }
            }
        }
        kit_charge(cpu, e, 3);                                 // $80:E45A
    } else {
        kit_charge(cpu, e, 3 + 10);                            // $80:E382, $80:E45C
        wr(cpu, 0x0D49, 0);
        wr(cpu, 0x0D4B, 0);
    }

    // Slot offsets 8-$32 freed.
    kit_charge(cpu, e, 3);                                     // $80:E462
    kit_ldx16(cpu, 0x0008);
    for (;;) {
        KIT_BLOCK(e, 27);                                      // $80:E465
        wr(cpu, static_cast<uint16_t>(0x0D45 + cpu->x), 0);
        wr(cpu, static_cast<uint16_t>(0x0AE5 + cpu->x), 0);
        wr(cpu, static_cast<uint16_t>(0x1139 + cpu->x), 0);
        kit_inx16(cpu);
        kit_inx16(cpu);
        kit_cpx16(cpu, 0x0034);
        if (cpu->flag_z) break;
        kit_extra_cycle(cpu, e);
    }
    kit_charge(cpu, e, 6);                                     // $80:E475
    KIT_EFFECT_JSR(lbl::CODE_80A8AD);
    kit_charge(cpu, e, 6);                                     // $80:E478
    KIT_EFFECT_JSR(lbl::CODE_80A1F4);

    // Display set-up and uploads.
    kit_charge(cpu, e, 76);                                    // $80:E47B
    wr(cpu, 0x2105, 0x0001);
    wr(cpu, 0x212C, 0x0011);
    wr(cpu, 0x210B, 0x0001);
    wr(cpu, 0x2107, 0x787C);
    wr(cpu, 0x2116, 0x7C00);
    upload_source(cpu, e, 0xE1AA, 0x0001);
    KIT_EFFECT_JSL(lbl::DMA_UploadToVRAM_Far);
    kit_charge(cpu, e, 44);                                    // $80:E4AE
    wr(cpu, 0x2116, 0x7C00);
    upload_source(cpu, e, 0xE1AA, 0x0700);
    KIT_EFFECT_JSL(lbl::DMA_UploadToVRAM_Far);
    kit_charge(cpu, e, 44);                                    // $80:E4C9
    wr(cpu, 0x2116, 0x1000);
    upload_source(cpu, e, 0xE176, 0x7000);
    KIT_EFFECT_JSL(lbl::DMA_UploadToVRAM_Far);
    kit_charge(cpu, e, 28);                                    // $80:E4E4
    kit_lda16(cpu, rd_dp(cpu, kMapNumber));
    kit_lda16(cpu, static_cast<uint16_t>(cpu->a << 1));
    kit_tax16(cpu);
    regs(cpu, rd_long_x(cpu, 0x80E1DE), 0x0040, 0x0000);
    KIT_EFFECT_JSL(lbl::Palette_DMAUploadFromBankB9);
    kit_charge(cpu, e, 17);                                    // $80:E4F6
    regs(cpu, 0xBF03, 0x0020, 0x0080);
    KIT_EFFECT_JSL(lbl::Palette_DMAUploadFromBankB9);
    kit_charge(cpu, e, 25);                                    // $80:E503
    wr(cpu, 0x2116, 0x0400);
    regs(cpu, 0x0000, 0x00C2, 0x0300);
    KIT_EFFECT_JSL(lbl::DMA_UploadToVRAM_Far);
    kit_charge(cpu, e, 48);                                    // $80:E516
    wr_dp(cpu, kYReference, 0);
    wr(cpu, 0x0895, 0);
    wr(cpu, 0x0887, 0x0200);
    kit_lda16(cpu, rd_dp(cpu, kMapNumber));
    kit_lda16(cpu, static_cast<uint16_t>(cpu->a << 1));
    kit_tax16(cpu);
    wr_dp(cpu, kScratch, rd_long_x(cpu, 0xBCF3E2));
    wr_dp(cpu, kScratchBank, 0x00BC);
    kit_lda16(cpu, 0x00BC);
    kit_ldy16(cpu, 0x0008);
    kit_ldx16(cpu, 0x0000);

    // Phase A: one marker slot per listed entrance with a present record.
    for (;;) {
        KIT_BLOCK(e, 23);                                      // $80:E536
        const uint32_t list = (static_cast<uint32_t>(kit_rd8(cpu, kit_dp(cpu, kScratchBank))) << 16) |
                              rd_dp(cpu, kScratch);
        const uint16_t n = kit_rd16(cpu, (list + cpu->x) & 0xFFFFFF) & 0x00FF;
        kit_lda16(cpu, n);
        if (n == 0) {
            kit_charge(cpu, e, 3);                             // $80:E540
            break;
        }
        kit_extra_cycle(cpu, e);
        kit_charge(cpu, e, 29);                                // $80:E543
        kit_phx16(cpu);
        wr_dp(cpu, kEntrance, n);
        kit_ldx16(cpu, static_cast<uint16_t>(n << 2));
        kit_lda16(cpu, rd_long_x(cpu, kRecords) & 0x00FF);
        kit_ldx16(cpu, n);
        if (cpu->a != 0) {
            if (cpu->y >= 0x0034) {                            // no slot past offset $32
                kit_plx16(cpu);
                break;
            }
            kit_charge(cpu, e, 53);                            // $80:E554
            const uint16_t y = static_cast<uint16_t>(cpu->y);
            wr(cpu, static_cast<uint16_t>(0x0B19 + y), rd_long_x(cpu, kXTable) & 0x00FF);
            wr(cpu, static_cast<uint16_t>(0x0BC1 + y), (rd_long_x(cpu, kYTable) & 0x00FF) | 0x0100);
            wr(cpu, static_cast<uint16_t>(0x0B8D + y), 0x0001);
            const uint16_t gfx = marker_gfx(cpu, e, rd_long_x(cpu, kStates) & 0x00FF);
            kit_lda16(cpu, gfx);
            kit_charge(cpu, e, 34);                            // $80:E5AA
            wr(cpu, static_cast<uint16_t>(0x0C69 + y), gfx);
            wr(cpu, static_cast<uint16_t>(0x0D45 + y), 0x0002);
            wr(cpu, static_cast<uint16_t>(0x0D11 + y), 0x0088);
            wr(cpu, static_cast<uint16_t>(0x0AE5 + y), 0x0088);
            kit_lda16(cpu, 0x0088);
            kit_iny16(cpu);
            kit_iny16(cpu);
        } else {
            kit_extra_cycle(cpu, e);
        }
        kit_charge(cpu, e, 10);                                // $80:E5BE
        kit_plx16(cpu);
        kit_inx16(cpu);
    }

    // Phase B: one tile, then 96 two-plane tiles as four-plane tiles.
    kit_charge(cpu, e, 25);                                    // $80:E5C3
    wr(cpu, 0x2116, 0x0600);
    regs(cpu, 0x0A74, 0x00F8, 0x0020);
    KIT_EFFECT_JSL(lbl::DMA_UploadToVRAM_Far);
    kit_charge(cpu, e, 14);                                    // $80:E5D6
    wr(cpu, 0x2116, 0x0800);
    kit_ldy16(cpu, 0x0060);
    kit_ldx16(cpu, 0x0000);
    for (;;) {
        for (;;) {
            KIT_BLOCK(e, 22);                                  // $80:E5E2
            wr(cpu, 0x2118, rd_long_x(cpu, 0xE9D6DC));
            kit_inx16(cpu);
            kit_inx16(cpu);
            kit_txa16(cpu);
            kit_and16(cpu, 0x000F);
            if (cpu->flag_z) break;
            kit_extra_cycle(cpu, e);
        }
        kit_charge(cpu, e, 44);                                // $80:E5F1
        for (int i = 0; i < 8; ++i) wr(cpu, 0x2118, 0);
        kit_dey16(cpu);
        if (cpu->flag_z) break;
        kit_extra_cycle(cpu, e);
    }

    // Phase C: on map 0 with the gate word set, the extra sprite.
    kit_charge(cpu, e, 6);                                     // $80:E60C
    kit_lda16(cpu, rd_dp(cpu, kMapNumber));
    bool extra = cpu->a == 0;
    if (!extra) kit_extra_cycle(cpu, e);
    if (extra) {
        kit_charge(cpu, e, 8);                                 // $80:E610
        kit_lda16(cpu, kit_rd16(cpu, 0x7EFFB1));
        extra = cpu->a != 0;
        if (!extra) kit_extra_cycle(cpu, e);
    }
    if (extra) {
        kit_charge(cpu, e, 10);                                // $80:E616
        wr_dp(cpu, kScratch, 0x1804);
        kit_ldy16(cpu, 0x0000);
        bool found = false;
        for (uint32_t tried = 0; tried < 0x10000; ++tried) {
            KIT_BLOCK(e, 22);                                  // $80:E61E
            kit_charge_page_cross(cpu, e, 0xE6AA, static_cast<uint16_t>(cpu->y));
            const uint16_t n = rd(cpu, static_cast<uint16_t>(0xE6AA + cpu->y)) & 0x00FF;
            kit_ldx16(cpu, static_cast<uint16_t>(n << 2));
            kit_lda16(cpu, rd_long_x(cpu, kRecords));
            if (cpu->a != 0) {
                kit_extra_cycle(cpu, e);
                found = true;
                break;
            }
            kit_charge(cpu, e, 18);                            // $80:E62D
            kit_iny16(cpu);
            wr_dp(cpu, kScratch, static_cast<uint16_t>(rd_dp(cpu, kScratch) + 4));
        }
        if (found) {
            kit_charge(cpu, e, 6);                             // $80:E638
            KIT_EFFECT_JSR(lbl::CODE_80E695);
            kit_charge(cpu, e, 2);                             // $80:E63B
            if (!cpu->flag_z) {
                kit_extra_cycle(cpu, e);
            } else {
                kit_charge(cpu, e, 55);                        // $80:E63D
                const uint16_t y = static_cast<uint16_t>(cpu->y);
                wr(cpu, static_cast<uint16_t>(0x0D11 + y), rd_dp(cpu, kScratch));
                wr(cpu, static_cast<uint16_t>(0x0D45 + y), 0x0002);
                wr(cpu, static_cast<uint16_t>(0x0B19 + y), 0x002C);
                wr(cpu, static_cast<uint16_t>(0x0BC1 + y), 0x0174);
                wr(cpu, static_cast<uint16_t>(0x0B8D + y), 0x0000);
                wr(cpu, static_cast<uint16_t>(0x0C69 + y), 0x20E0);
                kit_lda16(cpu, 0x20E0);
            }
        }
    }

    // Phase D: fade-in, frame counter, OAM transfer, hand-over.
    kit_charge(cpu, e, 30);                                    // $80:E660
    wr(cpu, 0x051A, 0x0200);
    wr(cpu, 0x051B, 0x0002);
    wr_dp(cpu, kFrameCounter, 0);
    kit_lda16(cpu, rd(cpu, kScreenFlags));
    kit_and16(cpu, 0x0010);
    if (cpu->flag_z) {
        kit_charge(cpu, e, 7);                                 // $80:E676
        wr_dp(cpu, kFrameCounter, 0x0080);
    } else {
        kit_extra_cycle(cpu, e);                               // BNE $E67B taken
    }
    kit_charge(cpu, e, 28);                                    // $80:E67B
    kit_sep(cpu, 0x20);
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4211)));
    kit_lda8(cpu, 0x80);
    kit_wr8(cpu, kit_abs(cpu, 0x2103), 0x80);
    kit_lda8(cpu, 0x01);
    kit_wr8(cpu, kit_abs(cpu, 0x420D), 0x01);
    kit_rep(cpu, 0x20);
    KIT_EFFECT_JSR(lbl::CODE_80CC94);
    kit_charge(cpu, e, 6);                                     // $80:E68F
    kit_lda16(cpu, 0xE6B1);
    KIT_JMP(lbl::CODE_80C1C9, e);
}

} // namespace map_screen
