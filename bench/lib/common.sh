# Shared by the benchmark's parts: where things are, and small helpers for
# figures and Markdown. Sourced by bench/run from the repository's root.

bench=$root/build/bench
linux_build=$bench/linux
windows_build=$bench/windows
tools=$bench/tools
windows_tools=$bench/tools-windows
linux_shipped=$bench/linux-minsizerel       # built as scripts/release builds it
windows_shipped=$bench/windows-minsizerel
toolchain=$root/cmake/mingw-i686.cmake
targets=$bench/targets.md    # rows of the targets table, filled as we go
sections=$bench/sections     # one Markdown file per part, in order

CAPTION="QX Setup"

# quietly LOG COMMAND...: runs COMMAND with its output in LOG, shown on failure.
quietly() {
    log=$1
    shift
    if ! "$@" >"$log" 2>&1; then
        cat "$log" >&2
        echo "bench: failed: $*" >&2
        exit 1
    fi
}

# A new directory holding the default settings file, as the first run leaves it.
fresh_settings_dir() {
    dir=$(mktemp -d "$bench/runs/run.XXXXXX")
    printf 'cz\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n' >"$dir/setup.ini"
    echo "$dir"
}

# in_fresh_dir COMMAND...: runs COMMAND in a fresh settings directory.
in_fresh_dir() {
    dir=$(fresh_settings_dir)
    (cd "$dir" && "$@")
    rm -rf "$dir"
}

# summary FILE COLUMN: "min median max" of one column of numbers.
summary() {
    sort -n -k"$2,$2" "$1" | awk -v c="$2" '{ v[NR] = $c }
        END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
              printf "%.1f %.1f %.1f\n", v[1], m, v[NR] }'
}

median() { summary "$1" "$2" | cut -d' ' -f2; }

# whole NUMBER: rounded to a whole number, for counts and KiB.
whole() { awk -v n="$1" 'BEGIN { printf "%.0f", n }'; }

# ratio A B: A / B with two decimals.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# at_most VALUE LIMIT: "yes" or "no".
at_most() { awk -v v="$1" -v l="$2" 'BEGIN { print (v <= l) ? "yes" : "no" }'; }

# target WHAT MEASURED MET: one row of the targets table.
target() { printf '| %s | %s | %s |\n' "$1" "$2" "$3" >>"$targets"; }

# "min / median / max" of a summary, for a table cell.
cell() { echo "$1" | awk '{ printf "%s / %s / %s", $1, $2, $3 }'; }
