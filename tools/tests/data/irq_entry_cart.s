; Interrupt entry cartridge: IRQs taken while the main loop only spins, what
; an interrupt's entry costs, when the NMI that a $4200 write raises comes,
; and a poll of a register the SA-1 writes. Assembled once per MODE (ca65
; -D MODE=n); the NMI handler of MODES 0-1 and 6-7 keeps per-frame counts
; (the count at the last NMI and the difference to the one before).
;   MODE 0  H-IRQ on every line (HTIME 100), CLI; loop: NOP, BRA loop; IRQ:
;           LDA $213C twice, LDA $4211, INC $30 (word); NMI: the frame's
;           IRQs in $34
;   MODE 1  the same without the $213C reads
;   MODE 2  V-IRQ at line 230, NMI off, CLI; loop: WAI, BRA loop; IRQ:
;           LDA $4211, STZ $26, NMI on, INC $26, STZ $26; NMI: $2A counts
;           the NMIs that find $26 set (after one instruction behind the
;           write, not none nor two), NMI off
;   MODE 3  the same with INC $26 before the write and none after it
;   MODE 4  JSR w (w: NMI on, WAI, RTS), INC $60 (word), BRA; NMI: INC $20,
;           NMI off (the flag never read); an SA-1 board's header, the SA-1
;           never started
;   MODE 5  the same on a LoROM header
;   MODE 6  H-IRQ on every line (HTIME 100); IRQ: LDA $4211, INC $30 (word);
;           loop: INC $62 (word), BRA; NMI: the frame's passes in $66
;   MODE 7  the same with a V-IRQ at line 100
;   MODE 8  V-IRQ at line 100, SEI; loop: LDA $4211, BPL loop, then the
;           line latched: $72 counts the exits, $70 those on line 100 or 101
;   MODE 9  an SA-1 board: the SA-1 writes message 5 to $2209 after a delay
;           loop in I-RAM; the CPU polls LDA $2300, AND #$0F, BEQ and stores the line
;           it sees the message on in $74 (word)
;   MODE 10 the same with LDA $4212 in the poll
;   MODE 11 H-IRQ on every line (HTIME 100) masked; loop: WAI, the dot
;           latched into $76 (word), LDA $4211
;   MODE 12 V-IRQ at line 100 masked and never acknowledged; loop: WAI, a
;           24-bit count of the wake-ups in $60-$62
;   MODE 13 NMI on; loop: WAI; NMI: the line latched into $78 (word), INC
;           $20, $80 written to $4200 again (no rise), LDA $4210
;   MODE 14 V-IRQ at line 230 masked, code in cartridge SRAM; loop: WAI,
;           LDA $4211, NMI on, WAI (right after the write), NMI off, INC
;           $60; NMI: the dot latched into $76 (word), INC $20
;   MODE 15 the same loop run from ROM
;   MODE 16 an SA-1 board: the SA-1 points the console CPU's NMI and IRQ
;           vectors at its registers ($220C-$220F, $2209 bits 4 and 6);
;           once $2300 shows both bits, V-IRQ at line 100, NMI on, CLI;
;           loop: WAI, BRA loop; the handlers those registers name count
;           in $44 (NMI) and $46 (IRQ), the cartridge's vectors' in $40
;           and $42

.p816
.smart +

.ifndef MODE
MODE = 0
.endif

SA1_BOARD = (MODE = 4) || (MODE = 9) || (MODE = 10) || (MODE = 16)
SA1_DELAY = 40          ; the SA-1's delay: outer passes of 256

; The timer's position (HTIME at $4207 or VTIME at $4209, its high byte
; cleared), then NMITIMEN.
.macro timer_at position, value, nmitimen
    lda #value
    sta position
    stz position+1
    lda #nmitimen
    sta $4200
.endmacro

; The bytes from start to end copied to dest (16-bit X, 8-bit A).
.macro copy_code start, end, dest
    .local next
    ldx #0
next:
    lda start,x
    sta dest,x
    inx
    cpx #end - start
    bne next
.endmacro

; The line (line) or dot (dot) the beam is at, latched and stored as the
; word at dest (8-bit A before and after).
.macro store_latched routine, dest
    jsr routine
    rep #$20
    .a16
    sta dest
    sep #$20
    .a8
.endmacro

