// The power-on sequence: clears WRAM bank $7F and the game's low RAM, resets
// the PPU and DMA registers, clears VRAM, sends the sound data and starts the
// sound CPU, prepares the first screen (BG mode 3 with a Mode 7 picture),
// uploads its graphics, builds three HDMA tables, switches FastROM on and
// starts the screen with the frame routine $BC7B. One block per step, 31
// steps from $80:BA2C to the jump at $80:BC78; it never returns by RTS.
//
// The addresses between the steps' block addresses follow from the
// instruction lengths.
//
// stated at: $80:BA2C STZ
// stated at: $80:BA33 JSR CODE_80A912
// stated at: $80:BA36 JSR CODE_80A8AD
// stated at: $80:BA39 JSR CODE_80A8B4
// stated at: $80:BA3C JSL CODE_B88261
// stated at: $80:BA40 STZ
// stated at: $80:BA42 JSL CODE_B88133
// stated at: $80:BA46 LDA
// stated at: $80:BA4B LDA
// stated at: $80:BA5A JSL CODE_B99023
// stated at: $80:BA5E BRA
// stated at: $80:BA60 LDA
// stated at: $80:BA63 JSL CODE_B99023
// stated at: $80:BA67 LDA
// stated at: $80:BA6A JSL CODE_8AB1C6
// stated at: $80:BA6E SEP
// stated at: $80:BAAC STZ
// stated at: $80:BAB2 STZ
// stated at: $80:BABA TXA
// stated at: $80:BACE REP
// stated at: $80:BADB JSR CODE_80C0B4
// stated at: $80:BADE LDA
// stated at: $80:BB03 JSR CODE_80C1E4
// stated at: $80:BB06 LDA
// stated at: $80:BB09 JSR CODE_80C1E4
// stated at: $80:BB0C LDA
// stated at: $80:BB0F JSR CODE_80C1E4
// stated at: $80:BB12 LDA
// stated at: $80:BB15 JSR CODE_80C1E4
// stated at: $80:BB18 block
// stated at: $80:BB27 JSL DMA_UploadToVRAM_Far
// stated at: $80:BB2B block
// stated at: $80:BB3A JSL DMA_UploadToVRAM_Far
// stated at: $80:BB3E block
// stated at: $80:BB4D JSL DMA_UploadToVRAM_Far
// stated at: $80:BB51 block
// stated at: $80:BB60 JSL DMA_UploadToVRAM_Far
// stated at: $80:BB64 block
// stated at: $80:BB73 JSL DMA_UploadToVRAM_Far
// stated at: $80:BB77 block
// stated at: $80:BB86 JSL DMA_UploadToVRAM_Far
// stated at: $80:BB8A block
// stated at: $80:BB99 JSL DMA_UploadToVRAM_Far
// stated at: $80:BB9D LDA
// stated at: $80:BBA9 STA
// stated at: $80:BBB1 LDX
// stated at: $80:BBB4 STZ
// stated at: $80:BBBA block
// stated at: $80:BC78 JMP CODE_80C1C9
//
// precision: instruction
//
//   $80:BA2C  64 44        STZ $44
//   $80:BA2E  A9 2C 00     LDA #$002C
//   $80:BA31  85 3C        STA $3C
//   $80:BA33  20 12 A9     JSR $A912
//   $80:BA36  20 AD A8     JSR $A8AD
//   $80:BA39  20 B4 A8     JSR $A8B4
//   $80:BA3C  22 61 82 B8  JSL $B8:8261
//   $80:BA40  64 28        STZ $28
//   $80:BA42  22 33 81 B8  JSL $B8:8133
//   $80:BA46  AD 25 05     LDA $0525
//   $80:BA49  D0 15        BNE $BA60
//   $80:BA4B  A9 00 32     LDA #$3200
//   $80:BA4E  85 16        STA $16
//   $80:BA50  A9 00 33     LDA #$3300
//   $80:BA53  85 18        STA $18
//   $80:BA55  64 1A        STZ $1A
//   $80:BA57  A9 1B 00     LDA #$001B
//   $80:BA5A  22 23 90 B9  JSL $B9:9023
//   $80:BA5E  80 07        BRA $BA67
//   $80:BA60  A9 0A 00     LDA #$000A
//   $80:BA63  22 23 90 B9  JSL $B9:9023
//   $80:BA67  A9 0A 00     LDA #$000A
//   $80:BA6A  22 C6 B1 8A  JSL $8A:B1C6
//   $80:BA6E  E2 20        SEP #$20
//   $80:BA70  A9 01        LDA #$01
//   $80:BA72  8D 00 42     STA $4200
//   $80:BA75  A9 8F        LDA #$8F
//   $80:BA77  8D 00 21     STA $2100
//   $80:BA7A  9C 01 21     STZ $2101
//   $80:BA7D  9C 33 21     STZ $2133
//   $80:BA80  C2 30        REP #$30
//   $80:BA82  A9 03 00     LDA #$0003
//   $80:BA85  8D 05 21     STA $2105
//   $80:BA88  A9 02 01     LDA #$0102
//   $80:BA8B  8D 2C 21     STA $212C
//   $80:BA8E  A9 02 02     LDA #$0202
//   $80:BA91  8D 30 21     STA $2130
//   $80:BA94  A9 64 03     LDA #$0364
//   $80:BA97  8D 0B 21     STA $210B
//   $80:BA9A  A9 7C 78     LDA #$787C
//   $80:BA9D  8D 07 21     STA $2107
//   $80:BAA0  A9 70 00     LDA #$0070
//   $80:BAA3  8D 09 21     STA $2109
//   $80:BAA6  9C 16 21     STZ $2116
//   $80:BAA9  A2 00 40     LDX #$4000
//   $80:BAAC  9C 18 21     STZ $2118
//   $80:BAAF  CA           DEX
//   $80:BAB0  D0 FA        BNE $BAAC
//   $80:BAB2  9C 16 21     STZ $2116
//   $80:BAB5  E2 20        SEP #$20
//   $80:BAB7  A2 00 00     LDX #$0000
//   $80:BABA  8A           TXA
//   $80:BABB  4A           LSR A
//   $80:BABC  4A           LSR A
//   $80:BABD  4A           LSR A
//   $80:BABE  4A           LSR A
//   $80:BABF  4A           LSR A
//   $80:BAC0  4A           LSR A
//   $80:BAC1  BF 4B 96 EE  LDA $EE:964B,X
//   $80:BAC5  8D 19 21     STA $2119
//   $80:BAC8  E8           INX
//   $80:BAC9  E0 00 34     CPX #$3400
//   $80:BACC  D0 EC        BNE $BABA
//   $80:BACE  C2 20        REP #$20
//   $80:BAD0  A9 8B 03     LDA #$038B
//   $80:BAD3  85 4C        STA $4C
//   $80:BAD5  A9 0A C5     LDA #$C50A
//   $80:BAD8  A2 E9 00     LDX #$00E9
//   $80:BADB  20 B4 C0     JSR $C0B4
//   $80:BADE  A9 00 01     LDA #$0100
//   $80:BAE1  85 E3        STA $E3
//   $80:BAE3  85 E1        STA $E1
//   $80:BAE5  E2 20        SEP #$20
//   $80:BAE7  A9 05        LDA #$05
//   $80:BAE9  8D 1F 21     STA $211F
//   $80:BAEC  A9 01        LDA #$01
//   $80:BAEE  8D 1F 21     STA $211F
//   $80:BAF1  A9 D7        LDA #$D7
//   $80:BAF3  8D 20 21     STA $2120
//   $80:BAF6  9C 20 21     STZ $2120
//   $80:BAF9  A9 80        LDA #$80
//   $80:BAFB  8D 1A 21     STA $211A
//   $80:BAFE  C2 20        REP #$20
//   $80:BB00  A9 00 74     LDA #$7400
//   $80:BB03  20 E4 C1     JSR $C1E4
//   $80:BB06  A9 00 70     LDA #$7000
//   $80:BB09  20 E4 C1     JSR $C1E4
//   $80:BB0C  A9 00 78     LDA #$7800
//   $80:BB0F  20 E4 C1     JSR $C1E4
//   $80:BB12  A9 00 7C     LDA #$7C00
//   $80:BB15  20 E4 C1     JSR $C1E4
//   $80:BB18  A9 54 70     LDA #$7054
//   $80:BB1B  8D 16 21     STA $2116
//   $80:BB1E  A2 ED 00     LDX #$00ED
//   $80:BB21  A9 98 23     LDA #$2398
//   $80:BB24  A0 AC 05     LDY #$05AC
//   $80:BB27  22 AD 99 B9  JSL $B9:99AD
//   $80:BB2B  A9 A0 74     LDA #$74A0
//   $80:BB2E  8D 16 21     STA $2116
//   $80:BB31  A2 E6 00     LDX #$00E6
//   $80:BB34  A9 E4 BE     LDA #$BEE4
//   $80:BB37  A0 40 03     LDY #$0340
//   $80:BB3A  22 AD 99 B9  JSL $B9:99AD
//   $80:BB3E  A9 BA 76     LDA #$76BA
//   $80:BB41  8D 16 21     STA $2116
//   $80:BB44  A2 D2 00     LDX #$00D2
//   $80:BB47  A9 00 00     LDA #$0000
//   $80:BB4A  A0 C8 00     LDY #$00C8
//   $80:BB4D  22 AD 99 B9  JSL $B9:99AD
//   $80:BB51  A9 E0 78     LDA #$78E0
//   $80:BB54  8D 16 21     STA $2116
//   $80:BB57  A2 ED 00     LDX #$00ED
//   $80:BB5A  A9 44 29     LDA #$2944
//   $80:BB5D  A0 80 03     LDY #$0380
//   $80:BB60  22 AD 99 B9  JSL $B9:99AD
//   $80:BB64  A9 E0 7C     LDA #$7CE0
//   $80:BB67  8D 16 21     STA $2116
//   $80:BB6A  A2 E1 00     LDX #$00E1
//   $80:BB6D  A9 CB 93     LDA #$93CB
//   $80:BB70  A0 80 03     LDY #$0380
//   $80:BB73  22 AD 99 B9  JSL $B9:99AD
//   $80:BB77  A9 00 40     LDA #$4000
//   $80:BB7A  8D 16 21     STA $2116
//   $80:BB7D  A2 E1 00     LDX #$00E1
//   $80:BB80  A9 4B 97     LDA #$974B
//   $80:BB83  A0 00 24     LDY #$2400
//   $80:BB86  22 AD 99 B9  JSL $B9:99AD
//   $80:BB8A  A9 00 60     LDA #$6000
//   $80:BB8D  8D 16 21     STA $2116
//   $80:BB90  A2 ED 00     LDX #$00ED
//   $80:BB93  A9 C4 2C     LDA #$2CC4
//   $80:BB96  A0 00 10     LDY #$1000
//   $80:BB99  22 AD 99 B9  JSL $B9:99AD
//   $80:BB9D  A9 0F 00     LDA #$000F
//   $80:BBA0  8D 1A 05     STA $051A
//   $80:BBA3  A9 00 00     LDA #$0000
//   $80:BBA6  A2 FE 01     LDX #$01FE
//   $80:BBA9  9F 00 00 7F  STA $7F:0000,X
//   $80:BBAD  CA           DEX
//   $80:BBAE  CA           DEX
//   $80:BBAF  10 F8        BPL $BBA9
//   $80:BBB1  A2 1C 00     LDX #$001C
//   $80:BBB4  74 4C        STZ $4C,X
//   $80:BBB6  CA           DEX
//   $80:BBB7  CA           DEX
//   $80:BBB8  10 FA        BPL $BBB4
//   $80:BBBA  A9 7F 00     LDA #$007F
//   $80:BBBD  8D 87 06     STA $0687
//   $80:BBC0  A9 03 00     LDA #$0003
//   $80:BBC3  8D 88 06     STA $0688
//   $80:BBC6  A9 18 00     LDA #$0018
//   $80:BBC9  8D 89 06     STA $0689
//   $80:BBCC  A9 03 00     LDA #$0003
//   $80:BBCF  8D 8A 06     STA $068A
//   $80:BBD2  8D 8B 06     STA $068B
//   $80:BBD5  A9 03 00     LDA #$0003
//   $80:BBD8  8D 8C 06     STA $068C
//   $80:BBDB  9C 8D 06     STZ $068D
//   $80:BBDE  A9 7F 00     LDA #$007F
//   $80:BBE1  8D 97 06     STA $0697
//   $80:BBE4  A9 02 00     LDA #$0002
//   $80:BBE7  8D 98 06     STA $0698
//   $80:BBEA  A9 18 00     LDA #$0018
//   $80:BBED  8D 99 06     STA $0699
//   $80:BBF0  A9 02 00     LDA #$0002
//   $80:BBF3  8D 9A 06     STA $069A
//   $80:BBF6  8D 9B 06     STA $069B
//   $80:BBF9  A9 02 00     LDA #$0002
//   $80:BBFC  8D 9C 06     STA $069C
//   $80:BBFF  9C 9D 06     STZ $069D
//   $80:BC02  A9 7F 00     LDA #$007F
//   $80:BC05  8D A7 06     STA $06A7
//   $80:BC08  A9 01 00     LDA #$0001
//   $80:BC0B  8D A8 06     STA $06A8
//   $80:BC0E  A9 18 00     LDA #$0018
//   $80:BC11  8D A9 06     STA $06A9
//   $80:BC14  A9 01 00     LDA #$0001
//   $80:BC17  8D AA 06     STA $06AA
//   $80:BC1A  8D AB 06     STA $06AB
//   $80:BC1D  A9 01 00     LDA #$0001
//   $80:BC20  8D AC 06     STA $06AC
//   $80:BC23  9C AD 06     STZ $06AD
//   $80:BC26  E2 20        SEP #$20
//   $80:BC28  A2 00 05     LDX #$0500
//   $80:BC2B  8E 20 43     STX $4320
//   $80:BC2E  A2 87 06     LDX #$0687
//   $80:BC31  8E 22 43     STX $4322
//   $80:BC34  9C 24 43     STZ $4324
//   $80:BC37  9C 27 43     STZ $4327
//   $80:BC3A  A2 00 31     LDX #$3100
//   $80:BC3D  8E 30 43     STX $4330
//   $80:BC40  A2 97 06     LDX #$0697
//   $80:BC43  8E 32 43     STX $4332
//   $80:BC46  9C 34 43     STZ $4334
//   $80:BC49  9C 37 43     STZ $4337
//   $80:BC4C  A2 00 2D     LDX #$2D00
//   $80:BC4F  8E 40 43     STX $4340
//   $80:BC52  A2 A7 06     LDX #$06A7
//   $80:BC55  8E 42 43     STX $4342
//   $80:BC58  9C 44 43     STZ $4344
//   $80:BC5B  9C 47 43     STZ $4347
//   $80:BC5E  AD 11 42     LDA $4211
//   $80:BC61  A9 80        LDA #$80
//   $80:BC63  8D 03 21     STA $2103
//   $80:BC66  A9 01        LDA #$01
//   $80:BC68  8D 0D 42     STA $420D
//   $80:BC6B  C2 20        REP #$20
//   $80:BC6D  EE FD 1D     INC $1DFD
//   $80:BC70  A9 01 00     LDA #$0001
//   $80:BC73  85 32        STA $32
//   $80:BC75  A9 7B BC     LDA #$BC7B
//   $80:BC78  4C C9 C1     JMP $C1C9
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80BA2C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80BA2C_M0X0", 0x80BA2C);

    KIT_BLOCK(0x80BA2C, kit_cycles(kW16, kW16, {0x64, 0xA9, 0x85, 0x20}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80BA2C, 0x44), 0);                  // $80:BA2C  STZ $44
    kit_lda16(cpu, 0x002C);                                           // $80:BA2E  LDA #$002C
    kit_wr16(cpu, kit_dp_c(cpu, 0x80BA2C, 0x3C), cpu->a);             // $80:BA31  STA $3C
    KIT_JSR(lbl::CODE_80A912, 0x80BA33);                              // $80:BA33  JSR $A912

    KIT_BLOCK(0x80BA36, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A8AD, 0x80BA36);                              // $80:BA36  JSR $A8AD

    KIT_BLOCK(0x80BA39, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A8B4, 0x80BA39);                              // $80:BA39  JSR $A8B4

    KIT_BLOCK(0x80BA3C, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B88261, 0x80BA3C);                              // $80:BA3C  JSL $B8:8261

    KIT_BLOCK(0x80BA40, kit_cycles(kW16, kW16, {0x64, 0x22}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80BA40, 0x28), 0);                  // $80:BA40  STZ $28
    KIT_JSL(lbl::CODE_B88133, 0x80BA42);                              // $80:BA42  JSL $B8:8133

    KIT_BLOCK(0x80BA46, kit_cycles(kW16, kW16, {0xAD, 0xD0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0525)));      // $80:BA46  LDA $0525
    if (kit_branch(cpu, 0x80BA46, !cpu->flag_z)) goto block_BA60;     // $80:BA49  BNE $BA60

    KIT_BLOCK(0x80BA4B, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0x85, 0x64, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x3200);                                 // $80:BA4B  LDA #$3200
    kit_wr16(cpu, kit_dp_c(cpu, 0x80BA4B, 0x16), cpu->a);             // $80:BA4E  STA $16
    kit_lda16<kNoFlags>(cpu, 0x3300);                                 // $80:BA50  LDA #$3300
    kit_wr16(cpu, kit_dp_c(cpu, 0x80BA4B, 0x18), cpu->a);             // $80:BA53  STA $18
    kit_wr16(cpu, kit_dp_c(cpu, 0x80BA4B, 0x1A), 0);                  // $80:BA55  STZ $1A
    kit_lda16(cpu, 0x001B);                                           // $80:BA57  LDA #$001B
    KIT_JSL(lbl::CODE_B99023, 0x80BA5A);                              // $80:BA5A  JSL $B9:9023

    KIT_BLOCK(0x80BA5E, kit_cycles(kW16, kW16, {0x80}));
    goto block_BA67;                                                  // $80:BA5E  BRA $BA67

