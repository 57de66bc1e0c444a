#!/usr/bin/env bash
# The web build's figures: sizes, time to the first frame, frames per second (see bench.mjs).
#   bash tests/web/bench.sh [BUILD_DIR]
exec bash "$(dirname "${BASH_SOURCE[0]}")/run.sh" --bench "$@"
