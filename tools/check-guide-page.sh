#!/usr/bin/env bash
# The guide's page as it ships: every picture it shows is a file beside it, and every
# link inside it leads to a heading that is there.
# Usage: check-guide-page.sh PATH/guide.html
set -eu
page=$1
folder=$(dirname "$page")
problems=()

while read -r picture; do
  [ -f "$folder/$picture" ] || problems+=("shows $picture, which is not beside it")
done < <(grep -o '<img src="[^"]*"' "$page" | sed 's/<img src="\(.*\)"/\1/')
while read -r anchor; do
  grep -q " id=\"$anchor\"" "$page" || problems+=("links to #$anchor, which no heading is")
done < <(grep -o 'href="#[^"]*"' "$page" | sed 's/href="#\(.*\)"/\1/' | LC_ALL=C sort -u)
grep -q '<table>' "$page" || problems+=("holds no table: the converter left the tables as text")

if [ ${#problems[@]} -gt 0 ]; then
  for problem in "${problems[@]}"; do
    echo "check-guide-page: $(basename "$page") $problem" >&2
  done
  exit 1
fi
echo "check-guide-page: $(basename "$page"): $(grep -c '<img src=' "$page") pictures beside it, every link inside it resolves"