block_BA60:
    KIT_BLOCK(0x80BA60, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x000A);                                           // $80:BA60  LDA #$000A
    KIT_JSL(lbl::CODE_B99023, 0x80BA63);                              // $80:BA63  JSL $B9:9023

block_BA67:
    KIT_BLOCK(0x80BA67, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x000A);                                           // $80:BA67  LDA #$000A
    KIT_JSL(lbl::CODE_8AB1C6, 0x80BA6A);                              // $80:BA6A  JSL $8A:B1C6

    KIT_BLOCK(0x80BA6E, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0x9C, 0x9C, 0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0x9C, 0xA2}));
    kit_sep(cpu, 0x20);                                               // $80:BA6E  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0x01);                                    // $80:BA70  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x4200), cpu->a);                       // $80:BA72  STA $4200
    kit_lda8(cpu, 0x8F);                                              // $80:BA75  LDA #$8F
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                       // $80:BA77  STA $2100
    kit_wr8(cpu, kit_abs(cpu, 0x2101), 0);                            // $80:BA7A  STZ $2101
    kit_wr8(cpu, kit_abs(cpu, 0x2133), 0);                            // $80:BA7D  STZ $2133
    kit_rep(cpu, 0x30);                                               // $80:BA80  REP #$30
    kit_lda16<kNoFlags>(cpu, 0x0003);                                 // $80:BA82  LDA #$0003
    kit_wr16(cpu, kit_abs(cpu, 0x2105), cpu->a);                      // $80:BA85  STA $2105
    kit_lda16<kNoFlags>(cpu, 0x0102);                                 // $80:BA88  LDA #$0102
    kit_wr16(cpu, kit_abs(cpu, 0x212C), cpu->a);                      // $80:BA8B  STA $212C
    kit_lda16<kNoFlags>(cpu, 0x0202);                                 // $80:BA8E  LDA #$0202
    kit_wr16(cpu, kit_abs(cpu, 0x2130), cpu->a);                      // $80:BA91  STA $2130
    kit_lda16<kNoFlags>(cpu, 0x0364);                                 // $80:BA94  LDA #$0364
    kit_wr16(cpu, kit_abs(cpu, 0x210B), cpu->a);                      // $80:BA97  STA $210B
    kit_lda16<kNoFlags>(cpu, 0x787C);                                 // $80:BA9A  LDA #$787C
    kit_wr16(cpu, kit_abs(cpu, 0x2107), cpu->a);                      // $80:BA9D  STA $2107
    kit_lda16<kNoFlags>(cpu, 0x0070);                                 // $80:BAA0  LDA #$0070
    kit_wr16(cpu, kit_abs(cpu, 0x2109), cpu->a);                      // $80:BAA3  STA $2109
    kit_wr16(cpu, kit_abs(cpu, 0x2116), 0);                           // $80:BAA6  STZ $2116
    kit_ldx16<kNoFlags>(cpu, 0x4000);                                 // $80:BAA9  LDX #$4000

