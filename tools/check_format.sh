#!/usr/bin/env bash
# Checks that every tracked C++ source follows the committed .clang-format; exits non-zero naming the
# files that do not (fix them with: clang-format -i FILE...). ZUMI_SKIP_FORMAT_CHECK=1 skips the check.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${ZUMI_SKIP_FORMAT_CHECK:-0}" = "1" ]; then
  echo "check_format: skipped (ZUMI_SKIP_FORMAT_CHECK=1)"
  exit 0
fi
formatter=${CLANG_FORMAT:-clang-format}
if ! command -v "$formatter" >/dev/null 2>&1; then
  echo "check_format: $formatter is not installed (tools/setup.sh installs it)" >&2
  exit 2
fi

mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.hpp')
# Each file on its own (eight at a time); the names of those that would change, in tree order.
mapfile -t unformatted < <(
  printf '%s\0' "${files[@]}" |
    xargs -0 -n 1 -P 8 sh -c '[ ! -f "$1" ] || "$0" --style=file --dry-run --Werror "$1" >/dev/null 2>&1 || echo "$1"' "$formatter" |
    sort)
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "check_format: ${#unformatted[@]} of ${#files[@]} files do not follow .clang-format:" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  echo "check_format: run clang-format -i on them (ZUMI_SKIP_FORMAT_CHECK=1 skips this check)" >&2
  exit 1
fi
echo "check_format: ${#files[@]} files follow .clang-format"
