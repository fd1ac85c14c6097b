/*
 * Export and calling-convention macros shared by the binotetra library headers.
 *
 * Every export is a plain C function with the C calling convention and
 * caller clean-up (__cdecl on Windows).  On ELF platforms only the exports
 * are visible; everything else in the libraries is hidden.
 */
#ifndef BINOTETRA_EXPORT_H
#define BINOTETRA_EXPORT_H

#if defined(_WIN32) || defined(__CYGWIN__)
#if defined(BINOTETRA_BUILDING)
#define BINOTETRA_API __declspec(dllexport)
#else
#define BINOTETRA_API __declspec(dllimport)
#endif
#define BINOTETRA_CALL __cdecl
#else
#define BINOTETRA_API __attribute__((visibility("default")))
#define BINOTETRA_CALL
#endif

#if defined(__cplusplus)
#define BINOTETRA_BEGIN_DECLS extern "C" {
#define BINOTETRA_END_DECLS }
#else
#define BINOTETRA_BEGIN_DECLS
#define BINOTETRA_END_DECLS
#endif

#endif /* BINOTETRA_EXPORT_H */
