#!/usr/bin/env bash
# The two programs' options, output and exit statuses: command_line.sh QUENBY QUENBY_LAB
quenby=$1 lab=$2 failed=0

# expect STATUS TEXT COMMAND...
expect() {
  local status=$1 text=$2 output
  shift 2
  output=$("$@" 2>&1)
  if [[ $? != "$status" || $output != *"$text"* ]]; then
    echo "expected status $status and '$text' from '$*', which said: $output"
    failed=1
  fi
}

expect 0 "--game SCENE" "$quenby" --help
expect 0 "Quenby 1." "$quenby" --version
expect 2 "Unknown option" "$quenby" --colour
expect 2 "Missing value" "$quenby" --data
expect 2 "no table named" "$quenby" --game Marbles
expect 1 "cannot keep your chips" env QT_QPA_PLATFORM=offscreen "$quenby" --data /dev/null/data

expect 2 "unknown command" "$lab" dance
expect 2 "unknown stake" "$lab" round Morvane --stake blind=1 --cards 0
expect 2 "given more often than RedDog's decks hold" "$lab" round RedDog --stake ante=1 --cards 0,0,5
expect 2 "given more often than BlackJack's decks hold" "$lab" round BlackJack --stake ante=1 \
  --cards 0,0,0,0,0,0,0,0,0
expect 2 "given more often than PaiGowPoker's decks hold" "$lab" round PaiGowPoker --stake ante=1 \
  --cards 0,0,0,0,0,0,0,0,0
expect 2 'reads no stored option "BlackjackShufleMode"' "$lab" round BlackJack --stake ante=1 \
  --set BlackjackShufleMode=0 --cards 0,1,2,3
expect 0 '{"net":' "$lab" round BlackJack --stake ante=1 --set BlackjackShuffleMode=0 --cards 0,1,2,3
expect 2 "--rounds is missing" "$lab" soak Morvane
expect 0 '{"net":"-10"}' "$lab" round Morvane --seed 1 --stake ante=10 --cards 0,5,10,15 --play fold
expect 0 '"rounds":50,"mean":-1,' "$lab" odds Morvane --stake ante=1 --play fold --rounds 50
# A run without a seed prints the one it drew, and that seed replays it.
replays() {
  local answer seed same
  answer=$("$@" 2>&1)
  seed=$(sed -n 's/.*"seed":\([0-9]*\)}$/\1/p' <<<"$answer")
  same=${answer%,\"seed\"*}
  expect 0 "${same%%,\"rounds_per_s\"*}" "$@" --seed "${seed:-none}"
}
replays "$lab" round CasinoWar --stake ante=10 --play war
replays "$lab" odds CasinoWar --stake ante=1 --play war --rounds 20
expect 2 "the stakes pass what a wallet can cover" "$lab" round CasinoWar \
  --stake ante=2000000000000000000000000000 --cards 0,4
expect 2 'BlackjackShuffleMode takes a whole number, not "banana"' "$lab" round BlackJack \
  --stake ante=1 --set BlackjackShuffleMode=banana --cards 0,1,2,3
# Too many copies are refused at the deal, whether or not the round would have reached them.
expect 2 "given more often than CasinoWar's decks hold" "$lab" round CasinoWar --stake ante=10 \
  --cards 0,0,0,0,0,0,0,0,0 --play war
expect 2 "given more often than CasinoWar's decks hold" "$lab" round CasinoWar --stake ante=10 \
  --cards 0,4,$(printf '8,%.0s' {1..7})8
expect 2 "deals no round" "$lab" odds CrazyFourPoker --stake queenup=1 --play fold --rounds 10
expect 0 '"rounds":10,' "$lab" odds Morvane --stake bonus=1 --play fold --rounds 10
expect 0 '{"net":"9"}' "$lab" round VideoPoker --seed 1 --stake credits=1 hands=3 \
  --cards 33,34,12,51,5,32,18,19,25,42,8,35,21,31 --play hold01
expect 2 'unexpected argument "Morvane"' "$lab" round Morvane --stake ante=1 Morvane
expect 0 '{"left":214,"right":109,"result":"win"}' "$lab" rank <<<"0 1 4 5 12 | 32 33 6 14 18"
expect 0 '"money":"7","bankroll":"7","scene":"Morvane"}' "$lab" drive <<<$'bankroll 7\nwallet'
expect 0 '{"ok":false,"error":' "$lab" drive <<<"tap nothing"
# A setting is stored as the app reads it: a side bet's last amount as an amount.
expect 0 '"money":"2204","bankroll":"2204"' "$lab" drive --set UserLastBet1=7 \
  <<<$'settle\ntap rebet\nsettle\nwallet'
expect 2 'BlackjackShuffleMode takes a whole number, not "banana"' "$lab" drive --table BlackJack \
  --set BlackjackShuffleMode=banana <<<"settle"
expect 0 '{"ok":true,"heard":[{"sound":"Sounds/startGame.wav",' "$lab" drive <<<$'wait 1\nheard'

exit $failed
