; Enables NMI together with the H/V timer IRQ (NMITIMEN from the settings
; byte at $FFB0, $B1 as built) and an IRQ handler that only returns. The main
; loop counts in WRAM $0010 with interrupts enabled; the NMI routine at $A968
; counts in $0012.

.p816
.smart -

.segment "CODE"
reset:
    sei
    clc
    xce
    rep #$30
    .a16
    .i16
    ldx #$01FF
    txs
    stz $10
    stz $12
    sep #$20
    .a8
    lda #$40            ; HTIME = $40
    sta $4207
    stz $4208
    lda #$0A            ; VTIME = 10
    sta $4209
    stz $420A
    lda nmitimen
    sta $4200
    rep #$20
    .a16
    cli
loop:
    inc $10
    bra loop

irq:
    rti

.segment "NMI"
nmi:
    inc $12
    rti

.segment "SETTINGS"
nmitimen:
    .byte $B1

.segment "HEADER"
    .byte "HOST IRQ TEST CART   "   ; 21 bytes of title
    .byte $20                       ; LoROM
    .byte $00                       ; ROM only
    .byte $05                       ; 32 KiB
    .byte $00                       ; no SRAM
    .byte $01, $01, $00
    .word $1234, $EDCB              ; checksum complement, checksum

.segment "VECTORS"
    .word 0, 0, 0, 0, 0, nmi, 0, irq      ; native: -, -, COP, BRK, ABORT, NMI, -, IRQ
    .word 0, 0, 0, 0, 0, nmi, reset, irq  ; emulation: -, -, COP, -, ABORT, NMI, RESET, IRQ
