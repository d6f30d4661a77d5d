#!/usr/bin/env bash
# Draws Quillo.ico: a dark panel holding four coloured, labelled keys, at 32x32 and
# 16x16. The icon is committed; run this only to change it (needs ImageMagick).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# draw SIZE KEY GAP FILE: a panel with keys of KEY pixels, GAP pixels apart, centred,
# each with a white label bar across its middle.
draw() {
  local size=$1 key=$2 gap=$3 file=$4
  local a=$(( (size - 2 * key - gap) / 2 )) e=$(( key - 1 )) r=$(( key / 5 ))
  local b=$(( a + key + gap ))
  local -a args=(-size "${size}x${size}" xc:none +antialias
                 -fill '#2b3038' -draw "roundrectangle 0,0 $((size - 1)),$((size - 1)) 3,3")
  local colours=('#e0452f' '#27a35a' '#2f74e0' '#f2b233') i=0 x y
  for y in $a $b; do
    for x in $a $b; do
      args+=(-fill "${colours[i]}" -draw "roundrectangle $x,$y $((x + e)),$((y + e)) $r,$r"
             -fill white -draw "rectangle $((x + key / 4)),$((y + key / 2 - key / 8)) $((x + e - key / 4)),$((y + key / 2))")
      i=$(( i + 1 ))
    done
  done
  convert "${args[@]}" "$file"
}

draw 32 12 2 "$work/32.png"
draw 16 6 1 "$work/16.png"
convert "$work/32.png" "$work/16.png" "$here/Quillo.ico"
