/* The control of the no-contraction check: compiled with contraction
   allowed on a processor with a fused multiply-add, a * b + c becomes one
   fused instruction outside the exact products, which check_fused.sh must
   report. */
double contracted(double a, double b, double c);
double contracted(double a, double b, double c) {
    return a * b + c;
}
