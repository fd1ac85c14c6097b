// Reading the export table (exports/exports.def) in C++: the build column
// of an entry taken apart, for the sources that generate the regular
// exports and their lane kernels.
//
//   BT_BUILT_AS(kernel, M, name, shape, k)
//
// expands to M_LANES(f, name, shape, k) for an entry built as BT_LANES(f),
// M_VALUE(f, name, shape, k) for BT_VALUE(f) and M_HAND(-, name, shape, k)
// for BT_HAND, so that a source defines the three macros and includes the
// table (or its part of one library) once.
#ifndef BINOTETRA_CORE_EXPORTS_TABLE_HPP
#define BINOTETRA_CORE_EXPORTS_TABLE_HPP

#define BT_KIND_BT_LANES(f) LANES, f
#define BT_KIND_BT_VALUE(f) VALUE, f
#define BT_KIND_BT_HAND HAND, hand
#define BT_APPLY(m, args) m args
#define BT_BUILT_AS(kernel, M, name, shape, k) \
    BT_APPLY(BT_BUILT_AS_FORM, (BT_KIND_##kernel, M, name, shape, k))
#define BT_BUILT_AS_FORM(form, f, M, name, shape, k) M##_##form(f, name, shape, k)

#define BT_CAT2(a, b) a##b
#define BT_CAT(a, b) BT_CAT2(a, b)
#define BT_STR2(x) #x
#define BT_STR(x) BT_STR2(x)

#endif  // BINOTETRA_CORE_EXPORTS_TABLE_HPP
