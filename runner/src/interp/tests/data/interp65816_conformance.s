; Conformance program for the 65816 interpreter, run over a flat memory.
;
; Every case sets up registers and memory, runs a few instructions and calls a
; checker that compares the outcome with values the assembler computed from
; the arithmetic itself (binary and decimal sums, shifts, compares), then
; records the case:
;   $00:2000 + n   1 when case n passed, $FF when it failed
;   $00:0200       number of cases (word)
;   $00:0202       number of failures (word)
;   $00:0204       $C0DE once every case has run; the program then stops (STP)
;
; Register cases check A, X, Y (all 16 bits, so the hidden high byte of an
; 8-bit A and the cleared high bytes of 8-bit index registers count) and the
; status byte under a mask. Memory cases compare one word.

.p816
.smart -

RESULTS = $2000
CASES   = $0200
FAILS   = $0202
DONE    = $0204
RES_A   = $0210
RES_X   = $0212
RES_Y   = $0214
RES_P   = $0216
PTR     = $00F8         ; direct-page long pointer of the memory checker
SCRATCH = $0300         ; memory operands ($00:0300-$00:03FF)
STACK   = $1FFF

; ---- helpers computed by the assembler ------------------------------------
; Temporaries are .set variables (t_*), recomputed by every case.

.macro NZ8_OF sym, val
    sym .set (((val) & $80) | ((((val) & $FF) = 0) << 1))
.endmacro

.macro NZ16_OF sym, val
    sym .set ((((val) & $8000) <> 0) << 7) | ((((val) & $FFFF) = 0) << 1)
.endmacro

; Binary value of two BCD digits, and back.
.macro BCD2BIN_OF sym, b
    sym .set ((((b) >> 4) & $F) * 10) + ((b) & $F)
.endmacro

.macro BIN2BCD_OF sym, n
    sym .set (((((n) / 10) .mod 10)) << 4) | ((n) .mod 10)
.endmacro

; Operand lists, selected into t_a / t_b by index.
.macro PICK sym, list, i
    .if list = 8
        sym .set (((i)=0)*$00 + ((i)=1)*$01 + ((i)=2)*$0F + ((i)=3)*$7F + ((i)=4)*$80 + ((i)=5)*$81 + ((i)=6)*$C3 + ((i)=7)*$FF)
    .elseif list = 16
        sym .set (((i)=0)*$0000 + ((i)=1)*$0001 + ((i)=2)*$7FFF + ((i)=3)*$8000 + ((i)=4)*$FFFF + ((i)=5)*$1234)
    .elseif list = 108
        sym .set (((i)=0)*$00 + ((i)=1)*$01 + ((i)=2)*$09 + ((i)=3)*$10 + ((i)=4)*$49 + ((i)=5)*$50 + ((i)=6)*$99)
    .else
        sym .set (((i)=0)*$0000 + ((i)=1)*$0001 + ((i)=2)*$0999 + ((i)=3)*$5050 + ((i)=4)*$9999)
    .endif
.endmacro

; ---- case framing ---------------------------------------------------------

; Status byte first (through the stack), then the registers in 16 bits; PLP
; last, so the widths the status byte sets apply.
.macro SETUP p_in, a_in, x_in, y_in
    sep #$30
    .a8
    .i8
    lda #(p_in)
    pha
    rep #$30
    .a16
    .i16
    lda #((a_in) & $FFFF)
    ldx #((x_in) & $FFFF)
    ldy #((y_in) & $FFFF)
    plp
.endmacro

; Direct page and data bank for the next case (before SETUP).
.macro ENV d_val, db_val
    rep #$20
    .a16
    lda #(d_val)
    tcd
    sep #$20
    .a8
    lda #(db_val)
    pha
    plb
.endmacro

.macro CHECK ea, ex, ey, ep, mask
    jsr check
    .word (ea) & $FFFF, (ex) & $FFFF, (ey) & $FFFF
    .byte (ep) & (mask), mask
.endmacro

.macro CHECK_MEM addr, value
    jsr check_mem
    .faraddr addr
    .byte 0
    .word (value) & $FFFF
