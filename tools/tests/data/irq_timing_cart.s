; Interrupt timing cartridge: when a waiting CPU wakes, how long the NMI flag
; stays up and when an NMI enabled by a $4200 write comes. Assembled once per
; MODE (ca65 -D MODE=n). The NMI counts in $20, the IRQ handler in $40, the
; main loop its wake-ups in $60.
;   MODE 0  H-IRQ on every line (HTIME 100), CLI, 16-bit A; loop: WAI,
;           INC $60, BRA loop; IRQ: LDA $4211, INC $40 (words)
;   MODE 1  the same masked (SEI); loop: WAI, LDA $4211, INC $60, BRA loop
;   MODE 2  V-IRQ at line 230, NMI off, CLI; loop: WAI, INC $60, BRA loop;
;           IRQ: LDA $4211, INC $40, NMI on; NMI: INC $20, NMI off
;   MODE 3  the same with an IRQ handler that leaves $4200 alone
;   MODE 4  V-IRQ at line 20 masked, NMI off; loop: WAI, LDA $4211, then
;           $80 counts the wake-ups that read $4210 bit 7 set
;   MODE 5  the same at line 230 (in the vertical blank)
;   MODE 6  V-IRQ at line 20 turning the NMI on, the NMI handler turning it
;           off without reading $4210; $22 counts NMIs taken in the
;           vertical blank ($4212 bit 7)
;   MODE 7  V-IRQ at line 230 masked; loop: WAI, LDA $4211, NMI on, WAI,
;           INC $62, NMI off, INC $60 (the WAI right after the write); $64
;           counts the wake-ups still on line 228 or later (the NMI taken
;           after the WAI, which then does not wait, not at the next
;           vertical blank's start)
;   MODE 8  MODE 2 with an IRQ handler that reads $4210 before the write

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
.if MODE <= 1
    lda #100            ; HTIME: dot 100 of every line
    sta $4207
    stz $4208
    lda #$10            ; H timer IRQ
    sta $4200
    rep #$20
    .a16
  .if MODE = 0
    cli
loop:
    wai
    inc $60
    bra loop
  .else
loop:
    wai
    lda $4211
    inc $60
    bra loop
  .endif
.else
  .if MODE = 4 || MODE = 6
    lda #20             ; VTIME: line 20
  .else
    lda #230            ; VTIME: line 230
  .endif
    sta $4209
    stz $420A
    lda #$20            ; V timer IRQ, NMI off
    sta $4200
  .if MODE = 4 || MODE = 5
loop:
    wai
    lda $4211
    lda $4210
    and #$80
    beq :+
    inc $80
:   inc $60
    bra loop
  .elseif MODE = 7
loop:
    wai
    lda $4211
    lda #$A0            ; NMI on: the flag is up
    sta $4200
    wai
    lda $2137           ; latch the counters
    lda $213D           ; the line: 230 when the NMI came at the write
    xba
    lda $213D           ; its high bit (the flip-flop back to the low byte)
    xba
    cmp #228
    bcc :+
    inc $64
:   inc $62
    lda #$20
    sta $4200
    inc $60
    bra loop
  .else
    cli
loop:
    wai
    inc $60
    bra loop
  .endif
.endif

irq:
.if MODE <= 1
    lda $4211           ; acknowledge the timer
    inc $40
    rti
.else
    lda $4211
    inc $40
  .if MODE = 8
    lda $4210
  .endif
  .if MODE <> 3
    lda #$A0            ; NMI on
    sta $4200
  .endif
    rti
.endif

nmi:
    inc $20
.if MODE = 6
    lda $4212
    and #$80
    beq :+
    inc $22
:
.endif
.if MODE <> 7
    lda #$20            ; NMI off, the V timer kept
    sta $4200
.endif
    rti

unexpected:
    rti

.segment "HEADER"
    .byte "IRQ TIMING CART      "   ; 21-character title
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
