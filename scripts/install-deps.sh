#!/usr/bin/env bash
# Installs the Debian packages Orvik needs to build, run and test.
set -euo pipefail
SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends \
  cmake make g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
  qt6-base-dev libqt6sql6-sqlite libgl-dev \
  fonts-dejavu-core fonts-lohit-deva \
  xvfb xauth poppler-utils libsodium-dev ca-certificates python3 tzdata libswe-dev swe-basic-data \
  appstream desktop-file-utils sqlite3 parallel qt6-tools-dev qt6-l10n-tools
