# Reads `callgrind_annotate --inclusive=yes`; prints the `limit` costliest
# named functions as Markdown rows. A function that hands 99% of its cost or
# more to the next one listed is a step down a call chain and is left out.

function without_parameters(name,   i, depth, c) {
    if (name !~ /\)$/) return name
    depth = 0
    for (i = length(name); i > 0; i--) {
        c = substr(name, i, 1)
        if (c == ")") depth++
        if (c == "(" && --depth == 0) return substr(name, 1, i - 1)
    }
    return name
}

/PROGRAM TOTALS/ { total = $1; gsub(",", "", total); total += 0; next }

/^ *[0-9,]+ \( *[0-9.]+%\)  / {
    cost = $1
    gsub(",", "", cost)
    line = $0
    sub(/^ *[0-9,]+ \( *[0-9.]+%\)  /, "", line)
    object = line
    sub(/.*\[/, "", object)
    sub(/\]$/, "", object)
    sub(/.*\//, "", object)
    name = line
    sub(/ \[[^]]*\]$/, "", name)
    sub(/^[^:]*:/, "", name)
    if (name ~ /^0x[0-9a-f]+/ || name ~ /'[0-9]+$/ || name ~ /below main|__libc_start_main/) next
    count++
    costs[count] = cost + 0
    names[count] = without_parameters(name)
    objects[count] = object
}

END {
    for (i = 1; i <= count && shown < limit; i++) {
        if (i < count && costs[i + 1] >= 0.99 * costs[i]) continue
        gsub(/\|/, "\\|", names[i])
        printf "| %s | %d | %.1f%% | %s |\n", names[i], costs[i], 100 * costs[i] / total, objects[i]
        shown++
    }
}