block_BAAC:
    KIT_BLOCK(0x80BAAC, kit_cycles(kW16, kW16, {0x9C, 0xCA, 0xD0}));
    kit_wr16(cpu, kit_abs(cpu, 0x2118), 0);                           // $80:BAAC  STZ $2118
    kit_dex16(cpu);                                                   // $80:BAAF  DEX
    if (kit_branch(cpu, 0x80BAAC, !cpu->flag_z)) goto block_BAAC;     // $80:BAB0  BNE $BAAC

    KIT_BLOCK(0x80BAB2, kit_cycles(kW16, kW16, {0x9C, 0xE2}) + kit_cycles(kW8, kW16, {0xA2}));
    kit_wr16(cpu, kit_abs(cpu, 0x2116), 0);                           // $80:BAB2  STZ $2116
    kit_sep(cpu, 0x20);                                               // $80:BAB5  SEP #$20
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                 // $80:BAB7  LDX #$0000

block_BABA:
    KIT_BLOCK(0x80BABA, kit_cycles(kW8, kW16, {0x8A, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0xBF, 0x8D, 0xE8, 0xE0, 0xD0}));
    kit_txa8<kNoFlags>(cpu);                                          // $80:BABA  TXA
    kit_lsr_a8<kNoFlags>(cpu);                                        // $80:BABB  LSR A
    kit_lsr_a8<kNoFlags>(cpu);                                        // $80:BABC  LSR A
    kit_lsr_a8<kNoFlags>(cpu);                                        // $80:BABD  LSR A
    kit_lsr_a8<kNoFlags>(cpu);                                        // $80:BABE  LSR A
    kit_lsr_a8<kNoFlags>(cpu);                                        // $80:BABF  LSR A
    kit_lsr_a8<kNoFlags>(cpu);                                        // $80:BAC0  LSR A
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_long_x(cpu, 0xEE964B))); // $80:BAC1  LDA $EE:964B,X
    kit_wr8(cpu, kit_abs(cpu, 0x2119), cpu->a);                       // $80:BAC5  STA $2119
    kit_inx16<kNoFlags>(cpu);                                         // $80:BAC8  INX
    kit_cpx16(cpu, 0x3400);                                           // $80:BAC9  CPX #$3400
    if (kit_branch(cpu, 0x80BABA, !cpu->flag_z)) goto block_BABA;     // $80:BACC  BNE $BABA

    KIT_BLOCK(0x80BACE, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0xA2, 0x20}));
    kit_rep(cpu, 0x20);                                               // $80:BACE  REP #$20
    kit_lda16<kNoFlags>(cpu, 0x038B);                                 // $80:BAD0  LDA #$038B
    kit_wr16(cpu, kit_dp_c(cpu, 0x80BACE, 0x4C), cpu->a);             // $80:BAD3  STA $4C
    kit_lda16<kNoFlags>(cpu, 0xC50A);                                 // $80:BAD5  LDA #$C50A
    kit_ldx16(cpu, 0x00E9);                                           // $80:BAD8  LDX #$00E9
    KIT_JSR(lbl::CODE_80C0B4, 0x80BADB);                              // $80:BADB  JSR $C0B4

    KIT_BLOCK(0x80BADE, kit_cycles(kW16, kW16, {0xA9, 0x85, 0x85, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0x9C, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0100);                                           // $80:BADE  LDA #$0100
    kit_wr16(cpu, kit_dp_c(cpu, 0x80BADE, 0xE3), cpu->a);             // $80:BAE1  STA $E3
    kit_wr16(cpu, kit_dp_c(cpu, 0x80BADE, 0xE1), cpu->a);             // $80:BAE3  STA $E1
    kit_sep(cpu, 0x20);                                               // $80:BAE5  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0x05);                                    // $80:BAE7  LDA #$05
    kit_wr8(cpu, kit_abs(cpu, 0x211F), cpu->a);                       // $80:BAE9  STA $211F
    kit_lda8<kNoFlags>(cpu, 0x01);                                    // $80:BAEC  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x211F), cpu->a);                       // $80:BAEE  STA $211F
    kit_lda8<kNoFlags>(cpu, 0xD7);                                    // $80:BAF1  LDA #$D7
    kit_wr8(cpu, kit_abs(cpu, 0x2120), cpu->a);                       // $80:BAF3  STA $2120
    kit_wr8(cpu, kit_abs(cpu, 0x2120), 0);                            // $80:BAF6  STZ $2120
    kit_lda8(cpu, 0x80);                                              // $80:BAF9  LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x211A), cpu->a);                       // $80:BAFB  STA $211A
    kit_rep(cpu, 0x20);                                               // $80:BAFE  REP #$20
    kit_lda16(cpu, 0x7400);                                           // $80:BB00  LDA #$7400
    KIT_JSR(lbl::CODE_80C1E4, 0x80BB03);                              // $80:BB03  JSR $C1E4

    KIT_BLOCK(0x80BB06, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x7000);                                           // $80:BB06  LDA #$7000
    KIT_JSR(lbl::CODE_80C1E4, 0x80BB09);                              // $80:BB09  JSR $C1E4

    KIT_BLOCK(0x80BB0C, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x7800);                                           // $80:BB0C  LDA #$7800
    KIT_JSR(lbl::CODE_80C1E4, 0x80BB0F);                              // $80:BB0F  JSR $C1E4

    KIT_BLOCK(0x80BB12, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x7C00);                                           // $80:BB12  LDA #$7C00
    KIT_JSR(lbl::CODE_80C1E4, 0x80BB15);                              // $80:BB15  JSR $C1E4

    KIT_BLOCK(0x80BB18, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x7054);                                 // $80:BB18  LDA #$7054
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                      // $80:BB1B  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00ED);                                 // $80:BB1E  LDX #$00ED
    kit_lda16<kNoFlags>(cpu, 0x2398);                                 // $80:BB21  LDA #$2398
    kit_ldy16(cpu, 0x05AC);                                           // $80:BB24  LDY #$05AC
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80BB27);                     // $80:BB27  JSL $B9:99AD

    KIT_BLOCK(0x80BB2B, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x74A0);                                 // $80:BB2B  LDA #$74A0
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                      // $80:BB2E  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00E6);                                 // $80:BB31  LDX #$00E6
    kit_lda16<kNoFlags>(cpu, 0xBEE4);                                 // $80:BB34  LDA #$BEE4
    kit_ldy16(cpu, 0x0340);                                           // $80:BB37  LDY #$0340
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80BB3A);                     // $80:BB3A  JSL $B9:99AD

    KIT_BLOCK(0x80BB3E, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x76BA);                                 // $80:BB3E  LDA #$76BA
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                      // $80:BB41  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00D2);                                 // $80:BB44  LDX #$00D2
    kit_lda16<kNoFlags>(cpu, 0x0000);                                 // $80:BB47  LDA #$0000
    kit_ldy16(cpu, 0x00C8);                                           // $80:BB4A  LDY #$00C8
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80BB4D);                     // $80:BB4D  JSL $B9:99AD

    KIT_BLOCK(0x80BB51, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x78E0);                                 // $80:BB51  LDA #$78E0
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                      // $80:BB54  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00ED);                                 // $80:BB57  LDX #$00ED
    kit_lda16<kNoFlags>(cpu, 0x2944);                                 // $80:BB5A  LDA #$2944
    kit_ldy16(cpu, 0x0380);                                           // $80:BB5D  LDY #$0380
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80BB60);                     // $80:BB60  JSL $B9:99AD

    KIT_BLOCK(0x80BB64, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x7CE0);                                 // $80:BB64  LDA #$7CE0
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                      // $80:BB67  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00E1);                                 // $80:BB6A  LDX #$00E1
    kit_lda16<kNoFlags>(cpu, 0x93CB);                                 // $80:BB6D  LDA #$93CB
    kit_ldy16(cpu, 0x0380);                                           // $80:BB70  LDY #$0380
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80BB73);                     // $80:BB73  JSL $B9:99AD

    KIT_BLOCK(0x80BB77, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x4000);                                 // $80:BB77  LDA #$4000
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                      // $80:BB7A  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00E1);                                 // $80:BB7D  LDX #$00E1
    kit_lda16<kNoFlags>(cpu, 0x974B);                                 // $80:BB80  LDA #$974B
    kit_ldy16(cpu, 0x2400);                                           // $80:BB83  LDY #$2400
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80BB86);                     // $80:BB86  JSL $B9:99AD

    KIT_BLOCK(0x80BB8A, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x6000);                                 // $80:BB8A  LDA #$6000
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                      // $80:BB8D  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00ED);                                 // $80:BB90  LDX #$00ED
    kit_lda16<kNoFlags>(cpu, 0x2CC4);                                 // $80:BB93  LDA #$2CC4
    kit_ldy16(cpu, 0x1000);                                           // $80:BB96  LDY #$1000
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80BB99);                     // $80:BB99  JSL $B9:99AD

    KIT_BLOCK(0x80BB9D, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0xA2}));
    kit_lda16<kNoFlags>(cpu, 0x000F);                                 // $80:BB9D  LDA #$000F
    kit_wr16(cpu, kit_abs(cpu, 0x051A), cpu->a);                      // $80:BBA0  STA $051A
    kit_lda16<kNoFlags>(cpu, 0x0000);                                 // $80:BBA3  LDA #$0000
    kit_ldx16<kNoFlags>(cpu, 0x01FE);                                 // $80:BBA6  LDX #$01FE

