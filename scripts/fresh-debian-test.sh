#!/usr/bin/env bash
# Runs the project's test command (or the command given) as root inside a fresh, minimal
# Debian 12 root, so that everything the build and the tests need must come from the project's
# own scripts. The base root (mmdebstrap, variant apt, plus git and ca-certificates) is cached
# as a tarball in ${TMPDIR:-/tmp}; the project's committed HEAD is cloned into a new copy of it
# at every run, and that copy is unmounted and removed however the run ends.
#
#   scripts/fresh-debian-test.sh                  # ./scripts/test.sh
#   scripts/fresh-debian-test.sh ./scripts/run.sh
set -euo pipefail

if [ "$(id -u)" -ne 0 ]; then
  exec sudo -- "$0" "$@"
fi
project=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
command=("$@")
[ ${#command[@]} -gt 0 ] || command=(./scripts/test.sh)

cache=${TMPDIR:-/tmp}
base=$cache/vellmark-debian12-base.tar
if [ ! -s "$base" ]; then
  command -v mmdebstrap >/dev/null ||
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends mmdebstrap
  # The machine's own package sources, so the root reaches the same archive.
  sources=()
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list; do
    [ -s "$f" ] && sources+=("$f")
  done
  echo "fresh-debian-test: making the base root (cached as $base)"
  mmdebstrap --mode=root --format=tar --variant=apt --include=git,ca-certificates \
    bookworm "$base.part" "${sources[@]}"
  mv "$base.part" "$base"
fi

root=$(mktemp -d "$cache/vellmark-debian12.XXXXXX")
mounted=()
cleanup() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[$i]}" 2>/dev/null || umount -l "${mounted[$i]}" || true
  done
  rm -rf --one-file-system "$root"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

tar -xf "$base" -C "$root"
for d in proc sys dev dev/pts; do
  mkdir -p "$root/$d"
  mount --bind "/$d" "$root/$d"
  mounted+=("$root/$d")
done
cp /etc/resolv.conf "$root/etc/resolv.conf"
git clone -q "$project" "$root/root/project"
echo "fresh-debian-test: $(git -C "$root/root/project" log -1 --format='%h %s')"

chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  bash -c 'cd /root/project && "$@"' fresh-debian-test "${command[@]}"
