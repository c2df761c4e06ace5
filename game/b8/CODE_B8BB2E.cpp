// Element update body: takes the items of the element at X ($7E:C000 + X)
// that the hero's contact box (dp $C5 left, $C7 top, $C9 width, $CB height)
// covers. Columns: d = box left - x; from column 0 when d is below 8 (or
// the box starts left of the element), else from column (d - 8) >> 3 (dp $56
// its x, dp $53 its ItemMaskWord address), to the column of box left + width
// - 1, clamped to the last column; nothing when the box ends left of the
// element or starts right of it. Rows: dy = (top AND $3FFF) - y gives the
// mask dp $5A from ContactRowMasksBottom $B8:BD1A (dy below 8, nothing when
// the box ends above the element) or ContactRowMasksTop $B8:BD3A AND
// ContactRowMasksBottom (nothing when dy - 8 is $80 or more). dp $58 = y,
// dp $4C = camera y AND $3FFF. From the last covered column to the first,
// the covered bits of each word are cleared at once; then, with 8-bit index
// registers, CODE_B8BC1E runs for each row of bits 0-7 and CODE_B8BC43 for
// each of bits 8-15, X stepping through ItemRowBitsNext ($B8:BDDE). The
// covered bits are pushed as a word, the low byte pulled first. Y keeps only
// its low byte across the steps (the 8-bit index registers). RTS with 16-bit
// index registers. A record whose +4 is 0 (no column) runs as the console
// runs it: the last-column offset $FFFE clamps nothing.
//
// Bytes assembled from the routine's steps.
//
// free bytes: $B8:BB3E $B8:BB3F $B8:BB50 $B8:BB82 $B8:BBB8 $B8:BBDF the "- 2" and "- 1" steps as
// DEC A (shortest)
// free bytes: $B8:BB54-$BB56 BPL over an RTS for the return when the box ends left of the element (shortest)
// free bytes: $B8:BB74 "first > last offset: return" as BEQ past a BCS to that RTS (shortest)
// free bytes: $B8:BB68 $B8:BBC8 BRA to the row step and to the column loop (shortest)
// free bytes: $B8:BBC2 $B8:BBD7 $B8:BBE7 the row-mask offsets through X, the element offset no longer
// needed (shortest)
// free bytes: $B8:BBF5 $B8:BBF6 hits pushed, then EOR with the column word for the cleared word (shortest)
// free bytes: $B8:BC05 $B8:BC11 the next row bits read as a word through LDA and taken by TAX (shortest)
// Not listed: $B8:BC1B-$BC1D, the 3 bytes between the RTS and CODE_B8BC1E.
// gap: $B8:BC1B-$BC1D after the RTS at $B8:BC1A, before the next label: bytes the
//      steps' forms leave over, not known
//
// precision: reconstructed
//
//   $B8:BB2E  BF 00 C0 7E  LDA $7E:C000,X
//   $B8:BB32  85 56        STA $56
//   $B8:BB34  BF 02 C0 7E  LDA $7E:C002,X
//   $B8:BB38  85 58        STA $58
//   $B8:BB3A  BF 04 C0 7E  LDA $7E:C004,X
//   $B8:BB3E  3A           DEC A
//   $B8:BB3F  3A           DEC A
//   $B8:BB40  85 4C        STA $4C
//   $B8:BB42  A5 C5        LDA $C5
//   $B8:BB44  38           SEC
//   $B8:BB45  E5 56        SBC $56
//   $B8:BB47  85 4E        STA $4E
//   $B8:BB49  90 05        BCC $BB50
//   $B8:BB4B  C9 08 00     CMP #$0008
//   $B8:BB4E  B0 1A        BCS $BB6A
//   $B8:BB50  3A           DEC A
//   $B8:BB51  18           CLC
//   $B8:BB52  65 C9        ADC $C9
//   $B8:BB54  10 01        BPL $BB57
//   $B8:BB56  60           RTS
//   $B8:BB57  4A           LSR A
//   $B8:BB58  4A           LSR A
//   $B8:BB59  4A           LSR A
//   $B8:BB5A  0A           ASL A
//   $B8:BB5B  C5 4C        CMP $4C
//   $B8:BB5D  90 02        BCC $BB61
//   $B8:BB5F  A5 4C        LDA $4C
//   $B8:BB61  A8           TAY
//   $B8:BB62  BF 0A C0 7E  LDA $7E:C00A,X
//   $B8:BB66  85 53        STA $53
//   $B8:BB68  80 35        BRA $BB9F
//   $B8:BB6A  38           SEC
//   $B8:BB6B  E9 08 00     SBC #$0008
//   $B8:BB6E  4A           LSR A
//   $B8:BB6F  4A           LSR A
//   $B8:BB70  4A           LSR A
//   $B8:BB71  0A           ASL A
//   $B8:BB72  C5 4C        CMP $4C
//   $B8:BB74  F0 02        BEQ $BB78
//   $B8:BB76  B0 DE        BCS $BB56
//   $B8:BB78  85 53        STA $53
//   $B8:BB7A  0A           ASL A
//   $B8:BB7B  18           CLC
//   $B8:BB7C  65 56        ADC $56
//   $B8:BB7E  85 56        STA $56
//   $B8:BB80  A5 4E        LDA $4E
//   $B8:BB82  3A           DEC A
//   $B8:BB83  85 4E        STA $4E
//   $B8:BB85  18           CLC
//   $B8:BB86  65 C9        ADC $C9
//   $B8:BB88  4A           LSR A
//   $B8:BB89  4A           LSR A
//   $B8:BB8A  4A           LSR A
//   $B8:BB8B  0A           ASL A
//   $B8:BB8C  C5 4C        CMP $4C
//   $B8:BB8E  90 02        BCC $BB92
//   $B8:BB90  A5 4C        LDA $4C
//   $B8:BB92  38           SEC
//   $B8:BB93  E5 53        SBC $53
//   $B8:BB95  A8           TAY
//   $B8:BB96  A5 53        LDA $53
//   $B8:BB98  18           CLC
//   $B8:BB99  7F 0A C0 7E  ADC $7E:C00A,X
//   $B8:BB9D  85 53        STA $53
//   $B8:BB9F  AD 95 08     LDA $0895
//   $B8:BBA2  29 FF 3F     AND #$3FFF
//   $B8:BBA5  85 4C        STA $4C
//   $B8:BBA7  A5 C7        LDA $C7
//   $B8:BBA9  29 FF 3F     AND #$3FFF
//   $B8:BBAC  38           SEC
//   $B8:BBAD  E5 58        SBC $58
//   $B8:BBAF  85 50        STA $50
//   $B8:BBB1  30 05        BMI $BBB8
//   $B8:BBB3  C9 08 00     CMP #$0008
//   $B8:BBB6  B0 12        BCS $BBCA
//   $B8:BBB8  3A           DEC A
//   $B8:BBB9  18           CLC
//   $B8:BBBA  65 CB        ADC $CB
//   $B8:BBBC  30 5C        BMI $BC1A
//   $B8:BBBE  4A           LSR A
//   $B8:BBBF  4A           LSR A
//   $B8:BBC0  4A           LSR A
//   $B8:BBC1  0A           ASL A
//   $B8:BBC2  AA           TAX
//   $B8:BBC3  BD 1A BD     LDA $BD1A,X
//   $B8:BBC6  85 5A        STA $5A
//   $B8:BBC8  80 25        BRA $BBEF
//   $B8:BBCA  38           SEC
//   $B8:BBCB  E9 08 00     SBC #$0008
//   $B8:BBCE  C9 80 00     CMP #$0080
//   $B8:BBD1  B0 47        BCS $BC1A
//   $B8:BBD3  4A           LSR A
//   $B8:BBD4  4A           LSR A
//   $B8:BBD5  4A           LSR A
//   $B8:BBD6  0A           ASL A
//   $B8:BBD7  AA           TAX
//   $B8:BBD8  BD 3A BD     LDA $BD3A,X
//   $B8:BBDB  85 5A        STA $5A
//   $B8:BBDD  A5 50        LDA $50
//   $B8:BBDF  3A           DEC A
//   $B8:BBE0  18           CLC
//   $B8:BBE1  65 CB        ADC $CB
//   $B8:BBE3  4A           LSR A
//   $B8:BBE4  4A           LSR A
//   $B8:BBE5  4A           LSR A
//   $B8:BBE6  0A           ASL A
//   $B8:BBE7  AA           TAX
//   $B8:BBE8  BD 1A BD     LDA $BD1A,X
//   $B8:BBEB  25 5A        AND $5A
//   $B8:BBED  85 5A        STA $5A
//   $B8:BBEF  B7 53        LDA [$53],Y
//   $B8:BBF1  25 5A        AND $5A
//   $B8:BBF3  F0 21        BEQ $BC16
//   $B8:BBF5  48           PHA
//   $B8:BBF6  57 53        EOR [$53],Y
//   $B8:BBF8  97 53        STA [$53],Y
//   $B8:BBFA  E2 10        SEP #$10
//   $B8:BBFC  FA           PLX
//   $B8:BBFD  F0 09        BEQ $BC08
//   $B8:BBFF  20 1E BC     JSR $BC1E
//   $B8:BC02  BD DE BD     LDA $BDDE,X
//   $B8:BC05  AA           TAX
//   $B8:BC06  D0 F7        BNE $BBFF
//   $B8:BC08  FA           PLX
//   $B8:BC09  F0 09        BEQ $BC14
//   $B8:BC0B  20 43 BC     JSR $BC43
//   $B8:BC0E  BD DE BD     LDA $BDDE,X
//   $B8:BC11  AA           TAX
//   $B8:BC12  D0 F7        BNE $BC0B
//   $B8:BC14  C2 10        REP #$10
//   $B8:BC16  88           DEY
//   $B8:BC17  88           DEY
//   $B8:BC18  10 D5        BPL $BBEF
//   $B8:BC1A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8BB2E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8BB2E_M0X0", 0xB8BB2E);

    KIT_BLOCK(0xB8BB2E, kit_cycles(kW16, kW16, {0xBF, 0x85, 0xBF, 0x85, 0xBF, 0x3A, 0x3A, 0x85, 0xA5, 0x38, 0xE5, 0x85, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC000)));  // $B8:BB2E  LDA $7E:C000,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8BB2E, 0x56), cpu->a);                // $B8:BB32  STA $56
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC002)));  // $B8:BB34  LDA $7E:C002,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8BB2E, 0x58), cpu->a);                // $B8:BB38  STA $58
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC004)));  // $B8:BB3A  LDA $7E:C004,X
    kit_dec_a16<kNoFlags>(cpu);                                          // $B8:BB3E  DEC A
    kit_dec_a16<kNoFlags>(cpu);                                          // $B8:BB3F  DEC A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8BB2E, 0x4C), cpu->a);                // $B8:BB40  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8BB2E, 0xC5))); // $B8:BB42  LDA $C5
    kit_sec(cpu);                                                        // $B8:BB44  SEC
    kit_sbc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8BB2E, 0x56))); // $B8:BB45  SBC $56
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8BB2E, 0x4E), cpu->a);                // $B8:BB47  STA $4E
    if (kit_branch(cpu, 0xB8BB2E, !cpu->flag_c)) goto block_BB50;        // $B8:BB49  BCC $BB50

    KIT_BLOCK(0xB8BB4B, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16<kFlagC>(cpu, 0x0008);                                      // $B8:BB4B  CMP #$0008
    if (kit_branch(cpu, 0xB8BB4B, cpu->flag_c)) goto block_BB6A;         // $B8:BB4E  BCS $BB6A

block_BB50:
    KIT_BLOCK(0xB8BB50, kit_cycles(kW16, kW16, {0x3A, 0x18, 0x65, 0x10}));
    kit_dec_a16<kNoFlags>(cpu);                                          // $B8:BB50  DEC A
    kit_clc(cpu);                                                        // $B8:BB51  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8BB50, 0xC9)));        // $B8:BB52  ADC $C9
    if (kit_branch(cpu, 0xB8BB50, !cpu->flag_n)) goto block_BB57;        // $B8:BB54  BPL $BB57

block_BB56:
    KIT_BLOCK(0xB8BB56, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB8BB56);                                                   // $B8:BB56  RTS

block_BB57:
    KIT_BLOCK(0xB8BB57, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x4A, 0x0A, 0xC5, 0x90}));
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:BB57  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:BB58  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:BB59  LSR A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:BB5A  ASL A
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8BB57, 0x4C))); // $B8:BB5B  CMP $4C
    if (kit_branch(cpu, 0xB8BB57, !cpu->flag_c)) goto block_BB61;        // $B8:BB5D  BCC $BB61

    KIT_BLOCK(0xB8BB5F, kit_cycles(kW16, kW16, {0xA5}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8BB5F, 0x4C))); // $B8:BB5F  LDA $4C

