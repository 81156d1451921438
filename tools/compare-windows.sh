#!/bin/sh
# The Windows tool under Wine answers as the Linux tool does: normalize of
# every example and every fuzz seed, and info and check over all of them,
# give the same standard output, standard error and exit code, byte for
# byte. Needs both builds: ./build (tools/build.sh) and ./build-windows
# (tools/build-windows.sh). Prints the first difference and fails on it.
set -eu
cd "$(dirname "$0")/.."
linux=build/bin/zhelvincfg-cli
windows="build-windows/wine-run build-windows/bin/zhelvincfg-cli.exe"
work=build-windows/compare
rm -rf "$work" && mkdir -p "$work"
# Messages in English on both sides, and arguments in UTF-8 (Wine reads them
# in the locale's encoding); the examples' container opens with the guide's
# key, the fuzz seeds' with theirs.
export LC_ALL=C.UTF-8
failures=0
walk=0

# Runs the Windows tool on one command line. While walk is 1 (folders
# walked), it names the files it found with Windows' separator, "\" ("\\"
# in JSON), which is read as "/".
run_windows() {
  set +e
  $windows "$@" >"$work/windows.out" 2>"$work/windows.err"
  echo $? >"$work/windows.code"
  set -e
  if [ "$walk" = 1 ]; then
    for part in out err; do
      sed -e 's|\\\\|/|g' -e 's|\\|/|g' "$work/windows.$part" >"$work/windows.walked"
      mv "$work/windows.walked" "$work/windows.$part"
    done
  fi
}

# The part (out, err, code) where the two tools' answers first differ; none when they agree.
first_difference() {
  for part in out err code; do
    if ! cmp -s "$work/linux.$part" "$work/windows.$part"; then
      echo "$part"
      return
    fi
  done
}

# Runs one command line with both tools and compares what they give. Wine
# now and then gives a run no output at all (seen once in some thousand
# runs, as its server started or stopped): such a run, and only such a run,
# is tried once more; any other difference counts at once.
compare() {
  set +e
  "$linux" "$@" >"$work/linux.out" 2>"$work/linux.err"
  echo $? >"$work/linux.code"
  set -e
  run_windows "$@"
  [ -z "$(first_difference)" ] && return
  if [ ! -s "$work/windows.out" ] && [ ! -s "$work/windows.err" ]; then
    run_windows "$@"
  fi
  part=$(first_difference)
  [ -z "$part" ] && return
  echo "differs ($part): zhelvincfg-cli $*"
  diff "$work/linux.$part" "$work/windows.$part" | head -5 || true
  failures=$((failures + 1))
}

count=0
for file in examples/* $(find fuzz/corpus -type f | sort); do
  case "$file" in
    examples/*) key="Ключ 1" ;;
    *) key="fuzz key" ;;
  esac
  compare normalize --key "$key" "$file"
  count=$((count + 1))
done
walk=1
compare info examples
compare check examples
compare info --format json -r fuzz/corpus
compare check --format json -r fuzz/corpus
walk=0
# Files named one by one, whatever their extension.
compare info $(find fuzz/corpus -type f | sort)
compare check $(find fuzz/corpus -type f | sort)

echo "compared normalize of $count files, and info and check over them: $failures differences"
[ "$failures" -eq 0 ]
