# Shared by ./run, ./check and CI. Source it from the top of the repository.

say() {
  printf '\033[1m==> %s\033[0m\n' "$*" >&2
}

# Installs whatever packages.txt lists and this machine lacks.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    say "This is not Debian: make sure that you have what packages.txt lists"
    return
  fi
  local package missing=()
  for package in $(grep -v '^#' packages.txt); do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  say "Installing ${missing[*]}"
  local as_root=()
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -q >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -q -y --no-install-recommends "${missing[@]}" >&2
}

# build PRESET FOLDER [TARGET...]
build() {
  local preset=$1 folder=$2
  shift 2
  if [[ ! -f $folder/build.ninja ]]; then
    say "Configuring $folder/ (the first build takes a few minutes)"
    cmake --preset "$preset" >&2
  fi
  say "Building"
  cmake --build --preset "$preset" ${1:+--target "$@"} >&2
}
