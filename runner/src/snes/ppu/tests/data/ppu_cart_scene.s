; A small LoROM cartridge that draws one mode-1 scene: a sky (the backdrop),
; hills and clouds on BG2, ground, a floating platform and a brick wall on
; BG1, a framed status bar on BG3 (in front of everything) and nine sprites.
;
; Every byte of graphics, tilemap, palette and sprite table comes from ROM
; through general DMA: CGRAM and OAM in one $420B write on channels 0 and 1,
; VRAM from a table of jobs on channel 0 (the three tilemaps come from bank
; $01). Then the program sets the mode, the layer bases, the scrolls, the
; main and sub screens and translucent sprites (palettes 4-7 half-added to
; BG2 on the sub screen), turns the screen on, writes $C0DE to $7E:0000 and
; stops.
;
; Pixel art is written as strings, one character per pixel: '.' is colour 0,
; '1'-'9' and 'A'-'F' colours 1 to 15.

.p816
.smart -

; ---- PPU and CPU registers ---------------------------------------------------
INIDISP = $2100
OBSEL   = $2101
OAMADDL = $2102
OAMADDH = $2103
OAMDATA = $2104
BGMODE  = $2105
BG1SC   = $2107
BG2SC   = $2108
BG3SC   = $2109
BG12NBA = $210B
BG34NBA = $210C
BG1HOFS = $210D
BG1VOFS = $210E
BG2HOFS = $210F
BG2VOFS = $2110
BG3HOFS = $2111
BG3VOFS = $2112
VMAIN   = $2115
VMADDL  = $2116
VMDATAL = $2118
CGADD   = $2121
CGDATA  = $2122
TM      = $212C
TS      = $212D
CGWSEL  = $2130
CGADSUB = $2131
COLDATA = $2132
NMITIMEN = $4200
MDMAEN  = $420B
HDMAEN  = $420C
DMAP0   = $4300
BBAD0   = $4301
A1T0    = $4302
A1B0    = $4304
DAS0    = $4305
DMAP1   = $4310
BBAD1   = $4311
A1T1    = $4312
A1B1    = $4314
DAS1    = $4315

DONE_MARK = $7E0000     ; $C0DE once the scene is set up

; ---- VRAM layout (word addresses) ----------------------------------------------
VRAM_BG12_TILES = $0000
VRAM_BG3_TILES  = $2000
VRAM_OBJ_TILES  = $4000
VRAM_BG1_MAP    = $6000
VRAM_BG2_MAP    = $6400
VRAM_BG3_MAP    = $6800

; ---- Assembler helpers ---------------------------------------------------------
.define RGB(rr, gg, bb) (((bb) << 10) | ((gg) << 5) | (rr))
; Tilemap entry: tile, palette, priority, horizontal and vertical flip.
.define MAP(tile, pal, pri, hf, vf) ((tile) | ((pal) << 10) | ((pri) << 13) | ((hf) << 14) | ((vf) << 15))
; Colour index of one art character.
.define PIXC(cc) ((((cc) >= '1') .and ((cc) <= '9')) * ((cc) - '0') + (((cc) >= 'A') .and ((cc) <= 'F')) * ((cc) - 'A' + 10))

; One bitplane byte of the eight pixels row[off .. off + 7].
.macro PLANE row, off, plane
    .scope
    acc .set 0
    .repeat 8, ii
        chr .set .strat(row, (off) + ii)
        val .set PIXC(chr)
        acc .set acc | (((val >> (plane)) & 1) << (7 - ii))
    .endrepeat
    .byte acc
    .endscope
.endmacro

.macro PLANES01 row, off
    PLANE row, off, 0
    PLANE row, off, 1
.endmacro

.macro PLANES23 row, off
    PLANE row, off, 2
    PLANE row, off, 3
.endmacro

; An 8x8 tile of 2 bits per pixel from the columns off .. off + 7 of 8 rows.
.macro TILE2 off, r0, r1, r2, r3, r4, r5, r6, r7
    PLANES01 r0, off
    PLANES01 r1, off
    PLANES01 r2, off
    PLANES01 r3, off
    PLANES01 r4, off
    PLANES01 r5, off
    PLANES01 r6, off
    PLANES01 r7, off
.endmacro

; The same with 4 bits per pixel: planes 0-1 of the 8 rows, then planes 2-3.
.macro TILE4 off, r0, r1, r2, r3, r4, r5, r6, r7
    TILE2 off, r0, r1, r2, r3, r4, r5, r6, r7
    PLANES23 r0, off
    PLANES23 r1, off
    PLANES23 r2, off
    PLANES23 r3, off
    PLANES23 r4, off
    PLANES23 r5, off
    PLANES23 r6, off
    PLANES23 r7, off