.endmacro

.macro POKE16 addr, value
    rep #$20
    .a16
    lda #((value) & $FFFF)
    sta f:addr
.endmacro

; ---- arithmetic cases -----------------------------------------------------

.macro ADC8 av, mv, cin
    t_r .set (av) + (mv) + (cin)
    t_v .set ((~((av) ^ (mv))) & ((av) ^ t_r) & $80) >> 1
    NZ8_OF t_nz, t_r
    SETUP ($30 | (cin)), ($AB00 | (av)), 0, 0
    .a8
    adc #(mv)
    CHECK ($AB00 | (t_r & $FF)), 0, 0, ($30 | t_nz | t_v | (t_r > $FF)), $FF
.endmacro

.macro SBC8 av, mv, cin
    t_m .set (~(mv)) & $FF
    t_r .set (av) + t_m + (cin)
    t_v .set ((~((av) ^ t_m)) & ((av) ^ t_r) & $80) >> 1
    NZ8_OF t_nz, t_r
    SETUP ($30 | (cin)), ($AB00 | (av)), 0, 0
    .a8
    sbc #(mv)
    CHECK ($AB00 | (t_r & $FF)), 0, 0, ($30 | t_nz | t_v | (t_r > $FF)), $FF
.endmacro

.macro ADC16 av, mv, cin
    t_r .set (av) + (mv) + (cin)
    t_v .set ((~((av) ^ (mv))) & ((av) ^ t_r) & $8000) >> 9
    NZ16_OF t_nz, t_r
    SETUP (cin), (av), 0, 0
    .a16
    adc #(mv)
    CHECK t_r, 0, 0, (t_nz | t_v | (t_r > $FFFF)), $FF
.endmacro

.macro SBC16 av, mv, cin
    t_m .set (~(mv)) & $FFFF
    t_r .set (av) + t_m + (cin)
    t_v .set ((~((av) ^ t_m)) & ((av) ^ t_r) & $8000) >> 9
    NZ16_OF t_nz, t_r
    SETUP (cin), (av), 0, 0
    .a16
    sbc #(mv)
    CHECK t_r, 0, 0, (t_nz | t_v | (t_r > $FFFF)), $FF
.endmacro

; Decimal mode: the result and C are those of decimal arithmetic; V is not
; checked.
.macro DADC8 av, mv, cin
    BCD2BIN_OF t_da, av
    BCD2BIN_OF t_dm, mv
    t_s .set t_da + t_dm + (cin)
    BIN2BCD_OF t_rb, (t_s .mod 100)
    NZ8_OF t_nz, t_rb
    SETUP ($38 | (cin)), (av), 0, 0
    .a8
    adc #(mv)
    CHECK t_rb, 0, 0, ($38 | t_nz | (t_s > 99)), $BF
.endmacro

.macro DSBC8 av, mv, cin
    BCD2BIN_OF t_da, av
    BCD2BIN_OF t_dm, mv
    t_s .set t_da - t_dm - (1 - (cin))
    BIN2BCD_OF t_rb, ((t_s + 100) .mod 100)
    NZ8_OF t_nz, t_rb
    SETUP ($38 | (cin)), (av), 0, 0
    .a8
    sbc #(mv)
    CHECK t_rb, 0, 0, ($38 | t_nz | (t_s >= 0)), $BF
.endmacro

; Four BCD digits: value of av in t_da, of mv in t_dm.
.macro BCD4_PAIR av, mv
    BCD2BIN_OF t_hi, ((av) >> 8)
    BCD2BIN_OF t_lo, ((av) & $FF)
    t_da .set t_hi * 100 + t_lo
    BCD2BIN_OF t_hi, ((mv) >> 8)
    BCD2BIN_OF t_lo, ((mv) & $FF)
    t_dm .set t_hi * 100 + t_lo
.endmacro

.macro BIN2BCD4_OF sym, n
    BIN2BCD_OF t_hi, ((n) / 100)
    BIN2BCD_OF t_lo, ((n) .mod 100)
    sym .set (t_hi << 8) | t_lo
