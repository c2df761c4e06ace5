// Defines a CODE_808000 variant in a folder named 81, returning 0.
int CODE_808000_M0X0(RecompCpu* cpu) { return 0; }
