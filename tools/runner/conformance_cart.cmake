# Writes the interpreter conformance program with its result table moved
# from $2000 (I/O on the console) to WRAM at $1000, for the runner's
# cartridge build of it. -DIN=source -DOUT=destination.
file(READ "${IN}" text)
string(REPLACE "RESULTS = $2000" "RESULTS = $1000" text "${text}")
file(WRITE "${OUT}" "${text}")
