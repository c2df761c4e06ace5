; Cartridge header for the interpreter conformance program run as a LoROM
; cartridge (its own source supplies code and vectors).
.segment "HEADER"
    .byte "INTERP CONFORMANCE   "   ; 21-character title
    .byte $20               ; LoROM, slow ROM
    .byte $00               ; ROM only
    .byte $05               ; 32 KiB
    .byte $00               ; no SRAM
    .byte $01               ; region
    .byte $00               ; maker
    .byte $00               ; version
    .word $FFFF, $0000      ; checksum complement and checksum