; The SA-1 program from start to end into I-RAM, where the SA-1 never waits
; for the console's ROM accesses, and the SA-1 started there.
.macro sa1_start start, end
    lda #$01
    sta $2229           ; the console may write I-RAM block 0
    copy_code start, end, $3000
    stz $2203
    lda #$30
    sta $2204           ; the SA-1 starts at $3000
    lda #$20
    sta $2200
    stz $2200           ; release: the SA-1 starts at start
.endmacro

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
.if MODE <= 1 || MODE = 6
    timer_at $4207, 100, $90    ; dot 100 of every line; H timer IRQ, NMI on
.elseif MODE = 7
    timer_at $4209, 100, $A0    ; line 100; V timer IRQ, NMI on
.elseif MODE = 8 || MODE = 12
    timer_at $4209, 100, $20    ; line 100; V timer IRQ, NMI off
.elseif MODE = 11
    timer_at $4207, 100, $10    ; dot 100 of every line; H timer IRQ, NMI off
.elseif MODE = 13
    lda #$80            ; NMI on
    sta $4200
.elseif MODE = 2 || MODE = 3 || MODE = 14 || MODE = 15
    timer_at $4209, 230, $20    ; line 230; V timer IRQ, NMI off
.endif

.if MODE <= 1
    cli
loop:
    nop
    bra loop
.elseif MODE <= 3
    cli
loop:
    wai
    bra loop
.elseif MODE <= 5
    rep #$20
    .a16
loop:
    jsr wait_blank
    inc $60
    bra loop
wait_blank:
    sep #$20
    .a8
    lda #$80            ; NMI on: while the flag is up the NMI comes at once
    sta $4200
    wai
    rep #$20
    .a16
    rts
.elseif MODE <= 7
    cli
loop:
    rep #$20
    .a16
    inc $62
    sep #$20
    .a8
    bra loop
.elseif MODE = 8
loop:
    lda $4211
    bpl loop
    jsr line
    inc $72
    cmp #100
    bcc loop
    cmp #102
    bcs loop
    inc $70
    bra loop
.elseif MODE = 11
loop:
    wai
    store_latched dot, $76
    lda $4211
    bra loop
.elseif MODE = 12
loop:
    wai
    rep #$20
    .a16
    inc $60
    bne :+
    inc $62
:   sep #$20
    .a8
    bra loop
.elseif MODE = 13
loop:
    wai
    bra loop
.elseif MODE = 14 || MODE = 15
  .if MODE = 14
    copy_code sram_code, sram_end, $700000  ; the loop into SRAM, and on there
    jml $700000
  .endif
; Branches and bank-$00 registers only, so it runs wherever it lies (in
; MODE 15 here, in ROM).
sram_code:
    wai
    lda $4211
    lda #$A0            ; NMI on: the flag is up
    sta $4200
    wai                 ; the NMI comes after it, so it does not wait
    lda #$20            ; NMI off
    sta $4200
    inc $60
    bra sram_code
sram_end:
.elseif MODE = 16
    sa1_start sa1_vectors, sa1_vectors_end
vectors_set:
    lda $2300
    and #$50
    cmp #$50
    bne vectors_set
    timer_at $4209, 100, $A0    ; line 100; V timer IRQ, NMI on
    cli
loop:
    wai
    bra loop
.else
    sa1_start sa1_main, sa1_end
poll:
  .if MODE = 10
    lda $4212
  .endif
    lda $2300
    and #$0F
    beq poll
    store_latched line, $74
done:
    bra done
.endif

.if MODE >= 8
; The line (line) or dot (dot) the beam is at, latched: its low eight bits
; in A (8-bit), the word in the 16-bit A.
    .a8
line:
    lda $2137           ; latch the counters
    lda $213D           ; the line's low byte
    xba
    lda $213D           ; its high bit (the flip-flop back to the low byte)
    bra high
dot:
    lda $2137
    lda $213C
    xba
    lda $213C
high:
    and #$01
    xba
    rts
.endif

.if MODE = 9 || MODE = 10
; The SA-1 program, in emulation mode with 8-bit registers; it runs at
; I-RAM $3000 (branches only, so it runs wherever it lies).
    .a8
    .i8
sa1_main:
    ldy #SA1_DELAY
sa1_outer:
    ldx #0
