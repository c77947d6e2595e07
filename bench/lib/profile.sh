# Where the Linux Setup's start-up goes: instructions to its first frame by
# function and by library (callgrind, ended once the window is drawn), the
# dynamic loader's own statistics, and resident memory by mapping.

LOADER_RUNS=5

# linux_program NAME: the program file of "setup", "xlib-floor" or "xft-floor".
linux_program() {
    case $1 in
    setup) echo "$linux_build/Setup" ;;
    xlib-floor) echo "$tools/xlib_floor" ;;
    xft-floor) echo "$tools/xft_floor" ;;
    esac
}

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

# Each reply Xlib waits for is a round trip to the server.
round_trips() { awk -v wanted=_XReply -f "$root/bench/lib/calls-to.awk" "$bench/profile/$1.callgrind"; }

instruction_rows() {
    floor=$(total_instructions xlib-floor)
    for name in xlib-floor xft-floor setup setup-dialog-font-only; do
        count=$(total_instructions "$name")
        printf '| %s | %s | %s | %s |\n' "$(label "$name")" "$count" "$(ratio "$count" "$floor")" \
            "$(round_trips "$name")"
    done
}

# loader_figure PROGRAM PATTERN: the median over runs of a loader statistic.
loader_figure() {
    for file in "$bench/profile/loader.$1".*; do
        awk -v pattern="$2" '$0 ~ pattern { sub(/.*: */, ""); print $1 + 0; exit }' "$file"
    done >"$bench/profile/figure"
    whole "$(median "$bench/profile/figure" 1)"
}

collect_loader_statistics() {
    for run in $(seq "$LOADER_RUNS"); do
        for name in setup xft-floor xlib-floor; do
            probe /dev/null env LD_DEBUG=statistics \
                LD_DEBUG_OUTPUT="$bench/profile/loader.$name.$run" "$(linux_program "$name")"
        done
    done
}

loader_rows() {
    for name in setup xft-floor xlib-floor; do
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
    echo "| program | instructions to the first frame (callgrind) | ÷ floor | X round trips |"
    echo "| --- | --- | --- | --- |"
    instruction_rows
    echo
    echo "Costliest functions, inclusive; a function that hands 99% of its cost to the next one listed is left out."
    for name in setup xft-floor; do
        echo
        echo "| function in $(label "$name") | instructions | share | in |"
        echo "| --- | --- | --- | --- |"
        callgrind_annotate --inclusive=yes --threshold=100 "$bench/profile/$name.callgrind" 2>/dev/null |
            awk -v limit=10 -f "$root/bench/lib/top-inclusive.awk"
    done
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
    echo "Resident memory at the first frame by mapping, KiB (shared files' pages included):"
    echo
    echo "| mapping | Setup | Xft floor |"
    echo "| --- | --- | --- |"
    awk -v limit=16 -f "$root/bench/lib/rss-by-mapping.awk" "$bench/profile/setup.smaps" \
        "$bench/profile/xft-floor.smaps"
    echo
    perf_note
    echo
}

profile_linux_startup() {
    echo "bench: profiling the Linux start-up"
    mkdir -p "$bench/profile"
    callgrind_startup xlib-floor "$(linux_program xlib-floor)"
    callgrind_startup xft-floor "$(linux_program xft-floor)"
    callgrind_startup setup "$(linux_program setup)"
    callgrind_startup setup-dialog-font-only "$(linux_program setup)" \
        FONTCONFIG_FILE="$root/bench/startup/dialog-font-only.conf"
    collect_loader_statistics
    for name in setup xft-floor; do
        in_fresh_dir "$tools/startup_probe" -t "$CAPTION" -m "$bench/profile/$name.smaps" -- \
            "$(linux_program "$name")" >/dev/null
    done
    profile_section >"$sections/profile.md"
}
