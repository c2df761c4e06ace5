// The power-on sequence: clears WRAM bank $7F and the game's low RAM, resets
// the PPU and DMA registers, clears VRAM, sends the sound data and starts the
// sound CPU, prepares the first screen (BG mode 3 with a Mode 7 picture),
// uploads its graphics, builds three HDMA tables, switches FastROM on and
// starts the screen with the frame routine $BC7B. One block per step, 31
// steps from $80:BA2C to the jump at $80:BC78; it never returns by RTS.
#include "recomp_labels.h"
#include "wram_names.h"

namespace {

// Steps 20-26: LDA #vram; STA $2116; LDX #bank; LDA #source; LDY #count;
// JSL DMA_UploadToVRAM_Far (19 bytes, the JSL at block + 15).
struct Upload {
    uint16_t block, vram, bank, source, count;
};
constexpr Upload kUploads[] = {
    {0xBB18, 0x7054, 0x00ED, 0x2398, 0x05AC}, {0xBB2B, 0x74A0, 0x00E6, 0xBEE4, 0x0340},
    {0xBB3E, 0x76BA, 0x00D2, 0x0000, 0x00C8}, {0xBB51, 0x78E0, 0x00ED, 0x2944, 0x0380},
    {0xBB64, 0x7CE0, 0x00E1, 0x93CB, 0x0380}, {0xBB77, 0x4000, 0x00E1, 0x974B, 0x2400},
    {0xBB8A, 0x6000, 0x00ED, 0x2CC4, 0x1000},
};

// Step 31's HDMA tables: $7F v $18 v v v 0 0 (word stores).
struct HdmaTable {
    uint16_t at, v;
};
constexpr HdmaTable kTables[] = {{0x0687, 3}, {0x0697, 2}, {0x06A7, 1}};

// Step 31's channel set-up: LDX #control, STX $43x0; LDX #table, STX $43x2;
// STZ $43x4; STZ $43x7.
struct HdmaChannel {
    uint16_t base, control, table;
};
constexpr HdmaChannel kChannels[] = {{0x4320, 0x0500, 0x0687}, {0x4330, 0x3100, 0x0697}, {0x4340, 0x2D00, 0x06A7}};

} // namespace

int CODE_80BA2C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80BA2C_M0X0", 0x80BA2C);

    // 1. $BA2C: STZ $44; LDA #$002C; STA $3C; JSR $A912.
    KIT_BLOCK(0x80BA2C, kit_cycles(kW16, kW16, {0x64, 0xA9, 0x85, 0x20}));
    kit_charge_dp(cpu, 0x80BA2C);
    kit_wr16(cpu, kit_dp(cpu, wram::ActivePlayer), 0);
    kit_lda16(cpu, 0x002C);
    kit_charge_dp(cpu, 0x80BA2C);
    kit_wr16(cpu, kit_dp(cpu, 0x3C), cpu->a);
    KIT_JSR(lbl::CODE_80A912, 0x80BA33);

    // 2. $BA36: JSR $A8AD.
    KIT_BLOCK(0x80BA36, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A8AD, 0x80BA36);

    // 3. $BA39: JSR $A8B4.
    KIT_BLOCK(0x80BA39, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A8B4, 0x80BA39);

    // 4. $BA3C: JSL $B8:8261.
    KIT_BLOCK(0x80BA3C, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B88261, 0x80BA3C);

    // 5. $BA40: STZ $28; JSL $B8:8133.
    KIT_BLOCK(0x80BA40, kit_cycles(kW16, kW16, {0x64, 0x22}));
    kit_charge_dp(cpu, 0x80BA40);
    kit_wr16(cpu, kit_dp(cpu, wram::FrameCounter), 0);
    KIT_JSL(lbl::CODE_B88133, 0x80BA42);

    // 6. $BA46: LDA $0525; BNE $BA60.
    KIT_BLOCK(0x80BA46, kit_cycles(kW16, kW16, {0xAD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::SoundStartedFlag)));
    if (!cpu->flag_z) {
        kit_charge_branch(cpu, 0x80BA46);
        goto step_9;
    }

    // 7. $BA4B: LDA #$3200; STA $16; LDA #$3300; STA $18; STZ $1A; LDA #$001B; JSL $B9:9023.
    KIT_BLOCK(0x80BA4B, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0x85, 0x64, 0xA9, 0x22}));
    kit_lda16(cpu, 0x3200);
    kit_charge_dp(cpu, 0x80BA4B);
    kit_wr16(cpu, kit_dp(cpu, 0x16), cpu->a);
    kit_lda16(cpu, 0x3300);
    kit_charge_dp(cpu, 0x80BA4B);
    kit_wr16(cpu, kit_dp(cpu, 0x18), cpu->a);
    kit_charge_dp(cpu, 0x80BA4B);
    kit_wr16(cpu, kit_dp(cpu, 0x1A), 0);
    kit_lda16(cpu, 0x001B);
    KIT_JSL(lbl::CODE_B99023, 0x80BA5A);

    // 8. $BA5E: BRA $BA67.
    KIT_BLOCK(0x80BA5E, kit_cycles(kW16, kW16, {0x80}));
    goto step_10;

