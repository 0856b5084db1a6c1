#!/usr/bin/env bash
# Builds the page into ui/dist: installs the npm packages of ui/package-lock.json when they are
# missing or older than the lock file, then runs the page's build.
set -euo pipefail
cd "$(dirname "$0")/../ui"
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi
npm run --silent build
