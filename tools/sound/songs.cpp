/*
 * Holds the music as constant data: grooves, which are patterns for the rhythm parts, and songs,
 * which join a groove and two instruments to a tempo, chords and a melody. Songs hands the table
 * to main, which names each file by its place in it. A song refers to its groove and instruments
 * and does not copy them, so they must be objects that last as long as the program.
 */
#include "songs.h"

namespace quenby::soundgen {
namespace {

// Bass and chords run for two bars of eight, the drums for one. At 104 beats a minute a beat lasts
// 0.577 seconds, so a swing of 0.65 splits it into 0.375 and 0.202.
constexpr Groove SWING{.swing = 0.65,
                       .bass = "R-3-5->-R-5-3->-",
                       .chords = "x-.x......x-..x.",
                       .brush = "..o...o.",
                       .ride = "x.xox.xo",
                       .hat = "..x...x."};

// Root and fifth fall on the first and third beats, and only the second bar ends with a step
// toward the next chord. The dots after the held notes keep the bass short.
constexpr Groove TWO_STEP{.swing = 0.63,
                          .bass = "R--.5--.R--.5->-",
                          .chords = "x.x.x.x.",
                          .brush = "o.xoo.xo",
                          .hat = "..o...o."};

constexpr Groove SHUFFLE{.swing = 0.66,
                         .bass = "R-3-5-3-R-3-5->-",
                         .chords = "x--x....",
                         .kick = "o...o...",
                         .ride = "x.xox.xo",
                         .rim = "..o...o."};

// The chords last half a bar each, which gives an accompaniment as slow to speak as STRINGS time
// to swell: at 72 beats a minute that is 1.67 seconds.
constexpr Groove BALLAD{.swing = 0.56,
                        .bass = "R---5--5",
                        .chords = "x---x---",
                        .brush = "o.x.o.xo",
                        .ride = "o......."};

// No swing is given, so the eighths are even. The kick strikes exactly where the bass does, on
// eighths 0, 3, 4 and 7, so change the two together. The rim needs both of its bars: strokes at 0,
// 3 and 6, then at 2 and 5 of the second.
constexpr Groove BOSSA{.bass = "R--R5--5",
                       .chords = "x-x-.x-..x-x-.x.",
                       .kick = "o..oo..o",
                       .rim = "x..x..x...x..x..",
                       .shaker = "xoooxooo"};

// Digits mean different things in the two parts: in the bass 3 and 5 are the third and fifth of
// the chord, in the chords 1 to 4 are single notes of it. One on each eighth makes a broken chord.
constexpr Groove RUMBA{.bass = "R--3-.5-",
                       .chords = "13241324",
                       .rim = "x..x..x...x.x...",
                       .shaker = "xoxoxoxo",
                       .conga = "..o...xx"};

constexpr Groove CHA_CHA{.bass = "R--5R-5-",
                         .chords = "x.xx.x.x",
                         .rim = "o.o.o.o.",
                         .shaker = "x.oox.oo",
                         .conga = "..o...xx"};

// Bars have six eighths, so a pattern must be 6 or 12 long here; one of 8 would drift against the
// bar. The chords leave the first beat to the bass and the ride.
constexpr Groove WALTZ{.barLength = 6,
                       .swing = 0.6,
                       .bass = "R-----R---5-",
                       .chords = "..x-x.",
                       .brush = "..x.oo",
                       .ride = "x.oo.."};

// The kick meets the bass on eighths 0, 3 and 5 of the first bar; in the second the bass moves and
// the kick stays.
constexpr Groove DOWNTEMPO{.swing = 0.54,
                           .bass = "R--R.5R-R--R..5-",
                           .chords = "x--x---.",
                           .kick = "x..o.x..",
                           .hat = "xoxoxoxo",
                           .rim = "..x...x."};

// The thinnest groove: broken chords run up to the fourth note and back over a long root, and the
// brush strikes once a bar.
constexpr Groove NOCTURNE{
    .bass = "R-----5-", .chords = "12343243", .brush = "....x...", .shaker = "o.o.o.oo"};

// A new song is best added at the end, since its place becomes the number in its file name.
// Adjacent string literals join without a space, so each line but the last must end in "| " or the
// bars run together. The lengths in a melody bar must add up to the bar: "Bb4 D5 F5:2 E5 D5 G4:2"
// is 1+1+2+1+1+2 = 8. The number of chords in a bar must divide its length. Each song has 12, 16
// or 24 bars, an even number, so two-bar patterns end whole where the loop starts again.
const Song SONGS[] = {
    // Velvet Hour
    {104, SWING, VIBES, PIANO,
     "Fmaj9 | Dm9 | Gm9 | C9 | Am7 | D7b9 | Gm9 | C9 | "
     "Cm9 | F9 | Bbmaj9 | Eb9 | Am7 | D7b9 | Gm9 C9 | F69",
     "- A4 C5 E5:3 C5:2 | F5 E5 D5 A4:5 | - Bb4 D5 F5:3 D5:2 | A5 G5 E5 D5:5 | "
     "-:2 E5 G5 E5 C5:3 | Eb5 D5 C5 F#4:3 A4:2 | Bb4:3 D5 A5:2 F5:2 | E5:4 -:4 | "
     "- G4 Bb4 D5:3 Eb5:2 | G5 F5 D5 A4:5 | - D5 F5 A5:3 F5:2 | G5:3 F5 Db5:4 | "
     "C5 E5 G5 E5:3 C5:2 | A4 C5 Eb5 D5:5 | Bb4 D5 F5:2 E5 D5 G4:2 | F4:5 -:3"},
    // Harbour Lanterns
    {122, BOSSA, FLUTE, GUITAR,
     "Dmaj9 | Dmaj9 | Bm9 | Bm9 | Em9 | A9 | F#m7 | B7b9 | "
     "Gmaj9 | Gm6 | F#m7 | Bm9 | Em9 | Asus | Dmaj9 | Asus",
     "F#5:3 A5:3 E5:2 | F#5:6 -:2 | D5:3 F#5:3 C#5:2 | D5:5 - B4 D5 | "
     "G5:3 F#5:3 D5:2 | E5:2 C#5 B4:5 | - A4 C#5 E5:2 A5:3 | F#5:3 D#5:3 -:2 | "
     "B5:3 A5:3 F#5:2 | G5:2 E5 D5:5 | A5:3 E5:3 C#5:2 | D5:2 C#5 B4:5 | "
     "- G4 B4 D5:2 F#5:3 | E5:3 D5:3 B4:2 | A4:8 | -:5 B4 D5 E5"},
    // Last Call
    {72, BALLAD, PIANO, STRINGS,
     "Ebmaj9 | Cm9 | Fm9 | Bbsus Bb9 | Gm7 | Cm9 | Abmaj9 | Abm6 | Gm7 C7b9 | Fm9 | Bbsus Bb9 | "
     "Eb69",
     "-:2 G4 Bb4 F5:3 Eb5 | D5:2 Eb5 G5:5 | -:2 Ab4 C5 G5:3 F5 | Eb5:3 C5 D5:4 | "
     "- Bb4 D5 F5 Bb5:3 G5 | G5:2 Eb5 D5:3 C5:2 | C5 Eb5 G5 Bb5:3 G5:2 | F5:3 Eb5 B4:4 | "
     "Bb4:2 D5 F5 E5:2 Db5:2 | C5:3 Ab4 G5:2 F5:2 | Eb5:2 C5:2 D5:2 F5:2 | Eb5:6 -:2"},
    // Palm Court
    {112, RUMBA, MARIMBA, GUITAR,
     "Am7 | Am7 | Dm7 | Dm7 | G7 | G7 | Cmaj7 | Cmaj7 | "
     "Fmaj7 | Dm7 | Bm7b5 | E7 | Am7 | Fmaj7 | Bm7b5 E7 | Am7",
     "E5:2 E5 A5 - G5 E5:2 | C5 D5 E5:2 -:2 A4 C5 | D5:2 D5 A5 - F5 D5:2 | C5 D5 F5:2 -:4 | "
     "D5:2 D5 G5 - F5 D5:2 | B4 C5 D5:2 -:2 G4 B4 | C5 E5 G5 B5 - G5 E5:2 | G5:3 E5 -:4 | "
     "A5:2 A5 C6 - A5 F5 E5 | F5:2 D5 A4 -:2 D5 E5 | F5:2 F5 A5 - F5 D5 B4 | E5:2 B4 G#4 -:2 B4 D5 "
     "| "
     "C5 E5 A5:2 G5 E5 C5:2 | A4 C5 F5:2 E5 C5 A4:2 | B4 D5 F5:2 E5 D5 B4:2 | A4:4 -:4"},
    // Chandelier Waltz
    {116, WALTZ, CELESTA, PIANO,
     "Gmaj7 | Em7 | Am7 | D9 | Bm7 | Em7 | A9 | Dsus | Cmaj7 | Cm6 | Bm7 | E7 | "
     "Am7 | D9 | Bm7 | Em7 | Cmaj7 | Bm7 | Am7 | D9 | G6 | Em7 | Am7 | Dsus",
     "B5:3 D6 F#5:2 | G5:4 E5:2 | A5:3 C6 E5:2 | F#5:6 | D5:2 F#5:2 A5:2 | B5:3 A5 G5:2 | "
     "E5:2 C#5:2 B5:2 | A5:6 | G5:3 B5 E6:2 | Eb6:3 C6 A5:2 | D6:3 B5 F#5:2 | G#5:4 B5:2 | "
     "C6:3 B5 A5:2 | E5:2 F#5:2 A5:2 | D6:4 A5:2 | B5:6 | E5 G5 B5:2 G5:2 | D5 F#5 A5:2 F#5:2 | "
     "C5 E5 G5:2 B5:2 | A5:3 E5 F#5:2 | G5:6 | -:2 E5:2 D5:2 | E5:6 | -:2 G5:2 A5:2"},
    // Midnight Marquee
    {84, DOWNTEMPO, VIBES, ELECTRIC_PIANO,
     "Cm9 | Cm9 | Fm9 | Fm9 | Abmaj9 | Gm7 | Fm9 | Gsus | Cm9 | Abmaj9 | Fm9 | Gsus G7",
     "-:2 G5 Bb5:2 G5 Eb5 D5 | Eb5:3 G4:5 | -:2 G5 Ab5:2 G5 Eb5 C5 | Eb5:3 C5:5 | "
     "- C5 Eb5 G5:3 Bb5:2 | F5:3 D5:3 Bb4:2 | C5 Eb5 G5:2 F5 Eb5 C5:2 | D5:6 -:2 | "
     "-:2 G5 Bb5:2 D6:3 | C6:3 G5:3 Eb5:2 | G5:3 F5 Eb5:2 C5:2 | D5:4 B4:3 -"},
    // Green Baize Blues
    {96, SHUFFLE, GUITAR, ORGAN,
     "Bb9 | Eb9 | Bb9 | Bb9 | Eb9 | Edim | Bb9 | G7 | Cm7 | F9 | Bb9 G7 | Cm7 F9",
     "- F4 G4 Bb4 Db5 D5 F5:2 | G5 F5 Db5 Bb4:3 -:2 | - F4 G4 Bb4 Db5 D5 Bb4:2 | Ab4:3 F4 -:4 | "
     "- Bb4 Db5 Eb5 G5:2 F5 Eb5 | G5 E5 Db5 Bb4:3 -:2 | D5 F5 G5 F5:2 D5 Bb4:2 | B4:3 D5 F5:2 -:2 "
     "| "
     "Eb5 G5 Eb5 C5:2 Bb4 G4:2 | A4 C5 Eb5 G5:2 F5:3 | D5 Bb4:3 B4 D5:3 | C5:2 G4:2 F4:2 -:2"},
    // Riviera Terrace
    {118, CHA_CHA, FLUTE, PIANO,
     "Gm7 | C9 | Gm7 | C9 | Fmaj7 | F6 | Am7 | D7 | Bbmaj7 | Bbm6 | Am7 | Dm7 | Gm7 | C9 | F6 | D7",
     "D5:2 F5:2 G5 G5 F5:2 | E5:2 G5 D5:3 -:2 | D5:2 F5:2 Bb5 Bb5 A5:2 | G5:5 -:3 | "
     "C5:2 E5:2 A5 A5 G5:2 | F5:2 A5 D5:3 -:2 | E5 G5 A5 C6:2 A5 G5:2 | F#5:5 -:3 | "
     "F5:2 A5:2 D6 D6 C6:2 | Bb5:2 G5 F5:3 -:2 | E5:2 G5:2 C6 C6 A5:2 | F5:2 A5 D5:3 -:2 | "
     "Bb4 D5 F5 A5:2 G5 F5:2 | E5:2 D5:2 E5 G5:3 | F5:2 -:2 F5 F5 F5:2 | -:4 A4:2 C5:2"},
    // Top Hat Stroll
    {126, TWO_STEP, CLARINET, GUITAR,
     "C6 | C6 | E7 | E7 | A7 | A7 | Dm7 | Dm7 | F6 | F#dim | C6 | A7 | D9 | G7 | C6 | Dm7 G7",
     "G4 A4 C5:2 E5 C5:3 | A4:2 G4:4 -:2 | G#4 B4 D5:2 E5 D5:3 | B4:6 -:2 | "
     "A4 C#5 E5:2 G5 E5:3 | C#5:2 A4:2 B4:2 C#5:2 | D5:3 F5 A4:4 | -:4 A4 C5 D5 E5 | "
     "F5:2 D5 C5:3 A4:2 | Eb5:2 C5 A4:3 C5:2 | E5:2 G5 E5:3 C5:2 | C#5:3 E5 A4:4 | "
     "F#4 A4 C5 E5:3 D5:2 | B4 D5 F5 E5:2 D5:3 | C5:6 -:2 | -:8"},
    // First Light
    {76, NOCTURNE, ELECTRIC_PIANO, GUITAR,
     "Amaj9 | F#m7 | Dmaj9 | Esus | C#m7 | F#m7 | Bm9 | Esus | Dmaj9 | C#m7 | Bm9 | Esus",
     "C#5:3 E5 B5:4 | A5:2 E5:2 C#5:4 | -:2 F#5 A5 E5:3 D5 | B4:6 -:2 | "
     "E5:3 G#5 B5:4 | C#6:2 A5:2 E5:4 | D5 F#5 A5:2 F#5:2 C#5:2 | E5:6 -:2 | "
     "F#5:3 A5 C#6:4 | B5:2 G#5:2 E5:4 | F#5:3 D5 C#5:2 A4:2 | B4:6 -:2"},
};

}  // namespace

std::span<const Song> Songs() {
  // The span points into static storage, so the references that main gives to its threads stay
  // valid.
  return SONGS;
}

}  // namespace quenby::soundgen