step_9:
    // 9. $BA60: LDA #$000A; JSL $B9:9023.
    KIT_BLOCK(0x80BA60, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x000A);
    KIT_JSL(lbl::CODE_B99023, 0x80BA63);

step_10:
    // 10. $BA67: LDA #$000A; JSL $8A:B1C6.
    KIT_BLOCK(0x80BA67, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x000A);
    KIT_JSL(lbl::CODE_8AB1C6, 0x80BA6A);

    // 11. $BA6E: the first screen's PPU registers; VMADD = 0; X = $4000.
    KIT_BLOCK(0x80BA6E, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0x9C, 0x9C, 0xC2}) +
                            kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9,
                                                    0x8D, 0x9C, 0xA2}));
    kit_sep(cpu, 0x20);
    kit_lda8(cpu, 0x01);
    kit_wr8(cpu, kit_abs(cpu, 0x4200), cpu->a); // NMITIMEN
    kit_lda8(cpu, 0x8F);
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a); // INIDISP
    kit_wr8(cpu, kit_abs(cpu, 0x2101), 0);      // OBSEL
    kit_wr8(cpu, kit_abs(cpu, 0x2133), 0);      // SETINI
    kit_rep(cpu, 0x30);
    kit_lda16(cpu, 0x0003);
    kit_wr16(cpu, kit_abs(cpu, 0x2105), cpu->a); // BGMODE, MOSAIC
    kit_lda16(cpu, 0x0102);
    kit_wr16(cpu, kit_abs(cpu, 0x212C), cpu->a); // TM, TS
    kit_lda16(cpu, 0x0202);
    kit_wr16(cpu, kit_abs(cpu, 0x2130), cpu->a); // CGWSEL, CGADSUB
    kit_lda16(cpu, 0x0364);
    kit_wr16(cpu, kit_abs(cpu, 0x210B), cpu->a); // BG12NBA, BG34NBA
    kit_lda16(cpu, 0x787C);
    kit_wr16(cpu, kit_abs(cpu, 0x2107), cpu->a); // BG1SC, BG2SC
    kit_lda16(cpu, 0x0070);
    kit_wr16(cpu, kit_abs(cpu, 0x2109), cpu->a); // BG3SC, BG4SC
    kit_wr16(cpu, kit_abs(cpu, 0x2116), 0);      // VMADD
    kit_ldx16(cpu, 0x4000);

step_12:
    // 12. $BAAC: STZ $2118; DEX; BNE $BAAC (every VRAM word 0).
    KIT_BLOCK(0x80BAAC, kit_cycles(kW16, kW16, {0x9C, 0xCA, 0xD0}));
    kit_wr16(cpu, kit_abs(cpu, 0x2118), 0);
    kit_dex16(cpu);
    if (!cpu->flag_z) {
        kit_charge_branch(cpu, 0x80BAAC);
        goto step_12;
    }

    // 13. $BAB2: STZ $2116; SEP #$20; LDX #$0000.
    KIT_BLOCK(0x80BAB2, kit_cycles(kW16, kW16, {0x9C, 0xE2, 0xA2}));
    kit_wr16(cpu, kit_abs(cpu, 0x2116), 0);
    kit_sep(cpu, 0x20);
    kit_ldx16(cpu, 0x0000);

