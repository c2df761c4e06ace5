// OAM pass of a stand-alone screen: opens the pass (CODE_B88344), resets the
// OAM write pointer and dp $6E, clears the OAM high table, runs the sprite
// drawing pass between the widescreen margin-proxy hooks and ends in
// CODE_80A203, which moves every entry the pass did not fill off the screen
// (its RTS returns to this routine's caller).
//
// Bytes reconstructed from the routine's steps; the resume address $80:C973
// and the next routine at $80:C9B4 fix the instruction lengths.
//
// Kept by hand: its host hooks sit around the JSL (the restore also after a non-local return and before a yield), which the listing cannot say.
//
// free bytes: $80:C976 $8E direct page, not absolute $008E (shortest)
// free bytes: $80:C97B $6E direct page, not absolute $006E (shortest)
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
//   $80:C9AD  22 49 A8 BB  JSL $BB:A849
//   $80:C9B1  4C 03 A2     JMP $A203
#include "host_calls.h"
#include "recomp_labels.h"
#include "wram/shared.h"

int CODE_80C96F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80C96F_M0X0", 0x80C96F);

    KIT_BLOCK(0x80C96F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B88344, 0x80C96F); // JSL $B8:8344

    // A yield at this block leaves nothing injected; the restore hook runs
    // before it all the same.
    if (kit_yield_due(cpu)) kit_host_hook(cpu, host_call::margin_proxies_restore);
    KIT_BLOCK(0x80C973, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0x85}) + 16 * kit_cycles(kW16, kW16, {0x9C}) +
                            kit_cycles(kW16, kW16, {0x22}));
    kit_lda16(cpu, wram::OamShadowBuffer);                     // LDA #$0200
    kit_charge_dp(cpu, 0x80C973);
    kit_wr16(cpu, kit_dp(cpu, wram::OamWritePointer), cpu->a); // STA $8E
    kit_lda16(cpu, 0x0400);                                    // LDA #$0400
    kit_charge_dp(cpu, 0x80C973);
    kit_wr16(cpu, kit_dp(cpu, 0x6E), cpu->a);                  // STA $6E
    for (uint16_t a = 0x0400; a < 0x0420; a += 2)              // STZ $0400 ... STZ $041E
        kit_wr16(cpu, kit_abs(cpu, a), 0);
    kit_host_hook(cpu, host_call::margin_proxies_inject);
    {
        int r_ = kit_jsl<lbl::CODE_BBA849>(cpu, 0x80C9AD);   // JSL $BB:A849
        kit_host_hook(cpu, host_call::margin_proxies_restore);       // also after a non-local return
        KIT_RESULT_UP(r_);
    }

    KIT_BLOCK(0x80C9B1, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80A203, 0x80C9B1); // JMP $A203
}