.endmacro

.macro DADC16 av, mv, cin
    BCD4_PAIR av, mv
    t_s .set t_da + t_dm + (cin)
    BIN2BCD4_OF t_rb, (t_s .mod 10000)
    NZ16_OF t_nz, t_rb
    SETUP ($08 | (cin)), (av), 0, 0
    .a16
    adc #(mv)
    CHECK t_rb, 0, 0, ($08 | t_nz | (t_s > 9999)), $BF
.endmacro

.macro DSBC16 av, mv, cin
    BCD4_PAIR av, mv
    t_s .set t_da - t_dm - (1 - (cin))
    BIN2BCD4_OF t_rb, ((t_s + 10000) .mod 10000)
    NZ16_OF t_nz, t_rb
    SETUP ($08 | (cin)), (av), 0, 0
    .a16
    sbc #(mv)
    CHECK t_rb, 0, 0, ($08 | t_nz | (t_s >= 0)), $BF
.endmacro

.macro CMP8 av, mv
    t_r .set (av) + ((~(mv)) & $FF) + 1
    NZ8_OF t_nz, t_r
    SETUP $30, ($AB00 | (av)), (mv), (av)
    .a8
    .i8
    cmp #(mv)
    CHECK ($AB00 | (av)), (mv), (av), ($30 | t_nz | (t_r > $FF)), $FF
    SETUP $30, 0, (av), (mv)
    cpx #(mv)
    CHECK 0, (av), (mv), ($30 | t_nz | (t_r > $FF)), $FF
.endmacro

.macro CMP16 av, mv
    t_r .set (av) + ((~(mv)) & $FFFF) + 1
    NZ16_OF t_nz, t_r
    SETUP $00, (av), (av), (mv)
    .a16
    .i16
    cmp #(mv)
    CHECK (av), (av), (mv), (t_nz | (t_r > $FFFF)), $FF
    SETUP $00, 0, (mv), (av)
    cpy #(mv)
    CHECK 0, (mv), (av), (t_nz | (t_r > $FFFF)), $FF
.endmacro

; Shifts and rotates of the 8-bit accumulator.
.macro SHIFT8 av, cin
    t_r .set ((av) << 1) & $FF
    NZ8_OF t_nz, t_r
    SETUP ($30 | (cin)), ($AB00 | (av)), 0, 0
    asl a
    CHECK ($AB00 | t_r), 0, 0, ($30 | t_nz | ((av) >> 7)), $FF
    t_r .set (av) >> 1
    NZ8_OF t_nz, t_r
    SETUP ($30 | (cin)), ($AB00 | (av)), 0, 0
    lsr a
    CHECK ($AB00 | t_r), 0, 0, ($30 | t_nz | ((av) & 1)), $FF
    t_r .set (((av) << 1) | (cin)) & $FF
    NZ8_OF t_nz, t_r
    SETUP ($30 | (cin)), ($AB00 | (av)), 0, 0
    rol a
    CHECK ($AB00 | t_r), 0, 0, ($30 | t_nz | ((av) >> 7)), $FF
    t_r .set ((av) >> 1) | ((cin) << 7)
    NZ8_OF t_nz, t_r
    SETUP ($30 | (cin)), ($AB00 | (av)), 0, 0
    ror a
    CHECK ($AB00 | t_r), 0, 0, ($30 | t_nz | ((av) & 1)), $FF
.endmacro

; Read-modify-write on a 16-bit word in memory: flags, then the word.
.macro RMW16 inst, mv, cin, result, carry_out
    NZ16_OF t_nz, (result)
    POKE16 SCRATCH, (mv)
    SETUP (cin), $1234, 0, 0
    .a16
    inst SCRATCH
    CHECK $1234, 0, 0, (t_nz | (carry_out)), $83
    CHECK_MEM SCRATCH, (result)
.endmacro

; Conditional branch: taken or not, seen through a store that does not touch
; the flags.
.macro BRANCH inst, p_in, taken
    .local skip
    POKE16 SCRATCH, 0
    SETUP (p_in), $0055, 0, 0
    .a8
    inst skip
    sta SCRATCH
