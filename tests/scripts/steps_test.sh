#!/usr/bin/env bash
# The end of scripts/test (scripts/steps.bash): however a run ends -- done, a
# step killed by a signal, SIGTERM, Ctrl+C, a process that ignores SIGTERM --
# it exits with the right status and leaves no process it started, not even
# one its crashed parent left to init; a process it did not start lives on.
#   steps_test.sh <steps.bash>
set -euo pipefail
steps=$(realpath "$1")
work=$(mktemp -d)
# Carried by every process the fake steps start, and by none of this test's.
mark=STEPS_TEST_MARK=$$-$RANDOM$RANDOM
bystander_mark=STEPS_TEST_BYSTANDER=$$-$RANDOM$RANDOM

# The live processes whose environment holds $1, into `marked`.
marked=()
find_marked() {
  local dir entry line
  marked=()
  for dir in /proc/[0-9]*; do
    { read -r line <"$dir/stat"; } 2>/dev/null || continue
    line=${line##*) }
    [[ ${line%% *} == Z ]] && continue
    while IFS= read -r -d '' entry; do
      if [[ $entry == "$1" ]]; then
        marked+=("${dir#/proc/}")
        break
      fi
    done 2>/dev/null <"$dir/environ" || true  # not ours to read, or gone
  done
}

failures=0
cleanup() {
  find_marked "$mark"
  [[ ${#marked[@]} -eq 0 ]] || kill -KILL "${marked[@]}" 2>/dev/null || true
  find_marked "$bystander_mark"
  [[ ${#marked[@]} -eq 0 ]] || kill -KILL "${marked[@]}" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cat >"$work/run" <<'RUN'
#!/usr/bin/env bash
set -euo pipefail
source "$1"
step bash -c "$2"
echo "the last line"
RUN
chmod +x "$work/run"

# A process started by the test itself, with the same user, outside any run.
env "$bystander_mark" sleep 300 &
disown

m="env $mark"
# name | the fake step | started processes to wait for, then the signal
# sent to the run (- : none) | the run's exit status
cases=(
  "done, a daemon left behind|$m sleep 300 & true|-|0"
  "a step killed by a signal, its children left to init|$m sleep 300 & ($m sleep 300 &); sleep 0.3; kill -KILL \$\$|-|137"
  "SIGTERM while a step runs|$m sleep 300 & ($m sleep 300 &); $m sleep 300|3 TERM|143"
  "Ctrl+C while a step runs|$m sleep 300 & ($m sleep 300 &); $m sleep 300|3 INT|130"
  "a process that ignores SIGTERM|$m bash -c 'trap \"\" TERM; (sleep 300 &); sleep 300'|2 TERM|143"
  "a process with a cleared environment|env -i $mark sleep 300 & $m sleep 300|2 TERM|143"
)

for case in "${cases[@]}"; do
  IFS='|' read -r name body signal expected <<<"$case"
  problems=()
  started=$SECONDS
  # Job control: the run gets a process group of its own, and SIGINT is not
  # ignored in it as it would be in a background job.
  set -m
  "$work/run" "$steps" "$body" >"$work/out" 2>&1 &
  run=$!
  set +m
  if [[ $signal != - ]]; then
    for ((i = 0; i < 100; i++)); do
      find_marked "$mark"
      [[ ${#marked[@]} -ge ${signal% *} ]] && break
      sleep 0.05
    done
    [[ ${#marked[@]} -ge ${signal% *} ]] || problems+=("only ${#marked[@]} of ${signal% *} processes started")
    kill -"${signal#* }" "$run"
  fi
  for ((i = 0; i < 300; i++)); do
    kill -0 "$run" 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 "$run" 2>/dev/null; then
    problems+=("the run did not end within 15 s")
    kill -KILL "$run"
  fi
  status=0
  wait "$run" || status=$?
  [[ $status == "$expected" ]] || problems+=("exit status $status, not $expected")
  if [[ $expected == 0 && $(tail -n 1 "$work/out") != "the last line" ]]; then
    problems+=("the last line of its output is not the last step's")
  fi
  # KILL takes effect at once, but a process may take a moment to go.
  for ((i = 0; i < 40; i++)); do
    find_marked "$mark"
    [[ ${#marked[@]} -eq 0 ]] && break
    sleep 0.05
  done
  if [[ ${#marked[@]} -gt 0 ]]; then
    problems+=("still running: $(ps -o pid=,args= -p "$(IFS=,; echo "${marked[*]}")" | tr '\n' ';')")
    kill -KILL "${marked[@]}" 2>/dev/null || true
  fi
  find_marked "$bystander_mark"
  [[ ${#marked[@]} -eq 1 ]] || problems+=("the process the run did not start was stopped")
  if [[ ${#problems[@]} -eq 0 ]]; then
    echo "ok: $name ($((SECONDS - started)) s)"
  else
    echo "FAILED: $name: ${problems[*]}"
    sed 's/^/    | /' "$work/out"
    failures=$((failures + 1))
  fi
done

[[ $failures -eq 0 ]]
