#pragma once
// The x87 rounds every result to its precision control. Linux starts programs and threads at 64
// bits; Windows hands a thread 53 bits (mingw-w64's start-up raises the main thread's, but not
// that of a thread the system creates), which would round the extended type like a double.

// Sets this thread's x87 precision control to 64 bits, where there is an x87, and checks it with a
// sum that comes out differently at 53 bits. False: extended results would be wrong here.
bool UseX87ExtendedPrecision();
