#!/usr/bin/env bash
# Installs every Debian 12 package the build, the program and the tests need.
set -euo pipefail
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends \
  cmake make g++ binutils pkg-config ca-certificates \
  libgtest-dev libbenchmark-dev \
  qt6-base-dev qt6-qpa-plugins qt6-svg-dev fonts-dejavu-core \
  libcurl4-openssl-dev libcpp-httplib-dev \
  libemf2svg-dev libwmf-dev libexpat1-dev libjpeg-dev fonts-urw-base35 \
  xdg-utils \
  xvfb xauth x11-utils
