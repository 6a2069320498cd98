# Sourced by the build scripts: what every configure and build of theirs adds.
#   launcher  ccache when it is installed (CI machines may have none)
#   jobs      -j N from JOBS when set (a shared machine), else one job per core: make would
#             otherwise build one file at a time
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
jobs=(-j "${JOBS:-$(nproc)}")
