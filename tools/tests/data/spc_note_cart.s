; Sound cartridge for the headless runner: the main CPU uploads a sound
; program, a sample directory and a looping BRR sine sample to the sound CPU
; through the boot program's port protocol, starts the program, and idles.
; The sound program writes the S-DSP registers of voice 0 and keys it on.
;
; Upload protocol, main CPU side: wait for $AA/$BB on ports 0/1; per block
; write the destination to ports 2/3, a non-zero byte to port 1 and the kick
; ($CC for the first block, else the last index + 2) to port 0, wait for the
; echo, then each byte to port 1 with its index to port 0 and wait for the
; index's echo. The end: the entry address to ports 2/3, 0 to port 1, the
; kick to port 0.

.p816
.smart +

KICK   = $00            ; direct page: kick value of the next block
COUNT  = $02            ; bytes left in the block (word)

.include "spc_upload.inc"
idle:
    bra idle

unexpected:
    rti

.segment "HEADER"
    .byte "SPC NOTE CART        "   ; 21-character title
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
    .word 0, 0, .loword(unexpected), .loword(unexpected), .loword(unexpected), .loword(unexpected), 0, .loword(unexpected)
    ; emulation mode: -, -, COP, -, ABORT, NMI, RESET, IRQ/BRK
    .word 0, 0, .loword(unexpected), 0, .loword(unexpected), .loword(unexpected), .loword(reset), .loword(unexpected)