step_14:
    // 14. $BABA: TXA; LSR A x6; LDA $EE:964B,X; STA $2119; INX; CPX #$3400; BNE $BABA
    // (the Mode 7 characters into the high bytes of VRAM words $0000-$33FF).
    KIT_BLOCK(0x80BABA, kit_cycles(kW8, kW16, {0x8A, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0xBF, 0x8D, 0xE8, 0xE0, 0xD0}));
    kit_txa8(cpu);
    for (int i = 0; i < 6; ++i) kit_lsr_a8(cpu);
    kit_lda8(cpu, kit_rd8(cpu, kit_long_x(cpu, 0xEE964B)));
    kit_wr8(cpu, kit_abs(cpu, 0x2119), cpu->a);
    kit_inx16(cpu);
    kit_cpx16(cpu, 0x3400);
    if (!cpu->flag_z) {
        kit_charge_branch(cpu, 0x80BABA);
        goto step_14;
    }

    // 15. $BACE: REP #$20; LDA #$038B; STA $4C; LDA #$C50A; LDX #$00E9; JSR $C0B4.
    KIT_BLOCK(0x80BACE, kit_cycles(kW16, kW16, {0xC2, 0xA9, 0x85, 0xA9, 0xA2, 0x20}));
    kit_rep(cpu, 0x20);
    kit_lda16(cpu, 0x038B);
    kit_charge_dp(cpu, 0x80BACE);
    kit_wr16(cpu, kit_dp(cpu, 0x4C), cpu->a);
    kit_lda16(cpu, 0xC50A);
    kit_ldx16(cpu, 0x00E9);
    KIT_JSR(lbl::CODE_80C0B4, 0x80BADB);

    // 16. $BADE: dp $E3 = dp $E1 = $0100; Mode 7 centre ($0105, $00D7); M7SEL $80; JSR $C1E4 with $7400.
    KIT_BLOCK(0x80BADE, kit_cycles(kW16, kW16, {0xA9, 0x85, 0x85, 0xE2}) +
                            kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0x9C, 0xA9, 0x8D, 0xC2}) +
                            kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0100);
    kit_charge_dp(cpu, 0x80BADE);
    kit_wr16(cpu, kit_dp(cpu, 0xE3), cpu->a);
    kit_charge_dp(cpu, 0x80BADE);
    kit_wr16(cpu, kit_dp(cpu, 0xE1), cpu->a);
    kit_sep(cpu, 0x20);
    kit_lda8(cpu, 0x05);
    kit_wr8(cpu, kit_abs(cpu, 0x211F), cpu->a); // M7X
    kit_lda8(cpu, 0x01);
    kit_wr8(cpu, kit_abs(cpu, 0x211F), cpu->a);
    kit_lda8(cpu, 0xD7);
    kit_wr8(cpu, kit_abs(cpu, 0x2120), cpu->a); // M7Y
    kit_wr8(cpu, kit_abs(cpu, 0x2120), 0);
    kit_lda8(cpu, 0x80);
    kit_wr8(cpu, kit_abs(cpu, 0x211A), cpu->a); // M7SEL
    kit_rep(cpu, 0x20);
    kit_lda16(cpu, 0x7400);
    KIT_JSR(lbl::CODE_80C1E4, 0x80BB03);

    // 17-19. $BB06, $BB0C, $BB12: LDA #map; JSR $C1E4.
    KIT_BLOCK(0x80BB06, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x7000);
    KIT_JSR(lbl::CODE_80C1E4, 0x80BB09);
    KIT_BLOCK(0x80BB0C, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x7800);
    KIT_JSR(lbl::CODE_80C1E4, 0x80BB0F);
    KIT_BLOCK(0x80BB12, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x7C00);
    KIT_JSR(lbl::CODE_80C1E4, 0x80BB15);

    // 20-26. The seven uploads.
    for (const Upload& u : kUploads) {
        const uint32_t block = 0x800000u | u.block;
        KIT_BLOCK(block, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
        kit_lda16(cpu, u.vram);
        kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);
        kit_ldx16(cpu, u.bank);
        kit_lda16(cpu, u.source);
        kit_ldy16(cpu, u.count);
        KIT_JSL(lbl::DMA_UploadToVRAM_Far, block + 15);
    }

    // 27. $BB9D: InidispShadow = $000F; A = 0; X = $01FE.
    KIT_BLOCK(0x80BB9D, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0xA2}));
    kit_lda16(cpu, 0x000F);
    kit_wr16(cpu, kit_abs(cpu, wram::InidispShadow), cpu->a);
    kit_lda16(cpu, 0x0000);
    kit_ldx16(cpu, 0x01FE);