.endmacro

; A row of 32 tilemap entries: `left` entries of 0, `count` copies of
; `entry`, zeros to the end of the row.
.macro MAP_RUN left, count, entry
    .if (left) > 0
        .res (left) * 2, 0
    .endif
    .repeat count
        .word entry
    .endrepeat
    .if 32 - (left) - (count) > 0
        .res (32 - (left) - (count)) * 2, 0
    .endif
.endmacro

; One sprite of the low table: X (low 8 bits), Y, tile, attributes.
.macro SPRITE xx, yy, tile, pal, pri, hf, vf
    .byte <(xx), yy, tile, ((vf) << 7) | ((hf) << 6) | ((pri) << 4) | ((pal) << 1)
.endmacro

; ---- Code ----------------------------------------------------------------------
.segment "CODE"

reset:
    sei
    clc
    xce                     ; native mode
    rep #$10
    .i16
    sep #$20
    .a8
    ldx #$1FFF
    txs
    lda #$80
    sta INIDISP             ; forced blank while the memories are filled
    stz NMITIMEN
    stz HDMAEN

    ; CGRAM on channel 0 and OAM on channel 1, started by one write.
    stz CGADD
    stz OAMADDL
    stz OAMADDH
    stz DMAP0               ; one register, A bus incrementing
    lda #<CGDATA
    sta BBAD0
    ldx #.loword(palette)
    stx A1T0
    lda #^palette
    sta A1B0
    ldx #palette_end - palette
    stx DAS0
    stz DMAP1
    lda #<OAMDATA
    sta BBAD1
    ldx #.loword(sprite_table)
    stx A1T1
    lda #^sprite_table
    sta A1B1
    ldx #sprite_table_end - sprite_table
    stx DAS1
    lda #$03
    sta MDMAEN

    ; VRAM: word writes, address +1 after the high byte.
    lda #$80
    sta VMAIN
    lda #$01                ; two registers, $2118 then $2119
    sta DMAP0
    lda #<VMDATAL
    sta BBAD0
    ldy #0
@next_job:
    ldx vram_jobs,y         ; VRAM word address; $FFFF ends the table
    cpx #$FFFF
    beq @jobs_done
    stx VMADDL
    ldx vram_jobs+2,y
    stx A1T0
    lda vram_jobs+4,y
    sta A1B0
    ldx vram_jobs+5,y
    stx DAS0
    lda #$01
    sta MDMAEN
    rep #$21
    .a16
    tya
    adc #7
    tay
    sep #$20
    .a8
    bra @next_job
@jobs_done:

    ; Mode 1 with BG3's priority-1 tiles in front of everything.
    lda #$09
    sta BGMODE
    lda #(VRAM_BG1_MAP >> 10) << 2  ; 32 x 32 maps
    sta BG1SC
    lda #(VRAM_BG2_MAP >> 10) << 2
    sta BG2SC
    lda #(VRAM_BG3_MAP >> 10) << 2
    sta BG3SC
    lda #(VRAM_BG12_TILES >> 12) | ((VRAM_BG12_TILES >> 12) << 4)
    sta BG12NBA
    lda #VRAM_BG3_TILES >> 12
    sta BG34NBA
    lda #VRAM_OBJ_TILES >> 13     ; 8x8 and 16x16 sprites
    sta OBSEL

    ; Scrolls, low byte then high byte. A vertical scroll of $3FF puts map
    ; row 0 on the first picture line.
    ldx #0                  ; table offset
    ldy #0                  ; register
@next_scroll:
    lda scrolls,x
    sta BG1HOFS,y
    lda scrolls+1,x
    sta BG1HOFS,y
    inx
    inx
    iny
    cpy #6
    bne @next_scroll

    lda #$17                ; main: BG1, BG2, BG3, sprites
    sta TM
    lda #$02                ; sub: BG2
    sta TS
    lda #$02                ; colour math adds the sub screen
    sta CGWSEL
    lda #$50                ; half of the sum, sprites of palettes 4-7 only
    sta CGADSUB
    lda #$E0                ; fixed colour black
    sta COLDATA

    lda #$0F                ; screen on, full brightness
    sta INIDISP
    rep #$20
    .a16
    lda #$C0DE
    sta f:DONE_MARK
    sep #$20
    .a8
    stp

; Any interrupt or BRK stops without the done mark.
unexpected:
    stp

; ---- Tables in bank $00 ----------------------------------------------------------
.segment "RODATA"