block_BB61:
    KIT_BLOCK(0xB8BB61, kit_cycles(kW16, kW16, {0xA8, 0xBF, 0x85, 0x80}));
    kit_tay16<kNoFlags>(cpu);                                            // $B8:BB61  TAY
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC00A)));            // $B8:BB62  LDA $7E:C00A,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8BB61, 0x53), cpu->a);                // $B8:BB66  STA $53
    goto block_BB9F;                                                     // $B8:BB68  BRA $BB9F

block_BB6A:
    KIT_BLOCK(0xB8BB6A, kit_cycles(kW16, kW16, {0x38, 0xE9, 0x4A, 0x4A, 0x4A, 0x0A, 0xC5, 0xF0}));
    kit_sec(cpu);                                                        // $B8:BB6A  SEC
    kit_sbc16<kFlagV>(cpu, 0x0008);                                      // $B8:BB6B  SBC #$0008
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:BB6E  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:BB6F  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:BB70  LSR A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:BB71  ASL A
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8BB6A, 0x4C)));        // $B8:BB72  CMP $4C
    if (kit_branch(cpu, 0xB8BB6A, cpu->flag_z)) goto block_BB78;         // $B8:BB74  BEQ $BB78

    KIT_BLOCK(0xB8BB76, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB8BB76, cpu->flag_c)) goto block_BB56;         // $B8:BB76  BCS $BB56