skip:
    CHECK $0055, 0, 0, (p_in), $FF
    CHECK_MEM SCRATCH, ((1 - (taken)) * $55)
.endmacro

; ---- program --------------------------------------------------------------

.segment "CODE"

reset:
    clc
    xce
    rep #$30
    .a16
    .i16
    ldx #STACK
    txs
    lda #0
    tcd
    sta CASES
    sta FAILS
    sta DONE
    jmp cases

; Compares A, X, Y and the status byte with the inline data after the JSR:
; .word a, x, y; .byte p & mask, mask.
check:
    php
    rep #$30
    .a16
    .i16
    sta f:RES_A
    txa
    sta f:RES_X
    tya
    sta f:RES_Y
    sep #$20
    .a8
    pla
    sta f:RES_P
    rep #$38
    .a16
    pea $0000
    pld
    phk
    plb
    lda 1,s
    tax
    lda RES_A
    cmp a:1,x
    bne check_fail
    lda RES_X
    cmp a:3,x
    bne check_fail
    lda RES_Y
    cmp a:5,x
    bne check_fail
    sep #$20
    .a8
    lda RES_P
    and a:8,x
    cmp a:7,x
    bne check_fail
    lda #1
    ldy #8
    jmp record
check_fail:
    sep #$20
    .a8
    lda #$FF
    ldy #8
    jmp record

; Compares the word at a 24-bit address with the inline data after the JSR:
; .faraddr address; .byte 0; .word value.
check_mem:
    rep #$38
    .a16
    .i16
    pea $0000
    pld
    phk
    plb
    lda 1,s
    tax
    lda a:1,x
    sta PTR
    lda a:3,x
    sta PTR + 2
    lda [PTR]
    cmp a:5,x
    sep #$20
    .a8
    bne :+
    lda #1
    ldy #6
    jmp record
:   lda #$FF
    ldy #6
    jmp record

; A (8-bit) = 1 or $FF, X = return address, Y = inline data size.
record:
    .a8
    .i16
    phy
    ldy CASES
    sta RESULTS,y
    cmp #1
    beq :+
    rep #$20
    .a16
    inc FAILS
:   rep #$20
    .a16
    inc CASES
    pla
    clc
    adc 1,s
    sta 1,s
    rts

; Subroutines the control-flow cases call.
sub_near:
    .a16
    .i16
    inx
    rts

sub_far:
    iny
    rtl

cop_handler:
    rti

jump_table:
    .word jt_target_0, jt_target_1

call_table:
    .word sub_far, sub_near

