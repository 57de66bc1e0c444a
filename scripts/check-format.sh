#!/usr/bin/env bash
# Checks that every C++ file of the repository is formatted as .clang-format says.
#   bash scripts/check-format.sh        # lists the files that drift; fails when there is one
#   bash scripts/check-format.sh --fix  # formats them in place
# Formatting differs between clang-format releases, so this uses Debian 12's (release 14);
# set CLANG_FORMAT to another binary of that release if yours is elsewhere.
set -euo pipefail
cd "$(dirname "$0")/.."

fix=false
case "${1:-}" in
  --fix) fix=true ;;
  "") ;;
  *) echo "usage: $0 [--fix]" >&2; exit 2 ;;
esac

tool="${CLANG_FORMAT:-clang-format}"
if ! command -v "$tool" >/dev/null; then
  echo "check-format: $tool not found (Debian: apt-get install clang-format)" >&2
  exit 2
fi
version=$("$tool" --version)
if [[ ! "$version" =~ version\ 14\. ]]; then
  echo "check-format: needs clang-format 14 (Debian 12), found: $version" >&2
  echo "  set CLANG_FORMAT to a clang-format-14 binary" >&2
  exit 2
fi

# Tracked and new (not ignored) files; outside a git checkout, every source folder.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' |
                       while read -r f; do [[ -f "$f" ]] && echo "$f"; done)
else
  mapfile -t files < <(find app bench cmake engine game tests -name '*.cpp' -o -name '*.h' | sort)
fi

drift=()
for f in "${files[@]}"; do
  if ! "$tool" --style=file "$f" | cmp -s - "$f"; then
    drift+=("$f")
  fi
done

if ((${#drift[@]} == 0)); then
  echo "check-format: ${#files[@]} files match .clang-format"
  exit 0
fi
if $fix; then
  "$tool" --style=file -i "${drift[@]}"
  echo "check-format: formatted ${#drift[@]} file(s)"
  exit 0
fi
printf '  %s\n' "${drift[@]}"
echo "check-format: ${#drift[@]} of ${#files[@]} files drift from .clang-format;" \
     "run: bash scripts/check-format.sh --fix" >&2
exit 1
