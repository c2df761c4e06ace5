// The console steps of the start-up path, shared by the bank-$80 routines
// (CODE_808020, CODE_808047, CODE_80BA2C, CODE_80C1C9, Reset_Entry) and the
// reset routine I_RESET, which runs the same steps from bank $00 as one
// routine. Each part is a template on the code's bank B: its block, yield,
// site and resume addresses are B's, so bank-$00 code is charged 8 master
// clocks per cycle and its JSLs push $00; its JSR callees are the bank's own
// copies. A part returns kStartUpContinue where its console code goes on
// into the next part (a tail jump between the bank-$80 routines, the next
// block inside I_RESET); any other value is the routine's result, its
// call-stack entry already popped.
//
// The listings are in the routine files (Reset_Entry.cpp, CODE_808020.cpp,
// CODE_808047.cpp, CODE_80BA2C.cpp, CODE_80C1C9.cpp); I_RESET.cpp runs the
// same bytes at bank $00. The seven uploads of the power-on sequence are one
// KIT_BLOCK in a loop over kUploads, at these blocks:
// block values: block = $BB18 $BB2B $BB3E $BB51 $BB64 $BB77 $BB8A
//
// precision: instruction
#pragma once

#include "recomp_labels.h"
#include "wram/shared.h"

// JSR to the bank's copy of a routine that exists in both banks.
#define START_UP_JSR(L80, L00, site)                                                                        \
    do {                                                                                                    \
        int r_ = (B == 0) ? kit_jsr<L00>(cpu, (site)) : kit_jsr<L80>(cpu, (site));                          \
        KIT_RESULT_UP(r_);                                                                                  \
    } while (0)

