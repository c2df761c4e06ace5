; Line-interrupt cartridge: mode 1 with BG1 filled from the ROM's own bytes,
; the H timer IRQ on every line (HTIME 200, no V timer) and NMI every frame.
; The IRQ handler acknowledges the timer, then sets up and runs a 4-byte
; general DMA of two CGRAM colours (the backdrop and colour 1) from a table
; indexed by the line count since the last NMI, and returns. The main loop
; waits for the next interrupt with WAI and counts its wake-ups. The NMI
; routine scrolls BG1 and restarts the line count.

.p816
.smart +

FRAMES = $00            ; direct page: NMIs taken (word)
LINES  = $02            ; IRQs since the last NMI (word)
SCROLL = $04            ; BG1 horizontal scroll (word)
IRQS   = $06            ; IRQs taken (word)
WAKES  = $08            ; main-loop wake-ups (word)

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
    stz $4200           ; no NMI, no timer IRQ
    lda #$80
    sta $2100           ; forced blank
    ldx #$0000
    stx FRAMES
    stx LINES
    stx SCROLL
    stx IRQS
    stx WAKES
    lda #$80
    sta $2115           ; VRAM: increment after the high byte
    stx $2116
    ; Channel 0: 32 KiB of ROM to VRAM ($2118/$2119), then 512 bytes of ROM
    ; to CGRAM.
    lda #$01
    sta $4300
    lda #$18
    sta $4301
    ldx #$8000
    stx $4302
    stz $4304
    ldx #$8000
    stx $4305
    lda #$01
    sta $420B
    stz $2121
    stz $4300
    lda #$22
    sta $4301
    ldx #$8000
    stx $4302
    stz $4304
    ldx #$0200
    stx $4305
    lda #$01
    sta $420B
    lda #$01
    sta $2105           ; mode 1
    lda #$20
    sta $2107           ; BG1 map at VRAM word $2000
    stz $210B           ; BG1 tiles at word 0
    lda #$01
    sta $212C           ; BG1 on the main screen
    lda #$0F
    sta $2100           ; screen on, full brightness
    lda #200            ; HTIME: dot 200 of every line
    sta $4207
    stz $4208
    lda #$91            ; NMI, H timer IRQ, auto joypad
    sta $4200
    cli
    rep #$20
    .a16
idle:
    wai
    inc WAKES
    bra idle

irq:
    rep #$30
    .a16
    .i16
    pha
    sep #$20
    .a8
    lda $4211           ; acknowledge the timer
    rep #$20
    .a16
    inc IRQS
    lda LINES
    inc LINES
    and #$00FF
    asl a
    asl a
    clc
    adc #.loword(colours)
    sta $4312           ; channel 1 source: the line's two colours
    sep #$20
    .a8
    stz $2121           ; CGRAM address 0
    stz $4310           ; A to B, one register, incrementing
    lda #$22
    sta $4311           ; CGRAM data
    stz $4314
    lda #$04
    sta $4315
    stz $4316
    lda #$02
    sta $420B
    rep #$20
    .a16
    pla
    rti

nmi:
    rep #$30
    .a16
    .i16
    pha
    stz LINES
    inc FRAMES
    inc SCROLL
    sep #$20
    .a8
    lda SCROLL
    sta $210D
    lda SCROLL + 1
    sta $210D
    lda $4210           ; acknowledge
    rep #$20
    .a16
    pla
    rti

unexpected:
    rti

.segment "RODATA"
; Two colours a line: a blue-green ramp for the backdrop and a red one for
; colour 1.
colours:
.repeat 256, I
    .word ((I >> 3) << 10) | ((I & $1F) << 5)
    .word ((I * 3) & $1F) | (((I >> 2) & $1F) << 5)
.endrepeat

.segment "HEADER"
    .byte "LINE IRQ CART        "   ; 21-character title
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
