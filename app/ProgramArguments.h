#pragma once
// The desktop program's command line: the scene options, --help and --version. Shared by the
// program's entry on every platform.

// Reads the arguments into Scene. Returns the exit status when the program is to end at once
// (help, version, bad arguments, each said on the standard streams), or -1 to go on.
int TakeProgramArguments(int argc, char** argv);
