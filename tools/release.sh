#!/usr/bin/env bash
# The release: installs what is missing, builds Quillo.exe, QuilloCheck.exe, the stand-in
# logger it drives and the guide's lists in an empty build/release, and packs
# dist/Quillo-<version>-win64.zip with the three exes without their debug information,
# the operator's guide as a page a browser shows (guide.html, its lists made afresh) with
# its pictures, the licence and SHA256SUMS. Each exe's debug information goes beside the
# zip, in dist/<name>-<version>-win64.debug, so that an address from a crash on an
# operator's PC can be turned into a source line. Two runs on one tree give
# the same bytes: the exe has no link time, the debug file and the page nothing of the day,
# and the zip holds its files in one order, with one time and mode, and no extra fields.
set -eu
cd "$(dirname "$0")/.."

bash tools/setup.sh

out=build/release
rm -rf "$out"
cmake --preset release >/dev/null
cmake --build --preset release
cmake --preset release-guide >/dev/null
cmake --build --preset release-guide

# The project's version, as CMake read it from the top CMakeLists.txt.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/windows/CMakeCache.txt")
if [ -z "$version" ]; then
  echo "release: CMake names no project version in $out/windows/CMakeCache.txt" >&2
  exit 1
fi
# The cross tools CMake found, so the exe is taken apart by the ones that built it.
cached() { sed -n "s/^$1:[A-Z]*=//p" "$out/windows/CMakeCache.txt"; }
objcopy=$(cached CMAKE_OBJCOPY)
objdump=$(cached CMAKE_OBJDUMP)
windres=${objdump%objdump}windres  # the toolchain names it; the cache does not

stage=$out/zip
mkdir -p "$stage" dist
cp LICENSE "$stage/"

# An exe ships stripped of its debug information and of its symbols, which Windows never
# reads; both stay beside the zip in a file of its own, dist/<name>-<version>-win64.debug,
# named in the exe's debug link with the file's CRC, so gdb and addr2line find them for a
# crash address an operator sends.
debug_files=()
ship_exe() {
  local built=$1 root=$PWD name
  name=$(basename "$built" .exe)
  local debug_name=$name-$version-win64.debug
  # objcopy writes the time of the copy into each PE header it writes, unless
  # SOURCE_DATE_EPOCH names one: 0, as the linker left the exe's.
  SOURCE_DATE_EPOCH=0 "$objcopy" --only-keep-debug "$built" "$out/$debug_name"
  # The link names the file without a folder: run from beside it.
  (cd "$out" && SOURCE_DATE_EPOCH=0 "$objcopy" --strip-all --add-gnu-debuglink="$debug_name" \
    "$root/$built" "$root/$stage/$name.exe")
  cp "$out/$debug_name" "dist/$debug_name"
  bash tools/check-symbols.sh "$stage/$name.exe" "dist/$debug_name"
  debug_files+=("dist/$debug_name")
}
ship_exe "$out/windows/app/Quillo.exe"
# What ships is what was checked: system DLLs only, the resources, this version.
bash app/check-image.sh "$objdump" "$windres" "$stage/Quillo.exe" "$version"
# The check operators run before a contest, and the stand-in logger it drives.
ship_exe "$out/windows/tools/quillo-check/QuilloCheck.exe"
ship_exe "$out/windows/tools/standin-logger/standin-logger.exe"

guide=$out/guide/tools/guide/quillo_guide
"$guide" docs/guide.md "$out/guide.md"
# The guide that ships holds the lists the catalogue makes, whatever the tree's copy says.
"$guide" --check "$out/guide.md"
# Only the page ships: Windows opens Markdown as raw text, with its pictures as file names.
bash tools/guide-html.sh "$out/guide.md" "$stage/guide.html"

# The pictures it shows; one missing from the tree fails the page's check below.
while read -r picture; do
  [ ! -f "docs/$picture" ] || cp "docs/$picture" "$stage/"
done < <(grep -o '!\[[^]]*\]([^)]*)' docs/guide.md | sed 's/.*(\(.*\))/\1/' | LC_ALL=C sort -u)
bash tools/check-guide-page.sh "$stage/guide.html"

# One time for every file: the commit's, unless SOURCE_DATE_EPOCH names another.
epoch=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || echo 946684800)}
mapfile -t files < <(cd "$stage" && ls | LC_ALL=C sort)
(cd "$stage" && sha256sum -- "${files[@]}" >SHA256SUMS)
files+=(SHA256SUMS)
mapfile -t files < <(printf '%s\n' "${files[@]}" | LC_ALL=C sort)
for file in "${files[@]}"; do
  chmod 644 "$stage/$file"
  touch -d "@$epoch" "$stage/$file"
done

zip=$PWD/dist/Quillo-$version-win64.zip
rm -f "$zip"
# zip writes local times: in UTC every machine writes the same ones.
(cd "$stage" && TZ=UTC zip -X -D -q "$zip" "${files[@]}")

unzip -l "$zip"
sha256sum "$zip" "${debug_files[@]}"
