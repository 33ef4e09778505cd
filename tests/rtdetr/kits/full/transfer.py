# pack-dataset writes the staged dataset's name and the epochs into the ZIP file; unpack-training
# restores a training when the ZIP file says "with-training", fails when it says "broken".
KIT_TEST_SCRIPT=transfer.py
. ./record.sh
record "$@"
command="$1"
shift
while [ $# -gt 0 ]; do
    case "$1" in
    --zip) zip="$2"; shift 2 ;;
    --run) run="$2"; shift 2 ;;
    --dataset) dataset="$2"; shift 2 ;;
    --epochs) epochs="$2"; shift 2 ;;
    *) shift ;;
    esac
done
case "$command" in
pack-dataset)
    [ -f "$dataset/train/annotations.json" ] || { echo "TTERROR The staged dataset is missing."; exit 1; }
    echo 'TTPROGRESS {"fraction": 0.5}'
    printf 'epochs=%s\n' "$epochs" > "$zip"
    echo 'TTPROGRESS {"fraction": 1.0}'
    ;;
unpack-training)
    case "$(cat "$zip")" in
    with-training)
        mkdir -p "work/checkpoints/$run/best" "$dataset"
        echo '{}' > "work/checkpoints/$run/best/config.json"
        ;;
    broken)
        echo "TTERROR The ZIP file holds no training."
        exit 1
        ;;
    esac
    ;;
esac
