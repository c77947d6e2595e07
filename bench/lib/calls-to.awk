# Reads a callgrind profile; prints how many times the function named
# `wanted` was called.

/^c?fn=\([0-9]+\)/ {
    id = $0
    sub(/^c?fn=\(/, "", id)
    sub(/\).*/, "", id)
    if (index($0, ") ")) {
        name = $0
        sub(/^[^)]*\) /, "", name)
        names[id] = name
    }
    if ($0 ~ /^cfn=/) callee = id
}

/^calls=/ {
    split($0, field, /[= ]/)
    calls[callee] += field[2]
}

END {
    for (id in names)
        if (names[id] == wanted) total += calls[id]
    print total + 0
}
