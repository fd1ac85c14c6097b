# r_docs.R BINOTETRA_R PAGE: runs every ```r block of the docs page PAGE
# (docs/hosts/r.md) in one session, in order, on the sourced BINOTETRA_R
# with the libraries of BINOTETRA_LIBDIR loaded, as a reader would type
# them.  A block right after the line <!-- not run --> is skipped (shell
# set-up, installing).  Lines "#> ..." in a block are the output it must
# print: when a block has any, what its expressions print (their visible
# values, as at the prompt, and "Warning: " and the message of each
# warning) must be exactly those lines.
args <- commandArgs(trailingOnly = TRUE)
source(args[1])
invisible(bt_load())
page <- readLines(args[2])

failures <- 0
blocks <- 0
session <- new.env(parent = globalenv())
start <- which(page == "```r")
for (s in start) {
  end <- s + match("```", page[(s + 1):length(page)])
  lines <- page[(s + 1):(end - 1)]
  if (s > 1 && page[s - 1] == "<!-- not run -->") next
  blocks <- blocks + 1
  want <- sub("^#> ?", "", grep("^#>", lines, value = TRUE))
  code <- grep("^#>", lines, value = TRUE, invert = TRUE)
  out <- character(0)
  run <- tryCatch({
    out <- capture.output(withCallingHandlers(
      for (e in parse(text = code)) {
        r <- withVisible(eval(e, session))
        if (r$visible) print(r$value)
      },
      warning = function(w) {
        cat("Warning: ", conditionMessage(w), "\n", sep = "")
        invokeRestart("muffleWarning")
      }))
    ""
  }, error = conditionMessage)
  if (nzchar(run)) {
    cat("# FAIL block at line", s, "stops:", run, "\n")
    failures <- failures + 1
  } else if (length(want) && !identical(sub(" +$", "", out), sub(" +$", "", want))) {
    cat("# FAIL block at line", s, "prints\n", paste0("#> ", out, "\n"), "# instead of\n",
        paste0("#> ", want, "\n"))
    failures <- failures + 1
  }
}
if (blocks == 0) stop("no ```r block in ", args[2])
if (failures > 0) quit(status = 1)
cat("# R docs:", blocks, "blocks of", args[2], "run and print what the page shows\n")
