# Sourced by scripts that start helpers (an X server, a window manager, a bus) around a COMMAND
# and must end them however COMMAND ends. The sourcing script defines `cleanup`, which ends its
# helpers with end_pid; run_command then runs COMMAND and exits with its status.

# Ends one process: asked first, killed after five seconds. An empty pid is nothing to end.
end_pid() {
  [ -n "$1" ] || return 0
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  kill -KILL "$1" 2>/dev/null || true
}

command_pid=
end_helpers() {
  end_pid "$command_pid"
  cleanup
  wait 2>/dev/null || true
}
trap end_helpers EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP

# COMMAND in the background, so that a signal reaches the traps at once rather than after it.
run_command() {
  "$@" &
  command_pid=$!
  local status=0
  wait "$command_pid" || status=$?
  command_pid=
  exit $status
}
