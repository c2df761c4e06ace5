// Supplies the M0X0 variant of a label, returning 0 unconditionally.
int CODE_80FFFF_M0X0(RecompCpu* cpu) { return 0; }
