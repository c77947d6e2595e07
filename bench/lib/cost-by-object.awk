# Reads `callgrind_annotate` (self costs); prints the `limit` objects that
# spend the most instructions themselves, as Markdown rows.

/PROGRAM TOTALS/ { total = $1; gsub(",", "", total); total += 0; next }

/^ *[0-9,]+ \( *[0-9.]+%\)  .*\]$/ {
    cost = $1
    gsub(",", "", cost)
    object = $0
    sub(/.*\[/, "", object)
    sub(/\]$/, "", object)
    sub(/.*\//, "", object)
    spent[object] += cost + 0
}

END {
    for (shown = 0; shown < limit; shown++) {
        best = ""
        for (object in spent)
            if (best == "" || spent[object] > spent[best]) best = object
        if (best == "") break
        printf "| %s | %d | %.1f%% |\n", best, spent[best], 100 * spent[best] / total
        delete spent[best]
    }
}
