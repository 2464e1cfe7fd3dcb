// Writes what the x87 gives for the first COUNT differential cases, one line each, so that a
// build for another target (the browser's, Windows') can prove its arithmetic the same.
#include "tests/numeric/DifferentialCases.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 3 || std::atoll(argv[1]) <= 0) {
        std::fprintf(stderr, "usage: %s COUNT FILE\n", argv[0]);
        return 2;
    }
    const long long count = std::atoll(argv[1]);
    const std::string path = argv[2], partial = path + ".partial";
    std::ofstream out(partial, std::ios::trunc);
    differential::BoundaryDoubles gen(differential::kSeed);
    for (long long n = 0; n < count && out; ++n) {
        const differential::Case c = differential::NextCase(gen);
        out << differential::Apply<long double>(c.op, c.x, c.y).Line() << '\n';
    }
    out.close();
    // Whole or not at all: a test must never read half a table.
    if (!out || std::rename(partial.c_str(), path.c_str()) != 0) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], path.c_str());
        std::remove(partial.c_str());
        return 1;
    }
    return 0;
}