block_BB78:
    KIT_BLOCK(0xB8BB78, kit_cycles(kW16, kW16, {0x85, 0x0A, 0x18, 0x65, 0x85, 0xA5, 0x3A, 0x85, 0x18, 0x65, 0x4A, 0x4A, 0x4A, 0x0A, 0xC5, 0x90}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8BB78, 0x53), cpu->a);                // $B8:BB78  STA $53
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:BB7A  ASL A
    kit_clc(cpu);                                                        // $B8:BB7B  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8BB78, 0x56))); // $B8:BB7C  ADC $56
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8BB78, 0x56), cpu->a);                // $B8:BB7E  STA $56
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8BB78, 0x4E))); // $B8:BB80  LDA $4E
    kit_dec_a16<kNoFlags>(cpu);                                          // $B8:BB82  DEC A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8BB78, 0x4E), cpu->a);                // $B8:BB83  STA $4E
    kit_clc(cpu);                                                        // $B8:BB85  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8BB78, 0xC9))); // $B8:BB86  ADC $C9
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:BB88  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:BB89  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:BB8A  LSR A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:BB8B  ASL A
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8BB78, 0x4C))); // $B8:BB8C  CMP $4C
    if (kit_branch(cpu, 0xB8BB78, !cpu->flag_c)) goto block_BB92;        // $B8:BB8E  BCC $BB92

    KIT_BLOCK(0xB8BB90, kit_cycles(kW16, kW16, {0xA5}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8BB90, 0x4C))); // $B8:BB90  LDA $4C

