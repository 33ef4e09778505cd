# Trains for three passes, or sleeps with a child ("sleep"), or fails ("fail"), as KIT_TEST_TRAIN says.
KIT_TEST_SCRIPT=train.py
. ./record.sh
record "$@"
while [ $# -gt 0 ]; do
    case "$1" in
    --run) run="$2"; shift 2 ;;
    *) shift ;;
    esac
done
case "$KIT_TEST_TRAIN" in
sleep)
    # The child says "ready" once its trap is set, so a stop request never comes too early.
    sh -c 'trap "echo TERM > \"$0\"; kill \$! 2> /dev/null; exit 0" TERM; echo ready; sleep 30 > /dev/null 2>&1 & wait' "$KIT_TEST_MARKER" &
    # Only a signal ends the script: a sleep that is stopped is simply started again.
    while :; do sleep 1 > /dev/null 2>&1; done
    ;;
fail)
    echo "TTERROR The training data holds no pictures."
    exit 1
    ;;
esac
echo 'TTPROGRESS {"fraction": 0.25}'
echo 'TTPROGRESS {"stage": "validation", "epoch": 1, "recall": 0.5, "false_accept_rate": 0.2}'
echo 'Epoch 2:  50%|#####     | 5/10 [00:01<00:01, 4.50it/s]'
echo 'TTPROGRESS {"fraction": 0.5}'
echo 'TTPROGRESS {"stage": "validation", "epoch": 2, "recall": 0.873, "false_accept_rate": 0.041}'
echo 'TTPROGRESS {"fraction": 1.0}'
mkdir -p "work/checkpoints/$run/best"
echo '{}' > "work/checkpoints/$run/best/config.json"
