// Per-frame sprite pass: ages $1AFB (low byte into the high byte), clears bit
// 12 of GameStateFlags, recomputes the scanner window, runs the extra slots,
// then takes the mode from SpritePassFlags: negative freezes the pass
// (CODE_BF808D), bits 1, 3 or 4 select the other walks (CODE_BF804B); else the
// normal walk runs every occupied main slot 2..$32 through the type dispatch
// with CurrentSpriteSlot = the slot, continuing after whatever offset the main
// routine leaves there, and runs on into the pass end CODE_BF803C.
//
// Bytes assembled from the routine's steps; they fit its block and call-site
// addresses.
//
// Kept by hand: a host value raises a barrier hold around the JSL and a host hook follows its return, which the listing cannot say.
//
// free bytes: $BF:802D $BF:8033 $82 direct page, not absolute $0082 (shortest)
//
// precision: reconstructed
//
//   $BF:8000  AD FB 1A     LDA $1AFB
//   $BF:8003  EB           XBA
//   $BF:8004  29 00 FF     AND #$FF00
//   $BF:8007  8D FB 1A     STA $1AFB
//   $BF:800A  AD 79 05     LDA $0579
//   $BF:800D  29 FF EF     AND #$EFFF
//   $BF:8010  8D 79 05     STA $0579
//   $BF:8013  22 86 F8 BD  JSL $BD:F886
//   $BF:8017  22 59 81 BF  JSL $BF:8159
//   $BF:801B  AD 29 19     LDA $1929
//   $BF:801E  30 6D        BMI $808D
//   $BF:8020  29 1A 00     AND #$001A
//   $BF:8023  D0 26        BNE $804B
//   $BF:8025  A2 02 00     LDX #$0002
//   $BF:8028  BD 45 0D     LDA $0D45,X
//   $BF:802B  F0 08        BEQ $8035
//   $BF:802D  86 82        STX $82
//   $BF:802F  22 87 80 BF  JSL $BF:8087
//   $BF:8033  A6 82        LDX $82
//   $BF:8035  E8           INX
//   $BF:8036  E8           INX
//   $BF:8037  E0 34 00     CPX #$0034
//   $BF:803A  90 EC        BCC $8028
#include "host_calls.h"
#include "recomp_labels.h"
#include "wram/shared.h"

int CODE_BF8000_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8000_M0X0", 0xBF8000);

    KIT_BLOCK(0xBF8000, kit_cycles(kW16, kW16, {0xAD, 0xEB, 0x29, 0x8D, 0xAD, 0x29, 0x8D, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1AFB)));  // LDA $1AFB
    kit_xba(cpu);  // XBA
    kit_and16(cpu, 0xFF00);  // AND #$FF00
    kit_wr16(cpu, kit_abs(cpu, 0x1AFB), cpu->a);  // STA $1AFB
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));  // LDA $0579
    kit_and16(cpu, 0xEFFF);  // AND #$EFFF
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);  // STA $0579
    KIT_JSL(lbl::CODE_BDF886, 0xBF8013);  // JSL $BD:F886

    KIT_BLOCK(0xBF8017, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8159, 0xBF8017);  // JSL $BF:8159

    KIT_BLOCK(0xBF801B, kit_cycles(kW16, kW16, {0xAD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1929)));  // LDA $1929
    if (cpu->flag_n) {  // BMI $808D
        kit_charge_branch(cpu, 0xBF801B);
        KIT_JMP(lbl::CODE_BF808D, 0xBF801E);
    }

    KIT_BLOCK(0xBF8020, kit_cycles(kW16, kW16, {0x29, 0xD0}));
    kit_and16(cpu, 0x001A);  // AND #$001A
    if (!cpu->flag_z) {  // BNE $804B
        kit_charge_branch(cpu, 0xBF8020);
        KIT_JMP(lbl::CODE_BF804B, 0xBF8023);
    }

    KIT_BLOCK(0xBF8025, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16(cpu, 0x0002);  // LDX #$0002

block_8028:
    KIT_BLOCK(0xBF8028, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_charge_page_cross(cpu, 0xBF8028, 0x0D45, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x0D45)));  // LDA $0D45,X
    if (cpu->flag_z) {  // BEQ $8035
        kit_charge_branch(cpu, 0xBF8028);
        goto block_8035;
    }

    KIT_BLOCK(0xBF802D, kit_cycles(kW16, kW16, {0x86, 0x22}));
    kit_charge_dp(cpu, 0xBF802D);
    kit_wr16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot), cpu->x);  // STX $82
    {
        // The host may open a transaction around the main routine (its
        // prefetch guard); the routine then runs whole, without a yield.
        KitBarrierHold hold;
        if (kit_host_value(cpu, host_call::prefetch_begin, 0)) hold.enter();
        KIT_JSL(lbl::CODE_BF8087, 0xBF802F);  // JSL $BF:8087
    }
    kit_host_hook(cpu, host_call::prefetch_end);

    KIT_BLOCK(0xBF8033, kit_cycles(kW16, kW16, {0xA6}));
    kit_charge_dp(cpu, 0xBF8033);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot)));  // LDX $82

block_8035:
    KIT_BLOCK(0xBF8035, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE0, 0x90}));
    kit_inx16(cpu);  // INX
    kit_inx16(cpu);  // INX
    kit_cpx16(cpu, 0x0034);  // CPX #$0034
    if (!cpu->flag_c) {  // BCC $8028
        kit_charge_branch(cpu, 0xBF8035);
        goto block_8028;
    }
    KIT_JMP(lbl::CODE_BF803C, 0xBF803A);  // runs on into $BF:803C
}