step_28:
    // 28. $BBA9: STA $7F:0000,X; DEX; DEX; BPL $BBA9.
    KIT_BLOCK(0x80BBA9, kit_cycles(kW16, kW16, {0x9F, 0xCA, 0xCA, 0x10}));
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0000), cpu->a);
    kit_dex16(cpu);
    kit_dex16(cpu);
    if (!cpu->flag_n) {
        kit_charge_branch(cpu, 0x80BBA9);
        goto step_28;
    }

    // 29. $BBB1: LDX #$001C.
    KIT_BLOCK(0x80BBB1, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16(cpu, 0x001C);

step_30:
    // 30. $BBB4: STZ $4C,X; DEX; DEX; BPL $BBB4.
    KIT_BLOCK(0x80BBB4, kit_cycles(kW16, kW16, {0x74, 0xCA, 0xCA, 0x10}));
    kit_charge_dp(cpu, 0x80BBB4);
    kit_wr16(cpu, kit_dp_x(cpu, 0x4C), 0);
    kit_dex16(cpu);
    kit_dex16(cpu);
    if (!cpu->flag_n) {
        kit_charge_branch(cpu, 0x80BBB4);
        goto step_30;
    }

    // 31. $BBBA: the HDMA tables and channels, TIMEUP read, OAM priority
    // rotation, FastROM on, FadeState word $1DFD + 1, SceneMode 1, then the
    // screen start with the frame routine $BC7B.
    KIT_BLOCK(0x80BBBA, 3 * kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0x8D, 0xA9, 0x8D, 0x9C}) +
                            kit_cycles(kW16, kW16, {0xE2}) +
                            3 * kit_cycles(kW8, kW16, {0xA2, 0x8E, 0xA2, 0x8E, 0x9C, 0x9C}) +
                            kit_cycles(kW8, kW16, {0xAD, 0xA9, 0x8D, 0xA9, 0x8D, 0xC2}) +
                            kit_cycles(kW16, kW16, {0xEE, 0xA9, 0x85, 0xA9, 0x4C}));
    for (const HdmaTable& t : kTables) {
        kit_lda16(cpu, 0x007F);
        kit_wr16(cpu, kit_abs(cpu, t.at), cpu->a);
        kit_lda16(cpu, t.v);
        kit_wr16(cpu, kit_abs(cpu, t.at + 1), cpu->a);
        kit_lda16(cpu, 0x0018);
        kit_wr16(cpu, kit_abs(cpu, t.at + 2), cpu->a);
        kit_lda16(cpu, t.v);
        kit_wr16(cpu, kit_abs(cpu, t.at + 3), cpu->a);
        kit_wr16(cpu, kit_abs(cpu, t.at + 4), cpu->a);
        kit_lda16(cpu, t.v);
        kit_wr16(cpu, kit_abs(cpu, t.at + 5), cpu->a);
        kit_wr16(cpu, kit_abs(cpu, t.at + 6), 0);
    }
    kit_sep(cpu, 0x20);
    for (const HdmaChannel& ch : kChannels) {
        kit_ldx16(cpu, ch.control);
        kit_wr16(cpu, kit_abs(cpu, ch.base), cpu->x);
        kit_ldx16(cpu, ch.table);
        kit_wr16(cpu, kit_abs(cpu, ch.base + 2), cpu->x);
        kit_wr8(cpu, kit_abs(cpu, ch.base + 4), 0);
        kit_wr8(cpu, kit_abs(cpu, ch.base + 7), 0);
    }
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4211))); // TIMEUP
    kit_lda8(cpu, 0x80);
    kit_wr8(cpu, kit_abs(cpu, 0x2103), cpu->a); // OAMADDH
    kit_lda8(cpu, 0x01);
    kit_wr8(cpu, kit_abs(cpu, 0x420D), cpu->a); // MEMSEL: FastROM
    kit_rep(cpu, 0x20);
    kit_inc16(cpu, kit_abs(cpu, 0x1DFD));
    kit_lda16(cpu, 0x0001);
    kit_charge_dp(cpu, 0x80BBBA);
    kit_wr16(cpu, kit_dp(cpu, wram::SceneMode), cpu->a);
    kit_lda16(cpu, 0xBC7B);
    KIT_JMP(lbl::CODE_80C1C9, 0x80BC78);
}
