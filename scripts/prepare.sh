# What the project's commands share. Sourced from the top of the repository.

run_packages=(cmake ninja-build g++ g++-multilib dosbox xvfb libx11-dev libxtst-dev zlib1g-dev)
test_packages=("${run_packages[@]}" libgtest-dev libgmock-dev)

# Installs those of the given packages that are missing.
install_missing() {
  local package missing=() as_root=()
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian or Ubuntu; assuming that the likes of these are installed: $*"
    return
  fi
  for package in "$@"; do
    [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Builds the given presets, and shows the build's output only if it fails.
build() {
  local preset output
  for preset in "$@"; do
    echo "Building $preset"
    output=$(cmake --workflow --preset "$preset" 2>&1) || {
      echo "$output" >&2
      return 1
    }
  done
}
