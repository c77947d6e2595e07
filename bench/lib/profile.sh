# Where the Linux Setup's start-up goes: instructions to its first frame by
# function and by library (callgrind, ended once the window is drawn), the
# dynamic loader's own statistics, and resident memory by mapping.

LOADER_RUNS=5

# callgrind_startup NAME PROGRAM [VARIABLE=VALUE...]: profiles one start.
callgrind_startup() {
    name=$1
    program=$2
    shift 2
    in_fresh_dir "$tools/startup_probe" -s TERM -q 500 -t "$CAPTION" -- env "$@" valgrind \
        --tool=callgrind --callgrind-out-file="$bench/profile/$name.callgrind" "$program" \
        >/dev/null 2>"$bench/profile/$name.log"
}

total_instructions() { awk '/^(summary|totals):/ { print $2; exit }' "$bench/profile/$1.callgrind"; }

instruction_rows() {
    floor=$(total_instructions xlib-floor)
    for name in xlib-floor setup setup-no-compose; do
        count=$(total_instructions "$name")
        printf '| %s | %s | %s |\n' "$(label "$name")" "$count" "$(ratio "$count" "$floor")"
    done
}

# loader_figure PROGRAM PATTERN: the median over runs of a loader statistic.
loader_figure() {
    for file in "$bench/profile/loader.$1".*; do
        awk -v pattern="$2" '$0 ~ pattern { sub(/.*: */, ""); print $1 + 0; exit }' "$file"
    done >"$bench/profile/figure"
    whole "$(median "$bench/profile/figure" 1)"
}

loader_rows() {
    for run in $(seq "$LOADER_RUNS"); do
        for name in setup xlib-floor; do
            program=$linux_build/Setup
            [ "$name" = setup ] || program=$tools/xlib_floor
            probe /dev/null env LD_DEBUG=statistics \
                LD_DEBUG_OUTPUT="$bench/profile/loader.$name.$run" "$program"
        done
    done
    for name in setup xlib-floor; do
        printf '| %s | %s | %s | %s | %s |\n' "$(label "$name")" \
            "$(loader_figure "$name" "total startup time in dynamic loader")" \
            "$(loader_figure "$name" "time needed for relocation")" \
            "$(loader_figure "$name" "number of relocations:")" \
            "$(loader_figure "$name" "number of relative relocations")"
    done
}

perf_note() {
    if perf stat -x, -e instructions true 2>&1 | grep -q '^[0-9]'; then
        in_fresh_dir perf stat -x, -e instructions -o "$bench/profile/perf.csv" -- \
            "$tools/startup_probe" -t "$CAPTION" -- "$linux_build/Setup" >/dev/null
        echo "perf stat: $(awk -F, '/instructions/ { print $1 }' "$bench/profile/perf.csv") instructions" \
            "from exec to the first frame, the probe's own included."
    else
        echo "perf stat: no hardware instruction counter on this machine; callgrind's counts stand in."
    fi
}

profile_section() {
    echo "## Profile: the Linux Setup up to its first frame"
    echo
    echo "| program | instructions to the first frame (callgrind) | ÷ floor |"
    echo "| --- | --- | --- |"
    instruction_rows
    echo
    echo "Costliest functions of Setup, inclusive; a function that hands 99% of its cost to the next one listed is left out."
    echo
    echo "| function | instructions | share | in |"
    echo "| --- | --- | --- | --- |"
    callgrind_annotate --inclusive=yes --threshold=100 "$bench/profile/setup.callgrind" 2>/dev/null |
        awk -v limit=10 -f "$root/bench/lib/top-inclusive.awk"
    echo
    echo "| library (its own instructions) | instructions | share |"
    echo "| --- | --- | --- |"
    callgrind_annotate --threshold=100 "$bench/profile/setup.callgrind" 2>/dev/null |
        awk -v limit=8 -f "$root/bench/lib/cost-by-object.awk"
    echo
    echo "Dynamic loader, LD_DEBUG=statistics, median of $LOADER_RUNS starts:"
    echo
    echo "| program | loader start-up (cycles) | relocation (cycles) | relocations | relative relocations |"
    echo "| --- | --- | --- | --- | --- |"
    loader_rows
    echo
    echo "Resident memory of Setup at its first frame, by mapping (KiB; the Xlib floor: $floor_rss KiB in all):"
    echo
    echo "| mapping | RSS (KiB) |"
    echo "| --- | --- |"
    awk -v limit=10 -f "$root/bench/lib/rss-by-mapping.awk" "$bench/profile/setup.smaps"
    echo
    perf_note
    echo
}

profile_linux_startup() {
    echo "bench: profiling the Linux start-up"
    mkdir -p "$bench/profile"
    callgrind_startup xlib-floor "$tools/xlib_floor"
    callgrind_startup setup "$linux_build/Setup"
    callgrind_startup setup-no-compose "$linux_build/Setup" XCOMPOSEFILE=/dev/null
    in_fresh_dir "$tools/startup_probe" -t "$CAPTION" -m "$bench/profile/setup.smaps" -- \
        "$linux_build/Setup" >/dev/null
    floor_rss=$(in_fresh_dir "$tools/startup_probe" -t "$CAPTION" -- "$tools/xlib_floor" | cut -d' ' -f3)
    profile_section >"$sections/profile.md"
}
