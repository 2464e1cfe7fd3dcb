#!/usr/bin/env bash
# Writes the small seed corpus of a fuzz target: make-fuzz-corpus.sh TARGET DIR
# Arguments are tagged (see fuzz/FuzzInput.h): a double "\x05\xNN" is the small number NN,
# "\x06\xNN\xEE" is NN * 10^(EE - 40); an int32 "\x00" / "\x01" is INT32_MIN / INT32_MAX and
# "\x02\xNN" the small number NN.
set -euo pipefail
target=$1 dir=$2
mkdir -p "$dir"
seed() { printf '%b' "$2" > "$dir/seed-$1"; }
case "$target" in
  plot_fuzz)
    # The scene: window [-2, 9] x [-1, 13], both axes, pen 2, the triangle ABC.
    seed scene '\x40\x40\x00\x00\x00\x00\x05\xfe\x05\x09\x05\xff\x05\x0d\x05\xff\x00\x00\x05\xfe\x05\x09\x05\x00\x06\xff\x00\x00\x05\xff\x05\x0d\x05\x00\x08\x01\x00\x00\x04\x00\xa0\xa0\x05\x00\x05\x00\x05\x01\x05\x04\x05\x01\x05\x01\x05\x01\x05\x04\x05\x01'
    # An axis of about four billion ticks on a window around it.
    seed huge-axis '\x40\x40\x00\x00\x00\x00\x06\xea\x4e\x06\x16\x4e\x05\xff\x05\x0d\x05\xff\x00\x00\x06\xeb\x4e\x06\x15\x4e\x05\x00'
    # Faults: an empty window, an empty axis, an infinite point.
    seed faults '\x10\x10\x00\x00\x00\x00\x05\x01\x05\x01\x05\x00\x05\x01\x05\x00\x00\x00\x05\x03\x05\x03\x05\x00\x07\x00\x00\x00\x01\x05\x00\x05\x01'
    ;;
  canvas_fuzz)
    # Lines between the int32 limits with both pens, a label, a rectangle off the picture.
    seed lines '\x10\x0c\x00\x00\x00\x01\x01\x01\x04\x01\xff\x00\x00\x00\x00\x00\xff\xff\xff\x01\x00\x00\x03\x02\x05\x02\x05\x03-12\x02\x00\x02\xfb\x01\x01'
    seed empty '\x00\x00\x01\x02\x05\x02\x05\x03\x02\x00\x00\x03\x02\x00'
    # A polygon tinted: four corners, one beyond the int32 limits.
    seed polygon '\x10\x10\x05\x04\x02\x01\x02\x01\x02\x0e\x02\x03\x01\x01\x02\x02\x0f'
    ;;
  scene_options_fuzz)
    # Arguments separated by 0 bytes.
    seed design '--matrix\x00-2 -1 0; 1 2 0; 5 6 1\x00--triangle=0 0; 4 1; 1 4\x00--window\x00-2 9 -1 13'
    seed fit '--matrix=0,1,0,-1,0,0,0,0,1\x00--fit'
    seed bad '--window\x001 1 0 1e999\x00--bogus'
    seed steps '--steps\x00translate -1 -1; rotate 90; translate 1 1\x00--fit'
    seed steps-beyond '--steps=scale 1e300; scale 1e300'
    ;;
  page_address_fuzz)
    seed design '?matrix=-2+-1+0;+1+2+0;+5+6+1&triangle=0+0;+4+1;+1+4&window=-2+9+-1+13'
    seed fit '?matrix=0,1,0,-1,0,0,0,0,1&fit&explore'
    seed escaped '?matrix=1e%2B2%2C0,0,0,1,0,0,0,1&&window=%'
    ;;
  scene_fields_fuzz)
    # A flag byte (1: fit), then the fields separated by 0 bytes, the matrix first.
    seed design '\x00-2\x00-1\x000\x001\x002\x000\x005\x006\x001\x000\x000\x004\x001\x001\x004\x00-2\x009\x00-1\x0013'
    seed comma '\x010,5\x00 1 \x00+0\x00abc'
    ;;
  number_read_fuzz)
    seed plain '-1234.5e-7'
    seed words 'Infinity'
    seed tiny '4.9e-324'
    seed huge '1e400'
    ;;
  number_fuzz)
    seed plain '-1234.5e-7'
    seed fraction '-(1/3)^-2*0.1'
    seed trig 'cos 30\xc2\xb0+sin(45)\xc3\x97tan(60\xc2\xb0)'
    seed root '\xe2\x88\x9a(2)/2-sqrt 3+\xcf\x80'
    seed huge '(10^10000)^10000/1e-400'
    ;;
  motion_fuzz)
    # The time, then scene arguments, separated by 0 bytes.
    seed design '15/45'
    seed fitted '0.5\x00--matrix=0,1,0,-1,0,0,0,0,1\x00--fit'
    seed far '44/45\x00--matrix\x001e12 0 0; 0 1e12 0; 0 0 1'
    seed turn-about-a-point '1/3\x00--matrix\x000 1 0; -1 0 0; 2 0 1\x00--fit'
    seed half-turn '0.5\x00--matrix\x00-4 0 0; 0 -4 0; 5 0 1'
    seed spiral '7/45\x00--matrix\x000.5 0.9 0; -0.9 0.5 0; 1e300 -3 1'
    seed near-identity '0.5\x00--matrix\x001.0000000000000002 1e-300 0; 0 1 0; 1e-9 7 1'
    seed stretch '0.25\x00--matrix\x004 1 0; 0 9 0; 3 3 1'
    seed steps-shown '45/90\x00--steps\x00translate -1 -1; rotate 90; translate 1 1\x00--show\x00all'
    ;;
  steps_fuzz)
    seed about 'translate -1 -1; rotate 90; translate 1 1'
    seed every 'rotate 30 about 1 2\nscale 2 3 about -1 0.5\nshear x 0.25; shear y -2\nreflect x; reflect y; reflect 30\nmatrix 1 2 3 4'
    seed extreme 'scale 1e300; scale 1e300; translate 1e-300 5e-324'
    ;;
  challenge_fuzz)
    # A byte choosing the matrix judged and the tool, then the challenge's text.
    seed level '\x02title "Mirror in y = x + 1" target "0 2; 0 4; 1 2" steps "translate, rotate, reflect-axes" solution "reflect x; rotate 90; translate -1 1"'
    seed own '\x11triangle "0 0; 2 0; 0 sqrt(4)" tools "matrix, corners" most "2" solution "rotate 30" hint "a \\"b\\" \\\\"'
    seed extreme '\x06triangle "1e300 0; 0 1e300; -1e300 5e-324" target "1e-300 0; 0 0; 0 1"'
    ;;
  overlays_fuzz)
    # A byte choosing the overlays (1 + byte % 63; \x3e is every one), then scene arguments.
    seed design '\x3e'
    seed reflection '\x00--matrix\x000 1 0; 1 0 0; 0 0 1'
    seed wide '\x3e--matrix\x002 1 0; 1 2 0; 0 0 1\x00--window\x00-1e12 1e12 -5 5'
    seed flat '\x3e--matrix\x001 0 0; 0 0 0; 0 0 1\x00--fit'
    seed steps '\x3e--steps\x00translate -1 -1; rotate 90; translate 1 1\x00--fit'
    seed extreme '\x3e--matrix\x001e-300 1e300 0; -1e300 1e-300 0; 1e300 -1e300 1'
    ;;
  pointer_fuzz)
    # The overlays and Fit, then events of six bytes and more: an op (0 down, 1 and 2 move, 3 up,
    # 4 wheel, 5 key, 6 undo, 7 redo, 8 Draw), the shift bits, x and y as 16 bits (% 700 - 100),
    # then the button, the wheel's int32 or the key.
    # B dragged and dropped, undone and redone.
    seed drag-b '\x00\x00\x00\x08\x01\x75\x02\x11\x00\x02\x08\x01\x90\x01\xf0\x03\x00\x01\x90\x01\xf0\x00\x06\x00\x00\x00\x00\x00\x07\x00\x00\x00\x00\x00'
    # Every overlay, the wheel in and out, a pan, the keys.
    seed all '\x3f\x01\x04\x00\x00\x64\x00\xc8\x02\x00\x78\x04\x00\x00\x64\x00\xc8\x02\xff\x00\x08\x00\x01\xc2\x00\x3c\x00\x01\x00\x01\x90\x00\x64\x03\x00\x01\x90\x00\x64\x00\x05\x00\x00\x00\x00\x00\x00\x05\x00\x00\x00\x00\x00\x03'
    ;;
  number_write_fuzz)
    seed one '\x00\x00\x00\x00\x00\x00\xf0\x3f'
    seed tiny '\x01\x00\x00\x00\x00\x00\x00\x00'
    seed third '\x55\x55\x55\x55\x55\x55\xd5\x3f'
    ;;
  *) echo "unknown fuzz target $target" >&2; exit 2 ;;
esac