cases:
    ; -- binary arithmetic, 8-bit --
    .repeat 8, i
    .repeat 8, j
    .repeat 2, c
    PICK t_a, 8, i
    PICK t_b, 8, j
    ADC8 t_a, t_b, c
    SBC8 t_a, t_b, c
    .endrepeat
    .endrepeat
    .endrepeat

    ; -- binary arithmetic, 16-bit --
    .repeat 6, i
    .repeat 6, j
    .repeat 2, c
    PICK t_a, 16, i
    PICK t_b, 16, j
    ADC16 t_a, t_b, c
    SBC16 t_a, t_b, c
    .endrepeat
    .endrepeat
    .endrepeat

    ; -- decimal arithmetic --
    .repeat 7, i
    .repeat 7, j
    .repeat 2, c
    PICK t_a, 108, i
    PICK t_b, 108, j
    DADC8 t_a, t_b, c
    DSBC8 t_a, t_b, c
    .endrepeat
    .endrepeat
    .endrepeat
    .repeat 5, i
    .repeat 5, j
    PICK t_a, 116, i
    PICK t_b, 116, j
    DADC16 t_a, t_b, (i & 1)
    DSBC16 t_a, t_b, (j & 1)
    .endrepeat
    .endrepeat

    ; -- compares --
    .repeat 8, i
    .repeat 4, j
    PICK t_a, 8, i
    PICK t_b, 8, (j * 2 + (i & 1))
    CMP8 t_a, t_b
    .endrepeat
    .endrepeat
    .repeat 6, i
    .repeat 3, j
    PICK t_a, 16, i
    PICK t_b, 16, (j * 2)
    CMP16 t_a, t_b
    .endrepeat
    .endrepeat

    ; -- shifts and rotates --
    .repeat 8, i
    .repeat 2, c
    PICK t_a, 8, i
    SHIFT8 t_a, c
    .endrepeat
    .endrepeat

    ; -- read-modify-write on memory, 16-bit --
    RMW16 asl, $8001, 0, $0002, 1
    RMW16 lsr, $8001, 0, $4000, 1
    RMW16 rol, $8001, 1, $0003, 1
    RMW16 ror, $8001, 1, $C000, 1
    RMW16 inc, $FFFF, 0, $0000, 0
    RMW16 dec, $0000, 1, $FFFF, 1
    RMW16 inc, $7FFF, 0, $8000, 0
    ; TSB / TRB: Z from A & m, memory gets m | A or m & ~A.
    POKE16 SCRATCH, $00FF
    SETUP $00, $0F0F, 0, 0
    tsb SCRATCH
    CHECK $0F0F, 0, 0, $00, $FF
    CHECK_MEM SCRATCH, $0FFF
    POKE16 SCRATCH, $00F0
    SETUP $00, $0F00, 0, 0
    tsb SCRATCH
    CHECK $0F00, 0, 0, $02, $FF
    CHECK_MEM SCRATCH, $0FF0
    POKE16 SCRATCH, $FFFF
    SETUP $30, $0F0F, 0, 0
    trb SCRATCH
    CHECK $0F0F, 0, 0, $30, $FF
    CHECK_MEM SCRATCH, $FFF0

    ; -- addressing modes: a 16-bit load from each mode --
    POKE16 $000312, $1234
    ENV $0300, $00
    SETUP $00, 0, 0, 0
    lda $12                     ; dp
    CHECK $1234, 0, 0, $00, $FF

    POKE16 $000318, $BEEF
    ENV $0300, $00
    SETUP $00, 0, 6, 0
    lda $12,x                   ; dp,X
    CHECK $BEEF, 6, 0, $80, $FF

    POKE16 $000320, $0340       ; pointer
    POKE16 $7E0340, $5A5A
    ENV $0300, $7E
    SETUP $00, 0, 0, 0
    lda ($20)                   ; (dp)
    CHECK $5A5A, 0, 0, $00, $FF

    POKE16 $000324, $0350
    POKE16 $7E0350, $A5A5
    ENV $0300, $7E
    SETUP $00, 0, 4, 0
    lda ($20,x)                 ; (dp,X)
    CHECK $A5A5, 4, 0, $80, $FF

    ENV $0300, $7E
    SETUP $00, 0, 0, $10
    lda ($20),y                 ; (dp),Y: $7E:0340 + $10
    CHECK $A5A5, 0, $10, $80, $FF

    POKE16 $000330, $1234       ; long pointer $7F:1234
    POKE16 $000332, $007F
    POKE16 $7F1234, $6789
    ENV $0300, $00
    SETUP $00, 0, 0, 0
    lda [$30]                   ; [dp]
    CHECK $6789, 0, 0, $00, $FF

    POKE16 $000334, $FFFF       ; long pointer $7E:FFFF
    POKE16 $000336, $007E
    POKE16 $7F0001, $4321
    ENV $0300, $00
    SETUP $00, 0, 0, 2
    lda [$34],y                 ; [dp],Y carries into bank $7F
    CHECK $4321, 0, 2, $00, $FF

    ENV $0000, $00
    SETUP $00, 0, 0, 0
    pea $CAFE
    lda 1,s                     ; sr,S
    plx
    CHECK $CAFE, $CAFE, 0, $80, $FF

    ENV $0000, $7E
    SETUP $00, 0, 0, $10
    pea $0340
    lda (1,s),y                 ; (sr,S),Y: $7E:0340 + $10
    plx
    CHECK $A5A5, $0340, $10, $00, $FF

    ENV $0000, $7E
    SETUP $00, 0, 0, 0
    lda $0340                   ; abs
    CHECK $5A5A, 0, 0, $00, $FF

    POKE16 $7F0008, $0BAD
    ENV $0000, $7E
    SETUP $00, 0, $10, 0
    lda $FFF8,x                 ; abs,X carries into bank $7F
    CHECK $0BAD, $10, 0, $00, $FF

    ENV $0000, $7E
    SETUP $00, 0, 0, $08
    lda $0348,y                 ; abs,Y
    CHECK $A5A5, 0, $08, $80, $FF

    SETUP $00, 0, 0, 0
    lda f:$7F1234               ; long
    CHECK $6789, 0, 0, $00, $FF

    POKE16 $800000, $2468
    SETUP $00, 0, 1, 0
    lda f:$7FFFFF,x             ; long,X carries into bank $80
    CHECK $2468, 1, 0, $00, $FF

    POKE16 $000010, $1357
    ENV $FFF0, $00
    SETUP $00, 0, 0, 0
    lda $20                     ; dp wraps within bank 0
    CHECK $1357, 0, 0, $00, $FF

    ; -- stores in both widths --
    POKE16 SCRATCH, $FFFF
    SETUP $30, $1234, 0, 0
    sta SCRATCH
    CHECK $1234, 0, 0, $30, $FF
    CHECK_MEM SCRATCH, $FF34
    SETUP $00, $1234, 0, 0
    stz SCRATCH
    CHECK_MEM SCRATCH, $0000
    SETUP $20, 0, $ABCD, 0
    stx SCRATCH
    CHECK_MEM SCRATCH, $ABCD

    ; -- conditional branches --
    BRANCH bpl, $30, 1
    BRANCH bpl, $B0, 0
    BRANCH bmi, $B0, 1
    BRANCH bmi, $30, 0
    BRANCH bvc, $30, 1
    BRANCH bvc, $70, 0
    BRANCH bvs, $70, 1
    BRANCH bvs, $30, 0
    BRANCH bcc, $30, 1
    BRANCH bcc, $31, 0
    BRANCH bcs, $31, 1
    BRANCH bcs, $30, 0
    BRANCH bne, $30, 1
    BRANCH bne, $32, 0
    BRANCH beq, $32, 1
    BRANCH beq, $30, 0
    BRANCH bra, $30, 1
    BRANCH brl, $30, 1

    ; -- calls, returns and jumps --
    SETUP $00, 0, 5, 0
    jsr sub_near
    CHECK 0, 6, 0, $00, $FF
    SETUP $00, 0, 0, 7
    jsl sub_far
    CHECK 0, 0, 8, $00, $FF
    SETUP $00, 0, 2, 0
    jsr (call_table,x)
    CHECK 0, 3, 0, $00, $FF
    POKE16 $000340, jt_target_1
    SETUP $00, 0, 0, 0
    jmp ($0340)
    ldx #$EEEE
