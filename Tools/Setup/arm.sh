# shellcheck shell=bash
# ./check --arm: the client's devices are ARM, where `char` is unsigned. Source it after setup.sh.
# The ARM libraries and the emulator are unpacked under build-arm/; the machine's own packages stay as they are.

arm_folder=$PWD/build-arm

# unpack_packages ARCHITECTURE FOLDER PACKAGE...: the packages and all they depend on, through an apt state of their own.
unpack_packages() {
    local architecture=$1 folder=$2 state=$2.apt archive link
    shift 2
    [[ -f $folder/unpacked && $(<"$folder/unpacked") == "$*" ]] && return 0

    echo "Unpacking for $architecture: $*" >&2
    rm -rf "$folder" "$state"
    mkdir -p "$folder" "$state/lists/partial" "$state/archives/partial"
    touch "$state/status"
    local apt=(apt-get -qq -o "APT::Architecture=$architecture" -o "APT::Architectures=$architecture"
        -o "Dir::State=$state" -o "Dir::State::status=$state/status" -o "Dir::Cache=$state"
        -o APT::Sandbox::User="$(id -un)" -o Debug::NoLocking=1)
    # A source without this architecture is no reason to stop; a package that is missing will be.
    "${apt[@]}" update || true
    "${apt[@]}" install -y --download-only --no-install-recommends "$@"
    for archive in "$state"/archives/*.deb; do dpkg-deb -x "$archive" "$folder"; done

    while IFS= read -r -d '' link; do
        ln -sfnr "$folder$(readlink "$link")" "$link"
    done < <(find "$folder" -type l -lname '/*' -print0)
    rm -rf "$state"
    echo "$*" >"$folder/unpacked"
}

check_arm() {
    local libraries
    mapfile -t libraries < <(grep -E '^lib.*-dev$' Tools/Setup/packages.txt | grep -v '^libclang')
    unpack_packages arm64 "$arm_folder/sysroot" libstdc++-12-dev "${libraries[@]}"
    unpack_packages "$(dpkg --print-architecture)" "$arm_folder/emulator" qemu-user-static

    build_preset arm build-arm tarrow test-protocol test-state test-network test-table
    ctest --test-dir build-arm --parallel "${JOBS:-$(nproc)}" --output-on-failure --no-tests=error \
        --label-regex 'test-(protocol|state|network|table)'
}
