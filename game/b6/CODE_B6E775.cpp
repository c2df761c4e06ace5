// Draw-order placement of a new sprite (JSR after a spawn): the new sprite
// (SpawnedSpriteSlot, Y) takes its key $0A7D = its $0B8D. When the keys of it
// and the spawner (CurrentSpriteSlot, X) differ, the comparison's carry goes
// into bit 15 of dp $76, both slots are found in the draw-order list $0AB1
// (the spawner's position kept in dp $78) and their two entries are
// exchanged unless the larger key already stands at the lower position.
//
// The scans look at the list positions $30 down to 0, as the game's do.
// The game's scans have no bound of their own; here an offset that does not
// stand there (at position $32, or nowhere) ends the routine with the list
// unchanged, so no scan reads or writes outside the list's 26 entries; the
// per-frame sort then orders the pair.
//
// Described by its steps without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form); each scan
// step starts a pass block at the label. The bytes below are reconstructed
// from the steps for the interpreter's runs, with the unbounded scans of the
// game; they end before $B6:E7D9 (the rest up to it stays unlisted).
//
// Kept in effect form: the departure above is a test that the cartridge's bytes do not make,
// which neither a listing of those bytes nor a host annotation can say.
//
// precision: effect
//
//   $B6:E775  A6 82        LDX $82
//   $B6:E777  A4 86        LDY $86
//   $B6:E779  B9 8D 0B     LDA $0B8D,Y
//   $B6:E77C  99 7D 0A     STA $0A7D,Y
//   $B6:E77F  DD 7D 0A     CMP $0A7D,X
//   $B6:E782  F0 31        BEQ $E7B5
//   $B6:E784  66 76        ROR $76
//   $B6:E786  A2 32 00     LDX #$0032
//   $B6:E789  CA           DEX
//   $B6:E78A  CA           DEX
//   $B6:E78B  BD B1 0A     LDA $0AB1,X
//   $B6:E78E  C5 82        CMP $82
//   $B6:E790  D0 F7        BNE $E789
//   $B6:E792  86 78        STX $78
//   $B6:E794  A0 32 00     LDY #$0032
//   $B6:E797  88           DEY
//   $B6:E798  88           DEY
//   $B6:E799  B9 B1 0A     LDA $0AB1,Y
//   $B6:E79C  C5 86        CMP $86
//   $B6:E79E  D0 F7        BNE $E797
//   $B6:E7A0  C4 78        CPY $78
//   $B6:E7A2  6A           ROR A
//   $B6:E7A3  45 76        EOR $76
//   $B6:E7A5  30 0E        BMI $E7B5
//   $B6:E7A7  BD B1 0A     LDA $0AB1,X
//   $B6:E7AA  48           PHA
//   $B6:E7AB  B9 B1 0A     LDA $0AB1,Y
//   $B6:E7AE  9D B1 0A     STA $0AB1,X
//   $B6:E7B1  68           PLA
//   $B6:E7B2  99 B1 0A     STA $0AB1,Y
//   $B6:E7B5  60           RTS
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B6E775_ns {

using namespace boss_iii;

inline constexpr uint16_t kOrderBit = 0x76;   // dp $76: bit 15 set when the new key is the larger
inline constexpr uint16_t kSpawnerPos = 0x78; // dp $78: the spawner's list position

inline constexpr int kPass = kit_cycles(kW16, kW16, {0xCA, 0xCA, 0xBD, 0xC5, 0xD0});

KIT_EFFECT_BODY(draw_order) {
    const uint32_t e = kf_.entry_addr;
    ldx_dp(cpu, e, kCur);
    ldy_dp(cpu, e, kSpawned);
    lda_y(cpu, e, kDrawBase);
    sta_y(cpu, e, kDrawKey);
    cmp_x(cpu, e, kDrawKey);
    if (branch(cpu, e, cpu->flag_z)) B3_RTS();
    ror_dp(cpu, e, kOrderBit);
    ldx_imm(cpu, e, 0x0032);
    for (;;) { // DEX; DEX; LDA $0AB1,X; CMP $82; BNE
        if (cpu->x == 0) B3_RTS(); // positions $30 to 0 done: not found
        KIT_BLOCK(kf_.entry_addr, kPass);
        kit_dex16(cpu);
        kit_dex16(cpu);
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, kDrawList)));
        kit_cmp16(cpu, rd_dp(cpu, e, kCur));
        if (cpu->flag_z) break;
        kit_charge_branch(cpu, e);
    }
    stx_dp(cpu, e, kSpawnerPos);
    ldy_imm(cpu, e, 0x0032);
    for (;;) { // DEY; DEY; LDA $0AB1,Y; CMP $86; BNE
        if (cpu->y == 0) B3_RTS();
        KIT_BLOCK(kf_.entry_addr, kPass);
        kit_dey16(cpu);
        kit_dey16(cpu);
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, kDrawList)));
        kit_cmp16(cpu, rd_dp(cpu, e, kSpawned));
        if (cpu->flag_z) break;
        kit_charge_branch(cpu, e);
    }
    cpy_dp(cpu, e, kSpawnerPos);
    ror_a(cpu, e);
    eor_dp(cpu, e, kOrderBit);
    if (branch(cpu, e, cpu->flag_n)) B3_RTS();
    lda_x(cpu, e, kDrawList);
    pha(cpu, e);
    lda_y(cpu, e, kDrawList);
    sta_x(cpu, e, kDrawList);
    pla(cpu, e);
    sta_y(cpu, e, kDrawList);
    B3_RTS();
}

} // namespace CODE_B6E775_ns

int CODE_B6E775_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6E775_M0X0", 0xB6E775, CODE_B6E775_ns::draw_order);
}