sa1_inner:
    dex
    bne sa1_inner
    dey
    bne sa1_outer
    lda #$05            ; message 5 to the console CPU, no IRQ
    sta $2209
sa1_idle:
    bra sa1_idle
sa1_end:
    .i16
.elseif MODE = 16
; The SA-1 program (as MODE 9's): the console CPU's NMI and IRQ handlers
; named, then taken from these registers.
    .a8
sa1_vectors:
    lda #<scpu_nmi
    sta $220C
    lda #>scpu_nmi
    sta $220D
    lda #<scpu_irq
    sta $220E
    lda #>scpu_irq
    sta $220F
    lda #$50            ; the NMI (bit 4) and IRQ (bit 6) vectors switched
    sta $2209
sa1_vectors_idle:
    bra sa1_vectors_idle
sa1_vectors_end:
; The handlers the SA-1's registers name.
scpu_nmi:
    inc $44
    rti
scpu_irq:
    lda $4211
    inc $46
    rti
.endif

    .a8
irq:
.if MODE <= 1
  .if MODE = 0
    lda $213C
    lda $213C
  .endif
    lda $4211           ; acknowledge the timer
    rep #$20
    .a16
    inc $30
    sep #$20
    .a8
    nop                 ; a handler of some length: with these the idle of
    nop                 ; a whole line after each stop lost IRQs
    nop
    rti
.elseif MODE <= 3
    lda $4211
    stz $26
  .if MODE = 3
    inc $26
  .endif
    lda #$A0            ; NMI on: the flag is up
    sta $4200
  .if MODE = 2
    inc $26             ; runs before the NMI
    stz $26             ; runs after it
  .endif
    rti
.elseif MODE <= 7
    sep #$20
    lda $4211
    rep #$20
    .a16
    inc $30
    sep #$20
    .a8
    rti
.elseif MODE = 16
    lda $4211
    inc $42
    rti
.else
    rti
.endif

nmi:
.if MODE <= 1 || MODE = 6 || MODE = 7
  .if MODE <= 1
COUNT = $30
  .else
COUNT = $62
  .endif
    rep #$20
    .a16
    pha
    lda COUNT
    sec
    sbc COUNT+2
    sta COUNT+4         ; the frame's count
    lda COUNT
    sta COUNT+2         ; the count at this NMI
    pla
    sep #$20
    .a8
    rti
.elseif MODE <= 3
    lda $26
    beq :+
    inc $2A
:   lda #$20            ; NMI off, the V timer kept
    sta $4200
    rti
.elseif MODE <= 5
    sep #$20
    inc $20
    stz $4200
    rti
.elseif MODE = 14 || MODE = 15
    store_latched dot, $76
    inc $20
    rti
.elseif MODE = 16
    inc $40
    rti
.elseif MODE = 13
    store_latched line, $78
    inc $20
    lda #$80            ; the enable set again before the flag is read
    sta $4200
    lda $4210
    rti
.else
    rti
.endif

unexpected:
    rti

.segment "HEADER"
    .byte "IRQ ENTRY CART       "   ; 21-character title
.if SA1_BOARD
    .byte $23               ; SA-1 map
    .byte $35               ; SA-1 with RAM and battery
.elseif MODE = 14
    .byte $20               ; LoROM, slow ROM
    .byte $02               ; ROM, RAM and battery
.else
    .byte $20               ; LoROM, slow ROM
    .byte $00               ; ROM only
.endif
    .byte $05               ; 32 KiB
.if SA1_BOARD || MODE = 14
    .byte $03               ; 8 KiB of cartridge RAM
.else
    .byte $00               ; no cartridge RAM
.endif
    .byte $01               ; region
    .byte $00               ; maker
    .byte $00               ; version
    .word $FFFF, $0000      ; checksum complement and checksum

.segment "VECTORS"
    ; native mode: -, -, COP, BRK, ABORT, NMI, -, IRQ
    .word 0, 0, .loword(unexpected), .loword(unexpected), .loword(unexpected), .loword(nmi), 0, .loword(irq)
    ; emulation mode: -, -, COP, -, ABORT, NMI, RESET, IRQ/BRK
    .word 0, 0, .loword(unexpected), 0, .loword(unexpected), .loword(unexpected), .loword(reset), .loword(unexpected)
