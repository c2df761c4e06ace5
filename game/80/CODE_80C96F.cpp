// OAM pass of a stand-alone screen: opens the pass (CODE_B88344), resets the
// OAM write pointer and dp $6E, clears the OAM high table, runs the sprite
// drawing pass between the widescreen margin-proxy hooks and ends in
// CODE_80A203, which moves every entry the pass did not fill off the screen
// (its RTS returns to this routine's caller).
//
// Bytes reconstructed from the routine's steps; the resume address $80:C973
// and the next routine at $80:C9B4 fix the instruction lengths.
//
// The drawing pass runs between the widescreen margin-proxy hooks
// (host_around margin_proxies_inject margin_proxies_restore at $80:C9AD):
// the proxies go in right before the JSL and come out after it however it
// returns, and a yield at the call's block runs the restore first, so that
// the interpreter resuming there draws without them.
//
// free bytes: $80:C976 $8E direct page, not absolute $008E (shortest)
// free bytes: $80:C97B $6E direct page, not absolute $006E (shortest)
// stated at: $80:C973 block
//
// precision: reconstructed
//
//   $80:C96F  22 44 83 B8  JSL $B8:8344
//   $80:C973  A9 00 02     LDA #$0200
//   $80:C976  85 8E        STA $8E
//   $80:C978  A9 00 04     LDA #$0400
//   $80:C97B  85 6E        STA $6E
//   $80:C97D  9C 00 04     STZ $0400
//   $80:C980  9C 02 04     STZ $0402
//   $80:C983  9C 04 04     STZ $0404
//   $80:C986  9C 06 04     STZ $0406
//   $80:C989  9C 08 04     STZ $0408
//   $80:C98C  9C 0A 04     STZ $040A
//   $80:C98F  9C 0C 04     STZ $040C
//   $80:C992  9C 0E 04     STZ $040E
//   $80:C995  9C 10 04     STZ $0410
//   $80:C998  9C 12 04     STZ $0412
//   $80:C99B  9C 14 04     STZ $0414
//   $80:C99E  9C 16 04     STZ $0416
//   $80:C9A1  9C 18 04     STZ $0418
//   $80:C9A4  9C 1A 04     STZ $041A
//   $80:C9A7  9C 1C 04     STZ $041C
//   $80:C9AA  9C 1E 04     STZ $041E
//   $80:C9AD  22 49 A8 BB  JSL $BB:A849  // host_around margin_proxies_inject margin_proxies_restore
//   $80:C9B1  4C 03 A2     JMP $A203
#include "host_calls.h"
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80C96F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80C96F_M0X0", 0x80C96F);

    KIT_BLOCK(0x80C96F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B88344, 0x80C96F);                                 // $80:C96F  JSL $B8:8344

    if (kit_yield_due(cpu)) kit_host_hook(cpu, host_call::margin_proxies_restore); // host_around: before a yield
    KIT_BLOCK(0x80C973, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0x85, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0200);                                    // $80:C973  LDA #$0200
    kit_wr16(cpu, kit_dp_c(cpu, 0x80C973, 0x8E), cpu->a);                // $80:C976  STA $8E
    kit_lda16(cpu, 0x0400);                                              // $80:C978  LDA #$0400
    kit_wr16(cpu, kit_dp_c(cpu, 0x80C973, 0x6E), cpu->a);                // $80:C97B  STA $6E
    kit_wr16(cpu, kit_abs(cpu, 0x0400), 0);                              // $80:C97D  STZ $0400
    kit_wr16(cpu, kit_abs(cpu, 0x0402), 0);                              // $80:C980  STZ $0402
    kit_wr16(cpu, kit_abs(cpu, 0x0404), 0);                              // $80:C983  STZ $0404
    kit_wr16(cpu, kit_abs(cpu, 0x0406), 0);                              // $80:C986  STZ $0406
    kit_wr16(cpu, kit_abs(cpu, 0x0408), 0);                              // $80:C989  STZ $0408
    kit_wr16(cpu, kit_abs(cpu, 0x040A), 0);                              // $80:C98C  STZ $040A
    kit_wr16(cpu, kit_abs(cpu, 0x040C), 0);                              // $80:C98F  STZ $040C
    kit_wr16(cpu, kit_abs(cpu, 0x040E), 0);                              // $80:C992  STZ $040E
    kit_wr16(cpu, kit_abs(cpu, 0x0410), 0);                              // $80:C995  STZ $0410
    kit_wr16(cpu, kit_abs(cpu, 0x0412), 0);                              // $80:C998  STZ $0412
    kit_wr16(cpu, kit_abs(cpu, 0x0414), 0);                              // $80:C99B  STZ $0414
    kit_wr16(cpu, kit_abs(cpu, 0x0416), 0);                              // $80:C99E  STZ $0416
    kit_wr16(cpu, kit_abs(cpu, 0x0418), 0);                              // $80:C9A1  STZ $0418
    kit_wr16(cpu, kit_abs(cpu, 0x041A), 0);                              // $80:C9A4  STZ $041A
    kit_wr16(cpu, kit_abs(cpu, 0x041C), 0);                              // $80:C9A7  STZ $041C
    kit_wr16(cpu, kit_abs(cpu, 0x041E), 0);                              // $80:C9AA  STZ $041E
    {
        kit_host_hook(cpu, host_call::margin_proxies_inject);            // host_around margin_proxies_inject
        int r_ = kit_jsl<lbl::CODE_BBA849>(cpu, 0x80C9AD);               // $80:C9AD  JSL $BB:A849
        kit_host_hook(cpu, host_call::margin_proxies_restore);           // host_around margin_proxies_restore: also after a non-local return
        KIT_RESULT_UP(r_);
    }

    KIT_BLOCK(0x80C9B1, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80A203, 0x80C9B1);                                 // $80:C9B1  JMP $A203
}
