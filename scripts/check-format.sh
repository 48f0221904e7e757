#!/usr/bin/env bash
# Fails when a C++ file (.cpp, .h) that git tracks, or a new one it does not ignore, differs from
# what clang-format 14 makes of it with the repository's .clang-format, and names those files.
set -euo pipefail
cd "$(dirname "$0")/.."
format=clang-format-14
command -v "$format" > /dev/null || format=clang-format
unformatted=()
while IFS= read -r -d '' file; do
    [ -f "$file" ] || continue
    "$format" --dry-run --Werror "$file" > /dev/null 2>&1 || unformatted+=("$file")
done < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h')
[ ${#unformatted[@]} -eq 0 ] && exit 0
{
    echo "These files differ from clang-format's layout:"
    printf '    %s\n' "${unformatted[@]}"
    echo "Format them with: $format -i FILE..."
} >&2
exit 1