jt_target_1:
    CHECK 0, 0, 0, $00, $FF
    POKE16 $000344, .loword(jml_target)
    POKE16 $000346, .bankbyte(jml_target)
    SETUP $00, 0, 0, 0
    jml [$0344]
    ldx #$EEEE
jml_target:
    CHECK 0, 0, 0, $00, $FF
    SETUP $00, 0, 0, 0
    jmp (jump_table,x)
    ldx #$EEEE
jt_target_0:
    CHECK 0, 0, 0, $00, $FF

    ; -- stack --
    SETUP $00, $1234, 0, 0
    pha
    sep #$20
    .a8
    pla                         ; low byte: $34
    xba
    pla                         ; high byte: $12
    CHECK $3412, 0, 0, $20, $FF
    SETUP $30, $0080, $0011, $0022
    phx
    phy
    plx
    ply
    CHECK $0080, $0022, $0011, $30, $FF
    SETUP $00, 0, 0, 0
    pea $8001
    pld
    tdc
    CHECK $8001, 0, 0, $80, $FF
    SETUP $00, 0, 0, 0
    pea $7E7E
    plb
    phb
    pla                         ; 16-bit: $7E7E
    CHECK $7E7E, 0, 0, $00, $FF
    SETUP $00, 0, 0, 0
    pea $0000
    plb
    plb
    phk
    sep #$20
    .a8
    pla
    CHECK $0000, 0, 0, $22, $FF
    SETUP $C3, 0, 0, 0
    php
    sep #$FF                    ; N V M X D I Z C all set
    plp
    CHECK 0, 0, 0, $C3, $FF
    POKE16 $000050, $4567
    SETUP $00, 0, 0, 0
    pei ($50)
    pla
    CHECK $4567, 0, 0, $00, $FF
    SETUP $00, 0, 0, 0
    per per_here
