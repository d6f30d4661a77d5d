#!/usr/bin/env bash
# SaveAs... on a first start, as the guide tells a new operator to give the contest a file
# of its own: Quillo.exe alone in an empty folder makes Quillo.ini, which is then the
# contest file too, and Wine's "Save As" dialog moves it to a new name. The new file holds
# what Quillo.ini held, byte for byte; Quillo.ini names it in Contests/Last and holds the
# whole catalogue again at once. Without a restart the Command Wizard lists every function
# key, menu command and macro, and after OK in the configuration dialog the buttons'
# tooltips name their items, none a command that cannot work. A restart then writes
# nothing into Quillo.ini, and the wizard lists the same.
# Usage: save-as-first-start.sh PATH/quillo-driver.exe PATH/Quillo.exe
#        (from the build's tests/e2e)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
. "$here/helpers/quillo.sh"

begin_quillo_run saveas_first_start "$1" "$2"
dialog_title='Quillo Configuration'
wizard_title='Command Wizard'
# The first start's panel: eight buttons in two rows of 100 x 50.
preview_layout="8 2 100 50"
# Function keys, menu commands and macros, as the catalogue lists them.
whole_lists='20 166 79'
catalogue_size=265

# expect_whole_wizard WHEN: opens the configuration dialog and the Command Wizard on
# button 0, and expects its three lists whole; the wizard is cancelled, the dialog left
# open.
expect_whole_wizard() {
  local list counts=()
  open_configuration "$1"
  select_button 0 '[F10]'
  open_wizard
  for list in 1025 1026 1028; do
    counts+=("$(e2e_driver entries --exe Quillo.exe --title "$wizard_title" --child "$list" | wc -l)")
  done
  e2e_driver click --exe Quillo.exe --title "$wizard_title" --child 2 ||
    e2e_fail "could not press the wizard's Cancel"
  e2e_wait --hidden --exe Quillo.exe --title "$wizard_title" gone || e2e_fail "the wizard stayed open"
  e2e_expect "the wizard's lists (function keys, menu commands, macros) $1" "$whole_lists" \
    "${counts[*]}"
}

# --- A first start, then SaveAs... ---------------------------------------------------------
[ ! -e "$ini" ] || e2e_fail "$ini is there before the first start"
start_panel "$run"
expect_panel_title 'No Entry Window'
cp "$ini" "$E2E_OUT/before-saveas.ini"
e2e_expect "the first start's catalogue" "$catalogue_size" \
  "$(e2e_profile "$ini" 'Command Map' | wc -l)"

mkdir -p "$run/contests"
saved=$run/contests/cq-ww.ini
e2e_driver post --hwnd "$panel" WM_SYSCOMMAND 1005
file_dialog 'Save As' "$saved"
remembered() {
  [ "$(e2e_profile "$ini" Contests Last)" = "$(windows_path "$saved")" ]
}
e2e_poll "$E2E_LIMIT" remembered ||
  e2e_fail "SaveAs... to $(windows_path "$saved"): Contests/Last names" \
    "'$(e2e_profile "$ini" Contests Last)'; Quillo.exe's windows: $(e2e_driver find --hidden --exe Quillo.exe)"
cmp -s "$E2E_OUT/before-saveas.ini" "$saved" ||
  e2e_fail "the moved file is not what Quillo.ini held: $(diff "$E2E_OUT/before-saveas.ini" "$saved" | head)"
# The catalogue follows Last in the same command: no wait beyond Last's.
e2e_expect "the catalogue in Quillo.ini after SaveAs..." "$catalogue_size" \
  "$(e2e_profile "$ini" 'Command Map' | wc -l)"
cp "$ini" "$E2E_OUT/after-saveas.ini"

# --- The wizard without a restart, then OK --------------------------------------------------
expect_whole_wizard 'after SaveAs...'
# The buttons described again from the catalogue: a key, a macro and a menu command,
# none "Will not work as written". The tooltip of the buttons before OK goes first.
tip=$(e2e_driver find --hidden --exe Quillo.exe --class tooltips_class32 | head -n 1 | cut -f 1)
close_configuration 1
e2e_wait --hidden --hwnd "$tip" gone || e2e_fail "the buttons were not described again after OK"
hover 0 '[F10]|[F10]: function key F10'
hover 3 '<12>|<12>: macro Enter'
hover 6 '{32835}|{32835}: menu Entry/Return to 00kHz'
quit_quillo

# --- A restart: nothing more to write, the same lists --------------------------------------
start_panel "$run"
expect_panel_title 'No Entry Window'
cmp -s "$E2E_OUT/after-saveas.ini" "$ini" ||
  e2e_fail "the restart changed Quillo.ini: $(diff "$E2E_OUT/after-saveas.ini" "$ini" | head)"
expect_whole_wizard 'after a restart'
close_configuration 2
quit_quillo
echo "saveas_first_start: Quillo.ini moved to $(windows_path "$saved") whole, its catalogue" \
  "kept; the wizard's lists whole before and after a restart"
