# example.R: double-double arithmetic from R (run from the top of the tree,
# with BINOTETRA_LIBDIR naming the folder of the built libraries).
source("bindings/r/binotetra.R")
cat("loaded:", paste0("lib", bt_load()), "\n")

# The square roots of a 2-by-2 matrix, element by element.
r <- ddsqrt(matrix(c(2, 3, 5, 7), 2, 2))
cat("sqrt(7) =", sprintf("%a + %a", r$hi[2, 2], r$lo[2, 2]), "\n")
stopifnot(r$hi[2, 2] == sqrt(7), dim(r$lo) == c(2, 2))

# 1 + 1e-20 - 1: binary64 loses the 1e-20, the double-double sum keeps it.
s <- ddsum(c(1, 1e-20, -1))
cat("binary64:", sum(c(1, 1e-20, -1)), " double-double:", s, "\n")
stopifnot(s[1] == 1e-20, s[2] == 0)

# (1 + 2^-30)(1 - 2^-30) - 1 = -2^-60 exactly.
p <- ddip(c(1 + 2^-30, -1), c(0, 0), c(1 - 2^-30, 1), c(0, 0))
cat("inner product:", sprintf("%a", p), "\n")
stopifnot(identical(p, c(-2^-60, 0)))

# The bits of a result, exactly: 16 hex digits per binary64 word.
print(bt_bits(ddnorm_two(c(3, 4))))
stopifnot(identical(bt_bits(ddnorm_two(c(3, 4))), c("4014000000000000", "0000000000000000")))