per_here:
    pla
    CHECK per_here, 0, 0, $00, $7D

    ; -- transfers --
    SETUP $20, $12F0, 0, 0
    tax
    tay
    CHECK $12F0, $12F0, $12F0, $20, $FF
    SETUP $10, $12F0, 0, 0
    tax
    CHECK $12F0, $00F0, 0, $90, $FF
    SETUP $00, $0000, $8001, 0
    txa
    txy
    CHECK $8001, $8001, $8001, $80, $FF
    SETUP $30, $1200, $0000, $0080
    tya
    tyx
    CHECK $1280, $0080, $0080, $B0, $FF
    SETUP $00, 0, 0, 0
    tsc
    CHECK STACK, 0, 0, $00, $FF
    SETUP $00, $00FF, 0, 0
    xba
    CHECK $FF00, 0, 0, $02, $FF

    ; -- status byte and modes --
    SETUP $00, $1234, $5678, $9ABC
    sep #$10
    CHECK $1234, $0078, $00BC, $10, $FF
    SETUP $FF, 0, 0, 0
    rep #$C3
    CHECK 0, 0, 0, $3C, $FF
    SETUP $00, 0, 0, 0
    sec
    sed
    sei
    CHECK 0, 0, 0, $0D, $FF
    SETUP $4D, 0, 0, 0
    clc
    cld
    cli
    clv
    CHECK 0, 0, 0, $00, $FF
    ; Into emulation and back: index high bytes cleared, M and X stay set.
    SETUP $01, 0, $1234, $5678
    xce
    clc
    xce
    CHECK 0, $0034, $0078, $31, $FF
    rep #$10
    .i16
    ldx #STACK                  ; emulation moved s into page $01
    txs

    ; -- increments of index registers --
    SETUP $30, 0, $FF, $00
    inx
    dey
    CHECK 0, 0, $FF, $B0, $FF
    SETUP $00, 0, $FFFF, $8000
    inx
    dey
    CHECK 0, 0, $7FFF, $00, $FF

    ; -- block moves --
    POKE16 $7F1000, $2211
    POKE16 $7F1002, $4433
    SETUP $00, 3, $1000, $2000
    mvn #$7F, #$7E              ; source bank, destination bank
    CHECK $FFFF, $1004, $2004, $00, $FF
    CHECK_MEM $7E2000, $2211
    CHECK_MEM $7E2002, $4433
    SETUP $00, 1, $1003, $2101
    mvp #$7F, #$7E
    CHECK $FFFF, $1001, $20FF, $00, $FF
    CHECK_MEM $7E2100, $4433

    ; -- COP and RTI: a four-byte frame, flags restored --
    SETUP $31, 0, 0, 0
    cop $12
    CHECK 0, 0, 0, $31, $FF

    ; -- done --
    rep #$30
    .a16
    lda #$C0DE
    sta f:DONE
    stp

.segment "VECTORS"
    .word 0, 0                  ; $FFE0
    .word cop_handler           ; $FFE4 COP
    .word 0                     ; $FFE6 BRK
    .word 0                     ; $FFE8
    .word 0                     ; $FFEA NMI
    .word 0                     ; $FFEC
    .word 0                     ; $FFEE IRQ
    .word 0, 0, 0, 0, 0, 0      ; $FFF0-$FFFB
    .word reset                 ; $FFFC
    .word 0                     ; $FFFE
