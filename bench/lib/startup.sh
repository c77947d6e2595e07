# Start-up to the first frame, and peak memory: each start in a fresh directory
# holding the default settings, the programs interleaved round by round so that
# the machine's noise falls on all of them alike.

LINUX_ROUNDS=${LINUX_ROUNDS:-25}
WINE_ROUNDS=${WINE_ROUNDS:-30}
WARM_UP_ROUNDS=3
QUIET_MS=250   # the first frame is over once nothing is drawn for this long

# probe OUTPUT COMMAND...: starts COMMAND once, appends "mapped drawn peak_kb
# damage_events".
probe() {
    out=$1
    shift
    in_fresh_dir "$tools/startup_probe" -t "$CAPTION" -q "$QUIET_MS" -- "$@" >>"$out"
}

# The variants: the floors, the programs, and the Linux program without the
# two costs its profile shows, to weigh them in time.
start_variant() {
    case $1 in
    xlib-floor) probe "$2" "$tools/xlib_floor" ;;
    setup) probe "$2" "$linux_build/Setup" ;;
    setup-no-compose) probe "$2" env XCOMPOSEFILE=/dev/null "$linux_build/Setup" ;;
    setup-dialog-font-only)
        probe "$2" env FONTCONFIG_FILE="$root/bench/startup/dialog-font-only.conf" "$linux_build/Setup" ;;
    message-box-floor) probe "$2" wine "$windows_tools/message_box_floor.exe" ;;
    setup-exe) probe "$2" wine "$windows_build/Setup.exe" ;;
    esac
}

label() {
    case $1 in
    xlib-floor) echo "Xlib floor" ;;
    setup) echo "Setup" ;;
    setup-no-compose) echo "Setup, no Compose table (XCOMPOSEFILE=/dev/null)" ;;
    setup-dialog-font-only) echo "Setup, fontconfig told of the dialog's font only (FONTCONFIG_FILE)" ;;
    message-box-floor) echo "MessageBoxW floor" ;;
    setup-exe) echo "Setup.exe" ;;
    esac
}

# run_rounds ROUNDS VARIANT...: the first variant is the floor.
run_rounds() {
    rounds=$1
    shift
    for round in $(seq $((1 - WARM_UP_ROUNDS)) "$rounds"); do
        for variant in "$@"; do
            out=/dev/null
            [ "$round" -le 0 ] || out=$bench/samples/$variant
            start_variant "$variant" "$out"
        done
    done
}

# startup_section SECTION TITLE ROUNDS FLOOR VARIANT...
startup_section() {
    section=$1
    title=$2
    rounds=$3
    floor=$4
    shift 4
    echo "bench: $title, $rounds rounds"
    run_rounds "$rounds" "$floor" "$@"
    floor_drawn=$(median "$bench/samples/$floor" 2)
    floor_peak=$(median "$bench/samples/$floor" 3)
    {
        echo "## $title"
        echo
        echo "Milliseconds from exec; $rounds interleaved rounds after $WARM_UP_ROUNDS warm-up rounds."
        echo "First frame: the last damage of the first burst of drawing, $QUIET_MS ms without any after it."
        echo
        echo "| program | mapped min / median / max | first frame min / median / max | damage events to it, median | peak RSS median (KiB) | first frame ÷ floor | peak RSS ÷ floor |"
        echo "| --- | --- | --- | --- | --- | --- | --- |"
        for variant in "$floor" "$@"; do
            samples=$bench/samples/$variant
            printf '| %s | %s | %s | %s | %s | %s | %s |\n' "$(label "$variant")" \
                "$(cell "$(summary "$samples" 1)")" "$(cell "$(summary "$samples" 2)")" \
                "$(whole "$(median "$samples" 4)")" "$(whole "$(median "$samples" 3)")" "$(ratio "$(median "$samples" 2)" "$floor_drawn")" \
                "$(ratio "$(median "$samples" 3)" "$floor_peak")"
        done
        echo
    } >"$sections/$section.md"
}

# startup_target VARIANT FLOOR COLUMN LIMIT WHAT UNIT
startup_target() {
    value=$(median "$bench/samples/$1" "$3")
    floor_value=$(median "$bench/samples/$2" "$3")
    if [ "$6" = KiB ]; then
        value=$(whole "$value")
        floor_value=$(whole "$floor_value")
    fi
    times=$(ratio "$value" "$floor_value")
    target "$5" "${times}× ($value / $floor_value $6)" "$(at_most "$times" "$4")"
}

measure_linux_startup() {
    startup_section linux-startup "Linux start-up" "$LINUX_ROUNDS" xlib-floor setup setup-no-compose \
        setup-dialog-font-only
    startup_target setup xlib-floor 2 2.5 "Linux Setup start-up ≤ 2.5× the Xlib floor (median first frame)" ms
    startup_target setup xlib-floor 3 1.3 "Linux Setup peak memory ≤ 1.3× the Xlib floor (median VmHWM)" KiB
}

measure_wine_startup() {
    startup_section wine-startup "Windows start-up under Wine" "$WINE_ROUNDS" message-box-floor setup-exe
    startup_target setup-exe message-box-floor 2 1.1 \
        "Setup.exe start-up ≤ 1.1× the MessageBoxW floor under Wine (median first frame)" ms
}
