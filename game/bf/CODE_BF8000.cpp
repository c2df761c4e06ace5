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
// The host may open a transaction around the main routine (its prefetch
// guard): hold_if prefetch_begin at $BF:802F asks it before the JSL, and a
// non-zero answer holds the scheduler's barrier while the main routine runs
// (it runs whole, without a yield); host_after prefetch_end closes it after
// the call returns.
//
// free bytes: $BF:802D $BF:8033 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:8000 block
// stated at: $BF:8013 JSL CODE_BDF886
// stated at: $BF:8017 block
// stated at: $BF:8017 JSL CODE_BF8159
// stated at: $BF:801B block
// stated at: $BF:8020 block
// stated at: $BF:8020 AND
// stated at: $BF:8025 block
// stated at: $BF:8028 block
// stated at: $BF:802D block
// stated at: $BF:802F JSL CODE_BF8087
// stated at: $BF:8033 block
// stated at: $BF:8035 block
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
//   $BF:802F  22 87 80 BF  JSL $BF:8087  // hold_if prefetch_begin  // host_after prefetch_end
//   $BF:8033  A6 82        LDX $82
//   $BF:8035  E8           INX
//   $BF:8036  E8           INX
//   $BF:8037  E0 34 00     CPX #$0034
//   $BF:803A  90 EC        BCC $8028
#include "host_calls.h"
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8000_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8000_M0X0", 0xBF8000);

    KIT_BLOCK(0xBF8000, kit_cycles(kW16, kW16, {0xAD, 0xEB, 0x29, 0x8D, 0xAD, 0x29, 0x8D, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1AFB)));       // $BF:8000  LDA $1AFB
    kit_xba<kNoFlags>(cpu);                                              // $BF:8003  XBA
    kit_and16<kNoFlags>(cpu, 0xFF00);                                    // $BF:8004  AND #$FF00
    kit_wr16(cpu, kit_abs(cpu, 0x1AFB), cpu->a);                         // $BF:8007  STA $1AFB
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:800A  LDA $0579
    kit_and16(cpu, 0xEFFF);                                              // $BF:800D  AND #$EFFF
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $BF:8010  STA $0579
    KIT_JSL(lbl::CODE_BDF886, 0xBF8013);                                 // $BF:8013  JSL $BD:F886

    KIT_BLOCK(0xBF8017, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8159, 0xBF8017);                                 // $BF:8017  JSL $BF:8159

    KIT_BLOCK(0xBF801B, kit_cycles(kW16, kW16, {0xAD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1929)));                 // $BF:801B  LDA $1929
    if (kit_branch(cpu, 0xBF801B, cpu->flag_n)) KIT_JMP(lbl::CODE_BF808D, 0xBF801E); // $BF:801E  BMI $808D

    KIT_BLOCK(0xBF8020, kit_cycles(kW16, kW16, {0x29, 0xD0}));
    kit_and16(cpu, 0x001A);                                              // $BF:8020  AND #$001A
    if (kit_branch(cpu, 0xBF8020, !cpu->flag_z)) KIT_JMP(lbl::CODE_BF804B, 0xBF8023); // $BF:8023  BNE $804B

    KIT_BLOCK(0xBF8025, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x0002);                                    // $BF:8025  LDX #$0002

block_8028:
    KIT_BLOCK(0xBF8028, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8028, 0x0D45)));  // $BF:8028  LDA $0D45,X
    if (kit_branch(cpu, 0xBF8028, cpu->flag_z)) goto block_8035;         // $BF:802B  BEQ $8035

    KIT_BLOCK(0xBF802D, kit_cycles(kW16, kW16, {0x86, 0x22}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF802D, 0x82), cpu->x);                // $BF:802D  STX $82
    {
        KitBarrierHold hold_;
        if (kit_host_value(cpu, host_call::prefetch_begin, 0)) hold_.enter(); // hold_if prefetch_begin
        KIT_JSL(lbl::CODE_BF8087, 0xBF802F);                             // $BF:802F  JSL $BF:8087
    }
    kit_host_hook(cpu, host_call::prefetch_end);                         // host_after prefetch_end

    KIT_BLOCK(0xBF8033, kit_cycles(kW16, kW16, {0xA6}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8033, 0x82))); // $BF:8033  LDX $82

block_8035:
    KIT_BLOCK(0xBF8035, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE0, 0x90}));
    kit_inx16<kNoFlags>(cpu);                                            // $BF:8035  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BF:8036  INX
    kit_cpx16(cpu, 0x0034);                                              // $BF:8037  CPX #$0034
    if (kit_branch(cpu, 0xBF8035, !cpu->flag_c)) goto block_8028;        // $BF:803A  BCC $8028
    KIT_JMP(lbl::CODE_BF803C, 0xBF803A);                                 // falls into $BF:803C
}
