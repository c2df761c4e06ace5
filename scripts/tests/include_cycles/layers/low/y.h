/*
 * Declares y and includes nothing; top/x.h is what includes it.
 */
#pragma once
int y();