namespace start_up {

// A part's result where the console code goes on into the next part.
inline constexpr int kStartUpContinue = -1;

// Steps 20-26 of the power-on sequence: LDA #vram; STA $2116; LDX #bank;
// LDA #source; LDY #count; JSL DMA_UploadToVRAM_Far (the JSL at block + 15).
struct Upload {
    uint16_t block, vram, bank, source, count;
};
inline constexpr Upload kUploads[] = {
    {0xBB18, 0x7054, 0x00ED, 0x2398, 0x05AC}, {0xBB2B, 0x74A0, 0x00E6, 0xBEE4, 0x0340},
    {0xBB3E, 0x76BA, 0x00D2, 0x0000, 0x00C8}, {0xBB51, 0x78E0, 0x00ED, 0x2944, 0x0380},
    {0xBB64, 0x7CE0, 0x00E1, 0x93CB, 0x0380}, {0xBB77, 0x4000, 0x00E1, 0x974B, 0x2400},
    {0xBB8A, 0x6000, 0x00ED, 0x2CC4, 0x1000},
};

// Step 31's HDMA tables: $7F v $18 v v v 0 0 (word stores).
struct HdmaTable {
    uint16_t at, v;
};
inline constexpr HdmaTable kTables[] = {{0x0687, 3}, {0x0697, 2}, {0x06A7, 1}};

// Step 31's channel set-up: LDX #control, STX $43x0; LDX #table, STX $43x2;
// STZ $43x4; STZ $43x7.
struct HdmaChannel {
    uint16_t base, control, table;
};
inline constexpr HdmaChannel kChannels[] = {{0x4320, 0x0500, 0x0687}, {0x4330, 0x3100, 0x0697}, {0x4340, 0x2D00, 0x06A7}};

// $xx:8000-$xx:801D: the reset block (the listing is in Reset_Entry.cpp).
template <uint32_t Bank>
inline int reset_block(RecompCpu* cpu) {
    constexpr uint32_t B = Bank << 16;

    // Charged at the rate in force at the block's start, although the block
    // itself switches FastROM on.
    KIT_BLOCK((B | 0x8000), kit_cycles(kW16, kW16, {0x18, 0xFB, 0x78, 0xC2, 0xA9, 0x5B, 0xE2}) +
                            kit_cycles(kW8, kW16, {0xA9, 0x48, 0xAB, 0xA9, 0x8D, 0x8D, 0xC2}) +
                            kit_cycles(kW16, kW16, {0xA9, 0x1B, 0x4C}));
    kit_clc(cpu);                               // CLC
    kit_xce(cpu);                               // XCE
    kit_sei(cpu);                               // SEI
    kit_rep(cpu, 0x20);                         // REP #$20
    kit_lda16(cpu, 0x0000);                     // LDA #$0000
    kit_tcd(cpu);                               // TCD
    kit_sep(cpu, 0x20);                         // SEP #$20
    kit_lda8(cpu, 0x00);                        // LDA #$00
    kit_pha8(cpu);                              // PHA
    kit_plb(cpu);                               // PLB
    kit_lda8(cpu, 0x01);                        // LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420D), cpu->a); // STA $420D
    kit_wr8(cpu, kit_abs(cpu, 0x4200), cpu->a); // STA $4200
    kit_rep(cpu, 0x30);                         // REP #$30
    kit_lda16(cpu, 0x01FF);                     // LDA #$01FF
    kit_tcs(cpu);                               // TCS
    return kStartUpContinue;
}

// $xx:8020-$xx:8046: the rest of the reset work (listing in CODE_808020.cpp).
template <uint32_t Bank>
inline int reset_work(RecompCpu* cpu) {
    constexpr uint32_t B = Bank << 16;

    KIT_BLOCK((B | 0x8020), kit_cycles(kW16, kW16, {0x20}));
    START_UP_JSR(lbl::CODE_80A8B4, lbl::bank_00_A8B4, (B | 0x8020)); // JSR $A8B4

    KIT_BLOCK((B | 0x8023), kit_cycles(kW16, kW16, {0x64, 0x64, 0x64, 0xA9, 0x85, 0xA9, 0x8D, 0xA9, 0x85, 0x85, 0x22}));
    kit_charge_dp(cpu, (B | 0x8023));
    kit_wr16(cpu, kit_dp(cpu, wram::SignExtendPads + 4), 0);      // STZ $24
    kit_charge_dp(cpu, (B | 0x8023));
    kit_wr16(cpu, kit_dp(cpu, wram::SignExtendPads), 0);          // STZ $20
    kit_charge_dp(cpu, (B | 0x8023));
    kit_wr16(cpu, kit_dp(cpu, wram::SignExtendPads + 6), 0);      // STZ $26
    kit_lda16(cpu, 0xFF00);                                       // LDA #$FF00
    kit_charge_dp(cpu, (B | 0x8023));
    kit_wr16(cpu, kit_dp(cpu, wram::SignExtendPads + 2), cpu->a); // STA $22
    kit_lda16(cpu, 0xFFFF);                                       // LDA #$FFFF
    kit_wr16(cpu, kit_abs(cpu, 0x0521), cpu->a);                  // STA $0521: no song's data sent yet
    kit_lda16(cpu, 0x1234);                                       // LDA #$1234
    kit_charge_dp(cpu, (B | 0x8023));
    kit_wr16(cpu, kit_dp(cpu, wram::RandomWordState), cpu->a);     // STA $34
    kit_charge_dp(cpu, (B | 0x8023));
    kit_wr16(cpu, kit_dp(cpu, wram::RandomWordState + 2), cpu->a); // STA $36
    KIT_JSL(lbl::CODE_8AB0E8, (B | 0x803B));                          // JSL $8A:B0E8

    KIT_BLOCK((B | 0x803F), kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_8AB12E, (B | 0x803F)); // JSL $8A:B12E

    KIT_BLOCK((B | 0x8043), kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B891FA, (B | 0x8043)); // JSL $B8:91FA

    return kStartUpContinue;
}

// $xx:8047-$xx:806E: the quiet console state (listing in CODE_808047.cpp).
template <uint32_t Bank>
inline int quiet_state(RecompCpu* cpu) {
    constexpr uint32_t B = Bank << 16;

    KIT_BLOCK((B | 0x8047), kit_cycles(kW16, kW16, {0x4B, 0xAB, 0x64, 0xE2}) +
                            kit_cycles(kW8, kW16, {0xA9, 0x8D, 0x9C, 0xA9, 0x8D}) +
                            kit_cycles(kW16, kW16, {0xC2, 0x64, 0x22}));
    kit_phk(cpu);                                             // PHK
    kit_plb(cpu);                                             // PLB
    kit_charge_dp(cpu, (B | 0x8047));
    kit_wr16(cpu, kit_dp(cpu, wram::ActivePlayer), 0);        // STZ $44
    kit_sep(cpu, 0x20);                                       // SEP #$20
    kit_lda8(cpu, 0x01);                                      // LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x4200), cpu->a);               // STA $4200
    kit_wr8(cpu, kit_abs(cpu, 0x420C), 0);                    // STZ $420C
    kit_lda8(cpu, 0x80);                                      // LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);               // STA $2100
    kit_rep(cpu, 0x20);                                       // REP #$20
    kit_charge_dp(cpu, (B | 0x8047));
    kit_wr16(cpu, kit_dp(cpu, wram::EntranceNumber), 0);      // STZ $3E
    KIT_JSL(lbl::CODE_B990E7, (B | 0x805E));                      // JSL $B9:90E7

    KIT_BLOCK((B | 0x8062), kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0x85, 0x4C}));
    kit_lda16(cpu, 0xAA55);                                        // LDA #$AA55
    kit_charge_dp(cpu, (B | 0x8062));
    kit_wr16(cpu, kit_dp(cpu, wram::RandomByteState), cpu->a);     // STA $38
    kit_lda16(cpu, 0x3765);                                        // LDA #$3765
    kit_charge_dp(cpu, (B | 0x8062));
    kit_wr16(cpu, kit_dp(cpu, wram::RandomByteState + 2), cpu->a); // STA $3A
    return kStartUpContinue;
}

