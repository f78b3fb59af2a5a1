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

# need PACKAGE...: installs those that are missing, or says how to where it cannot.
need() {
    local package missing=() as_root=()
    for package in "$@"; do have "$package" || missing+=("$package"); done
    ((${#missing[@]})) || return 0
    if ! have apt-get; then
        echo "Please install these, or what your system calls them: ${missing[*]}" >&2
        exit 1
    fi
    if ((EUID != 0)); then
        have sudo || tell_how_to_install "${missing[@]}"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    { "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y -qq --no-install-recommends "${missing[@]}"; } </dev/null >&2 ||
        tell_how_to_install "${missing[@]}"
}

tell_how_to_install() {
    cat >&2 <<EOF
These packages are missing: $*
Install them as root (for example after su -), then try again:
    apt-get update && apt-get install --no-install-recommends $*
EOF
    exit 1
}

# build FOLDER TARGET [CMAKE OPTION...]: shows its progress whenever it compiles, and is quiet
# when there is nothing to do, unless it fails.
build() {
    local folder=$root/$1 target=$2
    shift 2
    if [[ ! -f $folder/.built ]]; then
        echo "Building in $folder; the first time takes a minute or two" >&2
    fi
    mkdir -p "$folder"
    if ! { cmake -S "$root" -B "$folder" "$@" &&
        cmake --build "$folder" --target "$target" --parallel "$(nproc)"; } \
        </dev/null 2>&1 | tee "$folder/build.log" | show_progress; then
        tail -n 60 "$folder/build.log" >&2
        exit 1
    fi
    touch "$folder/.built"
}

# show_progress: the build's percentage from its output once it compiles or links anything, on one
# line on a terminal and at every tenth elsewhere.
show_progress() {
    local line percent shown=-1 working=false
    while IFS= read -r line; do
        [[ $line == *\ Building\ * || $line == *\ Linking\ * ]] && working=true
        $working || continue
        if [[ $line =~ ^\[\ *([0-9]+)%\] ]]; then
            percent=${BASH_REMATCH[1]}
        elif [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]]; then
            percent=$((100 * BASH_REMATCH[1] / BASH_REMATCH[2]))
        else
            continue
        fi
        if [[ -t 2 ]]; then
            ((percent > shown)) && printf '\r%3d%% built' "$percent" >&2
        elif ((percent / 10 > shown / 10)); then
            printf '%3d%% built\n' "$percent" >&2
        fi
        ((percent > shown)) && shown=$percent
    done
    if [[ -t 2 ]] && ((shown >= 0)); then echo >&2; fi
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
