#!/usr/bin/env bash
# scripts/install-deps against stand-ins for id, dpkg-query, sudo and apt-get
# on PATH: it waits while apt-get is stopped by another apt's lock, fails at
# once on any other error, and through sudo never waits for a password.
#   install_deps_test.sh <install-deps>
set -euo pipefail
install_deps=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
mkfifo "$work/terminal"

cat >"$work/bin/id" <<'FAKE'
#!/bin/sh
if [ "$1" = -u ]; then echo "$FAKE_UID"; else exec /usr/bin/id "$@"; fi
FAKE
# Nothing is installed.
cat >"$work/bin/dpkg-query" <<'FAKE'
#!/bin/sh
exit 1
FAKE
# -n: runs the command, or refuses as sudo does when it needs a password;
# without -n: asks for the password on stdin, as a terminal would be asked.
cat >"$work/bin/sudo" <<'FAKE'
#!/bin/sh
if [ "$1" = -n ]; then
  [ "$FAKE_SUDO" = password ] && { echo "sudo: a password is required" >&2; exit 1; }
  shift
  exec "$@"
fi
echo "[sudo] password for you:" >&2
read -r _
exit 1
FAKE
# Stopped by the package lists' lock for the first FAKE_LOCKED updates, or
# fails for another reason (FAKE_BROKEN); every call is logged.
cat >"$work/bin/apt-get" <<'FAKE'
#!/bin/sh
case "$*" in *--version*) exit 0 ;; esac
echo "$DEBIAN_FRONTEND $*" >>"$FAKE_LOG"
case "$*" in *update*)
  if [ -n "$FAKE_BROKEN" ]; then echo "E: The repository is not signed." >&2; exit 100; fi
  tries=$(grep -c update "$FAKE_LOG")
  if [ "$tries" -le "$FAKE_LOCKED" ]; then
    echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)" >&2
    echo "E: Unable to lock directory /var/lib/apt/lists/" >&2
    exit 100
  fi
esac
exit 0
FAKE
chmod +x "$work/bin/"*

# What --run-only installs, as the script lists it.
run_packages=$(bash -c "$(sed -n '/^run_packages=(/,/^)/p' "$install_deps"); echo \"\${run_packages[*]}\"")

failures=0
# name | environment | expected status | lines expected in the output (;-separated)
# | apt-get calls, in order (;-separated, as logged)
cases=(
  "a locked package list is waited for|FAKE_UID=0 FAKE_LOCKED=2|0|Waiting up to [0-9]* s for /var/lib/apt/lists/lock, held by another apt: E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)|noninteractive -q -o DPkg::Lock::Timeout=[0-9]* update;noninteractive -q -o DPkg::Lock::Timeout=[0-9]* update;noninteractive -q -o DPkg::Lock::Timeout=[0-9]* update;noninteractive -q -o DPkg::Lock::Timeout=[0-9]* install -y --no-install-recommends $run_packages"
  "any other failure is not|FAKE_UID=0 FAKE_LOCKED=0 FAKE_BROKEN=1|100|E: The repository is not signed.|noninteractive -q -o DPkg::Lock::Timeout=[0-9]* update"
  "sudo without a password|FAKE_UID=1000 FAKE_LOCKED=1 FAKE_SUDO=none|0|Waiting up to [0-9]* s for /var/lib/apt/lists/lock*|noninteractive -q -o DPkg::Lock::Timeout=[0-9]* update;noninteractive -q -o DPkg::Lock::Timeout=[0-9]* update;noninteractive -q -o DPkg::Lock::Timeout=[0-9]* install -y --no-install-recommends $run_packages"
  "sudo that wants a password|FAKE_UID=1000 FAKE_LOCKED=0 FAKE_SUDO=password|1|Missing packages: $run_packages;  sudo apt-get update && sudo apt-get install -y --no-install-recommends $run_packages|"
)

for case in "${cases[@]}"; do
  IFS='|' read -r name settings expected lines calls <<<"$case"
  problems=()
  log=$work/apt.log
  : >"$log"
  # stdin stays open and silent, as a terminal nobody types at: a password
  # prompt waits on it until the time limit.
  status=0
  # The limit leaves room for a real apt holding the real lock meanwhile,
  # which install-deps rightly waits for too.
  sleep 150 >"$work/terminal" &
  keeper=$!
  # shellcheck disable=SC2086  # the settings are words
  env $settings FAKE_LOG="$log" PATH="$work/bin:$PATH" \
    timeout 120 "$install_deps" --run-only <"$work/terminal" >"$work/out" 2>&1 || status=$?
  kill "$keeper" 2>/dev/null || true
  wait "$keeper" 2>/dev/null || true
  [[ $status == "$expected" ]] || problems+=("exit status $status, not $expected")
  IFS=';' read -r -a wanted <<<"$lines"
  for line in "${wanted[@]}"; do
    found=
    while IFS= read -r got; do
      # shellcheck disable=SC2053  # the expected line may hold patterns
      [[ $got == $line ]] && found=1
    done <"$work/out"
    [[ -n $found ]] || problems+=("no line \"$line\"")
  done
  [[ $(grep -c "^Waiting" "$work/out") -le 1 ]] || problems+=("more than one line about the wait")
  IFS=';' read -r -a wanted <<<"$calls"
  mapfile -t got <"$log"
  if [[ ${#got[@]} -ne ${#wanted[@]} ]]; then
    problems+=("${#got[@]} apt-get calls, not ${#wanted[@]}")
  else
    for i in "${!wanted[@]}"; do
      # shellcheck disable=SC2053
      [[ ${got[$i]} == ${wanted[$i]} ]] || problems+=("apt-get call \"${got[$i]}\", not \"${wanted[$i]}\"")
    done
  fi
  if [[ ${#problems[@]} -eq 0 ]]; then
    echo "ok: $name"
  else
    echo "FAILED: $name: ${problems[*]}"
    sed 's/^/    | /' "$work/out"
    sed 's/^/    apt-get /' "$log"
    failures=$((failures + 1))
  fi
done

[[ $failures -eq 0 ]]