// $xx:BA2C-$xx:BC7A: the power-on sequence, 31 steps (CODE_80BA2C.cpp).
template <uint32_t Bank>
inline int power_on(RecompCpu* cpu) {
    constexpr uint32_t B = Bank << 16;

    // 1. $BA2C: STZ $44; LDA #$002C; STA $3C; JSR $A912.
    KIT_BLOCK((B | 0xBA2C), kit_cycles(kW16, kW16, {0x64, 0xA9, 0x85, 0x20}));
    kit_charge_dp(cpu, (B | 0xBA2C));
    kit_wr16(cpu, kit_dp(cpu, wram::ActivePlayer), 0);
    kit_lda16(cpu, 0x002C);
    kit_charge_dp(cpu, (B | 0xBA2C));
    kit_wr16(cpu, kit_dp(cpu, 0x3C), cpu->a);
    START_UP_JSR(lbl::CODE_80A912, lbl::bank_00_A912, (B | 0xBA33));

    // 2. $BA36: JSR $A8AD.
    KIT_BLOCK((B | 0xBA36), kit_cycles(kW16, kW16, {0x20}));
    START_UP_JSR(lbl::CODE_80A8AD, lbl::bank_00_A8AD, (B | 0xBA36));

    // 3. $BA39: JSR $A8B4.
    KIT_BLOCK((B | 0xBA39), kit_cycles(kW16, kW16, {0x20}));
    START_UP_JSR(lbl::CODE_80A8B4, lbl::bank_00_A8B4, (B | 0xBA39));

    // 4. $BA3C: JSL $B8:8261.
    KIT_BLOCK((B | 0xBA3C), kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B88261, (B | 0xBA3C));

    // 5. $BA40: STZ $28; JSL $B8:8133.
    KIT_BLOCK((B | 0xBA40), kit_cycles(kW16, kW16, {0x64, 0x22}));
    kit_charge_dp(cpu, (B | 0xBA40));
    kit_wr16(cpu, kit_dp(cpu, wram::FrameCounter), 0);
    KIT_JSL(lbl::CODE_B88133, (B | 0xBA42));

    // 6. $BA46: LDA $0525; BNE $BA60.
    KIT_BLOCK((B | 0xBA46), kit_cycles(kW16, kW16, {0xAD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::SoundStartedFlag)));
    if (!cpu->flag_z) {
        kit_charge_branch(cpu, (B | 0xBA46));
        goto step_9;
    }

    // 7. $BA4B: LDA #$3200; STA $16; LDA #$3300; STA $18; STZ $1A; LDA #$001B; JSL $B9:9023.
    KIT_BLOCK((B | 0xBA4B), kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0x85, 0x64, 0xA9, 0x22}));
    kit_lda16(cpu, 0x3200);
    kit_charge_dp(cpu, (B | 0xBA4B));
    kit_wr16(cpu, kit_dp(cpu, 0x16), cpu->a);
    kit_lda16(cpu, 0x3300);
    kit_charge_dp(cpu, (B | 0xBA4B));
    kit_wr16(cpu, kit_dp(cpu, 0x18), cpu->a);
    kit_charge_dp(cpu, (B | 0xBA4B));
    kit_wr16(cpu, kit_dp(cpu, 0x1A), 0);
    kit_lda16(cpu, 0x001B);
    KIT_JSL(lbl::CODE_B99023, (B | 0xBA5A));

    // 8. $BA5E: BRA $BA67.
    KIT_BLOCK((B | 0xBA5E), kit_cycles(kW16, kW16, {0x80}));
    goto step_10;

