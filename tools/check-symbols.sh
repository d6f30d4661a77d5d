#!/usr/bin/env bash
# The shipped exe and its debug file belong together: the exe's debug link names the file
# with the CRC that gdb checks, both place the code at the same addresses, and an address
# in the exe turns into a source line of the program, as it will for a crash an operator
# reports.
# Usage: check-symbols.sh PATH/NAME.exe PATH/NAME-<version>-win64.debug
set -eu
exe=$1
debug=$2
tools=x86_64-w64-mingw32
problems=()

# The link: the file's name, a NUL, padding to 4 bytes, then the CRC-32 of the whole
# debug file, little-endian.
# objcopy given one file rewrites it in place, with a new time: it writes a copy instead.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$tools-objcopy" --dump-section .gnu_debuglink="$scratch/link" "$exe" "$scratch/copy.exe"
link=$(od -An -v -tx1 "$scratch/link" | tr -d ' \n')
name=$(basename "$debug")
name_hex=$(printf '%s' "$name" | od -An -v -tx1 | tr -d ' \n')
crc=$(gzip -c <"$debug" | tail -c8 | head -c4 | od -An -v -tx1 | tr -d ' \n')
[[ "$link" == "$name_hex"00* ]] || problems+=("the exe's debug link does not name $name")
[ "${link: -8}" = "$crc" ] || problems+=("the debug link's CRC is not that of $name")

sections() { "$tools-objdump" -h "$1" | awk '$2 == ".text" || $2 == ".rdata" { print $2, $4 }'; }
[ "$(sections "$exe")" = "$(sections "$debug")" ] ||
  problems+=("the exe and the debug file place .text or .rdata at different addresses")
"$tools-objdump" -h "$exe" | grep -q ' \.debug_' && problems+=("the exe still carries debug sections")

# A time in a PE header would make every build differ.
for file in "$exe" "$debug"; do
  TZ=UTC "$tools-objdump" -p "$file" | grep -q '^Time/Date[[:space:]]*Thu Jan  1 00:00:00 1970$' ||
    problems+=("$(basename "$file") has a time in its PE header")
done

# The entry point, in the program's own code (its sources are under /quillo in the
# debug information, whatever tree built it), as a crash address would name it.
address=$("$tools-nm" "$debug" | awk '$3 == "WinMain" { print "0x" $1 }')
line=$([ -n "$address" ] && "$tools-addr2line" -e "$debug" "$address" || true)
case "$line" in
  /quillo/*.cpp:[0-9]*) ;;
  *) problems+=("addr2line on the debug file gives '${line:-nothing}' for WinMain (${address:-no symbol})") ;;
esac

if [ ${#problems[@]} -gt 0 ]; then
  printf 'check-symbols: %s\n' "${problems[@]}" >&2
  exit 1
fi
echo "check-symbols: $(basename "$exe") links to $name (CRC $crc); WinMain at $address is $line"
