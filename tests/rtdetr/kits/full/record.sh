# Appends the name of the calling script and its arguments, each in brackets, to $KIT_TEST_RECORD.
record() {
    [ -n "$KIT_TEST_RECORD" ] || return 0
    {
        printf '%s' "$KIT_TEST_SCRIPT"
        for argument in "$@"; do
            printf ' [%s]' "$argument"
        done
        echo
    } >> "$KIT_TEST_RECORD"
}
