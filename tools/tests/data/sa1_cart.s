; SA-1 cartridge for the headless runner: the console CPU starts an SA-1
; program, which multiplies $1234 by a factor from I-RAM in the arithmetic
; unit, leaves the product in I-RAM and signals the console through $2209.
; The console polls $2300, copies the product into WRAM, acknowledges,
; hands over the next factor and restarts the SA-1, counting the rounds.

.p816
.smart +

RESULT = $0010          ; product, word
ROUNDS = $0012          ; rounds completed, word
PASSES = $0014          ; main-loop passes, word

.segment "CODE"
reset:
    sei
    clc
    xce
    rep #$30
    ldx #$01FF
    txs
    sep #$20
    .a8
    lda #$01
    sta $2229           ; the console may write I-RAM block 0
    lda #<sa1_main
    sta $2203
    lda #>sa1_main
    sta $2204
    stz $3002           ; first factor 0
    lda #$20
    sta $2200
    stz $2200           ; release: the SA-1 starts at sa1_main
main:
    rep #$20
    .a16
    inc PASSES
    sep #$20
    .a8
    lda $2300
    bpl main            ; no signal yet
    lda $3000
    sta RESULT
    lda $3001
    sta RESULT+1
    lda #$80
    sta $2202           ; acknowledge
    rep #$20
    .a16
    inc ROUNDS
    lda ROUNDS
    sep #$20
    .a8
    sta $3002           ; next factor
    lda #$20
    sta $2200
    stz $2200           ; restart the SA-1
    bra main

; The SA-1 program, in emulation mode with 8-bit registers.
    .a8
    .i8
sa1_main:
    lda #$FF
    sta $222A           ; the SA-1 may write I-RAM
    stz $2250           ; multiply
    lda #$34
    sta $2251
    lda #$12
    sta $2252
    lda $3002
    sta $2253
    stz $2254
    lda $2306
    sta $3000
    lda $2307
    sta $3001
    lda #$80
    sta $2209           ; signal the console
sa1_idle:
    bra sa1_idle

unexpected:
    rti

.segment "HEADER"
    .byte "SA1 RUNNER CART      "   ; 21-character title
    .byte $23               ; SA-1 map
    .byte $35               ; SA-1 with RAM and battery
    .byte $05               ; 32 KiB
    .byte $03               ; 8 KiB BW-RAM
    .byte $01               ; region
    .byte $00               ; maker
    .byte $00               ; version
    .word $FFFF, $0000      ; checksum complement and checksum

.segment "VECTORS"
    ; native mode: -, -, COP, BRK, ABORT, NMI, -, IRQ
    .word 0, 0, .loword(unexpected), .loword(unexpected), .loword(unexpected), .loword(unexpected), 0, .loword(unexpected)
    ; emulation mode: -, -, COP, -, ABORT, NMI, RESET, IRQ/BRK
    .word 0, 0, .loword(unexpected), 0, .loword(unexpected), .loword(unexpected), .loword(reset), .loword(unexpected)
