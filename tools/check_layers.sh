#!/bin/sh
# Lists every include that reaches from a lower folder of src/ into a higher
# one (the layers are described at the top of CMakeLists.txt). No output and
# exit status 0 when the layering holds.
cd "$(dirname "$0")/.." || exit 2
git grep -n '#include "' -- src | awk -F'"' '
BEGIN {
  n = split("platform:0 model:1 materials:1 core:2 widgets:3 common:4 editor:5 mainwindow:6 workflow:6 reports:7 help:7", pairs, " ")
  for (i = 1; i <= n; i++) { split(pairs[i], kv, ":"); level[kv[1]] = kv[2] }
}
{
  split($1, from, "/"); split($2, to, "/")
  if (!(from[2] in level) || !(to[1] in level)) next
  if (level[to[1]] > level[from[2]]) { print $1 $2; bad = 1 }
}
END { exit bad }'
