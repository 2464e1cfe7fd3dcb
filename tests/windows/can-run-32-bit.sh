#!/usr/bin/env bash
# Exits 0 when this machine's kernel runs 32-bit x86 programs (which the 32-bit Windows build
# needs, under the 32-bit Wine), 1 when it does not: it runs the smallest such program there is,
# written here byte by byte (exit(0) through int 0x80), so that nothing 32-bit need be installed.
set -euo pipefail
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
python3 - "$dir/probe" <<'PY'
import struct, sys
code = bytes([0x31, 0xDB, 0xB8, 1, 0, 0, 0, 0xCD, 0x80])  # xor ebx,ebx; mov eax,1; int 0x80
base, header, program = 0x08048000, 52, 32
ident = b"\x7fELF" + bytes([1, 1, 1, 0]) + bytes(8)
elf = ident + struct.pack("<HHIIIIIHHHHHH", 2, 3, 1, base + header + program, header, 0, 0,
                          header, program, 1, 0, 0, 0)
size = header + program + len(code)
elf += struct.pack("<IIIIIIII", 1, 0, base, base, size, size, 5, 0x1000) + code
with open(sys.argv[1], "wb") as f:
    f.write(elf)
PY
chmod +x "$dir/probe"
"$dir/probe" 2>/dev/null || exit 1
