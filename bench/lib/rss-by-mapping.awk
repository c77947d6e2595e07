# Reads two copies of /proc/PID/smaps, the program's then the floor's; prints
# the `limit` mappings holding the most of the program's resident memory, files
# by their base name, as Markdown rows with the floor's figure beside.

FNR == 1 { side = FILENAME == ARGV[1] ? "program" : "floor" }

/^[0-9a-f]+-[0-9a-f]+ / {
    name = NF >= 6 ? $6 : "[anonymous]"
    sub(/.*\//, "", name)
}

/^Rss:/ {
    rss[side, name] += $2
    total[side] += $2
    if (side == "program") names[name] = 1
}

END {
    for (shown = 0; shown < limit; shown++) {
        best = ""
        for (name in names)
            if (best == "" || rss["program", name] > rss["program", best]) best = name
        if (best == "" || rss["program", best] == 0) break
        printf "| %s | %d | %d |\n", best, rss["program", best], rss["floor", best]
        delete names[best]
    }
    printf "| all mappings | %d | %d |\n", total["program"], total["floor"]
}
