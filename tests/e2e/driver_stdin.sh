#!/usr/bin/env bash
# The driver read from standard input by another program: the developer guide's Python
# example is run as it stands (start a level, close its tips, play the first free hook, check
# the field changed), then bad input on standard input ends the program with exit code 2.
set -euo pipefail
game=${1:?usage: driver_stdin.sh VELLOMIR BUILD_DIR}
build=${2:?}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sed -n '/<!-- driver-example -->/,/^```$/p' "$here/../../docs/DEVELOPING.md" | sed '1,2d;$d' >"$work/example.py"
test -s "$work/example.py"
state=$(timeout 120 python3 "$work/example.py" "$game" --data "$build/gamedata" --user-dir "$work/user")
echo "$state"
python3 -c 'import json, sys; s = json.loads(sys.argv[1]); assert s["state"] == "GS_Selecting" or s["tip"] is not None, s; assert s["level"] == 2, s' "$state"

expect_error() {  # stdin of the program, the message expected
  local rc=0
  timeout 60 "$game" --headless --data "$build/gamedata" --user-dir "$work/user" ${level:+--level $level} --script - \
    >/dev/null 2>"$work/err" || rc=$?
  if [ "$rc" != 2 ] || ! grep -q "$1" "$work/err"; then
    echo "expected exit 2 and \"$1\", got $rc: $(cat "$work/err")"
    exit 1
  fi
}
# Binary garbage whose first line is never blank: a control byte leads, and no newline follows.
{ printf '\001\377'; head -c 4094 /dev/urandom; } | tr '\n' '\001' | expect_error "script line 1: "
python3 -c 'print("ticks 2"); print("x" * 100000)' | expect_error "script line 2: longer than 4096"
printf 'wait-input\ncell 20 0\n' | level=1-1 expect_error "script line 2: cell: cell 20 0 is outside the field"
printf 'ticks 1\nmove 1\n' | expect_error "script line 2: move: missing argument"
rc=0; "$game" --headless --data "$build/gamedata" --script /nonexistent/script 2>/dev/null || rc=$?
test "$rc" = 2
echo "driver_stdin: ok"
