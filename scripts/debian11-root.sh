# Sourced by the scripts: minimal Debian 11 systems (glibc 2.31) made with
# debootstrap under build/, the oldest base the released Linux program serves.
# A root is kept while build/ is, and made afresh when its package list changes.

DEBIAN11_SUITE=bullseye

# The Debian archive this machine's apt uses, unless QX_DEBIAN_MIRROR names one.
debian_mirror() {
    if [ -n "${QX_DEBIAN_MIRROR:-}" ]; then
        echo "$QX_DEBIAN_MIRROR"
        return
    fi
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null |
        grep -E '^(URIs:|deb) ' | grep -oE 'https?://[^ ]+/debian/?( |$)' | head -n 1 | tr -d ' '
}

# debian11_root NAME PACKAGE...: sets debian11_root_dir to build/debian11-NAME,
# a minimal Debian 11 with PACKAGE... installed, and makes it unless it is
# there already with the same packages. It is made beside its place and moved
# there once complete, so an interrupted run leaves no half-made root.
debian11_root() {
    name=$1
    shift
    debian11_root_dir=$PWD/build/debian11-$name
    wanted="$DEBIAN11_SUITE $*"
    if [ "$(cat "$debian11_root_dir/.qx-packages" 2>/dev/null)" = "$wanted" ]; then
        return 0
    fi
    if [ "$(id -u)" -ne 0 ]; then
        echo "Making the Debian 11 root build/debian11-$name needs root (debootstrap, chroot)." >&2
        exit 1
    fi
    mirror=$(debian_mirror)
    if [ -z "$mirror" ]; then
        echo "No Debian archive in apt's sources: set QX_DEBIAN_MIRROR to one." >&2
        exit 1
    fi

    echo "Making the Debian 11 root build/debian11-$name from $mirror"
    partial=$debian11_root_dir.partial
    log=$debian11_root_dir.log
    # debootstrap mounts /proc and /sys in the root: in a mount namespace of
    # its own they end with it, however it ends, and no removal crosses them.
    rm -rf --one-file-system "$partial" "$debian11_root_dir"
    mkdir -p "$partial"
    if ! unshare --mount --propagation private debootstrap --variant=minbase \
        --include="$(echo "$@" | tr ' ' ',')" "$DEBIAN11_SUITE" "$partial" "$mirror" >"$log" 2>&1; then
        tail -n 20 "$log" >&2
        echo "debootstrap failed; its log is $log" >&2
        exit 1
    fi
    rm -f "$partial"/var/cache/apt/archives/*.deb
    echo "$wanted" >"$partial/.qx-packages"
    mv "$partial" "$debian11_root_dir"
}
