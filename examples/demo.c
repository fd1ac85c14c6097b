/*
 * binotetra demonstration: a C host calling the libraries through their
 * public headers, as any host would (component arrays, sizes by address).
 * Each extended-precision result is printed next to the binary64 one; the
 * low words show the digits that binary64 cannot hold.
 */
#include "demo.h"

int main(void) {
    printf("binotetra: double-double (about 32 digits) and quad-double (about 64 digits)\n");
    demo_binofun();
    demo_binolin();
    demo_tetrafun();
    demo_tetralin();
    return 0;
}
