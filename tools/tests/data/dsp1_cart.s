; DSP-1 cartridge for the runner: sends commands to the DSP-1 through its
; data port ($6000), polling the status port ($7000) for RQM before every
; byte, and stores each result word in WRAM from $0010 on. Run without a
; firmware image, the firmware-free engine answers.

.p816
.smart +

DATA   = $6000
STATUS = $7000
OUT    = $10            ; direct page: next result slot (word)

.macro wait_rqm
    .local loop
loop:
    bit STATUS
    bpl loop
.endmacro

.segment "CODE"
reset:
    sei
    clc
    xce
    rep #$10
    sep #$20
    .a8
    .i16
    ldx #$0020
    stx OUT
    ldx #$0000
next:
    lda commands,x      ; command byte; $FF ends the list
    cmp #$FF
    beq done
    wait_rqm
    sta DATA
    inx
    lda commands,x      ; parameter words
    sta $00
    lda commands+1,x    ; result words
    sta $01
    inx
    inx
params:
    lda $00
    beq results
    wait_rqm
    lda commands,x
    sta DATA
    lda commands+1,x
    sta DATA
    inx
    inx
    dec $00
    bra params
results:
    lda $01
    beq next
    wait_rqm
    ldy OUT
    lda DATA
    sta $0000,y
    lda DATA
    sta $0001,y
    iny
    iny
    sty OUT
    dec $01
    bra results
done:
    lda #$01
    sta $0002           ; finished
spin:
    bra spin

unexpected:
    rti

; command, parameter count, result count, parameter words
commands:
    .byte $00, 2, 1
    .word $4000, $4000
    .byte $20, 2, 1
    .word $1234, $5678
    .byte $04, 2, 2
    .word $2000, $4000
    .byte $0C, 3, 2
    .word $1000, $0100, $0200
    .byte $08, 3, 2
    .word $0100, $0200, $0300
    .byte $18, 4, 1
    .word $0100, $0200, $0300, $0050
    .byte $10, 2, 2
    .word $3000, $0002
    .byte $28, 3, 1
    .word $0000, $0000, $4300
    .byte $02, 7, 4
    .word $0000, $0000, $0000, $0400, $0100, $0000, $2000
    .byte $06, 3, 3
    .word $0010, $0020, $0000
    .byte $0A, 1, 4
    .word $0040
    .byte $FF

.segment "HEADER"
    .byte "DSP1 RUNNER CART     "   ; 21-character title
    .byte $20               ; LoROM, slow ROM
    .byte $03               ; ROM with the DSP-1
    .byte $05               ; 32 KiB
    .byte $00               ; no SRAM
    .byte $01               ; region
    .byte $00               ; maker
    .byte $00               ; version
    .word $FFFF, $0000      ; checksum complement and checksum

.segment "VECTORS"
    .word 0, 0, .loword(unexpected), .loword(unexpected), .loword(unexpected), .loword(unexpected), 0, .loword(unexpected)
    .word 0, 0, .loword(unexpected), 0, .loword(unexpected), .loword(unexpected), .loword(reset), .loword(unexpected)