block_BB92:
    KIT_BLOCK(0xB8BB92, kit_cycles(kW16, kW16, {0x38, 0xE5, 0xA8, 0xA5, 0x18, 0x7F, 0x85}));
    kit_sec(cpu);                                                        // $B8:BB92  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8BB92, 0x53))); // $B8:BB93  SBC $53
    kit_tay16<kNoFlags>(cpu);                                            // $B8:BB95  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8BB92, 0x53))); // $B8:BB96  LDA $53
    kit_clc(cpu);                                                        // $B8:BB98  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC00A)));  // $B8:BB99  ADC $7E:C00A,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8BB92, 0x53), cpu->a);                // $B8:BB9D  STA $53

block_BB9F:
    KIT_BLOCK(0xB8BB9F, kit_cycles(kW16, kW16, {0xAD, 0x29, 0x85, 0xA5, 0x29, 0x38, 0xE5, 0x85, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $B8:BB9F  LDA $0895
    kit_and16<kNoFlags>(cpu, 0x3FFF);                                    // $B8:BBA2  AND #$3FFF
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8BB9F, 0x4C), cpu->a);                // $B8:BBA5  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8BB9F, 0xC7))); // $B8:BBA7  LDA $C7
    kit_and16<kNoFlags>(cpu, 0x3FFF);                                    // $B8:BBA9  AND #$3FFF
    kit_sec(cpu);                                                        // $B8:BBAC  SEC
    kit_sbc16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8BB9F, 0x58))); // $B8:BBAD  SBC $58
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8BB9F, 0x50), cpu->a);                // $B8:BBAF  STA $50
    if (kit_branch(cpu, 0xB8BB9F, cpu->flag_n)) goto block_BBB8;         // $B8:BBB1  BMI $BBB8

    KIT_BLOCK(0xB8BBB3, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16<kFlagC>(cpu, 0x0008);                                      // $B8:BBB3  CMP #$0008
    if (kit_branch(cpu, 0xB8BBB3, cpu->flag_c)) goto block_BBCA;         // $B8:BBB6  BCS $BBCA

block_BBB8:
    KIT_BLOCK(0xB8BBB8, kit_cycles(kW16, kW16, {0x3A, 0x18, 0x65, 0x30}));
    kit_dec_a16<kNoFlags>(cpu);                                          // $B8:BBB8  DEC A
    kit_clc(cpu);                                                        // $B8:BBB9  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8BBB8, 0xCB)));        // $B8:BBBA  ADC $CB
    if (kit_branch(cpu, 0xB8BBB8, cpu->flag_n)) goto block_BC1A;         // $B8:BBBC  BMI $BC1A

    KIT_BLOCK(0xB8BBBE, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x4A, 0x0A, 0xAA, 0xBD, 0x85, 0x80}));
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:BBBE  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:BBBF  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:BBC0  LSR A
    kit_asl_a16<kFlagC>(cpu);                                            // $B8:BBC1  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $B8:BBC2  TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB8BBBE, 0xBD1A)));  // $B8:BBC3  LDA $BD1A,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8BBBE, 0x5A), cpu->a);                // $B8:BBC6  STA $5A
    goto block_BBEF;                                                     // $B8:BBC8  BRA $BBEF