; VRAM jobs: word address, source (24 bits), byte count.
.macro VRAM_JOB dest, src, count
    .word dest
    .faraddr src
    .word count
.endmacro

vram_jobs:
    VRAM_JOB VRAM_BG12_TILES, bg_tiles, bg_tiles_end - bg_tiles
    VRAM_JOB VRAM_BG3_TILES, bg3_tiles, bg3_tiles_end - bg3_tiles
    VRAM_JOB VRAM_OBJ_TILES, obj_tiles_row0, obj_tiles_row0_end - obj_tiles_row0
    VRAM_JOB VRAM_OBJ_TILES + 16 * 16, obj_tiles_row1, obj_tiles_row1_end - obj_tiles_row1
    VRAM_JOB VRAM_BG1_MAP, bg1_map, bg1_map_end - bg1_map
    VRAM_JOB VRAM_BG2_MAP, bg2_map, bg2_map_end - bg2_map
    VRAM_JOB VRAM_BG3_MAP, bg3_map, bg3_map_end - bg3_map
    .word $FFFF

; Horizontal and vertical scroll of BG1, BG2 and BG3, in register order.
scrolls:
    .word 4, $3FF           ; BG1
    .word 12, 3             ; BG2: hills 12 pixels left, 4 lines up
    .word 0, $3FF           ; BG3

; 256 colours: BG palettes 0-7, then sprite palettes 0-7.
.macro PALETTE16 c0, c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13, c14, c15
    .word c0, c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13, c14, c15
.endmacro

palette:
    ; BG palette 0: backdrop; BG3 palette 0 (status bar) in colours 1-3.
    PALETTE16 RGB(14, 22, 31), RGB(4, 4, 12), RGB(31, 31, 31), RGB(31, 26, 4), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
    ; BG palette 1: hills and clouds (BG2).
    PALETTE16 0, RGB(6, 16, 8), RGB(8, 19, 10), RGB(12, 24, 12), 0, 0, 0, 0, 0, 0, 0, 0, RGB(30, 30, 31), RGB(22, 24, 28), 0, 0
    ; BG palette 2: grass, dirt and bricks (BG1).
    PALETTE16 0, 0, 0, 0, RGB(10, 26, 6), RGB(4, 18, 4), RGB(20, 12, 6), RGB(15, 8, 4), 0, RGB(24, 10, 6), RGB(30, 18, 12), RGB(12, 6, 4), 0, 0, 0, 0
    .res 5 * 16 * 2, 0
    ; Sprite palette 0: red ball, blue gem.
    PALETTE16 0, RGB(6, 2, 2), RGB(31, 12, 10), RGB(31, 24, 22), RGB(31, 31, 31), RGB(0, 0, 6), RGB(18, 10, 4), RGB(20, 31, 31), RGB(6, 24, 31), RGB(2, 10, 24), 0, 0, 0, 0, 0, 0
    ; Sprite palette 1: green ball, green gem.
    PALETTE16 0, RGB(2, 6, 2), RGB(8, 26, 8), RGB(22, 31, 20), RGB(31, 31, 31), RGB(0, 0, 6), RGB(18, 10, 4), RGB(24, 31, 20), RGB(10, 26, 8), RGB(2, 14, 4), 0, 0, 0, 0, 0, 0
    ; Sprite palette 2: purple gem.
    PALETTE16 0, RGB(8, 2, 10), RGB(24, 8, 28), RGB(31, 20, 31), RGB(31, 31, 31), RGB(0, 0, 6), RGB(18, 10, 4), RGB(31, 22, 31), RGB(24, 8, 28), RGB(12, 2, 16), 0, 0, 0, 0, 0, 0
    .res 16 * 2, 0
    ; Sprite palette 4: pale ghost, drawn half-transparent.
    PALETTE16 0, RGB(20, 20, 28), RGB(28, 28, 31), RGB(31, 31, 31), RGB(31, 31, 31), RGB(8, 8, 20), RGB(20, 20, 28), 0, 0, 0, 0, 0, 0, 0, 0, 0
    .res 3 * 16 * 2, 0
palette_end:

