; A SuperFX cartridge of our own: the console CPU starts a GSU program that
; plots a 64 x 64 pattern into cartridge RAM (2 bitplanes, 128-line layout),
; waits for the GSU's interrupt flag in $3031 from WRAM (the GSU owns ROM and
; RAM while it runs), then copies the bitmap to VRAM, shows it on BG1 and
; leaves a 16-bit sum of the bitmap bytes in WRAM at $0010 ($FE00: each
; colour fills 16 blocks of 8 x 8 pixels).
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
    stz $4200           ; no NMI, no IRQ
    stz $0010
    stz $0011

    ; The GSU: fast clock, interrupt unmasked, screen base 0, bank 0,
    ; RON and RAN with 2 bitplanes at 128 lines.
    lda #$01
    sta $3039
    stz $3037
    stz $3038
    stz $3034
    lda #$18
    sta $303A

    ; The wait runs from WRAM: copy it to $0200.
    ldx #$0000
@copy:
    lda wram_wait, x
    sta $0200, x
    inx
    cpx #(wram_wait_end - wram_wait)
    bne @copy
    jsr $0200

    ; Palette: black, red, green, blue.
    stz $2121
    ldx #$0000
@pal:
    lda palette, x
    sta $2122
    inx
    cpx #8
    bne @pal

    ; Characters: 128 characters of 16 bytes from $70:0000 to VRAM $0000.
    lda #$80
    sta $2115
    ldx #$0000
    stx $2116
    lda #$01
    sta $4300
    lda #$18
    sta $4301
    ldx #$0000
    stx $4302
    lda #$70
    sta $4304
    ldx #2048
    stx $4305
    lda #$01
    sta $420B

    ; Tilemap at VRAM $1000: column tx, row ty shows character tx * 16 + ty
    ; for tx, ty < 8, else the unplotted character 8.
    ldx #$1000
    stx $2116
    rep #$20
    .a16
    ldy #$0000          ; ty
@row:
    ldx #$0000          ; tx
@col:
    cpy #8
    bcs @blank
    cpx #8
    bcs @blank
    txa
    asl
    asl
    asl
    asl
    sta $00
    tya
    clc
    adc $00
    bra @put
@blank:
    lda #$0008
@put:
    sta $2118
    inx
    cpx #32
    bne @col
    iny
    cpy #32
    bne @row

    ; Sum of the bitmap bytes.
    lda #$0000
    sta $10
    ldx #$0000
@sum:
    lda $700000, x
    and #$00FF
    clc
    adc $10
    sta $10
    inx
    cpx #2048
    bne @sum
    sep #$20
    .a8

    stz $2105           ; mode 0
    lda #$10
    sta $2107           ; BG1 tilemap at $1000
    stz $210B           ; BG1 characters at $0000
    lda #$01
    sta $212C           ; BG1 on the main screen
    lda #$0F
    sta $2100
forever:
    bra forever

; Starts the GSU program and polls $3031 until its interrupt flag is set
; (the read acknowledges it). Only relative branches: it runs at $0200.
wram_wait:
    lda #<gsu_program
    sta $301E
    lda #>gsu_program
    sta $301F
@poll:
    lda $3031
    bpl @poll
    rts
wram_wait_end:

unexpected:
    rti

.segment "RODATA"
palette:
    .word $0000, $001F, $03E0, $7C00

; The GSU program: for y in 0..63 and x in 0..63, colour ((x ^ y) >> 3) & 3.
gsu_program:
    .byte $A2, $00                  ; ibt r2, #0
gsu_row:
    .byte $A1, $00                  ; ibt r1, #0
    .byte $FC, 64, 0                ; iwt r12, #64
    .byte $FD, <gsu_pixel, >gsu_pixel ; iwt r13, #gsu_pixel
gsu_pixel:
    .byte $B1                       ; from r1
    .byte $3D, $C2                  ; xor r2 (into r0)
    .byte $03, $03, $03             ; lsr, lsr, lsr
    .byte $3E, $73                  ; and #3
    .byte $4E                       ; color
    .byte $4C                       ; plot
    .byte $3C                       ; loop
    .byte $01                       ; nop (delay slot)
    .byte $D2                       ; inc r2
    .byte $A0, 64                   ; ibt r0, #64
    .byte $B2                       ; from r2
    .byte $3F, $60                  ; cmp r0
gsu_bcc:
    .byte $0C, <(gsu_row - (gsu_bcc + 2)) ; bcc gsu_row
    .byte $01                       ; nop (delay slot)
    .byte $3D, $4C                  ; rpix: flushes the pixel caches
    .byte $00, $01                  ; stop, nop

.segment "HEADER"
    .byte "SUPERFX PLOT CART    "   ; 21-character title
    .byte $20               ; LoROM-style map, slow ROM
    .byte $15               ; ROM, RAM, battery and the SuperFX
    .byte $05               ; 32 KiB
    .byte $00               ; RAM from the board (64 KiB)
    .byte $01               ; region
    .byte $00               ; maker
    .byte $00               ; version
    .word $FFFF, $0000      ; checksum complement and checksum

.segment "VECTORS"
    .word 0, 0, .loword(unexpected), .loword(unexpected), .loword(unexpected), .loword(unexpected), 0, .loword(unexpected)
    .word 0, 0, .loword(unexpected), 0, .loword(unexpected), .loword(unexpected), .loword(reset), .loword(unexpected)
