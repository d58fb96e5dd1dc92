# Sourced by scripts/test: runs its steps, and whenever it ends -- done, a
# step failed or crashed, Ctrl+C (status 130), SIGTERM (143) -- stops every
# process the run started, and only those.
#
# Every process of the run carries this run's own TESSILON_TEST_RUN in its
# environment, which the end looks for in /proc. That finds what the walk
# down from this shell cannot: a test binary killed by a signal leaves its
# X server, window manager and program to init. It also keeps a process id
# that has since been reused by another program out of the kill. A process
# that clears its environment is found while its parent is still ours.

read -r run_id </proc/sys/kernel/random/uuid
export TESSILON_TEST_RUN=$run_id
run_mark=TESSILON_TEST_RUN=$run_id

# The live processes of this run, into `own` (not this shell, nor zombies).
# Read from /proc in the shell itself: a pipeline or a command substitution
# would be a process of the run too.
own=()
find_own() {
  local dir pid line rest state parent entry next
  local -A children=() found=()
  for dir in /proc/[0-9]*; do
    pid=${dir#/proc/}
    [[ $pid == "$$" ]] && continue
    { read -r line <"$dir/stat"; } 2>/dev/null || continue
    rest=${line##*) }  # after the command name, which may hold spaces
    state=${rest%% *}
    [[ $state == Z ]] && continue
    rest=${rest#* }
    parent=${rest%% *}
    children[$parent]+=" $pid"
    while IFS= read -r -d '' entry; do
      if [[ $entry == "$run_mark" ]]; then
        found[$pid]=1
        break
      fi
    done 2>/dev/null <"$dir/environ" || true  # not ours to read, or gone
  done
  local queue=("$$")
  while [[ ${#queue[@]} -gt 0 ]]; do
    next=${queue[0]}
    queue=("${queue[@]:1}")
    for pid in ${children[$next]:-}; do
      found[$pid]=1
      queue+=("$pid")
    done
  done
  own=("${!found[@]}")
}

# Stops every process of the run, until a look finds none that is not yet
# stopped: a stopped process starts nothing new, and one started just before
# its parent stopped is found by the next look.
freeze_own() {
  local -A stopped=()
  local fresh pid round
  for ((round = 0; round < 20; round++)); do
    find_own
    fresh=()
    for pid in "${own[@]}"; do [[ -n ${stopped[$pid]:-} ]] || fresh+=("$pid"); done
    [[ ${#fresh[@]} -eq 0 ]] && return 0
    kill -STOP "${fresh[@]}" 2>/dev/null || true
    for pid in "${fresh[@]}"; do stopped[$pid]=1; done
  done
}

# TERM first, so that ninja and CTest can end their own children; what is
# left after 5 s gets KILL. Each signal goes to a list looked up just before.
stop_everything() {
  local deadline
  freeze_own
  [[ ${#own[@]} -eq 0 ]] && return 0
  kill -TERM "${own[@]}" 2>/dev/null || true
  kill -CONT "${own[@]}" 2>/dev/null || true
  deadline=$((${EPOCHREALTIME//[!0-9]/} + 5000000))
  while :; do
    find_own
    [[ ${#own[@]} -eq 0 || ${EPOCHREALTIME//[!0-9]/} -ge $deadline ]] && break
    sleep 0.1
  done
  if [[ ${#own[@]} -gt 0 ]]; then
    freeze_own
    kill -KILL "${own[@]}" 2>/dev/null || true
  fi
  wait 2>/dev/null || true
}

# On a failure, before the exit, scripts/test may show more (report_failure).
finish() {
  local status=$?
  trap '' USR1 INT TERM
  trap - EXIT
  stop_everything
  if [[ $status -ne 0 ]] && declare -F report_failure >/dev/null; then
    report_failure
  fi
  exit "$status"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Each step in its own process group, waited for: a signal or the side job's
# failure reaches this script at once, not when the step is done, and Ctrl+C
# reaches only this script, which then ends every step itself.
step() {
  set -m
  "$@" </dev/null &
  set +m
  wait "$!"
}