step_9:
    // 9. $BA60: LDA #$000A; JSL $B9:9023.
    KIT_BLOCK((B | 0xBA60), kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x000A);
    KIT_JSL(lbl::CODE_B99023, (B | 0xBA63));

step_10:
    // 10. $BA67: LDA #$000A; JSL $8A:B1C6.
    KIT_BLOCK((B | 0xBA67), kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x000A);
    KIT_JSL(lbl::CODE_8AB1C6, (B | 0xBA6A));

    // 11. $BA6E: the first screen's PPU registers; VMADD = 0; X = $4000.
    KIT_BLOCK((B | 0xBA6E), kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0x9C, 0x9C, 0xC2}) +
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
    KIT_BLOCK((B | 0xBAAC), kit_cycles(kW16, kW16, {0x9C, 0xCA, 0xD0}));
    kit_wr16(cpu, kit_abs(cpu, 0x2118), 0);
    kit_dex16(cpu);
    if (!cpu->flag_z) {
        kit_charge_branch(cpu, (B | 0xBAAC));
        goto step_12;
    }

    // 13. $BAB2: STZ $2116; SEP #$20; LDX #$0000.
    KIT_BLOCK((B | 0xBAB2), kit_cycles(kW16, kW16, {0x9C, 0xE2, 0xA2}));
    kit_wr16(cpu, kit_abs(cpu, 0x2116), 0);
    kit_sep(cpu, 0x20);
    kit_ldx16(cpu, 0x0000);

step_14:
    // 14. $BABA: TXA; LSR A x6; LDA $EE:964B,X; STA $2119; INX; CPX #$3400; BNE $BABA
    // (the Mode 7 characters into the high bytes of VRAM words $0000-$33FF).
    KIT_BLOCK((B | 0xBABA), kit_cycles(kW8, kW16, {0x8A, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0xBF, 0x8D, 0xE8, 0xE0, 0xD0}));
    kit_txa8(cpu);
    for (int i = 0; i < 6; ++i) kit_lsr_a8(cpu);
    kit_lda8(cpu, kit_rd8(cpu, kit_long_x(cpu, 0xEE964B)));
    kit_wr8(cpu, kit_abs(cpu, 0x2119), cpu->a);
    kit_inx16(cpu);
    kit_cpx16(cpu, 0x3400);
    if (!cpu->flag_z) {
        kit_charge_branch(cpu, (B | 0xBABA));
        goto step_14;
    }

    // 15. $BACE: REP #$20; LDA #$038B; STA $4C; LDA #$C50A; LDX #$00E9; JSR $C0B4.
    KIT_BLOCK((B | 0xBACE), kit_cycles(kW16, kW16, {0xC2, 0xA9, 0x85, 0xA9, 0xA2, 0x20}));
    kit_rep(cpu, 0x20);
    kit_lda16(cpu, 0x038B);
    kit_charge_dp(cpu, (B | 0xBACE));
    kit_wr16(cpu, kit_dp(cpu, 0x4C), cpu->a);
    kit_lda16(cpu, 0xC50A);
    kit_ldx16(cpu, 0x00E9);
    START_UP_JSR(lbl::CODE_80C0B4, lbl::bank_00_C0B4, (B | 0xBADB));

    // 16. $BADE: dp $E3 = dp $E1 = $0100; Mode 7 centre ($0105, $00D7); M7SEL $80; JSR $C1E4 with $7400.
    KIT_BLOCK((B | 0xBADE), kit_cycles(kW16, kW16, {0xA9, 0x85, 0x85, 0xE2}) +
                            kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0x9C, 0xA9, 0x8D, 0xC2}) +
                            kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0100);
    kit_charge_dp(cpu, (B | 0xBADE));
    kit_wr16(cpu, kit_dp(cpu, 0xE3), cpu->a);
    kit_charge_dp(cpu, (B | 0xBADE));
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
    START_UP_JSR(lbl::CODE_80C1E4, lbl::bank_00_C1E4, (B | 0xBB03));

    // 17-19. $BB06, $BB0C, $BB12: LDA #map; JSR $C1E4.
    KIT_BLOCK((B | 0xBB06), kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x7000);
    START_UP_JSR(lbl::CODE_80C1E4, lbl::bank_00_C1E4, (B | 0xBB09));
    KIT_BLOCK((B | 0xBB0C), kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x7800);
    START_UP_JSR(lbl::CODE_80C1E4, lbl::bank_00_C1E4, (B | 0xBB0F));
    KIT_BLOCK((B | 0xBB12), kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x7C00);
    START_UP_JSR(lbl::CODE_80C1E4, lbl::bank_00_C1E4, (B | 0xBB15));

    // 20-26. The seven uploads.
    for (const Upload& u : kUploads) {
        const uint32_t block = B | u.block;
        KIT_BLOCK(block, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
        kit_lda16(cpu, u.vram);
        kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);
        kit_ldx16(cpu, u.bank);
        kit_lda16(cpu, u.source);
        kit_ldy16(cpu, u.count);
        KIT_JSL(lbl::DMA_UploadToVRAM_Far, block + 15);
    }

    // 27. $BB9D: InidispShadow = $000F; A = 0; X = $01FE.
    KIT_BLOCK((B | 0xBB9D), kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0xA2}));
    kit_lda16(cpu, 0x000F);
    kit_wr16(cpu, kit_abs(cpu, wram::InidispShadow), cpu->a);
    kit_lda16(cpu, 0x0000);
    kit_ldx16(cpu, 0x01FE);

