#!/usr/bin/env bash
# The release: installs what is missing, builds Quillo.exe and the guide's lists in an
# empty build/release, and packs dist/Quillo-<version>-win64.zip with Quillo.exe, the
# operator's guide with its lists made afresh, the guide's pictures, the licence and
# SHA256SUMS. Two runs on one tree give the same bytes: the exe has no link time, and the
# zip holds its files in one order, with one time and mode, and no extra fields.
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
# The exe as it ships: system DLLs only, and the resources with this version.
ctest --test-dir "$out/windows" -R '^quillo_image$' --output-on-failure

stage=$out/zip
mkdir -p "$stage" dist
cp "$out/windows/app/Quillo.exe" LICENSE "$stage/"
guide=$out/guide/tools/guide/quillo_guide
"$guide" docs/guide.md "$stage/guide.md"
# The guide that ships holds the lists the catalogue makes, whatever the tree's copy says.
"$guide" --check "$stage/guide.md"

missing=()
while read -r picture; do
  if [ -f "docs/$picture" ]; then
    cp "docs/$picture" "$stage/"
  else
    missing+=("docs/$picture")
  fi
done < <(grep -o '!\[[^]]*\]([^)]*)' docs/guide.md | sed 's/.*(\(.*\))/\1/' | LC_ALL=C sort -u)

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
sha256sum "$zip" "$stage/Quillo.exe"
if [ ${#missing[@]} -gt 0 ]; then
  printf 'release: the guide shows %s, which is not in the tree; the zip ships without it\n' \
    "${missing[@]}" >&2
fi
