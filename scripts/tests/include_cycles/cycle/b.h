/*
 * Declares b without including a.h, although a.h includes this header.
 */
#pragma once
int b();
