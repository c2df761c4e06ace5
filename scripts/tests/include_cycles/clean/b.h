/*
 * Declares b and includes nothing, so no include loop starts here.
 */
#pragma once
int b();
