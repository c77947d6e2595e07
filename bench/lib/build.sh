# Release builds of both programs and of the benchmark's own programs, each in
# a build directory of its own under build/bench; and both programs built for
# size as scripts/release ships them, only to weigh their files.

# configure_and_build SOURCE BUILD_DIR BUILD_TYPE [CMAKE_OPTION...]
configure_and_build() {
    source_dir=$1
    build_dir=$2
    build_type=$3
    shift 3
    quietly "$build_dir.configure.log" cmake -S "$source_dir" -B "$build_dir" -G Ninja \
        -DCMAKE_BUILD_TYPE="$build_type" -DBUILD_TESTING=OFF "$@"
    quietly "$build_dir.build.log" cmake --build "$build_dir" --parallel "$(nproc)"
}

build_everything() {
    echo "bench: building in release mode under build/bench"
    configure_and_build "$root" "$linux_build" Release
    configure_and_build "$root" "$windows_build" Release -DCMAKE_TOOLCHAIN_FILE="$toolchain"
    configure_and_build "$root/bench" "$tools" Release
    configure_and_build "$root/bench" "$windows_tools" Release -DCMAKE_TOOLCHAIN_FILE="$toolchain"
    configure_and_build "$root" "$linux_shipped" MinSizeRel
    configure_and_build "$root" "$windows_shipped" MinSizeRel -DCMAKE_TOOLCHAIN_FILE="$toolchain"
}
