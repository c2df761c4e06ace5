// Controller rumble worker and the haptics self-test.
#pragma once

int haptics_start();
void haptics_request(int request);   // 1 pulse, 2 stop
void haptics_quiesce();
void haptics_stop();
void rumble_stop();
void rumble_pulse();
int haptics_output_test();   // 0 pass, 1 fail
// 1 while the worker thread exists.
int haptics_running();
