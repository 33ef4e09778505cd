# A stand-in kit script for the runner tests, run with /bin/sh. The first argument picks what it
# does; each mode is one situation the runner has to cope with.
mode="$1"
shift
case "$mode" in
args)
    for argument in "$@"; do
        printf 'arg[%s]\n' "$argument"
    done
    ;;
env)
    printf 'unbuffered=%s mps=%s folder=%s\n' "$PYTHONUNBUFFERED" "$PYTORCH_ENABLE_MPS_FALLBACK" "$(pwd)"
    ;;
two-errors)
    echo "TTERROR first problem"
    echo "between"
    echo "TTERROR second problem"
    exit 2
    ;;
error-then-success)
    echo "TTERROR only a warning"
    exit 0
    ;;
exit)
    exit "$1"
    ;;
touch)
    : > "$1"
    ;;
line-ends)
    printf 'lf\ncr\rcrlf\r\nline\342\200\250paragraph\342\200\251caf\303\251 tail'
    ;;
sleep-child)
    # A child that notes SIGTERM in the marker file, then the script waits until it is stopped.
    # The child says "ready" itself once its trap is set, so a stop request never comes too early.
    sh -c 'trap "echo TERM > \"$0\"; kill \$! 2> /dev/null; exit 0" TERM; echo ready; sleep 30 > /dev/null 2>&1 & wait' "$1" &
    # Only a signal ends the script: a sleep that is stopped is simply started again.
    while :; do sleep 1 > /dev/null 2>&1; done
    ;;
slow-cleanup-child)
    # A child that takes half a second to clean up after SIGTERM before it notes it in the marker;
    # the script itself ends at SIGTERM.
    sh -c 'trap "sleep 0.5; echo TERM > \"$0\"; exit 0" TERM; echo ready; sleep 30 > /dev/null 2>&1 & wait' "$1" &
    while :; do sleep 1 > /dev/null 2>&1; done
    ;;
orphan-child)
    # Exits at once, leaving a child that holds the output pipe and notes SIGTERM in the marker.
    sh -c 'trap "echo TERM > \"$0\"; kill \$! 2> /dev/null; exit 0" TERM; echo ready; sleep 30 & wait' "$1" &
    exit 0
    ;;
ignore-term)
    # Ignores SIGTERM, so only SIGKILL ends it.
    trap '' TERM
    echo ready
    while :; do sleep 1 > /dev/null 2>&1; done
    ;;
long-line)
    # One line far longer than any line the tools write, then a normal one.
    head -c 300000 /dev/zero | tr '\0' 'x'
    printf '\nafter\n'
    ;;
esac
