// A variant that is not a target of the label.
int CODE_808000_M1X1(RecompCpu* cpu) { return 0; }
