# Release builds of both programs and of the benchmark's own programs, each in
# a build directory of its own under build/bench.

# configure_and_build SOURCE BUILD_DIR [CMAKE_OPTION...]
configure_and_build() {
    source_dir=$1
    build_dir=$2
    shift 2
    quietly "$build_dir.configure.log" cmake -S "$source_dir" -B "$build_dir" -G Ninja \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF "$@"
    quietly "$build_dir.build.log" cmake --build "$build_dir" --parallel "$(nproc)"
}

build_everything() {
    echo "bench: building in release mode under build/bench"
    configure_and_build "$root" "$linux_build"
    configure_and_build "$root" "$windows_build" -DCMAKE_TOOLCHAIN_FILE="$toolchain"
    configure_and_build "$root/bench" "$tools"
    configure_and_build "$root/bench" "$windows_tools" -DCMAKE_TOOLCHAIN_FILE="$toolchain"
}
