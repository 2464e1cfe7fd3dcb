#pragma once
// Ends the process as soon as the given number of top-level windows have painted, so that the
// whole run of a program measures the time from exec to its windows on screen.
void QuitOnceWindowsPainted(int windows);
