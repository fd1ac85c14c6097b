/*
 * The 23 exports of the four libraries as weak references, for the test
 * programs (C and C++) that exercise every export of every library.  A
 * program built against a library that lacks an export, or against no
 * library at all, still links: the address of the missing function is null
 * and the program skips that export, saying so, instead of failing to build.
 */
#ifndef BINOTETRA_TESTS_SUPPORT_WEAK_EXPORTS_H
#define BINOTETRA_TESTS_SUPPORT_WEAK_EXPORTS_H

#include "binofun.h"
#include "binolin.h"
#include "tetrafun.h"
#include "tetralin.h"

#pragma weak ddsqrt
#pragma weak ddexp
#pragma weak ddsin
#pragma weak ddcos
#pragma weak ddtan
#pragma weak ddsum
#pragma weak ddip
#pragma weak ddnorm_two
#pragma weak ddgauss
#pragma weak ddlu
#pragma weak ddinv
#pragma weak qdsqrt
#pragma weak qdexp
#pragma weak qdpow
#pragma weak qdsin
#pragma weak qdcos
#pragma weak qdtan
#pragma weak qdsum
#pragma weak qdip
#pragma weak qdnorm_two
#pragma weak qdgauss
#pragma weak qdlu
#pragma weak qdinv

#endif /* BINOTETRA_TESTS_SUPPORT_WEAK_EXPORTS_H */
