#!/usr/bin/env bash
# SaveAs... onto another drive, as an operator saves the contest onto a USB stick: drive
# Y: is a folder on another file system than the contest file's, so the move is a copy
# and a delete. Afterwards the contest file is on Y: byte for byte, gone from its old
# place, named by Quillo.ini's Contests/Last, and no message box was shown.
# Usage: save-as-drive.sh PATH/quillo-driver.exe PATH/Quillo.exe (from the build's tests/e2e)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
. "$here/helpers/quillo.sh"

begin_quillo_run saveas-drive "$1" "$2"
e2e_drive Y stick
contest=$run/contests/cq-ww.ini
mkdir -p "$run/contests"
printf '%s\r\n' '[Button Map]' 'Button00=[F2]|CQ' 'Button01=<12>|Log|ff' \
  '[Locations]' rows=1 width=70 height=40 xstart=40 ystart=40 >"$contest"
write_settings '[Contests]' "Last=$(windows_path "$contest")"
start_panel "$run"
# Its title settled: the message box this test looks for is the only other "Quillo".
expect_panel_title 'No Entry Window'
cp "$contest" "$E2E_OUT/before-saveas.ini"

saved=$stick/cq-ww-usb.ini
e2e_driver post --hwnd "$panel" WM_SYSCOMMAND 1005
file_dialog 'Save As' "$saved"
# Either the move is done or the panel says why not; a box must not wait out the limit.
moved_or_refused() {
  [ "$(e2e_profile "$ini" Contests Last)" = "$(windows_path "$saved")" ] ||
    e2e_driver find --exe Quillo.exe --title Quillo >/dev/null 2>&1
}
e2e_poll "$E2E_LIMIT" moved_or_refused ||
  e2e_fail "SaveAs... to $(windows_path "$saved"): Contests/Last still names" \
    "'$(e2e_profile "$ini" Contests Last)'"
! e2e_driver find --exe Quillo.exe --title Quillo >/dev/null 2>&1 ||
  e2e_fail "SaveAs... to $(windows_path "$saved") refused: $(message_text Quillo)"
[ ! -e "$contest" ] || e2e_fail "SaveAs... left $contest behind"
cmp -s "$E2E_OUT/before-saveas.ini" "$saved" ||
  e2e_fail "SaveAs... changed the file it moved: $(diff "$E2E_OUT/before-saveas.ini" "$saved" | head)"
quit_quillo
echo "saveas-drive: the contest file moved from Z: onto Y:, another file system, whole"
