#!/usr/bin/env bash
# Runs a command and checks its exit code and that its output (stdout and stderr) matches a pattern.
# Usage: expect_run.sh CODE PATTERN COMMAND...   (CODE "nonzero" takes any code but 0)
set -u
want=$1 pattern=$2
shift 2
out=$("$@" 2>&1)
code=$?
echo "$out" | grep -v '^    #' | head -40
if [ "$want" = nonzero ]; then
  [ "$code" -ne 0 ] || { echo "expect_run: exit code 0, wanted non-zero"; exit 1; }
elif [ "$code" -ne "$want" ]; then
  echo "expect_run: exit code $code, wanted $want"
  exit 1
fi
grep -Eq -- "$pattern" <<<"$out" || { echo "expect_run: no line matches: $pattern"; exit 1; }