; Sprite table: 128 sprites, then two bits each (X bit 8, large size).
sprite_table:
    SPRITE 112, 160, $00, 0, 2, 0, 0    ; 0 red ball standing on the ground
    SPRITE 56, 104, $00, 1, 2, 1, 0     ; 1 green ball on the platform, mirrored
    SPRITE 200, 60, $02, 2, 2, 0, 0     ; 2 purple gem
    SPRITE 40, 28, $02, 0, 3, 0, 1      ; 3 blue gem, upside down, half under the bar
    SPRITE -6, 140, $00, 0, 2, 0, 0     ; 4 red ball leaving the left edge
    SPRITE 150, 120, $00, 1, 1, 0, 0    ; 5 green ball of priority 1, behind the hills
    SPRITE 180, 144, $00, 0, 2, 0, 0    ; 6 red ball, right half behind the brick wall
    SPRITE 216, 120, $00, 4, 2, 0, 0    ; 7 ghost, half-transparent
    SPRITE 122, 158, $02, 1, 2, 0, 0    ; 8 green gem, under ball 0
    .repeat 128 - 9
    SPRITE 0, 240, $00, 0, 0, 0, 0      ; parked below the picture
    .endrepeat
    .byte %00001010         ; 0, 1 large; 2, 3 small
    .byte %10101011         ; 4 large with X bit 8; 5, 6, 7 large
    .res 30, 0
sprite_table_end:

; Background tiles, 4 bits per pixel (BG1 and BG2 share them).
bg_tiles:
    TILE4 0, "........", "........", "........", "........", "........", "........", "........", "........"
    ; 1 hill body
    TILE4 0, "11111111", "11211111", "11111111", "11111211", "11111111", "21111111", "11111111", "11112111"
    ; 2 left half of a hill top (mirrored for the right half)
    TILE4 0, "......33", "....3311", "...31111", "..311111", ".3111111", ".3111111", "31111111", "31111111"
    ; 3 grass
    TILE4 0, "54455445", "44444444", "45444454", "55555555", "66766676", "66666666", "76667666", "66666666"
    ; 4 dirt
    TILE4 0, "66666766", "67666666", "66666676", "66766666", "66666666", "76666766", "66676666", "66666667"
    ; 5 brick
    TILE4 0, "AAAAAAAB", "A999999B", "A999999B", "BBBBBBBB", "AAABAAAA", "999BA999", "999BA999", "BBBBBBBB"
    ; 6 left half of a cloud (mirrored for the right half)
    TILE4 0, "........", "....CCC.", "..CCCCCC", ".CCCCCCC", "CCCCCCCC", "CCCCCCCC", ".DDDDDDD", "........"
bg_tiles_end:

; Status bar tiles, 2 bits per pixel.
bg3_tiles:
    TILE2 0, "........", "........", "........", "........", "........", "........", "........", "........"
    ; 1 panel
    TILE2 0, "11111111", "11111111", "11111111", "11111111", "11111111", "11111111", "11111111", "11111111"
    ; 2 top edge (flipped vertically for the bottom edge)
    TILE2 0, "22222222", "11111111", "11111111", "11111111", "11111111", "11111111", "11111111", "11111111"
    ; 3 left edge (mirrored for the right edge)
    TILE2 0, "21111111", "21111111", "21111111", "21111111", "21111111", "21111111", "21111111", "21111111"
    ; 4 top-left corner (flipped for the other three)
    TILE2 0, "22222222", "21111111", "21111111", "21111111", "21111111", "21111111", "21111111", "21111111"
    ; 5 heart
    TILE2 0, "11111111", "13311331", "33333333", "33333333", "13333331", "11333311", "11133111", "11111111"
    ; 6 digit 0
    TILE2 0, "11111111", "11333311", "13311331", "13311331", "13311331", "13311331", "11333311", "11111111"
    ; 7 digit 1
    TILE2 0, "11111111", "11133111", "11333111", "11133111", "11133111", "11133111", "11333311", "11111111"
bg3_tiles_end:

; Sprite tiles: the 16x16 ball takes tiles $00, $01, $10 and $11, the gem
; tile $02. Row 0 of the sheet (tiles $00-$02), then row 1 ($10-$11).
.define BALL0  "......1111......"
.define BALL1  "....11222211...."
.define BALL2  "...1222222221..."
.define BALL3  "..123322222221.."
.define BALL4  ".12332222222221."
.define BALL5  ".12322224422441."
.define BALL6  "1222222245224521"
.define BALL7  "1222222244224421"
.define BALL8  "1222222222222221"
.define BALL9  "1222222222222221"
.define BALL10 ".12222211112221."
.define BALL11 ".12222222222221."
.define BALL12 "..122222222221.."
.define BALL13 "...1122222211..."
.define BALL14 "..666111111666.."
.define BALL15 ".6666......6666."

