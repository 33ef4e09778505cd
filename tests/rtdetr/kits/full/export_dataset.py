# Writes a small training and validation set into --out.
KIT_TEST_SCRIPT=export_dataset.py
. ./record.sh
record "$@"
while [ $# -gt 0 ]; do
    case "$1" in
    --out) out="$2"; shift 2 ;;
    *) shift ;;
    esac
done
mkdir -p "$out/train"
echo '{}' > "$out/train/annotations.json"
if [ "$KIT_TEST_NO_VALIDATION" != "1" ]; then
    mkdir -p "$out/validation"
    echo '{}' > "$out/validation/annotations.json"
fi
echo "Exported 10 pictures"
