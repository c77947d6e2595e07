# Reads /proc/PID/smaps; prints the `limit` mappings holding the most resident
# memory, files by their base name, as Markdown rows.

/^[0-9a-f]+-[0-9a-f]+ / {
    name = NF >= 6 ? $6 : "[anonymous]"
    sub(/.*\//, "", name)
}

/^Rss:/ { rss[name] += $2; total += $2 }

END {
    for (shown = 0; shown < limit; shown++) {
        best = ""
        for (name in rss)
            if (best == "" || rss[name] > rss[best]) best = name
        if (best == "" || rss[best] == 0) break
        printf "| %s | %d |\n", best, rss[best]
        delete rss[best]
    }
    printf "| all mappings | %d |\n", total
}
