# The programs' files and the shared libraries each one loads. The release
# archives hold the programs built for size (MinSizeRel) and stripped, so the
# size target is judged on those.

WINDOWS_SIZE_LIMIT=256000   # 250 KiB
# DLLs that every Windows has; anything else would have to ship beside the program.
SYSTEM_DLLS="kernel32 user32 gdi32 comctl32 comdlg32 advapi32 shell32 shlwapi ole32 oleaut32
    uxtheme version msvcrt imm32 winmm ws2_32"

bytes_of() { stat -c %s "$1"; }

# stripped_bytes STRIP FILE
stripped_bytes() {
    "$1" -o "$bench/stripped" "$2"
    bytes_of "$bench/stripped"
    rm -f "$bench/stripped"
}

linux_libraries() { ldd "$1" | awk '$1 != "linux-vdso.so.1" { print $1 }' | sed 's|.*/||'; }
windows_dlls() { i686-w64-mingw32-objdump -p "$1" | awk '/DLL Name:/ { print $3 }'; }

is_system_dll() {
    # shellcheck disable=SC2086
    printf '%s\n' $SYSTEM_DLLS | grep -qix "$(echo "$1" | sed 's/\.[dD][lL][lL]$//')"
}

not_system_dlls() {
    for dll in $(windows_dlls "$1"); do
        is_system_dll "$dll" || echo "$dll"
    done
}

# size_row LABEL FILE STRIP LIBRARIES
size_row() {
    printf '| %s | %s | %s | %s: %s |\n' "$1" "$(bytes_of "$2")" "$(stripped_bytes "$3" "$2")" \
        "$(echo "$4" | wc -l)" "$(echo "$4" | paste -sd' ')"
}

linux_size_row() { size_row "$1" "$2" strip "$(linux_libraries "$2")"; }
windows_size_row() { size_row "$1" "$2" i686-w64-mingw32-strip "$(windows_dlls "$2")"; }

sizes_section() {
    echo "## Sizes"
    echo
    echo "| program | bytes | stripped | shared libraries loaded |"
    echo "| --- | --- | --- | --- |"
    linux_size_row "Setup (Linux), Release" "$linux_build/Setup"
    linux_size_row "Setup (Linux), MinSizeRel as released" "$linux_shipped/Setup"
    linux_size_row "Xlib floor" "$tools/xlib_floor"
    linux_size_row "Xft floor" "$tools/xft_floor"
    windows_size_row "Setup.exe, Release" "$windows_build/Setup.exe"
    windows_size_row "Setup.exe, MinSizeRel as released" "$windows_shipped/Setup.exe"
    windows_size_row "MessageBoxW floor" "$windows_tools/message_box_floor.exe"
    windows_size_row "MessageBoxW floor with Setup.exe's manifest" "$windows_tools/styled_message_box_floor.exe"
    echo
}

measure_sizes() {
    echo "bench: sizes"
    sizes_section >"$sections/sizes.md"
    shipped=$windows_shipped/Setup.exe
    size=$(stripped_bytes i686-w64-mingw32-strip "$shipped")
    foreign=$(not_system_dlls "$shipped" | paste -sd' ')
    target "Setup.exe as released (MinSizeRel, stripped) ≤ 250 KiB ($WINDOWS_SIZE_LIMIT bytes)" \
        "$size bytes" "$(at_most "$size" "$WINDOWS_SIZE_LIMIT")"
    target "Setup.exe imports only system DLLs" "$(windows_dlls "$shipped" | paste -sd' ')" \
        "$([ -z "$foreign" ] && echo yes || echo "no: $foreign")"
}