step_28:
    // 28. $BBA9: STA $7F:0000,X; DEX; DEX; BPL $BBA9.
    KIT_BLOCK((B | 0xBBA9), kit_cycles(kW16, kW16, {0x9F, 0xCA, 0xCA, 0x10}));
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0000), cpu->a);
    kit_dex16(cpu);
    kit_dex16(cpu);
    if (!cpu->flag_n) {
        kit_charge_branch(cpu, (B | 0xBBA9));
        goto step_28;
    }

    // 29. $BBB1: LDX #$001C.
    KIT_BLOCK((B | 0xBBB1), kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16(cpu, 0x001C);

step_30:
    // 30. $BBB4: STZ $4C,X; DEX; DEX; BPL $BBB4.
    KIT_BLOCK((B | 0xBBB4), kit_cycles(kW16, kW16, {0x74, 0xCA, 0xCA, 0x10}));
    kit_charge_dp(cpu, (B | 0xBBB4));
    kit_wr16(cpu, kit_dp_x(cpu, 0x4C), 0);
    kit_dex16(cpu);
    kit_dex16(cpu);
    if (!cpu->flag_n) {
        kit_charge_branch(cpu, (B | 0xBBB4));
        goto step_30;
    }

    // 31. $BBBA: the HDMA tables and channels, TIMEUP read, OAM priority
    // rotation, FastROM on, FadeState word $1DFD + 1, SceneMode 1, then the
    // screen start with the frame routine $BC7B.
    KIT_BLOCK((B | 0xBBBA), 3 * kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0x8D, 0xA9, 0x8D, 0x9C}) +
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
    kit_charge_dp(cpu, (B | 0xBBBA));
    kit_wr16(cpu, kit_dp(cpu, wram::SceneMode), cpu->a);
    kit_lda16(cpu, 0xBC7B);
    return kStartUpContinue;
}

// $xx:C1C9-$xx:C1E1: the screen start; ends in the wait (CODE_80C1C9.cpp).
template <uint32_t Bank>
inline int screen_start(RecompCpu* cpu) {
    constexpr uint32_t B = Bank << 16;

    KIT_BLOCK((B | 0xC1C9), kit_cycles(kW16, kW16, {0x85, 0xE2}) + kit_cycles(kW8, kW16, {0xAD}));
    kit_charge_dp(cpu, (B | 0xC1C9));
    kit_wr16(cpu, kit_dp(cpu, wram::FrameRoutinePointer), cpu->a); // STA $1C
    kit_sep(cpu, 0x20);                                            // SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4210)));             // LDA $4210

block_C1D0:
    KIT_BLOCK((B | 0xC1D0), kit_cycles(kW8, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4210))); // LDA $4210
    kit_and8(cpu, 0x80);                               // AND #$80
    if (!cpu->flag_z) {                                // BNE $C1D0
        kit_charge_branch(cpu, (B | 0xC1D0));
        goto block_C1D0;
    }

    KIT_BLOCK((B | 0xC1D7), kit_cycles(kW8, kW16, {0xE2, 0xA9, 0x8D, 0x9C, 0xCB}));
    kit_sep(cpu, 0x20);                         // SEP #$20
    kit_lda8(cpu, 0xB1);                        // LDA #$B1
    kit_wr8(cpu, kit_abs(cpu, 0x4200), cpu->a); // STA $4200
    kit_wr8(cpu, kit_abs(cpu, 0x4016), 0);      // STZ $4016
    KIT_WAI((B | 0xC1E2));                          // WAI: the idle loop after it runs in the interpreter
}

} // namespace start_up
