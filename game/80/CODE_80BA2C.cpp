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
#include "start_up_steps.h"

int CODE_80BA2C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80BA2C_M0X0", 0x80BA2C);
    int r = start_up::power_on<0x80>(cpu);
    if (r != start_up::kStartUpContinue) return r;
    KIT_JMP(lbl::CODE_80C1C9, 0x80BC78); // JMP $C1C9
}
