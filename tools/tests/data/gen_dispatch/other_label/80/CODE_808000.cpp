// A routine file that defines a variant of another label.
int CODE_808010_M0X0(RecompCpu* cpu) { return 0; }
