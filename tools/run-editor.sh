#!/usr/bin/env bash
# Builds and starts the editor on the shipped default project.
echo "The editor's start-up is not built yet: nothing to run." >&2
exit 1
