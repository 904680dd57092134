#!/usr/bin/env bash
# Runs the whole test binary in shuffled order, one shard a core, so that a test which passes only
# because of what ran before it is caught. Usage: tools/shuffled_tests.sh BINARY [SEED]
# The seed is printed; give it again to replay the same orders.
set -uo pipefail
binary=$1
seed=${2:-$((RANDOM % 99999 + 1))}
shards=$(nproc)
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

echo "Shuffled tests: $shards shards, seed $seed" >&2
pids=()
for ((shard = 0; shard < shards; ++shard)); do
  GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$shard \
    "$binary" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1 \
    >"$logs/$shard.log" 2>&1 &
  pids+=($!)
done

failed=0
for ((shard = 0; shard < shards; ++shard)); do
  if ! wait "${pids[shard]}"; then
    failed=1
    cat "$logs/$shard.log"
  fi
done
if ((failed)); then
  echo "Shuffled tests failed: replay with $0 $binary $seed" >&2
  exit 1
fi
echo "Shuffled tests passed" >&2
