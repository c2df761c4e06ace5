; CX4 cartridge for the headless runner: the console CPU starts a CX4
; program that adds 3 to the first data-RAM byte and halts; the console
; waits until the chip stops running, copies the byte into WRAM, clears the
; chip's interrupt flag and starts it again, counting the rounds.

.p816
.smart +

RESULT = $0010          ; data RAM byte 0 after the last round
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
    stz $6000           ; data RAM byte 0
    lda #<cx4_program
    sta $7F49
    lda #>cx4_program
    sta $7F4A
    stz $7F4B           ; cache base: the program below
    stz $7F4D
    stz $7F4E           ; program bank 0
start:
    stz $7F4F           ; start at PC 0
main:
    rep #$20
    .a16
    inc PASSES
    sep #$20
    .a8
    lda $7F5E
    and #$40
    bne main            ; still running
    lda $6000
    sta RESULT
    lda #$01
    sta $7F51           ; clear the interrupt flag
    stz $7F51
    rep #$20
    .a16
    inc ROUNDS
    sep #$20
    .a8
    bra start

unexpected:
    rti

.segment "RODATA"
    .align 2
cx4_program:
    .word $6C00         ; RAM register byte 0 <- data RAM [0 + DPR]
    .word $600C         ; A <- RAM register
    .word $8403         ; A <- A + 3
    .word $E00C         ; RAM register <- A
    .word $EC00         ; data RAM [0 + DPR] <- RAM register byte 0
    .word $FC00         ; HALT

.segment "CHIP"
    .byte $10               ; chip type: CX4

.segment "HEADER"
    .byte "CX4 RUNNER CART      "   ; 21-character title
    .byte $20               ; LoROM, slow ROM
    .byte $F3               ; custom chip with ROM, RAM and battery
    .byte $05               ; 32 KiB
    .byte $00               ; no RAM
    .byte $01               ; region
    .byte $33               ; maker: extended header
    .byte $00               ; version
    .word $FFFF, $0000      ; checksum complement and checksum

.segment "VECTORS"
    .word 0, 0, .loword(unexpected), .loword(unexpected), .loword(unexpected), .loword(unexpected), 0, .loword(unexpected)
    .word 0, 0, .loword(unexpected), 0, .loword(unexpected), .loword(unexpected), .loword(reset), .loword(unexpected)
