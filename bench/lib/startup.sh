# Start-up to the first frame, and peak memory: each start in a fresh directory
# holding the default settings, the programs interleaved round by round so that
# the machine's noise falls on all of them alike.

LINUX_ROUNDS=${LINUX_ROUNDS:-25}
WINE_ROUNDS=${WINE_ROUNDS:-40}
WARM_UP_ROUNDS=3
QUIET_MS=250   # the first frame is over once nothing is drawn for this long

# probe OUTPUT COMMAND...: starts COMMAND once, appends "mapped drawn peak_kb
# damage_events".
probe() {
    out=$1
    shift
    in_fresh_dir "$tools/startup_probe" -t "$CAPTION" -q "$QUIET_MS" -- "$@" >>"$out"
}

# The variants: the floors, the programs, the Linux program with its
# drop-down list opened and closed, and a what-if: the Linux program with a
# font configuration that names only its font, to weigh the user's own.
start_variant() {
    case $1 in
    xlib-floor) probe "$2" "$tools/xlib_floor" ;;
    xft-floor) probe "$2" "$tools/xft_floor" ;;
    setup) probe "$2" "$linux_build/Setup" ;;
    setup-list) in_fresh_dir "$tools/startup_probe" -t "$CAPTION" -q "$QUIET_MS" -l -- "$linux_build/Setup" >>"$2" ;;
    setup-dialog-font-only)
        probe "$2" env FONTCONFIG_FILE="$root/bench/startup/dialog-font-only.conf" "$linux_build/Setup" ;;
    message-box-floor) probe "$2" wine "$windows_tools/message_box_floor.exe" ;;
    styled-message-box-floor) probe "$2" wine "$windows_tools/styled_message_box_floor.exe" ;;
    setup-exe) probe "$2" wine "$windows_build/Setup.exe" ;;
    esac
}

label() {
    case $1 in
    xlib-floor) echo "Xlib floor" ;;
    xft-floor) echo "Xft floor" ;;
    setup) echo "Setup" ;;
    setup-list) echo "Setup, drop-down list opened and closed" ;;
    setup-dialog-font-only) echo "what-if: Setup, fontconfig told of the dialog's font only (FONTCONFIG_FILE)" ;;
    message-box-floor) echo "MessageBoxW floor" ;;
    styled-message-box-floor) echo "MessageBoxW floor with Setup.exe's manifest" ;;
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

# startup_section SECTION TITLE ROUNDS "FLOOR..." VARIANT...: the floors are
# measured too, and each gets a column of ratios.
startup_section() {
    section=$1
    title=$2
    rounds=$3
    floors=$4
    shift 4
    echo "bench: $title, $rounds rounds"
    # shellcheck disable=SC2086
    run_rounds "$rounds" $floors "$@"
    {
        echo "## $title"
        echo
        echo "Milliseconds from exec; $rounds interleaved rounds after $WARM_UP_ROUNDS warm-up rounds."
        echo "First frame: the last damage of the first burst of drawing, $QUIET_MS ms without any after it."
        echo
        printf '| program | mapped min / median / max | first frame min / median / max | damage events to it, median | peak RSS median (KiB) |'
        for floor in $floors; do printf ' first frame ÷ %s | peak RSS ÷ %s |' "$(label "$floor")" "$(label "$floor")"; done
        echo
        printf '| --- | --- | --- | --- | --- |'
        for floor in $floors; do printf ' --- | --- |'; done
        echo
        for variant in $floors "$@"; do
            samples=$bench/samples/$variant
            printf '| %s | %s | %s | %s | %s |' "$(label "$variant")" \
                "$(cell "$(summary "$samples" 1)")" "$(cell "$(summary "$samples" 2)")" \
                "$(whole "$(median "$samples" 4)")" "$(whole "$(median "$samples" 3)")"
            for floor in $floors; do
                printf ' %s | %s |' "$(ratio "$(median "$samples" 2)" "$(median "$bench/samples/$floor" 2)")" \
                    "$(ratio "$(median "$samples" 3)" "$(median "$bench/samples/$floor" 3)")"
            done
            echo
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

# The frame after the drop-down list closes, against the first frame: a list
# that closes without a hitch is followed by its frame at once.
list_close_target() {
    samples=$bench/samples/setup-list
    close_ms=$(median "$samples" 5)
    first_ms=$(median "$bench/samples/setup" 2)
    times=$(ratio "$close_ms" "$first_ms")
    {
        echo "Drop-down list: F4 drops it down once the first frame is drawn, Escape closes it once it is drawn;"
        echo "milliseconds from its window's unmap to the last damage of the dialog's next burst of drawing."
        echo
        echo "| program | list closed → next frame min / median / max | ÷ Setup's first frame |"
        echo "| --- | --- | --- |"
        printf '| %s | %s | %s |\n' "$(label setup-list)" "$(cell "$(summary "$samples" 5)")" "$times"
        echo
    } >>"$sections/linux-startup.md"
    target "Linux Setup: no hitch when the drop-down list closes (next frame ≤ 0.1× the first frame)" \
        "${times}× ($close_ms / $first_ms ms)" "$(at_most "$times" 0.1)"
}

measure_linux_startup() {
    startup_section linux-startup "Linux start-up" "$LINUX_ROUNDS" "xlib-floor xft-floor" setup setup-list \
        setup-dialog-font-only
    startup_target setup xlib-floor 2 2.5 "Linux Setup first frame ≤ 2.5× the Xlib floor (median)" ms
    startup_target setup xft-floor 2 1.5 "Linux Setup first frame ≤ 1.5× the Xft floor (median)" ms
    startup_target setup xft-floor 3 1.3 "Linux Setup peak memory ≤ 1.3× the Xft floor (median VmHWM)" KiB
    list_close_target
}

measure_wine_startup() {
    startup_section wine-startup "Windows start-up under Wine" "$WINE_ROUNDS" \
        "styled-message-box-floor message-box-floor" setup-exe
    startup_target setup-exe styled-message-box-floor 2 1.15 \
        "Setup.exe first frame ≤ 1.15× the MessageBoxW floor with its manifest, under Wine (median of $WINE_ROUNDS warm runs)" ms
}
