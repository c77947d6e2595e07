# The virtual display and the warm Wine server that every start-up runs on.

# Xvfb on a free display, with no window manager.
start_display() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$bench/display" \
        >"$bench/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$bench/display" ] && break
        sleep 0.1
    done
    [ -s "$bench/display" ] || { echo "bench: Xvfb did not start" >&2; exit 1; }
    DISPLAY=:$(cat "$bench/display")
    export DISPLAY
}

# A private prefix whose server stays up between programs, so that each run
# pays for starting a program, not for starting Wine.
start_wine() {
    set -a
    WINEPREFIX=$bench/wineprefix
    . "$root/cmake/wine.env"
    set +a
    mkdir -p "$WINEPREFIX"
    wineserver -p
    wine_started=yes
    echo "bench: preparing the Wine prefix"
    quietly "$bench/wineboot.log" wineboot -i
}

stop_session() {
    [ -z "${wine_started:-}" ] || wineserver -k 2>/dev/null || true
    [ -z "${xvfb_pid:-}" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$bench/runs"
}
