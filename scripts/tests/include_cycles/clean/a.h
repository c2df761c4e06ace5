/*
 * Declares a and includes nothing, so no include loop starts here.
 */
#pragma once
int a();
