#!/usr/bin/env bash
# Quillo.exe as it ships: it needs no DLL beyond those Windows itself has, loads the common
# dialogs only when one opens, and carries its icon, string, version and manifest
# resources under the ids of ResourceIds.h, the manifest naming the Windows versions it
# supports.
# Usage: check-image.sh OBJDUMP WINDRES PATH/Quillo.exe VERSION (the project's, "4.2.0")
set -eu
objdump=$1
windres=$2
exe=$3
IFS=. read -r major minor patch <<<"$4"
ids=$(cd "$(dirname "$0")/../resources" && pwd)/ResourceIds.h
problems=()

# One line, spaces only between the names: each is matched with a space on either side.
system_dlls=" kernel32.dll user32.dll gdi32.dll comdlg32.dll comctl32.dll advapi32.dll "
system_dlls+="shell32.dll ole32.dll oleaut32.dll msvcrt.dll winmm.dll ws2_32.dll "
while read -r dll; do
  [[ "$system_dlls" == *" ${dll,,} "* ]] || problems+=("imports $dll, which Windows does not ship")
  # Loaded when a file or font dialog first opens: imported, it would load the shell and
  # the print spooler at every start.
  [ "${dll,,}" != comdlg32.dll ] || problems+=("imports comdlg32.dll at start")
done < <("$objdump" -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p')

id_of() {
  sed -n "s/.*inline constexpr unsigned $1 = \([0-9]*\);.*/\1/p" "$ids"
}
resources=$("$windres" -i "$exe" -O rc 2>&1) || problems+=("no resources: $resources")
expect() {
  grep -qF -- "$1" <<<"$resources" || problems+=("no resource line: $1")
}
expect "$(id_of kIcon) 14 /* RT_GROUP_ICON */"
expect "$(id_of kAboutMenuText), \"&About Quillo...\""
expect " FILEVERSION $major, $minor, $patch, 0"
expect "VALUE \"FileVersion\", \"$major.$minor.$patch.0\""
expect "VALUE \"FileDescription\", \"Quillo Writelog Assistant\""
expect "VALUE \"ProductName\", \"Quillo\""
expect "1 24 /* RT_MANIFEST */"
expect "version=\"\"$major.$minor.$patch.0\"\""
expect "name=\"\"Microsoft.Windows.Common-Controls\"\" version=\"\"6.0.0.0\"\""
expect "level=\"\"asInvoker\"\""
expect ">PerMonitorV2, PerMonitor</dpiAwareness>"
expect ">true/pm</dpiAware>"
# Vista, 7, 8, 8.1 and 10/11: without an entry Windows runs the program as for older ones.
for os_id in e2011457-1546-43c5-a5fe-008deee3d3f0 35138b9a-5d96-4fbd-8e2d-a2440225f93a \
  4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38 1f676c76-80e1-4239-95bb-83d0f6d0da78 \
  8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a; do
  expect "<supportedOS Id=\"\"{$os_id}\"\"/>"
done
expect "<compatibility xmlns=\"\"urn:schemas-microsoft-com:compatibility.v1\"\">"
[ "$(grep -c 'RT_MANIFEST' <<<"$resources")" -eq 1 ] || problems+=("more than one manifest")

if [ ${#problems[@]} -gt 0 ]; then
  printf 'check-image: %s\n' "${problems[@]}" >&2
  exit 1
fi
echo "check-image: system DLLs only; icon, string, version and manifest in place"
