// OAM pass of a stand-alone screen: opens the pass (CODE_B88344), resets the
// OAM write pointer and dp $6E, clears the OAM high table, runs the sprite
// drawing pass between the widescreen margin-proxy hooks and ends in
// CODE_80A203, which moves every entry the pass did not fill off the screen
// (its RTS returns to this routine's caller).
//
//   $80:C96F  JSL $B8:8344     22 44 83 B8
//   $80:C973  LDA #$0200       A9 00 02
//   $80:C976  STA $8E          85 8E
//   $80:C978  LDA #$0400       A9 00 04
//   $80:C97B  STA $6E          85 6E
//   $80:C97D  STZ $0400        9C 00 04     (and so on: sixteen word stores
//   ...                                       up to STZ $041E at $80:C9AA)
//   $80:C9AD  JSL $BB:A849     22 49 A8 BB
//   $80:C9B1  JMP $A203        4C 03 A2
#include "recomp_labels.h"
#include "widescreen/margin_proxy.h"
#include "wram_names.h"

int CODE_80C96F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80C96F_M0X0", 0x80C96F);

    KIT_BLOCK(0x80C96F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B88344, 0x80C96F); // JSL $B8:8344

    // A yield at this block leaves nothing injected; the restore hook runs
    // before it all the same.
    if (lle_yield_due(cpu)) margin_proxies_restore(cpu);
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
    margin_proxies_inject(cpu);
    {
        int r_ = kit_jsl<lbl::CODE_BBA849>(cpu, 0x80C9AD); // JSL $BB:A849
        margin_proxies_restore(cpu);                       // also after a non-local return
        KIT_RESULT_UP(r_);
    }

    KIT_BLOCK(0x80C9B1, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80A203, 0x80C9B1); // JMP $A203
}
