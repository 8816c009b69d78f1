#!/usr/bin/env bash
# Installs the Debian packages the program, its tests and its build need.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends \
  build-essential cmake g++ \
  qt6-base-dev qt6-base-dev-tools libgl-dev \
  libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev \
  fonts-thai-tlwg fonts-liberation2 fonts-liberation fontconfig \
  poppler-utils xdg-utils >/dev/null