block_BBCA:
    KIT_BLOCK(0xB8BBCA, kit_cycles(kW16, kW16, {0x38, 0xE9, 0xC9, 0xB0}));
    kit_sec(cpu);                                                        // $B8:BBCA  SEC
    kit_sbc16<kFlagV>(cpu, 0x0008);                                      // $B8:BBCB  SBC #$0008
    kit_cmp16(cpu, 0x0080);                                              // $B8:BBCE  CMP #$0080
    if (kit_branch(cpu, 0xB8BBCA, cpu->flag_c)) goto block_BC1A;         // $B8:BBD1  BCS $BC1A

    KIT_BLOCK(0xB8BBD3, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x4A, 0x0A, 0xAA, 0xBD, 0x85, 0xA5, 0x3A, 0x18, 0x65, 0x4A, 0x4A, 0x4A, 0x0A, 0xAA, 0xBD, 0x25, 0x85}));
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:BBD3  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:BBD4  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:BBD5  LSR A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:BBD6  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $B8:BBD7  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB8BBD3, 0xBD3A))); // $B8:BBD8  LDA $BD3A,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8BBD3, 0x5A), cpu->a);                // $B8:BBDB  STA $5A
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8BBD3, 0x50))); // $B8:BBDD  LDA $50
    kit_dec_a16<kNoFlags>(cpu);                                          // $B8:BBDF  DEC A
    kit_clc(cpu);                                                        // $B8:BBE0  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8BBD3, 0xCB))); // $B8:BBE1  ADC $CB
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:BBE3  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:BBE4  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:BBE5  LSR A
    kit_asl_a16<kFlagC>(cpu);                                            // $B8:BBE6  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $B8:BBE7  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB8BBD3, 0xBD1A))); // $B8:BBE8  LDA $BD1A,X
    kit_and16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8BBD3, 0x5A))); // $B8:BBEB  AND $5A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8BBD3, 0x5A), cpu->a);                // $B8:BBED  STA $5A

