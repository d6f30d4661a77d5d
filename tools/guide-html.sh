#!/usr/bin/env bash
# The operator's guide as a page a browser shows, beside its pictures: GitHub's Markdown
# (cmark-gfm with its table extension) in a page with a small stylesheet of its own, and
# each heading given the id that GitHub gives it, which the guide's own links (#macros)
# name. Nothing in the page depends on the day or on the converter's version, so one
# guide always gives the same bytes.
# Usage: guide-html.sh GUIDE.md PAGE.html
set -eu
guide=$1
page=$2

title=$(sed -n '1s/^# //p' "$guide")
[ -n "$title" ] || { echo "guide-html: $guide does not begin with a '# ' title" >&2; exit 1; }

# GitHub's ids: the heading's text in lower case, without tags, entities and punctuation,
# spaces made hyphens; a second heading of the same text gets "-1", a third "-2".
add_heading_ids() {
  LC_ALL=C awk '
    match($0, /^<h[1-6]>/) {
      level = substr($0, 3, 1)
      text = $0
      gsub(/<[^>]*>/, "", text)
      gsub(/&[a-zA-Z]+;|&#[0-9]+;/, "", text)
      text = tolower(text)
      gsub(/[^a-z0-9 _-]/, "", text)
      gsub(/ /, "-", text)
      id = text
      if (text in seen) id = text "-" seen[text]
      seen[text]++
      sub(/^<h[1-6]>/, "<h" level " id=\"" id "\">")
    }
    { print }'
}

{
  cat <<HEAD
<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>${title}</title>
<style>
body { font-family: "Segoe UI", Tahoma, Arial, sans-serif; font-size: 15px; line-height: 1.5;
       color: #1f2328; max-width: 52em; margin: 2em auto; padding: 0 1.5em; }
h1, h2, h3 { line-height: 1.25; margin: 1.6em 0 0.6em; }
h1 { font-size: 2em; border-bottom: 1px solid #d0d7de; padding-bottom: 0.3em; }
h2 { font-size: 1.5em; border-bottom: 1px solid #d0d7de; padding-bottom: 0.3em; }
h3 { font-size: 1.2em; }
code, pre { font-family: Consolas, "Courier New", monospace; font-size: 0.9em;
            background: #f3f4f6; border-radius: 4px; }
code { padding: 0.1em 0.3em; }
pre { padding: 0.8em 1em; overflow-x: auto; }
pre code { padding: 0; background: none; }
table { border-collapse: collapse; margin: 1em 0; }
th, td { border: 1px solid #d0d7de; padding: 0.35em 0.7em; text-align: left;
         vertical-align: top; }
th { background: #f6f8fa; }
img { max-width: 100%; border: 1px solid #d0d7de; }
a { color: #0969da; }
</style>
</head>
<body>
HEAD
  cmark-gfm --extension table --extension autolink "$guide" | add_heading_ids
  printf '</body>\n</html>\n'
} >"$page"
