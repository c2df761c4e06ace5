; HDMA next to a general DMA on the same $420B write: channel 1 runs an HDMA
; table into INIDISP ($2100) that dims the screen in three bands, and the
; NMI copies the backdrop colour to CGRAM with channel 0 every frame by
; writing MDMAEN with channels 0 and 1 (as a program does that keeps all its
; DMA enables in one shadow byte). Channel 1's byte count is never written.
; The picture: the white backdrop at brightness 15, 8 and 3 from the top.
.p816
.smart

.segment "CODE"
reset:
    sei
    clc
    xce
    rep #$38
    .a16
    .i16
    ldx #$1FFF
    txs
    lda #$0000
    tcd
    sep #$20
    .a8
    lda #$80
    sta $2100           ; forced blank
    stz $4200
    stz $212C           ; no layers: the backdrop fills the screen
    stz $212D
    stz $2130
    stz $2131

    ; Channel 0: the backdrop colour from ROM to CGRAM ($2122); its address
    ; and count are set again in every NMI.
    stz $4300
    lda #$22
    sta $4301
    stz $4304
    ; Channel 1: HDMA, one byte per line group to INIDISP.
    stz $4310
    stz $4311
    ldx #.loword(bands)
    stx $4312
    stz $4314
    lda #$02
    sta $420C

    lda #$0F
    sta $2100
    lda #$80
    sta $4200           ; NMI on
    cli
idle:
    bra idle

nmi:
    .a8
    .i16
    pha
    phx
    stz $2121
    ldx #.loword(colour)
    stx $4302
    ldx #$0002
    stx $4305
    lda #$03            ; channels 0 and 1
    sta $420B
    inc $0010           ; frames seen
    lda $4210           ; acknowledge
    plx
    pla
    rti

unexpected:
    rti

.segment "RODATA"
colour:
    .word $7FFF
bands:
    .byte 80, $0F
    .byte 80, $08
    .byte 64, $03
    .byte 0

.segment "HEADER"
    .byte "HDMA CART            "   ; 21-character title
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
    .word 0, 0, .loword(unexpected), .loword(unexpected), .loword(unexpected), .loword(nmi), 0, .loword(unexpected)
    ; emulation mode: -, -, COP, -, ABORT, NMI, RESET, IRQ/BRK
    .word 0, 0, .loword(unexpected), 0, .loword(unexpected), .loword(unexpected), .loword(reset), .loword(unexpected)
