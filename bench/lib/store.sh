# The store's cost per call: user-space instructions counted by callgrind and
# the system calls strace sees, both for the second call in the process.

PARSE_LIMIT=5000   # "a few thousand" instructions
STORE_OPERATIONS="floor load save parse"

# count_instructions OPERATION: callgrind's count for the second call alone.
count_instructions() {
    (cd "$store_dir" && valgrind --tool=callgrind --collect-atstart=no \
        --callgrind-out-file="$bench/store/$1.callgrind" "$tools/store_bench" "$1") \
        >"$bench/store/$1.valgrind.log" 2>&1
    awk '/^(summary|totals):/ { print $2; exit }' "$bench/store/$1.callgrind" >"$bench/store/$1.instructions"
}

# list_system_calls OPERATION: the names of the calls between the two markers.
list_system_calls() {
    (cd "$store_dir" && strace -o "$bench/store/$1.strace" "$tools/store_bench" "$1")
    awk '/qx-bench-begin/ { on = 1; next } /qx-bench-end/ { on = 0 }
         on { sub(/\(.*/, ""); print }' "$bench/store/$1.strace" >"$bench/store/$1.calls"
}

instructions_of() { cat "$bench/store/$1.instructions"; }
calls_of() { wc -l <"$bench/store/$1.calls" | tr -d ' '; }
call_names_of() { paste -sd' ' "$bench/store/$1.calls"; }

label_of_operation() {
    case $1 in
    floor) echo "floor: open, read, close (C)" ;;
    load) echo "LoadSettings" ;;
    save) echo "SaveSettings" ;;
    parse) echo "ReadSettings on bytes in memory" ;;
    esac
}

store_section() {
    echo "## Store, the second call in the process"
    echo
    echo "Instructions in user space (callgrind); system calls as strace lists them, in order."
    echo
    echo "| operation | instructions | system calls | calls |"
    echo "| --- | --- | --- | --- |"
    for operation in $STORE_OPERATIONS; do
        names=$(call_names_of "$operation")
        printf '| %s | %s | %s | %s |\n' "$(label_of_operation "$operation")" \
            "$(instructions_of "$operation")" "$(calls_of "$operation")" "${names:-none}"
    done
    echo
}

store_targets() {
    load_calls=$(calls_of load)
    save_calls=$(calls_of save)
    save_writes=$(grep -c '^write$' "$bench/store/save.calls" || true)
    parse_instructions=$(instructions_of parse)
    target "LoadSettings ≤ 4 system calls" "$load_calls" "$(at_most "$load_calls" 4)"
    target "SaveSettings ≤ 10 system calls" "$save_calls" "$(at_most "$save_calls" 10)"
    target "SaveSettings writes once" "$save_writes" "$([ "$save_writes" -eq 1 ] && echo yes || echo no)"
    target "ReadSettings ≤ $PARSE_LIMIT instructions" "$parse_instructions" \
        "$(at_most "$parse_instructions" "$PARSE_LIMIT")"
}

measure_store() {
    echo "bench: store"
    mkdir -p "$bench/store"
    store_dir=$(fresh_settings_dir)
    for operation in $STORE_OPERATIONS; do
        count_instructions "$operation"
        list_system_calls "$operation"
    done
    rm -rf "$store_dir"
    store_section >"$sections/store.md"
    store_targets
}