block_BBA9:
    KIT_BLOCK(0x80BBA9, kit_cycles(kW16, kW16, {0x9F, 0xCA, 0xCA, 0x10}));
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0000), cpu->a);                 // $80:BBA9  STA $7F:0000,X
    kit_dex16<kNoFlags>(cpu);                                         // $80:BBAD  DEX
    kit_dex16<kFlagN>(cpu);                                           // $80:BBAE  DEX
    if (kit_branch(cpu, 0x80BBA9, !cpu->flag_n)) goto block_BBA9;     // $80:BBAF  BPL $BBA9

    KIT_BLOCK(0x80BBB1, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x001C);                                 // $80:BBB1  LDX #$001C

block_BBB4:
    KIT_BLOCK(0x80BBB4, kit_cycles(kW16, kW16, {0x74, 0xCA, 0xCA, 0x10}));
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x80BBB4, 0x4C), 0);                // $80:BBB4  STZ $4C,X
    kit_dex16<kNoFlags>(cpu);                                         // $80:BBB6  DEX
    kit_dex16<kFlagN>(cpu);                                           // $80:BBB7  DEX
    if (kit_branch(cpu, 0x80BBB4, !cpu->flag_n)) goto block_BBB4;     // $80:BBB8  BPL $BBB4

    KIT_BLOCK(0x80BBBA, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0x8D, 0xA9, 0x8D, 0x9C, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0x8D, 0xA9, 0x8D, 0x9C, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0x8D, 0xA9, 0x8D, 0x9C, 0xE2}) + kit_cycles(kW8, kW16, {0xA2, 0x8E, 0xA2, 0x8E, 0x9C, 0x9C, 0xA2, 0x8E, 0xA2, 0x8E, 0x9C, 0x9C, 0xA2, 0x8E, 0xA2, 0x8E, 0x9C, 0x9C, 0xAD, 0xA9, 0x8D, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xEE, 0xA9, 0x85, 0xA9, 0x4C}));
    kit_lda16<kNoFlags>(cpu, 0x007F);                                 // $80:BBBA  LDA #$007F
    kit_wr16(cpu, kit_abs(cpu, 0x0687), cpu->a);                      // $80:BBBD  STA $0687
    kit_lda16<kNoFlags>(cpu, 0x0003);                                 // $80:BBC0  LDA #$0003
    kit_wr16(cpu, kit_abs(cpu, 0x0688), cpu->a);                      // $80:BBC3  STA $0688
    kit_lda16<kNoFlags>(cpu, 0x0018);                                 // $80:BBC6  LDA #$0018
    kit_wr16(cpu, kit_abs(cpu, 0x0689), cpu->a);                      // $80:BBC9  STA $0689
    kit_lda16<kNoFlags>(cpu, 0x0003);                                 // $80:BBCC  LDA #$0003
    kit_wr16(cpu, kit_abs(cpu, 0x068A), cpu->a);                      // $80:BBCF  STA $068A
    kit_wr16(cpu, kit_abs(cpu, 0x068B), cpu->a);                      // $80:BBD2  STA $068B
    kit_lda16<kNoFlags>(cpu, 0x0003);                                 // $80:BBD5  LDA #$0003
    kit_wr16(cpu, kit_abs(cpu, 0x068C), cpu->a);                      // $80:BBD8  STA $068C
    kit_wr16(cpu, kit_abs(cpu, 0x068D), 0);                           // $80:BBDB  STZ $068D
    kit_lda16<kNoFlags>(cpu, 0x007F);                                 // $80:BBDE  LDA #$007F
    kit_wr16(cpu, kit_abs(cpu, 0x0697), cpu->a);                      // $80:BBE1  STA $0697
    kit_lda16<kNoFlags>(cpu, 0x0002);                                 // $80:BBE4  LDA #$0002
    kit_wr16(cpu, kit_abs(cpu, 0x0698), cpu->a);                      // $80:BBE7  STA $0698
    kit_lda16<kNoFlags>(cpu, 0x0018);                                 // $80:BBEA  LDA #$0018
    kit_wr16(cpu, kit_abs(cpu, 0x0699), cpu->a);                      // $80:BBED  STA $0699
    kit_lda16<kNoFlags>(cpu, 0x0002);                                 // $80:BBF0  LDA #$0002
    kit_wr16(cpu, kit_abs(cpu, 0x069A), cpu->a);                      // $80:BBF3  STA $069A
    kit_wr16(cpu, kit_abs(cpu, 0x069B), cpu->a);                      // $80:BBF6  STA $069B
    kit_lda16<kNoFlags>(cpu, 0x0002);                                 // $80:BBF9  LDA #$0002
    kit_wr16(cpu, kit_abs(cpu, 0x069C), cpu->a);                      // $80:BBFC  STA $069C
    kit_wr16(cpu, kit_abs(cpu, 0x069D), 0);                           // $80:BBFF  STZ $069D
    kit_lda16<kNoFlags>(cpu, 0x007F);                                 // $80:BC02  LDA #$007F
    kit_wr16(cpu, kit_abs(cpu, 0x06A7), cpu->a);                      // $80:BC05  STA $06A7
    kit_lda16<kNoFlags>(cpu, 0x0001);                                 // $80:BC08  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x06A8), cpu->a);                      // $80:BC0B  STA $06A8
    kit_lda16<kNoFlags>(cpu, 0x0018);                                 // $80:BC0E  LDA #$0018
    kit_wr16(cpu, kit_abs(cpu, 0x06A9), cpu->a);                      // $80:BC11  STA $06A9
    kit_lda16<kNoFlags>(cpu, 0x0001);                                 // $80:BC14  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x06AA), cpu->a);                      // $80:BC17  STA $06AA
    kit_wr16(cpu, kit_abs(cpu, 0x06AB), cpu->a);                      // $80:BC1A  STA $06AB
    kit_lda16(cpu, 0x0001);                                           // $80:BC1D  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x06AC), cpu->a);                      // $80:BC20  STA $06AC
    kit_wr16(cpu, kit_abs(cpu, 0x06AD), 0);                           // $80:BC23  STZ $06AD
    kit_sep(cpu, 0x20);                                               // $80:BC26  SEP #$20
    kit_ldx16<kNoFlags>(cpu, 0x0500);                                 // $80:BC28  LDX #$0500
    kit_wr16(cpu, kit_abs(cpu, 0x4320), cpu->x);                      // $80:BC2B  STX $4320
    kit_ldx16<kNoFlags>(cpu, 0x0687);                                 // $80:BC2E  LDX #$0687
    kit_wr16(cpu, kit_abs(cpu, 0x4322), cpu->x);                      // $80:BC31  STX $4322
    kit_wr8(cpu, kit_abs(cpu, 0x4324), 0);                            // $80:BC34  STZ $4324
    kit_wr8(cpu, kit_abs(cpu, 0x4327), 0);                            // $80:BC37  STZ $4327
    kit_ldx16<kNoFlags>(cpu, 0x3100);                                 // $80:BC3A  LDX #$3100
    kit_wr16(cpu, kit_abs(cpu, 0x4330), cpu->x);                      // $80:BC3D  STX $4330
    kit_ldx16<kNoFlags>(cpu, 0x0697);                                 // $80:BC40  LDX #$0697
    kit_wr16(cpu, kit_abs(cpu, 0x4332), cpu->x);                      // $80:BC43  STX $4332
    kit_wr8(cpu, kit_abs(cpu, 0x4334), 0);                            // $80:BC46  STZ $4334
    kit_wr8(cpu, kit_abs(cpu, 0x4337), 0);                            // $80:BC49  STZ $4337
    kit_ldx16<kNoFlags>(cpu, 0x2D00);                                 // $80:BC4C  LDX #$2D00
    kit_wr16(cpu, kit_abs(cpu, 0x4340), cpu->x);                      // $80:BC4F  STX $4340
    kit_ldx16<kNoFlags>(cpu, 0x06A7);                                 // $80:BC52  LDX #$06A7
    kit_wr16(cpu, kit_abs(cpu, 0x4342), cpu->x);                      // $80:BC55  STX $4342
    kit_wr8(cpu, kit_abs(cpu, 0x4344), 0);                            // $80:BC58  STZ $4344
    kit_wr8(cpu, kit_abs(cpu, 0x4347), 0);                            // $80:BC5B  STZ $4347
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4211)));      // $80:BC5E  LDA $4211
    kit_lda8<kNoFlags>(cpu, 0x80);                                    // $80:BC61  LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x2103), cpu->a);                       // $80:BC63  STA $2103
    kit_lda8(cpu, 0x01);                                              // $80:BC66  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420D), cpu->a);                       // $80:BC68  STA $420D
    kit_rep(cpu, 0x20);                                               // $80:BC6B  REP #$20
    kit_inc16<kNoFlags>(cpu, kit_abs(cpu, 0x1DFD));                   // $80:BC6D  INC $1DFD
    kit_lda16<kNoFlags>(cpu, 0x0001);                                 // $80:BC70  LDA #$0001
    kit_wr16(cpu, kit_dp_c(cpu, 0x80BBBA, 0x32), cpu->a);             // $80:BC73  STA $32
    kit_lda16(cpu, 0xBC7B);                                           // $80:BC75  LDA #$BC7B
    KIT_JMP(lbl::CODE_80C1C9, 0x80BC78);                              // $80:BC78  JMP $C1C9
}
