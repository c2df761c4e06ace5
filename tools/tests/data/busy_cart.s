; Busy cartridge for the runner benchmark: the sound cartridge's upload and
; note, then mode 1 with BG1 filled from the ROM's own bytes and shown, NMI
; scrolling BG1 every frame, and a main loop that keeps the CPU busy with
; 16-bit arithmetic over a WRAM table (every pass writes, so the scheduler
; never sees an idle loop).

.p816
.smart +

KICK   = $00            ; direct page: kick value of the next block
COUNT  = $02            ; bytes left in the block (word)
SCROLL = $04            ; BG1 horizontal scroll (word)
FRAMES = $06            ; NMIs taken (word)
PASSES = $08            ; main-loop passes (word)
TABLE  = $0100          ; $0100-$04FF: the busy loop's table

.include "spc_upload.inc"
    jmp setup_ppu


setup_ppu:
    .a8
    .i16
    lda #$80
    sta $2115           ; VRAM: increment after the high byte
    ldx #$0000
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
    lda #$81
    sta $4200           ; NMI and auto joypad
    cli
    rep #$30
    .a16
busy:
    ldx #$0000
@pass:
    lda TABLE,x
    clc
    adc #$1234
    eor TABLE + 2,x
    sta TABLE,x
    asl a
    ror TABLE + 4,x
    inx
    inx
    cpx #$0400
    bne @pass
    inc PASSES
    bra busy

nmi:
    rep #$30
    .a16
    .i16
    pha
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

.segment "HEADER"
    .byte "BUSY CART            "   ; 21-character title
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
