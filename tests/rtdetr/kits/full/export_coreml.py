# Writes a small package folder at --out.
KIT_TEST_SCRIPT=export_coreml.py
. ./record.sh
record "$@"
while [ $# -gt 0 ]; do
    case "$1" in
    --out) out="$2"; shift 2 ;;
    *) shift ;;
    esac
done
mkdir -p "$out/Data"
echo '{"fileFormatVersion": "1.0.0"}' > "$out/Manifest.json"
echo "Converted"
