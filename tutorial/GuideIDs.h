#pragma once
// The persistent ids of the guides (the profile's finished-guide map). The island guides keep
// their ids; the first GO of a new player and the puzzle stage guide take ids of their own.
namespace GuideIDs {
inline constexpr int Puzzle = 1;         // drag the first blocks of stage 1
inline constexpr int StartStage = 2;     // GO once stage 1 is won
inline constexpr int CreateArmy = 3;     // never started
inline constexpr int HeroShow = 4;       // the hero skill in the boss fight of stage 101
inline constexpr int GetHero = 5;        // recruit the first hero
inline constexpr int UpdateHero = 6;     // after the first loss with heroes
inline constexpr int DiamondBox = 7;     // the free diamond chest
inline constexpr int FirstStart = 8;     // GO for a player who has won nothing yet
inline constexpr int VorlakStage = 11;   // the first puzzle stage: drag, rotate, fight
}  // namespace GuideIDs
