; Wait cartridge: how the CPU waits after WAI and stops after STP. Assembled
; once per MODE (ca65 -D MODE=n); every mode has the same handlers: the NMI
; counts in $20 and sets the flag $30, the IRQ acknowledges the timer and
; counts in $40. The main code counts in $50 and $60.
;   MODE 0  NMI and IRQ off, CLI, INC $50; loop: WAI, INC $60, BRA loop
;   MODE 1  the same with NMI on
;   MODE 2  the V-IRQ at line 100 with IRQs masked (SEI); loop: WAI,
;           LDA $4211, INC $60, BRA loop
;   MODE 3  NMI on, LDA #$DB; wait: LDA $30, BEQ wait, STZ $30, INC $60,
;           BRA wait (an operand byte $DB right before a loop that spins)
;   MODE 4  NMI and the V-IRQ on, CLI, INC $50, STP, INC $60

.p816
.smart +

.ifndef MODE
MODE = 0
.endif

.segment "CODE"
reset:
    sei
    clc
    xce                 ; native mode
    rep #$10            ; 16-bit X and Y
    sep #$20            ; 8-bit A
    .a8
    .i16
    ldx #$1FFF
    txs
    lda #100            ; VTIME: line 100
    sta $4209
    stz $420A
.if MODE <= 1
    lda #MODE << 7      ; NMI on in mode 1
    sta $4200
    cli
    inc $50
loop:
    wai
    inc $60
    bra loop
.elseif MODE = 2
    lda #$20
    sta $4200
    sei
loop:
    wai
    lda $4211
    inc $60
    bra loop
.elseif MODE = 3
    lda #$80
    sta $4200
    lda #$DB
wait:
    lda $30
    beq wait
    stz $30
    inc $60
    bra wait
.else
    lda #$A0
    sta $4200
    cli
    inc $50
    stp
    inc $60
    bra reset
.endif

nmi:
    inc $20
    lda #1
    sta $30
    rti

irq:
    lda $4211           ; acknowledge the timer
    inc $40
    rti

unexpected:
    rti

.segment "HEADER"
    .byte "WAIT CART            "   ; 21-character title
    .byte $20               ; LoROM, slow ROM
    .byte $00               ; ROM only
    .byte $05               ; 32 KiB
    .byte $00               ; no SRAM
    .byte $01               ; region
    .byte $00               ; maker
    .byte $00               ; version
    .word $FFFF, $0000      ; checksum complement and checksum

.segment "VECTORS"
    ; native mode: -, -, COP, BRK, ABORT, NMI, -, IRQ
    .word 0, 0, .loword(unexpected), .loword(unexpected), .loword(unexpected), .loword(nmi), 0, .loword(irq)
    ; emulation mode: -, -, COP, -, ABORT, NMI, RESET, IRQ/BRK
    .word 0, 0, .loword(unexpected), 0, .loword(unexpected), .loword(unexpected), .loword(reset), .loword(unexpected)
