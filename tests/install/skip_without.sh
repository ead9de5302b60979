#!/bin/sh
# skip_without.sh TOOL PACKAGE COMMAND...: runs COMMAND, or reports the test skipped (77)
# when TOOL is not installed, naming the package that brings it.
tool=$1 package=$2
shift 2
if ! command -v "$tool" >/dev/null 2>&1; then
  echo "skipped: $tool is not installed (apt-get install $package)"
  exit 77
fi
exec "$@"
