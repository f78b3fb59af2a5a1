# Shared by run, check, benchmark and .ci/run: installing packages and building.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

have() {
    case $1 in
    g++) command -v c++ ;;
    libgmock-dev | libgtest-dev)
        local library=${1#lib}
        echo "#include <${library%-dev}/${library%-dev}.h>" | c++ -std=c++20 -x c++ -E -
        ;;
    *) command -v "$1" ;;
    esac >/dev/null 2>&1
}

# need PACKAGE...: installs those that are missing, or names them where there is no apt.
need() {
    local package missing=() as_root=()
    for package in "$@"; do have "$package" || missing+=("$package"); done
    ((${#missing[@]})) || return 0
    if ! have apt-get; then
        echo "Please install these, or what your system calls them: ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq </dev/null >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null >&2
}

# build FOLDER TARGET [CMAKE OPTION...]: quiet unless it fails.
build() {
    local folder=$root/$1 target=$2
    shift 2
    [[ -d $folder ]] || echo "Building in $folder; the first time takes a while" >&2
    mkdir -p "$folder"
    if ! { cmake -S "$root" -B "$folder" "$@" &&
        cmake --build "$folder" --target "$target" --parallel "$(nproc)"; } \
        </dev/null >"$folder/build.log" 2>&1; then
        tail -n 60 "$folder/build.log" >&2
        exit 1
    fi
}

# build_tests FOLDER [CMAKE OPTION...]
build_tests() {
    need g++ make cmake libgtest-dev libgmock-dev
    build "$1" all -DVANTOREL_TESTS=ON "${@:2}"
}

# run_tests FOLDER [CTEST OPTION...]
run_tests() {
    ctest --test-dir "$root/$1" --parallel "$(nproc)" --output-on-failure --no-tests=error \
        --progress "${@:2}"
}
