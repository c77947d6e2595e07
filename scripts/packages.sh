# Sourced by the scripts: the Debian packages each of them needs, in one place,
# and require_packages, which installs the missing ones.

# Building and starting the Linux program. FLTK's static library needs the X
# and font libraries' own -dev packages. Debian 11 has the same names, so the
# release's build root is made from this list too.
RUN_PACKAGES="cmake ninja-build g++ libfltk1.3-dev libx11-dev libxext-dev libxft-dev libfontconfig-dev
    libxrender-dev libxcursor-dev libxfixes-dev libxinerama-dev fonts-dejavu-core"
# What the released Linux program needs of a desktop: the X and font libraries
# and a font with Czech letters. The Debian 11 root it is tried in has only these.
DESKTOP_PACKAGES="libx11-6 libxext6 libxft2 libxrender1 libxcursor1 libxfixes3 libxinerama1 libfontconfig1
    libfreetype6 fonts-dejavu-core"
WINDOWS_PACKAGES="cmake ninja-build g++-mingw-w64-i686-posix"
WINE_PACKAGES="wine wine32:i386"
# A virtual display, real input on it, and screenshots of it.
DISPLAY_PACKAGES="xvfb xdotool x11-xserver-utils python3 python3-xlib imagemagick"
# The Linux program is released from a Debian 11 root that debootstrap makes.
RELEASE_PACKAGES="$WINDOWS_PACKAGES debootstrap"
TEST_PACKAGES="$RUN_PACKAGES $RELEASE_PACKAGES $WINE_PACKAGES $DISPLAY_PACKAGES libgtest-dev googletest
    clang libclang-rt-14-dev unzip"
BENCH_PACKAGES="$RUN_PACKAGES $WINDOWS_PACKAGES $WINE_PACKAGES gcc xvfb xfonts-base libxdamage-dev libxtst-dev
    valgrind strace linux-perf"

# require_packages PACKAGE...: installs the missing ones with apt-get when root;
# otherwise prints the exact commands to run and stops.
require_packages() {
    missing=""
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
            missing="$missing $package"
        fi
    done
    [ -n "$missing" ] || return 0

    add_i386=""
    case "$missing" in
        *:i386*) dpkg --print-foreign-architectures | grep -qx i386 || add_i386=yes ;;
    esac
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages:$missing" >&2
        echo "Install them with:" >&2
        [ -z "$add_i386" ] || echo "  sudo dpkg --add-architecture i386" >&2
        echo "  sudo apt-get update && sudo apt-get install -y$missing" >&2
        exit 1
    fi
    [ -z "$add_i386" ] || dpkg --add-architecture i386
    apt-get update
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive apt-get install -y $missing
}
