# Installs the test kit's "python": a wrapper that runs the kit scripts with /bin/sh.
KIT_TEST_SCRIPT=setup.sh
. ./record.sh
record "$@"
if [ -n "$KIT_TEST_SETUP_RELEASE" ]; then
    while [ ! -e "$KIT_TEST_SETUP_RELEASE" ]; do sleep 0.05; done
fi
echo "Collecting torch"
echo "   ━━━━━━━━━━━━━━━━━━━━ 1.0/1.0 GB 20.0 MB/s eta 0:00:00"
if [ "$KIT_TEST_SETUP" != "no-venv" ]; then
    mkdir -p venv/bin
    printf '#!/bin/sh\nexec /bin/sh "$@"\n' > venv/bin/python
    chmod 755 venv/bin/python
fi
echo "Successfully installed torch"
exit "${KIT_TEST_SETUP_STATUS:-0}"
