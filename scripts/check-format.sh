#!/usr/bin/env bash
# Fails when a C++ file (.cpp, .h) that git tracks, or a new one it does not ignore, differs from
# what clang-format 14 makes of it with the repository's .clang-format, and names those files.
# Outside a git checkout it checks every C++ file of the source folders.
set -euo pipefail
cd "$(dirname "$0")/.."
format=clang-format-14
command -v "$format" > /dev/null || format=clang-format
if ! command -v "$format" > /dev/null; then
    echo "clang-format is missing: install Debian's clang-format package (scripts/deps.sh does)." >&2
    exit 1
fi
list_files() {
    if git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
        git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h'
    else
        find src tests tools bench \( -name '*.cpp' -o -name '*.h' \) -print0
    fi
}
unformatted=()
while IFS= read -r -d '' file; do
    [ -f "$file" ] || continue
    "$format" --dry-run --Werror "$file" > /dev/null 2>&1 || unformatted+=("$file")
done < <(list_files)
[ ${#unformatted[@]} -eq 0 ] && exit 0
{
    echo "These files differ from clang-format's layout:"
    printf '    %s\n' "${unformatted[@]}"
    echo "Format them with: $format -i FILE..."
} >&2
exit 1