obj_tiles_row0:
    TILE4 0, BALL0, BALL1, BALL2, BALL3, BALL4, BALL5, BALL6, BALL7
    TILE4 8, BALL0, BALL1, BALL2, BALL3, BALL4, BALL5, BALL6, BALL7
    TILE4 0, "...11...", "..1771..", ".177881.", "17788891", "17888991", ".188991.", "..1991..", "...11..."
obj_tiles_row0_end:
obj_tiles_row1:
    TILE4 0, BALL8, BALL9, BALL10, BALL11, BALL12, BALL13, BALL14, BALL15
    TILE4 8, BALL8, BALL9, BALL10, BALL11, BALL12, BALL13, BALL14, BALL15
obj_tiles_row1_end:

; ---- Tilemaps in bank $01 --------------------------------------------------------
.segment "BANK1"

; BG1 (palette 2): a platform on row 15, a brick wall of priority 1 at
; columns 24-25 on rows 18-21, grass on row 22 and dirt below.
bg1_map:
    .repeat 15
    MAP_RUN 0, 0, 0
    .endrepeat
    MAP_RUN 5, 6, MAP(5, 2, 0, 0, 0)
    .repeat 2
    MAP_RUN 0, 0, 0
    .endrepeat
    .repeat 4
    MAP_RUN 24, 2, MAP(5, 2, 1, 0, 0)
    .endrepeat
    MAP_RUN 0, 32, MAP(3, 2, 0, 0, 0)
    .repeat 9
    MAP_RUN 0, 32, MAP(4, 2, 0, 0, 0)
    .endrepeat
bg1_map_end:

; BG2 (palette 1): two clouds, hill tops on row 16, hill body below.
bg2_map:
    .repeat 4
    MAP_RUN 0, 0, 0
    .endrepeat
    .word 0, 0, 0, MAP(6, 1, 0, 0, 0), MAP(6, 1, 0, 1, 0)
    .res 27 * 2, 0
    MAP_RUN 0, 0, 0
    .res 20 * 2, 0
    .word MAP(6, 1, 0, 0, 0), MAP(6, 1, 0, 1, 0)
    .res 10 * 2, 0
    .repeat 9
    MAP_RUN 0, 0, 0
    .endrepeat
    .repeat 16
    .word MAP(2, 1, 0, 0, 0), MAP(2, 1, 0, 1, 0)
    .endrepeat
    .repeat 15
    MAP_RUN 0, 32, MAP(1, 1, 0, 0, 0)
    .endrepeat
bg2_map_end:

; BG3 (palette 0, priority 1): a framed bar on rows 1-3, columns 1-30, with
; three hearts and the number 100.
bg3_map:
    MAP_RUN 0, 0, 0
    .word 0, MAP(4, 0, 1, 0, 0)
    .repeat 28
    .word MAP(2, 0, 1, 0, 0)
    .endrepeat
    .word MAP(4, 0, 1, 1, 0), 0
    .word 0, MAP(3, 0, 1, 0, 0), MAP(1, 0, 1, 0, 0)
    .repeat 3
    .word MAP(5, 0, 1, 0, 0)
    .endrepeat
    .repeat 20
    .word MAP(1, 0, 1, 0, 0)
    .endrepeat
    .word MAP(7, 0, 1, 0, 0), MAP(6, 0, 1, 0, 0), MAP(6, 0, 1, 0, 0), MAP(1, 0, 1, 0, 0)
    .word MAP(3, 0, 1, 1, 0), 0
    .word 0, MAP(4, 0, 1, 0, 1)
    .repeat 28
    .word MAP(2, 0, 1, 0, 1)
    .endrepeat
    .word MAP(4, 0, 1, 1, 1), 0
    .repeat 28
    MAP_RUN 0, 0, 0
    .endrepeat
bg3_map_end:

; ---- Header and vectors ----------------------------------------------------------
.segment "HEADER"
    .byte "PPU CART SCENE       "   ; 21-character title
    .byte $20               ; LoROM, slow ROM
    .byte $00               ; ROM only
    .byte $06               ; 64 KiB
    .byte $00               ; no SRAM
    .byte $01               ; region
    .byte $00               ; maker
    .byte $00               ; version
    .word $FFFF, $0000      ; checksum complement and checksum (set by the test)

.segment "VECTORS"
    ; native mode: -, -, COP, BRK, ABORT, NMI, -, IRQ
    .word 0, 0, .loword(unexpected), .loword(unexpected), .loword(unexpected), .loword(unexpected), 0, .loword(unexpected)
    ; emulation mode: -, -, COP, -, ABORT, NMI, RESET, IRQ/BRK
    .word 0, 0, .loword(unexpected), 0, .loword(unexpected), .loword(unexpected), .loword(reset), .loword(unexpected)
