#!/bin/bash
# Installs the build into a fresh prefix with `cmake --install`, as a user
# would into ~/.local or /usr/local.
#
# Usage: install_prefix.sh CMAKE BUILD_DIR PREFIX

set -u
cmake=${1:?usage: install_prefix.sh CMAKE BUILD_DIR PREFIX}
build_dir=${2:?}
prefix=${3:?}

rm -rf "$prefix"
"$cmake" --install "$build_dir" --prefix "$prefix"
