; Test cartridge of the front end: a 4 MiB HiROM image with 2 KiB of
; battery-backed RAM. The reset code at $00:8000 uploads a sound program that
; keeps a sine note playing, shows eight vertical colour bars on BG1 (mode 1)
; and waits for vertical blank in a WAI loop. The frame hook of the game host
; enters $00:A968 once per frame while NMI is enabled: the handler counts the
; frames and, at frame 30, writes a signature and the count into the
; cartridge RAM at $00:6000. No subroutine calls at all, so nothing is handed
; to a translated routine.

.p816
.smart +

KICK   = $00            ; direct page: kick value of the next block
COUNT  = $02            ; bytes left in the block (word)
FRAMES = $04            ; NMIs taken (word)
SAVED  = $06            ; the cartridge RAM was written (byte)

.include "spc_upload.inc"
    .a8
    .i16
    stz FRAMES
    stz FRAMES + 1
    stz SAVED
    ; VRAM word 0: nine solid 4bpp tiles (tile k has colour k everywhere).
    lda #$80
    sta $2115           ; VRAM: increment after the high byte
    ldx #$0000
    stx $2116
    lda #$01
    sta $4300           ; two registers, write once each
    lda #$18
    sta $4301
    ldx #.loword(tiles)
    stx $4302
    stz $4304
    ldx #(tiles_end - tiles)
    stx $4305
    lda #$01
    sta $420B
    ; VRAM word $0400: the 32 x 32 map, column x shows tile 1 + x / 4.
    ldx #$0400
    stx $2116
    ldx #.loword(tilemap)
    stx $4302
    ldx #(tilemap_end - tilemap)
    stx $4305
    lda #$01
    sta $420B
    ; CGRAM 0-8: black backdrop and the eight bar colours.
    stz $2121
    stz $4300
    lda #$22
    sta $4301
    ldx #.loword(palette)
    stx $4302
    ldx #(palette_end - palette)
    stx $4305
    lda #$01
    sta $420B
    lda #$01
    sta $2105           ; mode 1
    lda #$04
    sta $2107           ; BG1 map at VRAM word $0400, 32 x 32
    stz $210B           ; BG1 tiles at word 0
    stz $210D
    stz $210D
    stz $210E
    stz $210E
    lda #$01
    sta $212C           ; BG1 on the main screen
    lda #$0F
    sta $2100           ; screen on, full brightness
    lda #$80
    sta $4200           ; NMI on
    cli
idle:
    wai
    bra idle

unexpected:
    rti

.segment "RODATA"
tiles:
.repeat 9, tk
  .repeat 8
    .byte (tk & 1) * $FF, ((tk >> 1) & 1) * $FF
  .endrepeat
  .repeat 8
    .byte ((tk >> 2) & 1) * $FF, ((tk >> 3) & 1) * $FF
  .endrepeat
.endrepeat
tiles_end:
tilemap:
.repeat 32
  .repeat 32, col
    .word 1 + col / 4
  .endrepeat
.endrepeat
tilemap_end:
palette:
    .word $0000                         ; backdrop
    .word $7FFF, $03FF, $7FE0, $03E0    ; white, yellow, cyan, green
    .word $7C1F, $001F, $7C00, $4210    ; magenta, red, blue, grey
palette_end:

.segment "NMI"
nmi:
    rep #$30
    .a16
    .i16
    pha
    phx
    inc FRAMES
    sep #$20
    .a8
    lda $4210           ; acknowledge
    lda SAVED
    bne @done
    rep #$20
    .a16
    lda FRAMES
    cmp #30
    bcc @done8
    lda #$5651          ; "QV"
    sta $6000
    lda #$3152          ; "R1"
    sta $6002
    lda FRAMES
    sta $6004
    sep #$20
    .a8
    lda #$01
    sta SAVED
@done8:
    rep #$20
@done:
    rep #$30
    plx
    pla
    rti

.segment "HEADER"
    .byte "QVR1 FRONTEND TONE   "   ; 21-character title
    .byte $21               ; HiROM, slow ROM
.ifdef NO_BATTERY_RAM
    .byte $00               ; ROM only: no battery RAM
.else
    .byte $02               ; ROM, RAM and battery
.endif
    .byte $0C               ; 4 MiB
    .byte $01               ; 2 KiB of RAM
    .byte $01               ; region
    .byte $00               ; maker
    .byte $00               ; version
    .word $FFFF, $0000      ; checksum complement and checksum

.segment "VECTORS"
    ; native mode: -, -, COP, BRK, ABORT, NMI, -, IRQ
    .word 0, 0, .loword(unexpected), .loword(unexpected), .loword(unexpected), .loword(nmi), 0, .loword(unexpected)
    ; emulation mode: -, -, COP, -, ABORT, NMI, RESET, IRQ/BRK
    .word 0, 0, .loword(unexpected), 0, .loword(unexpected), .loword(unexpected), .loword(reset), .loword(unexpected)