block_BBEF:
    KIT_BLOCK(0xB8BBEF, kit_cycles(kW16, kW16, {0xB7, 0x25, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xB8BBEF, 0x53))); // $B8:BBEF  LDA [$53],Y
    kit_and16<kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8BBEF, 0x5A))); // $B8:BBF1  AND $5A
    if (kit_branch(cpu, 0xB8BBEF, cpu->flag_z)) goto block_BC16;         // $B8:BBF3  BEQ $BC16

    KIT_BLOCK(0xB8BBF5, kit_cycles(kW16, kW16, {0x48, 0x57, 0x97, 0xE2}) + kit_cycles(kW16, kW8, {0xFA, 0xF0}));
    kit_pha16(cpu);                                                      // $B8:BBF5  PHA
    kit_eor16(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xB8BBF5, 0x53))); // $B8:BBF6  EOR [$53],Y
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB8BBF5, 0x53), cpu->a);     // $B8:BBF8  STA [$53],Y
    kit_sep(cpu, 0x10);                                                  // $B8:BBFA  SEP #$10
    kit_plx8(cpu);                                                       // $B8:BBFC  PLX
    if (kit_branch(cpu, 0xB8BBF5, cpu->flag_z)) goto block_BC08;         // $B8:BBFD  BEQ $BC08

block_BBFF:
    KIT_BLOCK(0xB8BBFF, kit_cycles(kW16, kW8, {0x20}));
    KIT_JSR(lbl::CODE_B8BC1E, 0xB8BBFF);                                 // $B8:BBFF  JSR $BC1E

    KIT_BLOCK(0xB8BC02, kit_cycles(kW16, kW8, {0xBD, 0xAA, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB8BC02, 0xBDDE))); // $B8:BC02  LDA $BDDE,X
    kit_tax8(cpu);                                                       // $B8:BC05  TAX
    if (kit_branch(cpu, 0xB8BC02, !cpu->flag_z)) goto block_BBFF;        // $B8:BC06  BNE $BBFF

block_BC08:
    KIT_BLOCK(0xB8BC08, kit_cycles(kW16, kW8, {0xFA, 0xF0}));
    kit_plx8(cpu);                                                       // $B8:BC08  PLX
    if (kit_branch(cpu, 0xB8BC08, cpu->flag_z)) goto block_BC14;         // $B8:BC09  BEQ $BC14

block_BC0B:
    KIT_BLOCK(0xB8BC0B, kit_cycles(kW16, kW8, {0x20}));
    KIT_JSR(lbl::CODE_B8BC43, 0xB8BC0B);                                 // $B8:BC0B  JSR $BC43

    KIT_BLOCK(0xB8BC0E, kit_cycles(kW16, kW8, {0xBD, 0xAA, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB8BC0E, 0xBDDE))); // $B8:BC0E  LDA $BDDE,X
    kit_tax8(cpu);                                                       // $B8:BC11  TAX
    if (kit_branch(cpu, 0xB8BC0E, !cpu->flag_z)) goto block_BC0B;        // $B8:BC12  BNE $BC0B

block_BC14:
    KIT_BLOCK(0xB8BC14, kit_cycles(kW16, kW8, {0xC2}));
    kit_rep(cpu, 0x10);                                                  // $B8:BC14  REP #$10

block_BC16:
    KIT_BLOCK(0xB8BC16, kit_cycles(kW16, kW16, {0x88, 0x88, 0x10}));
    kit_dey16<kNoFlags>(cpu);                                            // $B8:BC16  DEY
    kit_dey16(cpu);                                                      // $B8:BC17  DEY
    if (kit_branch(cpu, 0xB8BC16, !cpu->flag_n)) goto block_BBEF;        // $B8:BC18  BPL $BBEF

block_BC1A:
    KIT_BLOCK(0xB8BC1A, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB8BC1A);                                                   // $B8:BC1A  RTS
}
